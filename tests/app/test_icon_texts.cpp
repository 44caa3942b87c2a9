// The drawn option icons (app/qml/images) name their font only as "sans-serif", which a Linux
// desktop answers with a wide face: each label must still lie inside its icon's frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

QString unescaped(QString s) {
    return s.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

TEST(IconTexts, EveryLabelLiesInsideItsFrame) {
    const QDir dir(QStringLiteral(KT_IMAGES_DIR));
    // An icon with a frame: its first shape is the frame's rectangle, the labels follow it.
    const QRegularExpression frame(QStringLiteral(R"re(^<svg[^>]*>\s*<rect [^>]*\swidth="([\d.]+)")re"));
    const QRegularExpression text(QStringLiteral(R"re(<text ([^>]*)>([^<]*)</text>)re"));
    const QRegularExpression size(QStringLiteral(R"re(font-size="([\d.]+)")re"));
    int labels = 0;
    QStringList over;
    for (const QString& name : dir.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString svg = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch f = frame.match(svg);
        if (!f.hasMatch())
            continue;
        // Inside the frame's stroke, a pixel clear of it on each side.
        const qreal room = f.captured(1).toDouble() - 4;
        for (auto it = text.globalMatch(svg); it.hasNext();) {
            const QRegularExpressionMatch t = it.next();
            QFont font(QStringLiteral("sans-serif"));
            font.setPixelSize(size.match(t.captured(1)).captured(1).toInt());
            font.setBold(t.captured(1).contains(QLatin1String("bold")));
            const qreal width = QFontMetricsF(font).horizontalAdvance(unescaped(t.captured(2)));
            ++labels;
            if (width > room)
                over << QStringLiteral("%1 \"%2\" %3 px in %4 px").arg(name, t.captured(2)).arg(width).arg(room);
        }
    }
    EXPECT_GT(labels, 0) << "no framed icon found in " KT_IMAGES_DIR;
    EXPECT_TRUE(over.isEmpty()) << "labels wider than their frames (font "
                                << QFontInfo(QFont(QStringLiteral("sans-serif"))).family().toStdString()
                                << "):\n" << over.join(QLatin1Char('\n')).toStdString();
}

// A custom self-timer delay and the standard one of the same length stand side by side in the
// self-timer list: their icons differ.
TEST(IconTexts, CustomSelfTimerDelaysAreDrawnApartFromTheStandardOnes) {
    const QDir dir(QStringLiteral(KT_IMAGES_DIR));
    const auto read = [&](const char* name) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const std::pair<const char*, const char*> pairs[] = {{"selftimer_c2.svg", "188_selftimer_2.svg"},
                                                         {"selftimer_c10.svg", "186_selftimer_10m.svg"}};
    for (const auto& [custom, standard] : pairs) {
        SCOPED_TRACE(custom);
        const QByteArray a = read(custom);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_NE(a, read(standard)) << "drawn as " << standard;
    }
}

}  // namespace
