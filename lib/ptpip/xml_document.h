// The XML the cameras send (device descriptions, cam.cgi replies) as a small element tree.
//
// A document object is made for one parse and kept by the caller that made it; nothing is
// shared between parses, so concurrent description workers never see each other's trees.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krv::ptpip {

struct XmlElement {
    XmlElement* parent = nullptr;  // null for a top element
    std::string name;              // as written, with any prefix ("vemo:X_PTPPortNo")
    std::vector<std::pair<std::string, std::string>> attributes;  // document order
    std::string text;  // character data directly inside, every piece joined
    std::vector<XmlElement*> children;
};

// All elements of one parse in document order, after one empty head element (no name, no
// parent, no children).
class XmlDocument {
public:
    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    virtual ~XmlDocument() = default;

    // 1 parsed, 0 not (the document is then empty).
    int Parse(std::string_view text);
    const std::vector<std::unique_ptr<XmlElement>>& elements() const { return elements_; }

    // The text of the last child element named `name` (ignoring case) of any element; empty
    // when none. Top elements are nobody's child and are never found.
    std::string lastChildText(std::string_view name) const;

protected:
    virtual void clear();
    virtual void onElement(XmlElement*) {}

private:
    struct Builder;
    std::vector<std::unique_ptr<XmlElement>> elements_;
};

// A UPnP device description; also keeps the "device" elements (name compared ignoring case).
class DeviceDescriptionDocument : public XmlDocument {
public:
    const std::vector<XmlElement*>& devices() const { return devices_; }

protected:
    void clear() override;
    void onElement(XmlElement* element) override;

private:
    std::vector<XmlElement*> devices_;
};

// A cam.cgi reply.
class CamReplyDocument : public XmlDocument {};

}  // namespace krv::ptpip
