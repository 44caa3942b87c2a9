#include <gtest/gtest.h>

#include "model/api_operations.h"
#include "model/camera.h"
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
    for (const char* name : {"default", "power_saving", "no_power_saving"}) {
        CameraProfile p = loadProfile(builtinProfilePath(name));
        auto camera = makeCamera(p);
        EXPECT_TRUE(camera->api().settings().knows(0x02000041)) << name;
        camera->api().stop();
    }
}

TEST(Profile, IdentityDefaultsAndOverrides) {
    CameraProfile p = parseProfile(R"({"identity": {"usbProductId": 9076, "model": "KV-X"}})");
    EXPECT_EQ(p.identity.usbProductId, 0x2374);
    EXPECT_EQ(p.identity.model, "KV-X");
    EXPECT_EQ(p.identity.friendlyName, "KV-X") << "friendly name follows the model";
    EXPECT_EQ(p.identity.manufacturer, "KARVO");
}

TEST(Profile, MalformedProfilesAreRefused) {
    for (const char* text :
         {"not json", "[]", R"({"identity": 3})", R"({"identity": {"usbVendorId": "0x12345"}})",
          R"({"identity": {"usbVendorId": "zz"}})", R"({"identity": {"model": 5}})"}) {
        EXPECT_THROW(parseProfile(text), ProfileError) << text;
    }
}
