/*
 * Checks how profile text becomes a CameraProfile, and how a profile becomes a camera. Built-in
 * names go through builtinProfilePath and loadProfile, while inline JSON goes straight to
 * parseProfile, which throws ProfileError for text it cannot accept. Where settings matter,
 * makeCamera builds a camera from the parsed profile and the test asks its settings store which
 * tags it knows, then stops it. The last test derives UUIDs directly from an identity, without a
 * camera.
 */
#include <gtest/gtest.h>

#include "model/api_operations.h"
#include "model/camera.h"
#include "model/camera_uuid.h"
#include "model/profile.h"

using namespace krv::sim;

TEST(Profile, BuiltinDefaultLoads) {
    CameraProfile p = loadProfile(builtinProfilePath("default"));
    EXPECT_EQ(p.identity.usbVendorId, 0x4B52);
    EXPECT_EQ(p.identity.usbProductId, 0x2382);
    EXPECT_FALSE(p.identity.serial.empty());
}

// Every profile shipped with the simulator makes a camera.
TEST(Profile, BuiltinProfilesMakeCameras) {
    for (const char* name :
         {"default", "power_saving", "no_power_saving", "power_saving_tether_off"}) {
        CameraProfile p = loadProfile(builtinProfilePath(name));
        auto camera = makeCamera(p);
        EXPECT_TRUE(camera->api().settings().knows(0x02000041)) << name;
        EXPECT_TRUE(camera->api().settings().knows(0x02000081)) << name << ": the camera mode";
        camera->api().stop();
    }
}

// A profile on a base is the base with the profile's own settings over it (by tag), the
// settings it takes out gone, and its other keys in place of the base's.
TEST(Profile, AProfileOnABaseOverridesRemovesAndAddsSettings) {
    const CameraProfile base = loadProfile(builtinProfilePath("default"));
    const CameraProfile p = parseProfile(R"({
        "base": "default",
        "identity": {"serial": "KVBASED"},
        "withoutSettings": ["0x020000B8"],
        "settings": [{"tag": "0x02000041", "width": 2, "value": "0x0140"},
                     {"tag": "0x7FFF0001", "width": 2, "value": "1"}]})");
    EXPECT_EQ(p.identity.serial, "KVBASED");
    EXPECT_EQ(p.document.value("storages", nlohmann::json()), base.document.at("storages"));
    auto camera = makeCamera(p);
    auto& settings = camera->api().settings();
    EXPECT_TRUE(settings.knows(0x02000081)) << "the base's camera mode";
    EXPECT_FALSE(settings.knows(0x020000B8)) << "taken out";
    EXPECT_TRUE(settings.knows(0x7FFF0001)) << "added";
    // Adding the comparison counts matching entries: 2 would mean the profile's aperture was
    // appended beside the base's, 0 that both were lost.
    size_t aperture = 0;
    for (const auto& setting : p.document.at("settings"))
        aperture += setting.at("tag") == "0x02000041";
    EXPECT_EQ(aperture, 1u) << "the profile's entry replaces the base's";
    camera->api().stop();

    // In turn: a base that is not a string, a path where only a name is accepted, a name with no
    // profile behind it, and a removal list given as a bare string.
    for (const char* text : {R"({"base": 3})", R"({"base": "../default"})", R"({"base": "none"})",
                             R"({"base": "default", "withoutSettings": "0x1"})"}) {
        EXPECT_THROW(parseProfile(text), ProfileError) << text;
    }
}

TEST(Profile, IdentityDefaultsAndOverrides) {
    // JSON has no hexadecimal numbers, so the id is written in decimal: 9076 is 0x2374.
    // Hexadecimal ids are given as strings.
    CameraProfile p = parseProfile(R"({"identity": {"usbProductId": 9076, "model": "KV-X"}})");
    EXPECT_EQ(p.identity.usbProductId, 0x2374);
    EXPECT_EQ(p.identity.model, "KV-X");
    EXPECT_EQ(p.identity.friendlyName, "KV-X") << "friendly name follows the model";
    EXPECT_EQ(p.identity.manufacturer, "KARVO");
}

TEST(Profile, MalformedProfilesAreRefused) {
    // "[]" is valid JSON but not an object, and "0x12345" is a readable number that needs more
    // than the 16 bits of a USB id.
    for (const char* text :
         {"not json", "[]", R"({"identity": 3})", R"({"identity": {"usbVendorId": "0x12345"}})",
          R"({"identity": {"usbVendorId": "zz"}})", R"({"identity": {"model": 5}})"}) {
        EXPECT_THROW(parseProfile(text), ProfileError) << text;
    }
}

// A camera keeps its UUID (its UDN and its PTP/IP GUID) from run to run: given in the profile,
// or made from its serial number the same way every time.
TEST(Profile, CameraUuidFromTheProfileOrFromTheSerial) {
    // Given in capitals and expected in lower case: the text form is normalised, not echoed.
    const CameraProfile given =
        parseProfile(R"({"identity": {"uuid": "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"}})");
    EXPECT_EQ(uuidText(cameraUuid(given.identity)), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

    CameraIdentity first, second;
    first.serial = "KV0000000001";
    // The serials differ only by a suffix, which must be enough to give the two cameras different
    // UUIDs.
    second.serial = "KV0000000001-1";
    const Uuid derived = cameraUuid(first);
    EXPECT_EQ(uuidText(derived), "c3cc36db-991f-5278-a89c-af0c406c77f6")
        << "changing it re-identifies every camera";
    // Byte 6 is 0x52, whose high half is version 5; byte 8 is 0xA8, whose top two bits are 10.
    EXPECT_EQ(derived[6] >> 4, 5) << "name-based";
    EXPECT_EQ(derived[8] & 0xC0, 0x80) << "the standard variant";
    EXPECT_NE(cameraUuid(second), derived);
    EXPECT_EQ(parseUuid(uuidText(derived)), derived);

    // The hyphens are required, each digit must be hexadecimal (the second text ends in g), and
    // the value must be a string.
    for (const char* text : {R"({"identity": {"uuid": "0f1e2d3c4b5a69788796a5b4c3d2e1f0"}})",
                             R"({"identity": {"uuid": "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg"}})",
                             R"({"identity": {"uuid": 7}})"}) {
        EXPECT_THROW(parseProfile(text), ProfileError) << text;
    }
}
