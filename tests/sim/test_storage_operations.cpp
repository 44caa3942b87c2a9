// The camera model as a standard PTP client sees it: a DeviceInfo whose lists are the camera's
// own tables, and the standard storage and object operations with their filters and refusals.
#include <gtest/gtest.h>

#include <set>

#include "model/api_operations.h"
#include "model/camera.h"
#include "model/profile.h"

using namespace krv::sim;

namespace {

// Gives each test a new camera made from an empty profile, with its own storage 0x00010001 and a
// second one, 0x00020001. Operations are passed to the camera directly, with no connection in
// between, and all calls in one test share a session.
class StorageOperations : public ::testing::Test {
protected:
    void SetUp() override {
        camera = makeCamera(CameraProfile{});
        camera->api().objects().addStorage({});  // a second card
    }
    // TearDown also runs when an ASSERT ends a test early, so the camera is stopped either way.
    void TearDown() override { camera->api().stop(); }

    Reply run(uint16_t code, std::vector<uint32_t> params = {}) {
        Operation op{code, 1, std::move(params), {}};
        return camera->execute(session, op, [](uint32_t) { return true; }).reply;
    }
    ObjectStore& store() { return camera->api().objects(); }
    // A PTP array starts with a 4-byte count, which is stepped over; the elements are taken up to
    // the end of the data. Two storage ids come as 12 bytes, read at 4 and 8.
    static std::vector<uint32_t> u32List(const std::vector<uint8_t>& data) {
        std::vector<uint32_t> out;
        for (size_t at = 4; at + 4 <= data.size(); at += 4)
            out.push_back(getU32(data.data() + at));
        return out;
    }
    static uint32_t getU32(const uint8_t* p) {
        // Each byte is widened before its shift, so a top byte of 0x80 or more does not run into
        // the sign bit of an int.
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    std::shared_ptr<Camera> camera;
    Session session;
};

// The five arrays of a DeviceInfo dataset (operations, events, properties, capture formats,
// image formats).
std::vector<std::vector<uint16_t>> deviceInfoArrays(const std::vector<uint8_t>& d) {
    // Standard version, vendor extension id and vendor extension version come first. The arrays
    // have no fixed offset, since a string of variable length precedes them and each starts where
    // the one before ends. at() throws on a dataset that is too short.
    size_t at = 2 + 4 + 2;
    // A PTP string is a count byte and then that many 2-byte characters: a count of 10 takes 21
    // bytes, an empty string just 1.
    at += 1 + 2 * size_t(d.at(at));  // the vendor extension's description
    at += 2;
    std::vector<std::vector<uint16_t>> arrays;
    for (int k = 0; k < 5; ++k) {
        const uint32_t n = uint32_t(d.at(at)) | uint32_t(d.at(at + 1)) << 8 |
                           uint32_t(d.at(at + 2)) << 16 | uint32_t(d.at(at + 3)) << 24;
        at += 4;
        std::vector<uint16_t> values;
        for (uint32_t i = 0; i < n; ++i, at += 2)
            values.push_back(uint16_t(d.at(at) | d.at(at + 1) << 8));
        arrays.push_back(values);
    }
    return arrays;
}

}  // namespace

TEST_F(StorageOperations, DeviceInfoListsWhatTheCameraAnswers) {
    auto lists = deviceInfoArrays(run(0x1001).data);
    const std::vector<uint16_t>& listed = lists[0];
    EXPECT_EQ(listed, camera->operationCodes());
    const std::set<uint16_t> answered(listed.begin(), listed.end());
    for (uint16_t code : {0x1001, 0x1002, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008, 0x1009, 0x100A,
                          0x100B, 0x101B, 0x9102, 0x9110, 0x9402}) {
        EXPECT_TRUE(answered.count(code)) << std::hex << code;
    }
    // The counter is wider than a code on purpose: a 16-bit one would wrap from 0xFFFF to 0 and
    // the loop would not end. Listed codes are skipped, and every other one must be refused with
    // 0x2005.
    for (uint32_t code = 0x1000; code <= 0xFFFF; ++code) {
        if (answered.count(uint16_t(code)))
            continue;
        ASSERT_EQ(run(uint16_t(code)).code, 0x2005) << std::hex << code << " is not listed";
    }
    // A part that registers later is listed from then on.
    camera->registerOperation(0x9999, DataPhase::None,
                              [](Camera&, Session&, const Operation&) { return Reply{}; });
    // The list must be built when asked for, not once when the camera is made. The assignment
    // replaces the vectors that `listed` refers to, so that name must not be used from here on.
    lists = deviceInfoArrays(run(0x1001).data);
    EXPECT_EQ(lists[0], camera->operationCodes());
    for (uint16_t event : {0x4002, 0xC107, 0xC108, 0xC201, 0xC204})
        EXPECT_NE(std::find(lists[1].begin(), lists[1].end(), event), lists[1].end()) << event;
    EXPECT_TRUE(lists[2].empty()) << "no PTP device property is answered";
}

TEST_F(StorageOperations, StoragesAndTheirInformation) {
    const Reply ids = run(0x1004);
    ASSERT_EQ(ids.code, 0x2001);
    EXPECT_EQ(u32List(ids.data), (std::vector<uint32_t>{0x00010001, 0x00020001}));
    const Reply info = run(0x1005, {0x00020001});
    ASSERT_EQ(info.code, 0x2001);
    // The second card was added with default values, so its dataset equals the one built from a
    // default storage.
    EXPECT_EQ(info.data, buildStorageInfo({}));
    EXPECT_EQ(run(0x1005, {0x00030001}).code, 0x2008);
}

// One object for each filter: two pictures at the root, a folder, a picture inside it, and a movie
// on the second card. Handles are expected in the order in which the objects were added.
TEST_F(StorageOperations, HandlesByStorageFormatAndFolder) {
    const uint32_t jpeg = store().addPicture(100);
    const uint32_t raw = store().addPicture(100, 0x3800);
    CameraObject folder;
    folder.format = 0x3001;
    folder.fileName = "100KARVO";
    const uint32_t dir = store().addObject(folder);
    CameraObject inside;
    inside.format = 0x3801;
    inside.size = 10;
    inside.parent = dir;
    const uint32_t nested = store().addObject(inside);
    CameraObject movie;
    movie.format = 0x300D;
    movie.storageId = 0x00020001;
    const uint32_t mov = store().addObject(movie, 3);

    struct Case {
        std::vector<uint32_t> params;  // storage, format, folder
        uint16_t code;
        std::vector<uint32_t> handles;
    };
    // A missing parameter counts as 0, which filters nothing for format and folder but is no valid
    // storage. Format 0xFFFFFFFF keeps the pictures and drops both the folder (0x3001) and the
    // movie (0x300D).
    const Case cases[] = {
        {{0xFFFFFFFF}, 0x2001, {jpeg, raw, dir, nested, mov}},
        {{0x00010001}, 0x2001, {jpeg, raw, dir, nested}},
        {{0x00020001}, 0x2001, {mov}},
        {{0xFFFFFFFF, 0x3801}, 0x2001, {jpeg, nested}},
        {{0xFFFFFFFF, 0xFFFFFFFF}, 0x2001, {jpeg, raw, nested}},       // every image format
        {{0xFFFFFFFF, 0, 0xFFFFFFFF}, 0x2001, {jpeg, raw, dir, mov}},  // the roots only
        {{0x00010001, 0, dir}, 0x2001, {nested}},
        {{0x00010001, 0, jpeg}, 0x201A, {}},  // not a folder
        {{0x00090001}, 0x2008, {}},
        {{}, 0x2008, {}},  // storage 0 names none
    };
    for (const Case& c : cases) {
        const Reply list = run(0x1007, c.params);
        // The same filters must give both answers: the list arrives as data, the count as the
        // single response parameter.
        const Reply count = run(0x1006, c.params);
        ASSERT_EQ(list.code, c.code);
        ASSERT_EQ(count.code, c.code);
        if (c.code != 0x2001)
            continue;
        EXPECT_EQ(u32List(list.data), c.handles);
        EXPECT_EQ(count.params, std::vector<uint32_t>{uint32_t(c.handles.size())});
    }
}

TEST_F(StorageOperations, ObjectsTheirPartsAndThumbnails) {
    const uint32_t h = store().addPicture(5000);
    // Has content but no thumbnail, for the refusal with 0x2010 below.
    CameraObject bare;
    bare.size = 10;
    const uint32_t noThumb = store().addObject(bare);

    const Reply info = run(0x1008, {h});
    ASSERT_EQ(info.code, 0x2001);
    EXPECT_EQ(info.data, store().objectInfo(*store().find(h)));
    const Reply whole = run(0x1009, {h});
    ASSERT_EQ(whole.data.size(), 5000u);
    EXPECT_EQ(whole.data, ObjectStore::content(*store().find(h), 0, 5000));

    struct Part {
        uint32_t offset, wanted, sent;
    };
    // From 4950 only 50 of the 5000 bytes are left, so 50 come. An offset past the end, 6000, is
    // still a success, with no data and a count of 0.
    for (const Part& p : {Part{0, 100, 100}, Part{4950, 100, 50}, Part{6000, 10, 0}}) {
        const Reply part = run(0x101B, {h, p.offset, p.wanted});
        ASSERT_EQ(part.code, 0x2001);
        EXPECT_EQ(part.data, ObjectStore::content(*store().find(h), p.offset, p.wanted));
        EXPECT_EQ(part.params, std::vector<uint32_t>{p.sent}) << "how many came";
    }
    EXPECT_EQ(run(0x100A, {h}).data, ObjectStore::thumbnail(*store().find(h)));
    EXPECT_EQ(run(0x100A, {h}).data.size(), store().find(h)->thumbSize);
    EXPECT_EQ(run(0x100A, {noThumb}).code, 0x2010);
    for (uint16_t code : {0x1008, 0x1009, 0x100A, 0x101B, 0x100B})
        EXPECT_EQ(run(code, {0x00FFFFFE}).code, 0x2009) << std::hex << code;
}

TEST_F(StorageOperations, DeletionSparesProtectedObjects) {
    const uint32_t a = store().addPicture(10);
    const uint32_t b = store().addPicture(10);
    const uint32_t c = store().addPicture(10, 0x3800);
    ASSERT_TRUE(store().setProtection(b, 1));
    EXPECT_EQ(run(0x100B, {b}).code, 0x200D);
    EXPECT_EQ(run(0x100B, {a}).code, 0x2001);
    EXPECT_FALSE(store().find(a));
    // The format filter leaves the protected JPEG out of consideration, so the result is a full
    // success and not a partial one.
    EXPECT_EQ(run(0x100B, {0xFFFFFFFF, 0x3800}).code, 0x2001) << "every RAW, none protected";
    EXPECT_FALSE(store().find(c));
    // Adds an unprotected picture, so that deleting everything has one object to remove and one to
    // keep, which gives 0x2012.
    store().addPicture(10);
    EXPECT_EQ(run(0x100B, {0xFFFFFFFF, 0}).code, 0x2012) << "the protected one stays";
    EXPECT_EQ(store().handles(0xFFFFFFFF, 0), std::vector<uint32_t>{b});
}

TEST(StorageProfile, ProtectedObjectsFromTheProfile) {
    auto camera = makeCamera(parseProfile(
        R"({"objects": [{"size": 10}, {"size": 20, "name": "KEEP.JPG", "protected": true}]})"));
    // Handles follow the order of the profile's list: the first object says nothing about
    // protection and gets 0, the second gets 1.
    const auto handles = camera->api().objects().handles(0xFFFFFFFF, 0);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(camera->api().objects().find(handles[0])->protection, 0);
    EXPECT_EQ(camera->api().objects().find(handles[1])->protection, 1);
    camera->api().stop();
}
