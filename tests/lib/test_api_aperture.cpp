// The Aperture family and the capability blob exports against the simulated camera.
#include <cstring>

#include "model/blob_builder.h"
#include "model/bytes.h"
#include "support/api_sim.h"

using namespace krv::test;
using krv::sim::Fault;
using krv::sim::Reply;

namespace {

// The group's tag: capability queries and change events go by it, while reads and writes of a
// single setting use the two item tags below.
constexpr uint32_t kMain = 0x02000040;
constexpr uint32_t kValue = 0x02000041;
constexpr uint32_t kLimit = 0x02000042;

class Aperture : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
    }
    // The item the camera received with the last 0x9403.
    std::vector<uint8_t> lastWrite() {
        // A copy of the history, so the iterators stay valid while it is searched from the newest
        // operation back.
        auto h = history();
        for (auto it = h.rbegin(); it != h.rend(); ++it) {
            if (it->code == 0x9403)
                return it->data;
        }
        // With no write in the history the result is empty, which no expected item equals, so a
        // write that was not sent fails the comparison.
        return {};
    }
};

// Lets a test write the expected bytes inside EXPECT_EQ: the call's parentheses hold the commas
// together, where a bare braced list would be split into several macro arguments.
std::vector<uint8_t> bytes(std::initializer_list<uint8_t> list) {
    return list;
}

}  // namespace

TEST_F(Aperture, CapabilityFromTheBlobAndTheCurrentValues) {
    KRV_STRUCT_APERTURE_CAPA capa;
    // A pattern other than 0 beforehand, so the zeros checked below must have been written by the
    // call.
    std::memset(&capa, 0x5A, sizeof capa);
    int err = -1;
    ASSERT_EQ(KRV_func_api_Aperture_GetCapability(&capa, uuid(), &err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(capa.current, 28);
    EXPECT_EQ(capa.range_limit_low, 28);  // 0x00DC001C: low half first on the wire
    EXPECT_EQ(capa.range_limit_high, 220);
    EXPECT_EQ(capa.zero, 0);
    EXPECT_EQ(capa.reserved, 0);
    ASSERT_EQ(capa.list.count, 11);
    EXPECT_EQ(capa.list.values[0], 28);
    EXPECT_EQ(capa.list.values[10], 220);
    EXPECT_EQ(capa.list.values[11], 0) << "zeroed first";
    EXPECT_EQ(capa.list.valid, KRV_CAPA_VALID);
    // Read, size, data: in that order.
    auto h = history();
    // One read of the current values and two capability operations. A fourth entry would mean that
    // the call asks the camera for more than it needs.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].code, 0x9402);
    EXPECT_EQ(h[0].params.at(0), kMain);
    EXPECT_EQ(h[1].code, 0x9107);
    EXPECT_EQ(h[2].code, 0x9108);
}

TEST_F(Aperture, GetAndSetTheValue) {
    int value = 0, err = -1;
    ASSERT_EQ(KRV_func_api_Aperture_GetParam(&value, uuid(), &err), 1);
    EXPECT_EQ(value, 28);

    // Change events arrive under the group's tag and name the changed item in their parameter, so
    // the recording is set up for kMain and not for kValue.
    CallbackLog::record(kMain);
    EXPECT_EQ(KRV_func_api_Aperture_Set_Param(40, uuid(), &err), 1) << "in the list";
    // The item as sent: the tag 0x02000041 with its low byte first, the length 2 as a 32-bit word,
    // then 40 in 16 bits.
    EXPECT_EQ(lastWrite(), bytes({0x41, 0, 0, 2, 2, 0, 0, 0, 40, 0}));
    EXPECT_EQ(history().back().params.at(0), kValue);
    ASSERT_EQ(KRV_func_api_Aperture_GetParam(&value, uuid(), &err), 1);
    EXPECT_EQ(value, 40);
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, kMain) << "delivered to the group";
    EXPECT_EQ(events[0].param, kValue);
    EXPECT_EQ(events[0].uuid, uuid_);

    // Outside the list: refused, nothing changes and nothing is reported.
    EXPECT_EQ(KRV_func_api_Aperture_Set_Param(41, uuid(), &err), 0);
    EXPECT_EQ(err, 0) << "a refused write carries no code of its own";
    ASSERT_EQ(KRV_func_api_Aperture_GetParam(&value, uuid(), &err), 1);
    EXPECT_EQ(value, 40);
    // The same value again: accepted, no change event.
    EXPECT_EQ(KRV_func_api_Aperture_Set_Param(40, uuid(), &err), 1);
    // Asks for a second event and gives it 200 ms to appear; the one event returned is still that
    // of the first write.
    EXPECT_EQ(CallbackLog::get().waitFor(2, std::chrono::milliseconds(200)).size(), 1u);
}

TEST_F(Aperture, OnlyTheLowSixteenBitsAreSent) {
    // The result is left aside because only the bytes sent matter here: 0x12345 is cut to 0x2345
    // and goes out as 45 23. A null error pointer is accepted.
    KRV_func_api_Aperture_Set_Param(0x12345, uuid(), nullptr);
    EXPECT_EQ(lastWrite(), bytes({0x41, 0, 0, 2, 2, 0, 0, 0, 0x45, 0x23}));
}

TEST_F(Aperture, RangeLimitHalvesCrossOver) {
    int err = -1;
    // The first argument goes to the high half and the second to the low half, while the getter
    // returns the low half first. Setting 5 and 9 therefore reads back as 9 and 5; callers that
    // write back what they read swap the two.
    ASSERT_EQ(KRV_func_api_Aperture_SetRangeLimit(5, 9, uuid(), &err), 1);
    EXPECT_EQ(lastWrite(), bytes({0x42, 0, 0, 2, 4, 0, 0, 0, 9, 0, 5, 0})) << "0x00050009";
    int first = 0, second = 0;
    ASSERT_EQ(KRV_func_api_Aperture_GetRangeLimit(&first, &second, uuid(), &err), 1);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 5);
    KRV_STRUCT_APERTURE_CAPA capa{};
    ASSERT_EQ(KRV_func_api_Aperture_GetCapability(&capa, uuid(), &err), 1);
    EXPECT_EQ(capa.range_limit_low, 9);
    EXPECT_EQ(capa.range_limit_high, 5);
}

TEST_F(Aperture, NullPointersSendNothing) {
    int err = 0;
    int value = 0;
    EXPECT_EQ(KRV_func_api_Aperture_GetParam(nullptr, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    // One null pointer of the two is enough for the refusal, even though the other could be
    // filled.
    EXPECT_EQ(KRV_func_api_Aperture_GetRangeLimit(&value, nullptr, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(KRV_func_api_Aperture_GetCapability(nullptr, uuid(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_TRUE(history().empty());
}

// The three getters share the strict walk of the reply, so one item outside the family fails them
// all, even when the value asked for is present.
TEST_F(Aperture, AReplyWithAnUnknownItemFailsEveryGetter) {
    api().settings().faults().extraItemTag = 0x02000043;
    int a = 0, b = 0, err = -1;
    KRV_STRUCT_APERTURE_CAPA capa{};
    EXPECT_EQ(KRV_func_api_Aperture_GetParam(&a, uuid(), &err), 0);
    // The error code stays 0 here; only the return value tells the caller of the failure.
    EXPECT_EQ(err, 0);
    EXPECT_EQ(KRV_func_api_Aperture_GetRangeLimit(&a, &b, uuid(), &err), 0);
    EXPECT_EQ(KRV_func_api_Aperture_GetCapability(&capa, uuid(), &err), 0);
}

TEST_F(Aperture, AShortItemIsNotReadPastItsEnd) {
    // The range limit with 2 bytes: the strict family refuses it rather than taking the
    // "high half" from the bytes that follow.
    api().settings().faults().itemLength[kLimit] = 2;
    int a = 0, b = 0;
    EXPECT_EQ(KRV_func_api_Aperture_GetRangeLimit(&a, &b, uuid(), nullptr), 0);
}

TEST_F(Aperture, CapabilityFailures) {
    KRV_STRUCT_APERTURE_CAPA capa;
    // The sub-tag missing from the blob: 0 and the record left zeroed.
    api().settings().faults().missingFromBlob.insert(kValue);
    std::memset(&capa, 0x5A, sizeof capa);
    int err = -1;
    EXPECT_EQ(KRV_func_api_Aperture_GetCapability(&capa, uuid(), &err), 0);
    const KRV_STRUCT_APERTURE_CAPA zero{};
    EXPECT_EQ(std::memcmp(&capa, &zero, sizeof capa), 0);
    // Faults stay in force until they are removed, so this one goes before the next case.
    api().settings().faults().missingFromBlob.clear();
    // The count of 0x9108 further down must start from here, as the part above may have sent some.
    cam().clearHistory();

    // A camera announcing a blob of nearly 4 GiB: refused before anything is allocated.
    cam().registerOperation(0x9107, krv::sim::DataPhase::In, [](auto&, auto&, const auto&) {
        std::vector<uint8_t> head(28, 0);
        // Bytes 24 to 27 of the 28-byte head hold the blob's size, low byte first, so four times
        // FF announces 4,294,967,295 bytes.
        head[24] = head[25] = head[26] = 0xFF;
        head[27] = 0xFF;
        return Reply{0x2001, {}, head};
    });
    EXPECT_EQ(KRV_func_api_Aperture_GetCapability(&capa, uuid(), &err), 0);
    EXPECT_EQ(sent(0x9108), 0u);
    uint8_t head[512];
    uint32_t size = 0;
    // The size export reads the same head and refuses it too, instead of handing the announced
    // size to a caller who would allocate it.
    EXPECT_EQ(KRV_func_api_Get_Tag_CapabilityInfo_Size(kMain, head, &size, uuid()), 0);
}

TEST_F(Aperture, FiveHundredTwentyValuesAreCut) {
    // A copy of the setting: the new list takes effect only with the define call below.
    krv::sim::Setting s = *api().settings().get(kValue);
    s.capability.values.clear();
    for (uint32_t v = 1; v <= 520; ++v)
        s.capability.values.push_back(v);
    api().settings().define(s);
    KRV_STRUCT_APERTURE_CAPA capa{};
    ASSERT_EQ(KRV_func_api_Aperture_GetCapability(&capa, uuid(), nullptr), 1);
    EXPECT_EQ(capa.list.count, 512);
    // The values start at 1, so slot 511 holding 512 shows that the first 512 were kept in order
    // and the last 8 dropped.
    EXPECT_EQ(capa.list.values[511], 512);
}

TEST_F(Aperture, BlobExportsCopyAtMostWhatTheCallerHasRoomFor) {
    uint8_t head[512];
    std::memset(head, 0x77, sizeof head);
    uint32_t size = 0;
    ASSERT_EQ(KRV_func_api_Get_Tag_CapabilityInfo_Size(kMain, head, &size, uuid()), 1);
    // The parts add up to 116 bytes; the last 22 are the 11 values of 2 bytes each.
    EXPECT_EQ(size, 28u + 28u + 8u + 24u + 2u + 4u + 22u) << "one block of 11 u16 values";
    EXPECT_EQ(head[28], 0x77) << "only the head came";
    // Sixteen bytes beyond the blob and a fill of 0xCC make a copy that runs too far visible.
    std::vector<uint8_t> blob(size + 16, 0xCC);
    uint32_t received = 0;
    // Room for 40 bytes of the 116: the call succeeds with a cut copy and reports 40, so the
    // caller must compare that with the size to know whether the blob is whole.
    ASSERT_EQ(KRV_func_api_Get_Tag_CapabilityInfo(kMain, blob.data(), 40, &received, uuid()), 1);
    EXPECT_EQ(received, 40u);
    EXPECT_EQ(blob[40], 0xCC);
    EXPECT_EQ(KRV_func_api_Get_Tag_CapabilityInfo(0, blob.data(), 40, &received, uuid()), 0);
}
