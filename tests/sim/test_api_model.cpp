// The camera model's settings store, object store and firmware side on their own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "model/api_operations.h"
#include "model/blob_builder.h"
#include "model/camera.h"
#include "model/profile.h"

using namespace krv::sim;

namespace {

// Checks the settings store, object store, firmware target and operation history, partly by direct
// calls and partly through Camera::execute. item builds the payload of a settings write: the value
// is cut to width bytes, low byte first, so 0x140 in two bytes becomes 40 01. Events gathers what
// a camera or firmware target raises: its sink appends under the mutex, and waitFor lets the test
// catch up before it looks at codes and order.
std::vector<uint8_t> item(uint32_t tag, uint32_t width, uint64_t value) {
    std::vector<uint8_t> v;
    for (unsigned i = 0; i < width; ++i)
        v.push_back(uint8_t(value >> (8 * i)));
    return ItemsBuilder().raw(tag, v).bytes();
}

// The sink captures this, so the object must stay alive and in place until nothing can call the
// sink any more.
struct Events {
    std::mutex mutex;
    std::vector<CameraEvent> seen;
    EventSink sink() {
        return [this](const CameraEvent& e) {
            std::lock_guard lock(mutex);
            seen.push_back(e);
        };
    }
    // Polls up to 400 times at 5 ms, about two seconds, then returns the count reached. The result
    // can be below n after a timeout or above it when extra events came, so callers compare it
    // with the exact number.
    size_t waitFor(size_t n) {
        for (int i = 0; i < 400; ++i) {
            {
                std::lock_guard lock(mutex);
                if (seen.size() >= n)
                    return seen.size();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::lock_guard lock(mutex);
        return seen.size();
    }
};

}  // namespace

TEST(ApiModel, SettingsWritesAreCheckedAgainstTheirCapability) {
    SettingsStore store;
    Setting en{0x02000041, 2, 0x118, {}};
    en.capability.form = SettingCapability::Form::Enumeration;
    en.capability.values = {0x118, 0x140};
    // Accepted values step by 8 from 0x10 up to 0x30. 0x20 is two steps up; 0x21 falls between
    // steps; 0x38 is on a step but past the maximum.
    Setting range{0x02000061, 2, 0, {}};
    range.capability.form = SettingCapability::Form::Range;
    range.capability.min = 0x10;
    range.capability.max = 0x30;
    range.capability.step = 8;
    store.define(en);
    store.define(range);
    // With no capability given, a value of the right width is taken as it is.
    store.define({0x02000042, 4, 0, {}});
    struct Case {
        uint32_t tag;
        std::vector<uint8_t> bytes;
        uint16_t response;
        bool changed;
    } cases[] = {
        {0x02000041, item(0x02000041, 2, 0x140), 0x2001, true},
        {0x02000041, item(0x02000041, 2, 0x140), 0x2001, false},
        {0x02000041, item(0x02000041, 2, 0x141), 0x201D, false},
        {0x02000041, item(0x02000041, 4, 0x118), 0x201D, false},
        {0x02000041, item(0x02000042, 2, 0x118), 0x201D, false},
        {0x02000061, item(0x02000061, 2, 0x20), 0x2001, true},
        {0x02000061, item(0x02000061, 2, 0x21), 0x201D, false},
        {0x02000061, item(0x02000061, 2, 0x38), 0x201D, false},
        {0x02000042, item(0x02000042, 4, 0x00050009), 0x2001, true},
        {0x02000099, item(0x02000099, 2, 1), 0x201D, false},
        {0x02000041, {1, 2, 3}, 0x201D, false},
    };
    // The rows share one store, so their order matters: the second write of 0x140 succeeds but
    // reports no change because the first already stored it.
    for (const auto& c : cases) {
        auto r = store.write(c.tag, c.bytes);
        EXPECT_EQ(r.response, c.response) << std::hex << c.tag;
        EXPECT_EQ(r.changed, c.changed) << std::hex << c.tag;
    }
    // The refused writes of 0x141 and 0x118 came after 0x140 and must not have touched it.
    EXPECT_EQ(store.get(0x02000041)->value, 0x140u);
    EXPECT_EQ(store.get(0x02000042)->value, 0x00050009u);
}

TEST(ApiModel, FamilyReadsAndBlobs) {
    auto camera = makeCamera(loadProfile(builtinProfilePath("default")));
    SettingsStore& settings = camera->api().settings();
    auto items = settings.readItems(0x02000040);
    ASSERT_TRUE(items);
    // An item is an 8-byte header, tag and length, followed by its value: 8 + 2 for the first and
    // 8 + 4 for the second.
    EXPECT_EQ(items->size(), 10u + 12u);
    EXPECT_EQ(settings.readItems(0x02000041)->size(), 10u) << "one item by its own tag";
    EXPECT_FALSE(settings.readItems(0x02000090)) << "no such family in this profile";
    auto blob = settings.capabilityBlob(0x02000040);
    ASSERT_GE(blob.size(), 28u + 28u);
    EXPECT_EQ(blob[20], 1) << "one block: the range limit has no capability";
    settings.faults().missingFromBlob.insert(0x02000041);
    // Withholding the only block leaves the 28 bytes that precede it, which include the count at
    // byte 20.
    EXPECT_EQ(settings.capabilityBlob(0x02000040).size(), 28u);
}

TEST(ApiModel, OperationsAreInTheCameraTableAndWritesRaiseChangeEvents) {
    auto camera = makeCamera(loadProfile(builtinProfilePath("default")));
    EXPECT_EQ(camera->phaseOf(0x9402), DataPhase::In);
    EXPECT_EQ(camera->phaseOf(0x9403), DataPhase::Out);
    EXPECT_EQ(camera->phaseOf(0x9406), DataPhase::None);
    ASSERT_TRUE(camera->api().dial(*camera, 0x02000082, 3));  // M: the aperture is the user's
    Events events;
    const int sink = camera->addEventSink(events.sink());
    Session session;
    auto run = [&](Operation op) {
        return camera->execute(session, op, [](uint32_t) { return true; }).reply;
    };
    EXPECT_EQ(run({0x9403, 0, {0x02000041}, item(0x02000041, 2, 40)}).code, 0x2001);
    // The event may arrive after the reply, so wait before reading seen.
    EXPECT_EQ(events.waitFor(1), 1u);
    EXPECT_EQ(events.seen[0].code, 0xC107);
    EXPECT_EQ(events.seen[0].params.at(0), 0x02000041u);
    EXPECT_EQ(run({0x9402, 0, {0x02000040}, {}}).data.size(), 22u);
    EXPECT_EQ(run({0x9403, 0, {0x02000041}, item(0x02000041, 2, 0x0191)}).code, 0x201D);
    camera->api().stop();
    // events is destroyed before camera, being declared later, so its sink has to be detached
    // while both exist.
    camera->removeEventSink(sink);
}

TEST(ApiModel, ObjectsAndTheirContent) {
    auto camera = makeCamera(CameraProfile{});
    ObjectStore& store = camera->api().objects();
    ASSERT_EQ(store.storageIds().size(), 1u) << "one storage when the profile lists none";
    const uint32_t jpeg = store.addPicture(1000);
    CameraObject movie;
    movie.format = 0x300D;
    // 5 GiB does not fit in 32 bits, which makes the reads below need the high half of the offset.
    movie.size = 5ull << 30;
    movie.fileName = "P1000002.MP4";
    const uint32_t mp4 = store.addObject(movie, 0xA);
    EXPECT_EQ(mp4 >> 24, 0xAu);
    EXPECT_EQ(store.handles(0xFFFFFFFF, 0).size(), 2u);
    EXPECT_EQ(store.handles(ObjectStore::kFirstStorage, 0x300D).size(), 1u);
    ApiOperations& api = camera->api();
    // The parameters are handle, low offset, high offset and length: 0 and 1 give offset 2^32, so
    // byte 3 of the reply is content byte 2^32 + 3.
    auto part = api.handle(*camera, {0x9112, 0, {mp4, 0, 1, 16}, {}});
    ASSERT_EQ(part.data.size(), 16u);
    EXPECT_EQ(part.data[3], ObjectStore::contentAt(mp4, (1ull << 32) + 3));
    Session session;
    auto run = [&](Operation op) {
        return camera->execute(session, op, [](uint32_t) { return true; }).reply;
    };
    EXPECT_EQ(run({0x1009, 0, {jpeg}, {}}).data.size(), 1000u);
    EXPECT_EQ(run({0x1009, 0, {mp4}, {}}).code, 0x2002) << "too big to send whole";
    // The fault hits the second read counted from here, not the earlier one of the movie. The same
    // range then succeeds when asked for again.
    api.setFaults({2});
    EXPECT_EQ(api.handle(*camera, {0x9112, 0, {jpeg, 0, 0, 10}, {}}).code, 0x2001);
    EXPECT_EQ(api.handle(*camera, {0x9112, 0, {jpeg, 10, 0, 10}, {}}).code, 0x2002);
    EXPECT_EQ(api.handle(*camera, {0x9112, 0, {jpeg, 10, 0, 10}, {}}).code, 0x2001);
}

TEST(ApiModel, FirmwareSequenceEvents) {
    Events events;  // outlives the target's event thread
    FirmwareTarget fw;
    fw.behaviour().eventDelayMs = 1;
    EXPECT_EQ(fw.setupControl(0x09000013, 1, events.sink()), 0x2001);
    EXPECT_EQ(events.waitFor(1), 1u);
    EXPECT_EQ(events.seen[0].code, 0xC201);
    EXPECT_EQ(fw.data({'U', 'P', 'D'}), 0x2001);
    EXPECT_EQ(fw.setupControl(0x09000014, 0, events.sink()), 0x2001);
    // Seven counts from the start of the test: one event from the first control and six from the
    // second, at indexes 1 to 6.
    EXPECT_EQ(events.waitFor(7), 7u);
    EXPECT_EQ(events.seen[1].code, 0xC203);
    EXPECT_EQ(events.seen[6].code, 0xC204);
    EXPECT_EQ(fw.record().image.size(), 3u);
    fw.behaviour().refusePrepare = true;
    EXPECT_NE(fw.setupControl(0x09000013, 1, events.sink()), 0x2001);
}

// Items that are not numbers: texts padded to their width and records given as bytes.
TEST(ApiModel, ItemsOfBytes) {
    SettingsStore store;
    store.load(nlohmann::json::parse(R"([
        {"tag": "0x08000073", "text": "KVID-1", "width": 33},
        {"tag": "0x0D800012", "bytes": "01 00 01 00 d0 02 00 05 32 00 00 00"}])"));
    auto id = store.readItems(0x08000070);
    ASSERT_TRUE(id);
    ASSERT_EQ(id->size(), 8u + 33u) << "the text zero-padded to its width";
    EXPECT_EQ(std::string(id->begin() + 8, id->begin() + 14), "KVID-1");
    // The text has six characters, so index 6 of the value is the first padding byte.
    EXPECT_EQ((*id)[8 + 6], 0);
    auto list = store.readItems(0x0D800012);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 8u + 12u);
    EXPECT_EQ((*list)[4], 12) << "the length is the byte count";

    // A whole item made by hand: tag at 0, length at 4, value from 8. memcpy uses the host's byte
    // order, which has to be little-endian to match the item layout.
    std::vector<uint8_t> same(8 + 33, 0);
    const uint32_t tag = 0x08000073;
    std::memcpy(same.data(), &tag, 4);
    const uint32_t length = 33;
    std::memcpy(same.data() + 4, &length, 4);
    same[8] = 'X';
    EXPECT_EQ(store.write(tag, same).response, kRspOk);
    EXPECT_EQ(store.get(tag)->bytes.at(0), 'X');
    // The header still says 33 while only 32 value bytes follow.
    same.pop_back();
    EXPECT_EQ(store.write(tag, same).response, kRspInvalidParameter) << "another length";

    // In turn: a character that is not a hex digit, an odd number of digits, an empty text, and a
    // text that is a number.
    for (const char* bad : {R"([{"tag": 1, "bytes": "0g"}])", R"([{"tag": 1, "bytes": "012"}])",
                            R"([{"tag": 1, "text": ""}])", R"([{"tag": 1, "text": 5}])"}) {
        SettingsStore s;
        EXPECT_THROW(s.load(nlohmann::json::parse(bad)), ProfileError) << bad;
    }
}

// A camera left running keeps only its latest operations when it is given a limit.
TEST(CameraHistory, KeepsTheLatestOperationsWithinItsLimit) {
    auto camera = makeCamera(loadProfile(builtinProfilePath("default")));
    Session session;
    auto run = [&](uint32_t n) {
        // n serves as transaction id too, so the entries that remain can be told apart.
        camera->execute(session, {0x9102, n, {n}, {}}, [](uint32_t) { return true; });
    };
    for (uint32_t n = 1; n <= 5; ++n)
        run(n);
    EXPECT_EQ(camera->history().size(), 5u) << "no limit: all of them";
    camera->setHistoryLimit(3);
    ASSERT_EQ(camera->history().size(), 3u) << "a new limit drops the oldest at once";
    for (uint32_t n = 6; n <= 100; ++n)
        run(n);
    const auto history = camera->history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].transactionId, 98u);
    EXPECT_EQ(history[2].transactionId, 100u);
    EXPECT_LT(history[0].sequence, history[2].sequence);
    // The count covers the kept entries only: 3, although 100 operations ran.
    EXPECT_EQ(camera->countOf(0x9102), 3u);
    camera->api().stop();
}
