#pragma once

#include <QString>
#include <QXmlDefaultHandler>

namespace karvotether {

class VersionData;

// SAX handler of the update document. Each `model` element starts a record; the text of an
// entry element is collected until the element ends (a reader splits text at entity
// references) and then stored into the last record. Every callback stops the parse when there
// is no VersionData.
class VersionCheckHandler : public QXmlDefaultHandler {
public:
    explicit VersionCheckHandler(VersionData* data) : m_data(data) {}

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool characters(const QString& ch) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;

private:
    VersionData* m_data;  // borrowed
    QString m_element;    // the entry element whose text is being collected, else empty
    QString m_text;
};

}  // namespace karvotether
