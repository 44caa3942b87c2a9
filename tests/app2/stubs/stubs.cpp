/*
 * Holds the two process-wide pointers, null until set and never owned here, and turns a text and a
 * key into hex digits.
 */
#include "shell/app_globals.h"
#include "shell/application_settings.h"
#include "shell/utilities.h"

#include <QByteArray>
#include <cstring>

namespace karvotether {
namespace {
ApplicationSettings* g_settings = nullptr;
Utilities* g_utilities = nullptr;
}  // namespace
ApplicationSettings* globalApplicationSettings() {
    return g_settings;
}
void setGlobalApplicationSettings(ApplicationSettings* p) {
    g_settings = p;
}
Utilities* globalUtilities() {
    return g_utilities;
}
void setGlobalUtilities(Utilities* p) {
    g_utilities = p;
}

QString Utilities::getEncryptedData(QString data, ulong key) {
    unsigned char block[32] = {};
    const QByteArray utf8 = data.toUtf8();
    // Copies 31 bytes at most, so a zero is left to stop strlen.
    std::memcpy(block, utf8.constData(), std::min<qsizetype>(utf8.size(), 31));
    const int len = int(std::strlen(reinterpret_cast<char*>(block)));
    // Rounds up to groups of four: 5 gives 8, 0 stays 0.
    const int padded = (len + 3) / 4 * 4;
    for (int i = len; i < padded; ++i)
        block[i] = 0xFF;
    QString out;
    // Each group comes out last byte first: "A" with key 1 gives FEFFFF41.
    for (int g = 0; g < padded; g += 4)
        for (int j = 0; j < 4; ++j)
            out +=
                QString::asprintf("%02X", unsigned(block[g + 3 - j] ^ ((key >> (8 * j)) & 0xFF)));
    return out;
}
}  // namespace karvotether
