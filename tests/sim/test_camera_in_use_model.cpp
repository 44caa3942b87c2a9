// The camera in use as the model plays it: frames of the live-view generator, their USB reply
// and LAN datagrams, the status replies within their budgets, the AF replies, and the profile's
// "inUse" section, the AF presets and refused controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "lan/live_view_streamer.h"
#include "model/api_operations.h"
#include "model/blob_builder.h"
#include "model/bytes.h"
#include "model/camera.h"
#include "model/camera_in_use.h"
#include "model/live_view_source.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "support/decoded_jpeg.h"

using namespace krv::sim;
using krv::test::Decoded;
using krv::test::decodeJpeg;

namespace {

using Bytes = std::vector<uint8_t>;

struct InUseModel : ::testing::Test {
    std::shared_ptr<Camera> camera = makeCamera(loadProfile(builtinProfilePath("default")));
    Session session;
    Reply run(uint16_t code, std::vector<uint32_t> params, Bytes data = {}) {
        return camera->execute(session, {code, 0, params, data}, [](uint32_t) { return true; })
            .reply;
    }
};

}  // namespace

TEST(LiveViewFrames, FrameNIsTheSameBytesAndFramesDiffer) {
    const LiveViewFrame a = LiveViewSource::render(7, 320, 240);
    const LiveViewFrame b = LiveViewSource::render(7, 320, 240);
    const LiveViewFrame c = LiveViewSource::render(8, 320, 240);
    EXPECT_EQ(a.jpeg, b.jpeg);
    EXPECT_EQ(a.info, b.info);
    EXPECT_NE(a.jpeg, c.jpeg);
    EXPECT_NE(std::make_pair(a.roll, a.pitch), std::make_pair(c.roll, c.pitch));
    ASSERT_GE(a.jpeg.size(), 4u);
    EXPECT_EQ(a.jpeg[0], 0xFF);
    EXPECT_EQ(a.jpeg[1], 0xD8);
    EXPECT_EQ(a.jpeg[a.jpeg.size() - 2], 0xFF);
    EXPECT_EQ(a.jpeg[a.jpeg.size() - 1], 0xD9);
    EXPECT_EQ(getU32(a.info.data()), 1u) << "coloured";
    EXPECT_EQ(getU32(a.info.data() + 8), 64u) << "64 bars";
}

// A consumer keeps its place across a stop and start of live view (the USB side does): the new
// run's first frame comes at once, not after as many frames as the last run lasted.
TEST(LiveViewFrames, ARestartedStreamGoesOnFromTheLastRunsPlace) {
    LiveViewSource source(LiveViewSource::Settings{160, 120, 100, 80, 0, std::nullopt});
    uint32_t place = 0;
    source.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(source.next(place).has_value());
    const uint32_t lastRun = place;
    ASSERT_GT(lastRun, 1u);
    source.stop();
    EXPECT_FALSE(source.next(place).has_value()) << "nothing while live view is off";
    source.start();
    const auto first = source.next(place);
    ASSERT_TRUE(first.has_value()) << "the new run's first frame waits behind the last run's ids";
    EXPECT_GT(first->id, lastRun);
}

TEST(LiveViewFrames, TheUsbReplyAndTheDatagramsCarryTheFrame) {
    const LiveViewFrame frame = LiveViewSource::render(3, 640, 480);
    const Bytes reply = LiveViewSource::usbReply(frame);
    const uint32_t offset = getU32(&reply[12 + 12]);
    const uint32_t field = getU32(&reply[12 + 16 + 12]);
    EXPECT_EQ(field, frame.jpeg.size() + 12);
    ASSERT_EQ(offset + frame.jpeg.size(), reply.size());
    EXPECT_TRUE(std::equal(frame.jpeg.begin(), frame.jpeg.end(), reply.begin() + offset));

    const auto datagrams = liveViewDatagrams(frame);
    ASSERT_GT(datagrams.size(), 1u);
    Bytes joined;
    for (size_t i = 0; i < datagrams.size(); ++i) {
        const Bytes& d = datagrams[i];
        EXPECT_LE(d.size(), kLiveViewDatagramMax);
        EXPECT_EQ(getU16(d.data()), d.size());
        EXPECT_EQ(d[16], 0x21);
        EXPECT_EQ(getU32(&d[18]), 3u);
        EXPECT_EQ(getU32(&d[22]), frame.jpeg.size());
        EXPECT_EQ(getU32(&d[26]), joined.size());
        const uint16_t extension = getU16(&d[30]);
        EXPECT_EQ(extension, i == 0 ? 224 : 0) << "the information block only on the first";
        joined.insert(joined.end(), d.begin() + 32 + extension, d.end());
    }
    EXPECT_EQ(joined, frame.jpeg);
    const Bytes info = liveViewInfoBlock(frame);
    EXPECT_TRUE(std::equal(frame.info.begin(), frame.info.end(), info.begin() + 58));
    EXPECT_EQ(int16_t(getU16(&info[160])), frame.roll);
    EXPECT_EQ(int16_t(getU16(&info[162])), frame.pitch);
}

TEST_F(InUseModel, RepliesStayWithinTheirBudgets) {
    struct Case {
        uint16_t op;
        uint32_t tag;
        size_t budget;
    } cases[] = {
        {0x9414, 0x12000010, 452}, {0x9414, 0x16000010, 16}, {0x9414, 0x12010040, 40},
        {0x9414, 0x120100A0, 60},  {0x9401, 0x01000010, 4968}, {0x9414, 0x12000070, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const Reply r = run(c.op, {c.tag});
        EXPECT_EQ(r.code, 0x2001);
        EXPECT_FALSE(r.data.empty());
        EXPECT_LE(r.data.size(), c.budget);
    }
    EXPECT_EQ(run(0x9401, {0x01000010}).data.size(), 4968u) << "every AF item";
    // A member tag answers that item alone.
    const Reply one = run(0x9414, {0x12010043});
    EXPECT_EQ(one.data, ItemsBuilder().u16(0x12010043, 1).bytes());
    EXPECT_EQ(run(0x9402, {0x020001D8}).data.size(), 10u);
}

TEST_F(InUseModel, LiveViewOffOrNoNewFrameIsBusy) {
    // One frame a second: the second fetch comes before the next frame is due.
    camera = makeCamera(parseProfile(R"({"inUse": {"liveView": {"fps": 1}}})"));
    EXPECT_EQ(run(0x9706, {}).code, 0x2019);
    EXPECT_EQ(run(0x9412, {0x0D000010}).code, 0x2001);
    Reply frame;
    for (int i = 0; i < 200 && frame.data.empty(); ++i) {
        frame = run(0x9706, {});
        if (frame.data.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(frame.data.empty());
    // A fetch right after a frame is busy until the next is due. The frames come in real time,
    // so a loaded machine (a frame encoded under a sanitizer) may reach that next one first: a
    // newer frame then, never the same one, and busy on a fetch soon after.
    bool busy = false;
    for (int i = 0; i < 10 && !busy; ++i) {
        const Reply again = run(0x9706, {});
        busy = again.code == 0x2019;
        if (!busy) {
            ASSERT_EQ(again.code, 0x2001);
            ASSERT_NE(again.data, frame.data) << "the same frame is not handed out twice";
            frame = again;
        }
    }
    EXPECT_TRUE(busy) << "the same frame is not handed out twice";
    EXPECT_EQ(run(0x9412, {0x0D000011}).code, 0x2001);
    EXPECT_EQ(run(0x9706, {}).code, 0x2019);
}

TEST(InUseProfile, TheSectionIsChecked) {
    const char* bad[] = {
        R"({"inUse": 3})",
        R"({"inUse": {"battery": "half"}})",
        R"({"inUse": {"liveView": {"width": 8}}})",
        R"({"inUse": {"zoom": {"wide": 100, "tele": 50}}})",
        R"({"inUse": {"freePictures": "many"}})",
        R"({"inUse": {"pictureSizes": []}})",
        R"({"inUse": {"pictureSizes": [[8000, 6000]]}})",
        R"({"modeDial": {"0": {"fixed": "0x02000031"}}})",
        R"({"modeDial": {"0": {"set": 3}}})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(makeCamera(parseProfile(text)), ProfileError);
    }
    auto camera = makeCamera(parseProfile(R"({"inUse": {"card": false, "liveView": {"width": 320, "height": 240, "fps": 5}}})"));
    EXPECT_FALSE(camera->api().inUse().card());
    EXPECT_EQ(camera->api().inUse().liveView().settings().width, 320u);
}

TEST_F(InUseModel, AStatusWordListedAsASettingIsTheSameValue) {
    // The status word from the recording information read (item 0x12000013).
    auto statusOf = [&] {
        const Reply r = run(0x9414, {0x12000010});
        for (size_t at = 0; at + 8 <= r.data.size(); at += 8 + getU32(&r.data[at + 4])) {
            if (getU32(&r.data[at]) == 0x12000013)
                return int(getU16(&r.data[at + 8]));
        }
        return -1;
    };
    camera = makeCamera(parseProfile(
        R"({"settings": [{"tag": "0x12000013", "width": 2, "value": "0"}]})"));
    SettingsStore& store = camera->api().settings();
    EXPECT_EQ(run(0x940C, {0x07000011}).code, 0x2001);
    EXPECT_EQ(statusOf(), 1) << "recording";
    EXPECT_EQ(store.get(0x12000013)->value, 1u) << "the setting follows the camera";
    EXPECT_EQ(run(0x940C, {0x07000012}).code, 0x2001);
    EXPECT_EQ(store.get(0x12000013)->value, 0u);
    Setting busy = *store.get(0x12000013);
    busy.value = 9;
    store.define(busy);
    EXPECT_EQ(statusOf(), 9) << "and the camera reports what the setting holds";
    EXPECT_EQ(camera->api().inUse().statusWord(), 9);
    camera->api().stop();
}

namespace {

// The value of item `tag` in a reply of items {tag, length, value}; empty when absent.
Bytes itemValue(const Bytes& reply, uint32_t tag) {
    for (size_t at = 0; at + 8 <= reply.size();) {
        const uint32_t t = getU32(&reply[at]);
        const uint32_t length = getU32(&reply[at + 4]);
        if (at + 8 + length > reply.size())
            break;
        if (t == tag)
            return Bytes(reply.begin() + long(at + 8), reply.begin() + long(at + 8 + length));
        at += 8 + length;
    }
    return {};
}

}  // namespace

TEST_F(InUseModel, AfPresetsPaintTheRecordsTheyName) {
    AfModel& af = camera->api().inUse().af();
    for (const std::string& name : AfModel::presetNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(af.applyPreset(name));
        const Reply info = run(0x9401, {0x01000010});
        EXPECT_EQ(info.code, 0x2001);
        EXPECT_LE(info.data.size(), 4968u);
        EXPECT_EQ(itemValue(info.data, 0x01000012).size(), 4u + 315 * 4);
        const Reply frames = run(0x9402, {0x020001D0});
        EXPECT_EQ(itemValue(frames.data, 0x020001D2).size(), 34u);
    }
    EXPECT_FALSE(af.applyPreset("no such preset"));
    // name | item | byte offset in its value | width | value
    struct Case {
        const char* preset;
        uint32_t tag;
        size_t offset;
        int width;
        uint32_t value;
    } cases[] = {
        {"status_busy", 0x01000011, 0, 4, 0xFFFE},
        {"1point", 0x01000012, 4, 4, 1},             // display frame 0 green
        {"1point_idle", 0x01000011, 0, 4, 0xFFFF},    // not focused, no display code
        {"1point_idle", 0x01000012, 4, 4, 0},
        {"1point_idle", 0x020001D1, 0, 2, 450},
        {"225", 0x020001D3, 0, 2, 112},               // multi-area index, size 5
        {"225", 0x020001D3, 2, 2, 5},
        {"face", 0x01000013, 16, 4, 3},               // three faces
        {"face", 0x01000013, 20 + 20, 2, 2},          // the first one is the main face
        {"tracking", 0x01000014, 0, 4, 620},
        {"fullarea_pdaf", 0x0100001A, 0, 2, 1},
        {"fullarea_pdaf", 0x0100001D, 0, 2, 0x2913},  // 41 x 19
        {"pdaf_25x13", 0x0100001D, 0, 2, 0x190D},
        {"pdaf_oversize", 0x0100001D, 0, 2, 0x2B15},
        {"zone_vert", 0x0100001C, 0, 2, 0x150F},      // 21 x 15
        {"zone_vert", 0x020001D4, 2 + 4 * 21 + 9, 1, 1},
        {"pscope", 0x020001D2, 32, 2, 3},             // assist type point scope
        {"pscope", 0x020001D6, 4, 2, 360},
        {"lvmag", 0x020001D2, 32, 2, 4},
        {"mfz", 0x020001D2, 8, 2, 1},                 // MF assist in zoom
        {"mfz", 0x020001D2, 10, 2, 50},               // 5.0 times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " " + std::to_string(c.tag) + "@" + std::to_string(c.offset));
        ASSERT_TRUE(af.applyPreset(c.preset));
        const bool frame = (c.tag & 0xFF000000) == 0x02000000;
        const Reply r = frame ? run(0x9402, {0x020001D0}) : run(0x9401, {0x01000010});
        const Bytes v = itemValue(r.data, c.tag);
        ASSERT_GE(v.size(), c.offset + size_t(c.width));
        const uint32_t got = c.width == 4 ? getU32(&v[c.offset])
                             : c.width == 2 ? getU16(&v[c.offset]) : v[c.offset];
        EXPECT_EQ(got, c.value);
    }
    // "moving" goes back to the generated picture.
    ASSERT_TRUE(af.applyPreset("moving"));
    EXPECT_EQ(getU16(&itemValue(run(0x9401, {0x01000010}).data, 0x0100001C)[0]), 0x110F);
}

TEST_F(InUseModel, ARefusedControlAnswersBusyUntilClearedAndTheAreaMoves) {
    CameraInUse& inUse = camera->api().inUse();
    inUse.refuseControl(0x030000A4);
    EXPECT_EQ(inUse.control(*camera, {0x030000A4, {}}), 0x2019);
    EXPECT_EQ(inUse.control(*camera, {0x030000A1, {700, 250}}), 0x2001);
    // The AF area moved: the one-point frame is there.
    const Bytes d1 = itemValue(run(0x9402, {0x020001D0}).data, 0x020001D1);
    ASSERT_GE(d1.size(), 4u);
    EXPECT_EQ(getU16(&d1[0]), 700);
    EXPECT_EQ(getU16(&d1[2]), 250);
    inUse.clearRefusals();
    EXPECT_EQ(inUse.control(*camera, {0x030000A4, {}}), 0x2001);
}

namespace {

// The items of a 0x9403 write: tag, length 2, the 16-bit value.
Bytes item16(uint32_t tag, uint16_t value) {
    Bytes b;
    putU32(b, tag);
    putU32(b, 2);
    putU16(b, value);
    return b;
}

size_t choices(Camera& camera, uint32_t tag) {
    return camera.api().settings().get(tag)->capability.values.size();
}

}  // namespace

// The dial moves the exposure mode of the photo modes and fixes what the camera chooses itself
// there: the shutter speed in A, the aperture in S, neither in P (a shifted program) and M; iA
// keeps both and white balance, photo style, metering, focus mode and picture size. The PC's
// write moves them alike.
TEST_F(InUseModel, TheModeDialMovesTheItemsACameraMovesWithIt) {
    constexpr uint32_t kDial = 0x02000082, kExposure = 0x02000088, kShutter = 0x02000031,
                       kAperture = 0x02000041, kWb = 0x02000051, kMetering = 0x020000B1,
                       kFocus = 0x02000071, kSize = 0x020000A1;
    const size_t shutterAll = 70, apertureAll = 11, wbAll = 19, meteringAll = 4, focusAll = 5,
                 sizeAll = 3;
    // The default camera is in P.
    EXPECT_EQ(camera->api().settings().get(kDial)->value, 0u);
    struct Case {
        uint16_t position;
        uint32_t exposure;
        size_t shutter, aperture, wb, fixedByIa;
    } cases[] = {
        {1, 1, 1, apertureAll, wbAll, 0}, {2, 2, shutterAll, 1, wbAll, 0},
        {3, 3, shutterAll, apertureAll, wbAll, 0},
        {7, 3, 1, 1, 1, 1},  // iA leaves the exposure mode as it was
        {0, 0, shutterAll, apertureAll, wbAll, 0},
    };
    for (bool byThePc : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.position) + (byThePc ? " written by the PC" : " dialled"));
            if (byThePc)
                ASSERT_EQ(run(0x9403, {0}, item16(kDial, c.position)).code, 0x2001);
            else
                ASSERT_TRUE(camera->api().dial(*camera, kDial, c.position));
            EXPECT_EQ(camera->api().settings().get(kExposure)->value, c.exposure);
            EXPECT_EQ(choices(*camera, kShutter), c.shutter);
            EXPECT_EQ(choices(*camera, kAperture), c.aperture);
            EXPECT_EQ(choices(*camera, kWb), c.wb);
            EXPECT_EQ(choices(*camera, kMetering), c.fixedByIa != 0 ? 1 : meteringAll);
            EXPECT_EQ(choices(*camera, kFocus), c.fixedByIa != 0 ? 1 : focusAll);
            EXPECT_EQ(choices(*camera, kSize), c.fixedByIa != 0 ? 1 : sizeAll);
        }
    }
    // A fixed item offers the value the camera holds and refuses another.
    ASSERT_TRUE(camera->api().dial(*camera, kDial, 1));
    const uint64_t shutter = camera->api().settings().get(kShutter)->value;
    EXPECT_EQ(camera->api().settings().get(kShutter)->capability.values,
              std::vector<uint32_t>{uint32_t(shutter)});
    EXPECT_FALSE(camera->api().dial(*camera, kShutter, 8000));
}

// A release leaves real files of the camera's picture size: the JPEG with its size and
// orientation in the EXIF block, the RAW with the same picture as its preview and its sensor
// data after it; every shot of one size shares the bytes made for the first.
TEST_F(InUseModel, AReleaseLeavesRealFilesOfThePictureSize) {
    camera->api().settings().change(0x08000091, 1);  // the PC takes the pictures
    camera->api().settings().change(0x020000A2, 4);  // RAW+JPEG
    camera->api().settings().change(0x020000A1, 0x0101);  // M
    const auto [width, height] = camera->api().inUse().pictureSize();
    EXPECT_EQ(width, 1600u);
    EXPECT_EQ(height, 1200u);
    ASSERT_EQ(run(0x9404, {0x03000011}).code, 0x2001);
    ASSERT_EQ(run(0x9404, {0x03000011}).code, 0x2001);
    const std::vector<uint32_t> handles = camera->api().objects().handles(0xFFFFFFFF, 0);
    ASSERT_EQ(handles.size(), 4u);
    const CameraObject jpeg = *camera->api().objects().find(handles[0]);
    const CameraObject raw = *camera->api().objects().find(handles[1]);
    ASSERT_EQ(jpeg.format, 0x3801);
    ASSERT_EQ(raw.format, 0x3800);
    ASSERT_TRUE(jpeg.bytes && raw.bytes);
    EXPECT_EQ(camera->api().objects().find(handles[2])->bytes, jpeg.bytes) << "made once";

    const Bytes& j = *jpeg.bytes;
    EXPECT_EQ(jpeg.size, j.size());
    ASSERT_GT(j.size(), 64u);
    EXPECT_EQ(Bytes(j.begin(), j.begin() + 4), (Bytes{0xFF, 0xD8, 0xFF, 0xE1}));
    // IFD0 of the EXIF block's TIFF (at 12): width, height, orientation.
    const uint8_t* ifd = j.data() + 12 + 8;
    ASSERT_EQ(getU16(ifd), 3);
    EXPECT_EQ(getU16(ifd + 2), 256);
    EXPECT_EQ(getU32(ifd + 2 + 8), width);
    EXPECT_EQ(getU16(ifd + 14), 257);
    EXPECT_EQ(getU32(ifd + 14 + 8), height);
    EXPECT_EQ(getU16(ifd + 26), 274);
    EXPECT_EQ(getU16(ifd + 26 + 8), 1);
    // The frame header: height, then width.
    size_t at = 2;
    while (at + 9 < j.size() && !(j[at] == 0xFF && j[at + 1] == 0xC0))
        at += 2 + (size_t(j[at + 2]) << 8 | j[at + 3]);
    ASSERT_LT(at + 9, j.size()) << "no frame header";
    EXPECT_EQ(size_t(j[at + 5]) << 8 | j[at + 6], height);
    EXPECT_EQ(size_t(j[at + 7]) << 8 | j[at + 8], width);

    const Bytes& r = *raw.bytes;
    EXPECT_EQ(Bytes(r.begin(), r.begin() + 4), (Bytes{'I', 'I', 0x55, 0}));
    // Tag 0x002E (UNDEFINED) holds the preview: the same picture as the JPEG after its EXIF.
    const uint8_t* entry = r.data() + 8 + 2;
    ASSERT_EQ(getU16(entry), 0x002E);
    const uint32_t length = getU32(entry + 4), offset = getU32(entry + 8);
    ASSERT_LE(uint64_t(offset) + length, r.size());
    const Bytes preview(r.begin() + offset, r.begin() + offset + length);
    ASSERT_GT(preview.size(), 2u);
    EXPECT_TRUE(std::equal(preview.begin() + 2, preview.end(), j.end() - long(preview.size() - 2)));
    EXPECT_EQ(raw.size, r.size() + uint64_t(width) * height * 3 / 2) << "its sensor data";
    // The sensor data is read past the file's own bytes.
    EXPECT_EQ(ObjectStore::content(raw, raw.size - 10, 100).size(), 10u);
}

namespace {

struct ObjectCase {
    const char* name;
    uint32_t quality;      // the image-quality item: 0 JPEG, 4 RAW+JPEG
    uint32_t pictureSize;  // the picture-size item: 0x0001 L, 0x0101 M
};

void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << c.name;
}

class ObjectsAsClientsReadThem : public InUseModel,
                                 public ::testing::WithParamInterface<ObjectCase> {};

}  // namespace

// What a client reads of a shot's objects is true of them: the object information gives the
// picture's size, and the thumbnail is a small JPEG of the size the information gives.
TEST_P(ObjectsAsClientsReadThem, TheInformationMatchesTheObjectAndTheThumbnailIsAJpeg) {
    const ObjectCase& c = GetParam();
    camera->api().settings().change(0x08000091, 1);  // the PC takes the pictures
    camera->api().settings().change(0x020000A2, c.quality);
    camera->api().settings().change(0x020000A1, c.pictureSize);
    const auto [width, height] = camera->api().inUse().pictureSize();
    ASSERT_EQ(run(0x9404, {0x03000011}).code, 0x2001);
    // And one the card held before, of no picture the simulator drew.
    camera->api().objects().addPicture(5000);
    const std::vector<uint32_t> handles = camera->api().objects().handles(0xFFFFFFFF, 0);
    ASSERT_EQ(handles.size(), c.quality == 4 ? 3u : 2u);
    for (uint32_t handle : handles) {
        SCOPED_TRACE(handle);
        const bool drawn = handle != handles.back();
        const Reply info = run(0x1008, {handle});
        ASSERT_EQ(info.code, 0x2001);
        ASSERT_GE(info.data.size(), 34u);
        const uint16_t format = getU16(info.data.data() + 4);
        const uint32_t thumbSize = getU32(info.data.data() + 14);
        const uint32_t thumbWidth = getU32(info.data.data() + 18);
        const uint32_t thumbHeight = getU32(info.data.data() + 22);
        const uint32_t imageWidth = getU32(info.data.data() + 26);
        const uint32_t imageHeight = getU32(info.data.data() + 30);
        EXPECT_EQ(getU16(info.data.data() + 12), 0x3808) << "a JPEG thumbnail";
        if (drawn) {
            EXPECT_EQ(imageWidth, width);
            EXPECT_EQ(imageHeight, height);
        } else {
            EXPECT_EQ(imageWidth, 0u) << "no picture: no size claimed";
            EXPECT_EQ(imageHeight, 0u);
        }
        if (drawn && format == 0x3801) {
            const Reply whole = run(0x1009, {handle});
            ASSERT_EQ(whole.code, 0x2001);
            const Decoded picture = decodeJpeg(whole.data);
            ASSERT_TRUE(picture.ok);
            EXPECT_EQ(picture.width, imageWidth);
            EXPECT_EQ(picture.height, imageHeight);
        }
        const Reply thumb = run(0x100A, {handle});
        ASSERT_EQ(thumb.code, 0x2001);
        EXPECT_EQ(thumb.data.size(), thumbSize);
        const Decoded small = decodeJpeg(thumb.data);
        ASSERT_TRUE(small.ok) << "the thumbnail is a JPEG";
        EXPECT_EQ(small.width, thumbWidth);
        EXPECT_EQ(small.height, thumbHeight);
        EXPECT_LE(small.width, 160u);
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ObjectsAsClientsReadThem,
                         ::testing::Values(ObjectCase{"LargeJpeg", 0, 0x0001},
                                           ObjectCase{"MediumRawAndJpeg", 4, 0x0101}),
                         [](const auto& info) { return std::string(info.param.name); });

// The magnification moves by a command's tenths between 1.0 and 10.0 times; a step at an end
// is refused and leaves it (one that crosses an end stops there).
TEST_F(InUseModel, AMagnificationPastItsEndsIsRefused) {
    CameraInUse& inUse = camera->api().inUse();
    inUse.af().setPinpoint(0, 80, 0);
    struct Case {
        uint32_t direction, tenths;
        uint16_t response, after;
    };
    const Case cases[] = {{1, 20, 0x2001, 100}, {1, 10, 0x2019, 100}, {0, 90, 0x2001, 10},
                          {0, 1, 0x2019, 10}};
    for (const Case& c : cases) {
        // MF assist's ratio: direction, a word, then the tenths.
        EXPECT_EQ(inUse.control(*camera, {0x03000052, {c.direction, 0, c.tenths}}), c.response);
        EXPECT_EQ(inUse.af().magnification(), c.after);
    }
}

// The lens the PC may zoom or not, with its ends and focal length, as the zoom item reports it.
TEST_F(InUseModel, TheLensReportsItsEndsAndWhetherItZooms) {
    CameraInUse& inUse = camera->api().inUse();
    inUse.setZoom(*camera, 12, 60, 35, false);
    const Bytes items = run(0x9414, {0x120100A0}).data;
    EXPECT_EQ(getU16(&itemValue(items, 0x120100A1)[0]), 35);
    EXPECT_EQ(getU16(&itemValue(items, 0x120100A2)[0]), 60);
    EXPECT_EQ(getU16(&itemValue(items, 0x120100A3)[0]), 12);
    EXPECT_EQ(getU16(&itemValue(items, 0x120100A5)[0]), 0);
}
