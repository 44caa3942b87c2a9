/*
 * Turns the SAX events of an update document into version records. A start tag decides whether the
 * text after it is collected, character events append to the buffer, and the matching end tag
 * stores the finished text in the last record or, for the product name, in the data object. The
 * callbacks share the current element name and its buffer, so they rely on events arriving in
 * document order.
 */
#include "shell/versioncheck/version_check_handler.h"

#include "shell/versioncheck/version_data.h"

namespace karvotether {

namespace {

bool isEntryElement(const QString& name) {
    static const char* const names[] = {"productName", "major",      "minor",  "build",
                                        "revision",    "importance", "notice", "address"};
    for (const char* n : names) {
        if (name == QLatin1String(n))
            return true;
    }
    return false;
}

// Text that is not a whole decimal int, including empty or overflowing text, counts as 0: "7"
// gives 7, "7b" gives 0.
int decimal(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

}  // namespace

bool VersionCheckHandler::startElement(const QString&, const QString&, const QString& qName,
                                       const QXmlAttributes& atts) {
    if (!m_data)
        return false;
    // A nested tag that is not an entry switches collecting off, and the entry around it is then
    // not stored, because its end tag no longer matches.
    m_element = isEntryElement(qName) ? qName : QString();
    m_text.clear();
    if (qName == QLatin1String("model")) {
        VersionRecord record;
        record.modelName = atts.value(QStringLiteral("name"));
        m_data->records().append(record);
    }
    return true;
}

bool VersionCheckHandler::characters(const QString& ch) {
    if (!m_data)
        return false;
    if (!m_element.isEmpty())
        m_text += ch;
    return true;
}

bool VersionCheckHandler::endElement(const QString&, const QString&, const QString& qName) {
    if (!m_data)
        return false;
    if (m_element.isEmpty() || qName != m_element)
        return true;
    // Copied first because the members are cleared here, which keeps whitespace between this end
    // tag and the next start tag from being collected.
    const QString element = m_element;
    const QString text = m_text;
    m_element.clear();
    m_text.clear();

    if (element == QLatin1String("productName")) {
        m_data->storeApplicationName(text);
        return true;
    }
    // Entries before the first `model` have no record to go to.
    QList<VersionRecord>& records = m_data->records();
    if (records.isEmpty())
        return true;
    VersionRecord& record = records.last();
    if (element == QLatin1String("major"))
        record.major = decimal(text);
    else if (element == QLatin1String("minor"))
        record.minor = decimal(text);
    else if (element == QLatin1String("build"))
        record.build = decimal(text);
    else if (element == QLatin1String("revision"))
        record.revision = decimal(text);
    else if (element == QLatin1String("importance"))
        record.importance = text;
    else if (element == QLatin1String("notice"))
        record.notice = text;
    else if (element == QLatin1String("address"))
        record.address = text;
    return true;
}

}  // namespace karvotether
