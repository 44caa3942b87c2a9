// Device information, storages, handles, object information and object data against the
// simulated camera, with its limits and faults.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "model/object_store.h"
#include "platform/clock.h"
#include "support/api_sim.h"
#include "support/log_capture.h"

using namespace krv::test;
using krv::sim::CameraObject;
using krv::sim::Fault;
using krv::sim::ObjectStore;

namespace {

constexpr uint32_t kStorage = ObjectStore::kFirstStorage;

class Objects : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
    }
    ObjectStore& store() { return api().objects(); }
    // The bits go to the store beside the object and decide the format type reported later: 3
    // gives type 4, 0xA gives 5 and 1 gives 0, as the format test below expects.
    uint32_t movie(uint32_t bits, uint64_t size = 1000) {
        CameraObject o;
        o.format = 0x300D;
        o.size = size;
        o.fileName = "P1000001.MP4";
        return store().addObject(o, bits);
    }
    // The offset is where the bytes begin inside the object, so byte 0 of a partial read is
    // compared with the content at that offset and not with the object's start.
    static bool matches(uint32_t handle, const std::vector<uint8_t>& bytes, uint64_t offset = 0) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != ObjectStore::contentAt(handle, offset + i))
                return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(Objects, DeviceInformation) {
    KRV_STRUCT_DEVICE_INFO info;
    // Filled with a pattern so that the texts, lengths and marks checked below must come from the
    // call.
    std::memset(&info, 0x5A, sizeof info);
    int err = -1;
    ASSERT_EQ(KRV_func_api_GetDeviceInfo(&info, uuid(), &err), 1);
    EXPECT_STREQ(info.manufacturer.text, "KARVO");
    // Lengths in device information count the NUL: "KARVO" has 5 characters and gives 6. The same
    // holds for "KV-S1" further down.
    EXPECT_EQ(info.manufacturer.length, 6);
    EXPECT_EQ(info.manufacturer.valid, 3);
    EXPECT_STREQ(info.model.text, "KV-S1");
    EXPECT_STREQ(info.device_version.text, "1.0");
    EXPECT_STREQ(info.serial_number.text, "KV0000000001");
    char text[64];
    uint32_t length = 0;
    ASSERT_EQ(KRV_func_api_GetDeviceInfo_ModelName(text, sizeof text, &length, uuid(), &err), 1);
    EXPECT_STREQ(text, "KV-S1");
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(KRV_func_api_GetDeviceInfo_VendorName(nullptr, 4, &length, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
}

// SetUp is not overridden here, unlike in the fixture above, so the test can start the camera with
// an identity of its own.
class DeviceVariants : public ApiSim {};

TEST_F(DeviceVariants, EmptySerialAndLongModel) {
    start({{"identity", {{"serial", ""}, {"model", "KV-ABCDEFGHIJKLMNOPQ"}}}});
    KRV_STRUCT_DEVICE_INFO info{};
    // One empty text is enough to make the call return 0, but it does not stop the rest from being
    // filled in. The null error pointer is accepted.
    EXPECT_EQ(KRV_func_api_GetDeviceInfo(&info, uuid(), nullptr), 0);
    EXPECT_STREQ(info.manufacturer.text, "KARVO") << "the others are still filled";
    EXPECT_STREQ(info.model.text, "KV-ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(info.serial_number.length, 0);
    EXPECT_EQ(info.serial_number.valid, 0);
    char text[16];
    uint32_t length = 0;
    EXPECT_EQ(KRV_func_api_GetDeviceInfo_SerialNo(text, sizeof text, &length, uuid(), nullptr), 0);
    // The model has 20 characters and needs 21 bytes with its NUL, more than the 16 here. The
    // pattern makes it visible that the refused call clears the buffer and does not leave a
    // cut-off name in it.
    std::memset(text, 0x5A, sizeof text);
    EXPECT_EQ(KRV_func_api_GetDeviceInfo_ModelName(text, sizeof text, &length, uuid(), nullptr), 0);
    for (char c : text)
        EXPECT_EQ(c, 0) << "zeroed, nothing copied";
}

TEST_F(Objects, StoragesAndCounts) {
    KRV_STRUCT_STORAGE_IDS ids{};
    ASSERT_EQ(KRV_func_api_Get_StorageIDs(&ids, uuid(), nullptr), 1);
    ASSERT_EQ(ids.count, 1u);
    EXPECT_EQ(ids.ids[0], kStorage);
    EXPECT_EQ(ids.valid, 1);
    KRV_STRUCT_STORAGE_INFO info{};
    ASSERT_EQ(KRV_func_api_Get_StorageInfo(kStorage, &info, uuid(), nullptr), 1);
    EXPECT_STREQ(info.description.text, "SD1");
    EXPECT_STREQ(info.volume_label.text, "KARVO");
    int err = 0;
    // This storage id reaches the camera, which answers with an error, hence 0x40003. The id
    // 0x00010000 at the end of the test is refused as an argument instead, with 0x10000.
    EXPECT_EQ(KRV_func_api_Get_StorageInfo(0x00090001, &info, uuid(), &err), 0);
    EXPECT_EQ(err, 0x40003) << "an error answer";

    store().addPicture(100);
    store().addPicture(100, 0x3800);
    // The store now holds one object of each sort, so kind 0 counts 3, kinds 1, 2 and 5 count one
    // each, and kinds 3 and 4 find nothing, which is still a success.
    movie(0xA);
    uint32_t count = 0;
    struct Case {
        int kind;
        uint32_t count;
    } cases[] = {{0, 3}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(KRV_func_api_Get_ObjectNum(kStorage, c.kind, &count, uuid(), nullptr), 1);
        EXPECT_EQ(count, c.count) << c.kind;
    }
    // Kind 6 is the first value past the accepted range of 0 to 5.
    EXPECT_EQ(KRV_func_api_Get_ObjectNum(kStorage, 6, &count, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(KRV_func_api_Get_ObjectNum(0x00010000, 0, &count, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
}

TEST_F(Objects, HandleListCapacity) {
    std::vector<uint32_t> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(store().addPicture(10));
    // Sixteen elements, of which a full answer uses 13: the count and 12 handles. The pattern in
    // the others shows how far a call has written.
    std::vector<uint32_t> list(16, 0xAAAAAAAA);
    int err = 0;
    // Too little room: refused, and the count tells the caller how much to bring.
    EXPECT_EQ(KRV_func_api_Get_ObjectHandleList(kStorage, 0, list.data(), 10, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(list[0], 12u);
    // The refused call writes the count but no handle, so a caller never gets a partial list that
    // looks complete.
    EXPECT_EQ(list[1], 0xAAAAAAAAu);
    EXPECT_EQ(KRV_func_api_Get_ObjectHandleList(kStorage, 0, list.data(), 12, uuid(), &err), 0)
        << "the count needs an element of its own";
    ASSERT_EQ(KRV_func_api_Get_ObjectHandleList(kStorage, 0, list.data(), 13, uuid(), &err), 1);
    EXPECT_EQ(list[0], 12u);
    // The handles come in the order in which the pictures were added.
    EXPECT_EQ(std::vector<uint32_t>(list.begin() + 1, list.begin() + 13), made);
    EXPECT_EQ(list[13], 0xAAAAAAAAu);
    // An empty result is a success with a count of 0, not an error.
    ASSERT_EQ(KRV_func_api_Get_ObjectHandleList(kStorage, 5, list.data(), 13, uuid(), &err), 1);
    EXPECT_EQ(list[0], 0u) << "no movies";
}

// All six objects are added while the table is initialised, so each handle is looked up with the
// others present. The type is read by its own call and again as part of the object information,
// and the two have to agree.
TEST_F(Objects, FormatTypesFromTheCamera) {
    struct Case {
        uint32_t handle;
        int type;
    } cases[] = {
        {store().addPicture(10, 0x3801), 1},
        {store().addPicture(10, 0x3800), 2},
        {store().addPicture(10, 0x3812), 7},
        {movie(3), 4},
        {movie(0xA), 5},
        {movie(1), 0},
    };
    for (const auto& c : cases) {
        int type = -1;
        ASSERT_EQ(KRV_func_api_Get_Object_FormatType(c.handle, &type, uuid(), nullptr), 1);
        EXPECT_EQ(type, c.type) << std::hex << c.handle;
        KRV_STRUCT_OBJECT_INFO info{};
        // The record is input as well as output: the handle in it selects the object to describe.
        info.handle = c.handle;
        ASSERT_EQ(KRV_func_api_Get_ObjectInfo(&info, uuid(), nullptr), 1);
        EXPECT_EQ(int(info.format_type), c.type);
    }
}

TEST_F(Objects, VendorInformationFields) {
    CameraObject folder;
    folder.format = 0x3001;
    folder.associationType = 0x8001;
    folder.associationDesc = 0x1234;
    folder.fileName = "100KARVO";
    const uint32_t dir = store().addObject(folder);
    // A copy that differs in the association type alone, so the differing answers below can come
    // from nothing else.
    CameraObject odd = folder;
    odd.associationType = 0x0002;
    const uint32_t other = store().addObject(odd);
    // 5 GiB does not fit in 32 bits, so a size cut to its low half would read as 1 GiB.
    const uint32_t big = movie(0xA, 5ull << 30);
    int value = 0;
    ASSERT_EQ(KRV_func_api_Get_Object_AssociatType(dir, &value, uuid(), nullptr), 1);
    // The camera's 0x8001 is reported as 1, while 0x0002, which has no counterpart, gives -1 and
    // still counts as a success.
    EXPECT_EQ(value, 1);
    ASSERT_EQ(KRV_func_api_Get_Object_AssociatType(other, &value, uuid(), nullptr), 1);
    EXPECT_EQ(value, -1);
    ASSERT_EQ(KRV_func_api_Get_Object_AssociatDesc(dir, &value, uuid(), nullptr), 1);
    // Just the low byte of the description is handed on: 0x1234 becomes 0x34.
    EXPECT_EQ(value, 0x34);
    uint64_t size = 0;
    ASSERT_EQ(KRV_func_api_Get_Object_DataSize(big, &size, uuid(), nullptr), 1);
    EXPECT_EQ(size, 5ull << 30);
    KRV_STRUCT_PTP_ARRAY_STRING name{};
    ASSERT_EQ(KRV_func_api_Get_Object_FileName(dir, &name, uuid(), nullptr), 1);
    EXPECT_STREQ(name.text, "100KARVO");
    EXPECT_EQ(name.valid, 1);
    int err = 0;
    EXPECT_EQ(KRV_func_api_Get_Object_DataSize(0, &size, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
}

TEST_F(Objects, ABusyCameraIsAskedFourTimes) {
    const uint32_t h = store().addPicture(10);
    // Five busy answers against four reads, so the call runs out of attempts. One answer is left
    // over, which is why the faults are cleared before the second half of the test.
    cam().injectFault(0x9110, {Fault::Kind::Respond, 0, 0x2019, 0, 5});
    int type = 0, err = 0;
    EXPECT_EQ(KRV_func_api_Get_Object_FormatType(h, &type, uuid(), &err), 0);
    EXPECT_EQ(err, 0x40004);
    EXPECT_EQ(sent(0x9110), 4u);
    // 500 ms between the reads, by when the camera took each.
    std::vector<std::chrono::steady_clock::time_point> reads;
    for (const auto& op : history()) {
        if (op.code == 0x9110)
            reads.push_back(op.receivedAt);
    }
    // Four reads make three gaps. The loop starts at 1 because each read is compared with the one
    // before it.
    ASSERT_EQ(reads.size(), 4u);
    for (size_t i = 1; i < reads.size(); ++i)
        EXPECT_GE(reads[i] - reads[i - 1], krv::platform::realDuration(500)) << "read " << i;
    // Busy three times: the fourth answer counts.
    cam().clearFaults();
    cam().injectFault(0x9110, {Fault::Kind::Respond, 0, 0x2019, 0, 3});
    // With three busy answers the fourth read gets a real reply, so the limit is four reads in
    // total and not four repeats after the first.
    EXPECT_EQ(KRV_func_api_Get_Object_FormatType(h, &type, uuid(), &err), 1);
    EXPECT_EQ(type, 1);
}

TEST_F(Objects, ThumbnailSizeOfABusyCameraGetsThreeMoreRounds) {
    const uint32_t h = store().addPicture(10);
    struct Case {
        int busyAnswers;
        uint8_t result;
        size_t reads;
    } cases[] = {
        {20, 0, 16},  // four rounds of four reads each, all busy
        {9, 1, 10},   // the third round's second read is answered
    };
    for (const Case& c : cases) {
        // The first case uses 16 of its 20 busy answers. Without clearing, the remaining four
        // would spill into the second case, and its reads would be added to the earlier ones.
        cam().clearFaults();
        cam().clearHistory();
        cam().injectFault(0x1008, {Fault::Kind::Respond, 0, 0x2019, 0, c.busyAnswers});
        int size = -1, err = 0;
        // For nine busy answers, two rounds use up eight, the third round's first read gets the
        // ninth, and its second read succeeds: 4 + 4 + 2 = 10 reads.
        EXPECT_EQ(KRV_func_api_Get_Thumb_DataSize(h, &size, uuid(), &err), c.result)
            << c.busyAnswers;
        EXPECT_EQ(sent(0x1008), c.reads) << c.busyAnswers;
        if (c.result == 0) {
            EXPECT_EQ(err, 0x40004);
        } else {
            EXPECT_EQ(size, int(store().find(h)->thumbSize));
        }
    }
}

TEST_F(Objects, WholeObjectsAndTheirLimits) {
    const uint32_t h = store().addPicture(300000);
    // The 64 extra bytes hold a pattern, and the first of them is checked to see that the transfer
    // stops exactly at the requested size.
    std::vector<uint8_t> buffer(300000 + 64, 0xCC);
    int err = 0;
    ASSERT_EQ(KRV_func_api_Get_Object(h, buffer.data(), 300000, uuid(), &err), 1);
    EXPECT_TRUE(matches(h, std::vector<uint8_t>(buffer.begin(), buffer.begin() + 300000)));
    EXPECT_EQ(buffer[300000], 0xCC);

    // 4 GiB or more: refused before anything is sent.
    cam().clearHistory();
    // Cut to 32 bits this size would become 0, and the thumbnail's below would become 5, so both
    // have to be checked at full width.
    EXPECT_EQ(KRV_func_api_Get_Object(h, buffer.data(), 1ull << 32, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(KRV_func_api_Get_Thumb(h, buffer.data(), (1ull << 32) + 5, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_TRUE(history().empty());

    // A short transfer is a failure, not zeros.
    cam().injectFault(0x1009, {Fault::Kind::DataSize, 0, 0, 299999, 1});
    // The camera sends 299999 bytes, one fewer than asked. The fault applies to one transfer, so
    // the thumbnail calls that follow are not touched by it.
    EXPECT_EQ(KRV_func_api_Get_Object(h, buffer.data(), 300000, uuid(), &err), 0);
    EXPECT_EQ(err, 0x40003);

    int thumbSize = 0;
    ASSERT_EQ(KRV_func_api_Get_Thumb_DataSize(h, &thumbSize, uuid(), nullptr), 1);
    EXPECT_EQ(thumbSize, int(store().find(h)->thumbSize));
    // Checked before the value is converted to an unsigned size: a negative one would turn into a
    // huge allocation.
    ASSERT_GT(thumbSize, 0);
    std::vector<uint8_t> thumb(static_cast<size_t>(thumbSize));
    ASSERT_EQ(KRV_func_api_Get_Thumb(h, thumb.data(), uint64_t(thumbSize), uuid(), &err), 1);
    EXPECT_EQ(thumb, ObjectStore::thumbnail(*store().find(h)));
}

// A camera that stalls in the middle of an object: the export gives up at its time limit, and
// nothing the camera sends afterwards reaches the caller's buffer.
TEST_F(Objects, AnAbandonedDownloadNeverWritesIntoTheBufferAfterwards) {
    constexpr uint64_t kSize = 4u << 20;
    const uint32_t h = store().addPicture(kSize);
    KRV_func_api_Set_SendCommand_RetryType_Config(2, nullptr);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(2000, nullptr);
    // The data stops after 1 MiB of 4, so the call has already received part of the object when
    // its limit of 2000 ms runs out.
    carrier(0).pauseDataAfter(1u << 20);
    // Owned by a pointer and not by a vector so that the memory can be given back in the middle of
    // the test, while late data could still arrive.
    auto buffer = std::make_unique<uint8_t[]>(kSize);
    std::memset(buffer.get(), 0xCC, kSize);
    int err = 0;
    EXPECT_EQ(KRV_func_api_Get_Object(h, buffer.get(), kSize, uuid(), &err), 0);
    EXPECT_EQ(err, 0x40009);
    // A snapshot of the buffer as the call left it. Comparing against it later works whatever part
    // of the first 1 MiB had been copied by then.
    const std::vector<uint8_t> returned(buffer.get(), buffer.get() + kSize);
    EXPECT_EQ(returned.back(), 0xCC) << "the stalled part never came";

    carrier(0).resumeData();
    // Gives the data released by the resume time to arrive while the buffer still exists, so a
    // late write shows up in the comparison.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(std::equal(returned.begin(), returned.end(), buffer.get()))
        << "written after the export returned";
    buffer.reset();  // a late write is now a use after free for the address sanitizer
    // Keeps the test running for a while after the release, so that a late write happens inside
    // the test and can be reported.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // The abandoned transaction was dropped: the camera answers the next one whole.
    KRV_func_api_Set_SendCommand_RetryType_Config(1, nullptr);
    // The short limit was for the stalled transfer. The fixture's usual one is put back so that
    // the full 4 MiB have time to arrive.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(commandLimitMs_, nullptr);
    std::vector<uint8_t> again(kSize);
    ASSERT_EQ(KRV_func_api_Get_Object(h, again.data(), kSize, uuid(), &err), 1)
        << std::hex << "error 0x" << err;
    EXPECT_TRUE(matches(h, again));
}

TEST_F(Objects, PartialReadsNeverWritePastTheBuffer) {
    // The object has to be larger than 4 GiB for the read below to lie inside it.
    const uint32_t h = movie(0xA, 5ull << 30);
    std::vector<uint8_t> buffer(1000 + 64, 0xCC);
    int err = 0;
    ASSERT_EQ(KRV_func_api_Get_Partial_ObjectEx(h, buffer.data(), 1ull << 32, 1000, uuid(), &err),
              1);
    auto op = history().back();
    EXPECT_EQ(op.code, 0x9112);
    // The 64-bit offset travels as two parameters, low half first: 1 << 32 is sent as 0 and 1,
    // followed by the length. Comparing the content at that offset as well shows that the camera
    // got both halves.
    EXPECT_EQ(op.params, (std::vector<uint32_t>{h, 0, 1, 1000}));
    EXPECT_TRUE(
        matches(h, std::vector<uint8_t>(buffer.begin(), buffer.begin() + 1000), 1ull << 32));

    // A camera that sends more than asked: the excess is dropped.
    cam().injectFault(0x9112, {Fault::Kind::DataSize, 0, 0, 1000 + 4096, 1});
    std::fill(buffer.begin(), buffer.end(), 0xCC);
    // The camera sends 5096 bytes while the buffer has 1064, so without the cut the copy would run
    // past the end of the allocation. Extra data still counts as success, unlike a short transfer.
    EXPECT_EQ(KRV_func_api_Get_Partial_ObjectEx(h, buffer.data(), 0, 1000, uuid(), &err), 1);
    for (size_t i = 1000; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xCC) << i;
    cam().injectFault(0x101B, {Fault::Kind::DataSize, 0, 0, 1000 + 4096, 1});
    EXPECT_EQ(KRV_func_api_Get_Partial_Object(h, buffer.data(), 16, 1000, uuid(), &err), 1);
    // This variant sends the offset as one parameter, so there are three parameters here and four
    // for the call above.
    EXPECT_EQ(history().back().params, (std::vector<uint32_t>{h, 16, 1000}));
    for (size_t i = 1000; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xCC) << i;

    EXPECT_EQ(KRV_func_api_Get_Partial_Object(h, buffer.data(), 0, 0, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
}

TEST_F(Objects, SkippingATransferNamesTheObject) {
    const uint32_t h = movie(0xA);
    int err = -1;
    {
        // The capture lives for this block, so the count below covers the log of one call. The
        // text is matched with its trailing space and line ending.
        LogCapture log;
        EXPECT_EQ(KRV_func_api_Skip_Object_Transfer(h, uuid(), &err), 1);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(log.count("Exit KRV_func_api_Skip_Object_Transfer \r\n"), 1u);
    }
    const auto op = history().back();
    EXPECT_EQ(op.code, 0x9113);
    EXPECT_EQ(op.params, std::vector<uint32_t>{h});
    cam().clearHistory();
    // Handle 0 is refused before anything is sent, which the empty history confirms.
    EXPECT_EQ(KRV_func_api_Skip_Object_Transfer(0, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_TRUE(history().empty());
}
