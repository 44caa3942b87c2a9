/*
 * Builds a flat list of elements from XML text with Expat, linked by parent and child pointers.
 * Parse clears the old tree, then Builder's callbacks append each element and report it through
 * onElement, where the device document collects its matches. Malformed input leaves only the empty
 * head element.
 */
#include "ptpip/xml_document.h"

#include <expat.h>

#include <climits>

#include "ptpip/http_text.h"

namespace krv::ptpip {

struct XmlDocument::Builder {
    XmlDocument* document;
    XmlElement* current = nullptr;

    static void start(void* user, const XML_Char* name, const XML_Char** attributes) {
        auto* b = static_cast<Builder*>(user);
        auto element = std::make_unique<XmlElement>();
        // Null for the root, because `current` starts as null and not as the head element.
        element->parent = b->current;
        element->name = name;
        // Expat passes names and values alternately, ended by a null.
        for (int i = 0; attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2)
            element->attributes.emplace_back(attributes[i], attributes[i + 1]);
        XmlElement* raw = element.get();
        if (b->current != nullptr)
            b->current->children.push_back(raw);
        b->current = raw;
        b->document->elements_.push_back(std::move(element));
        // Called at the start tag: name, attributes and parent are set, but text and children are
        // still empty.
        b->document->onElement(raw);
    }

    static void end(void* user, const XML_Char*) {
        auto* b = static_cast<Builder*>(user);
        if (b->current != nullptr)
            b->current = b->current->parent;
    }

    static void characters(void* user, const XML_Char* data, int length) {
        auto* b = static_cast<Builder*>(user);
        // Expat may deliver one text in several pieces (entities, buffer edges).
        if (b->current != nullptr && length > 0)
            b->current->text.append(data, length);
    }
};

void XmlDocument::clear() {
    elements_.clear();
    elements_.push_back(std::make_unique<XmlElement>());
}

int XmlDocument::Parse(std::string_view text) {
    clear();
    // XML_Parse takes an int length.
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        clear();
        return 0;
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr)
        return 0;
    Builder builder{this};
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, &Builder::start, &Builder::end);
    XML_SetCharacterDataHandler(parser, &Builder::characters);
    bool ok =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    // Elements built before the error are dropped too.
    if (!ok) {
        clear();
        return 0;
    }
    return 1;
}

std::string XmlDocument::lastChildText(std::string_view name) const {
    std::string found;
    // Parents are visited in document order and later matches overwrite: if the root holds b and
    // then n, and b holds its own n, b's is returned.
    for (const auto& element : elements_) {
        for (const XmlElement* child : element->children) {
            if (Krv_lib_ptpip_Compare_NoCase(child->name, name) == 0)
                found = child->text;
        }
    }
    return found;
}

void DeviceDescriptionDocument::clear() {
    // These pointers refer to elements owned by the base class, so they go first.
    devices_.clear();
    XmlDocument::clear();
}

void DeviceDescriptionDocument::onElement(XmlElement* element) {
    if (Krv_lib_ptpip_Compare_NoCase(element->name, "device") == 0)
        devices_.push_back(element);
}

}  // namespace krv::ptpip
