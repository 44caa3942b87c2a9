// The capability queries of the shooting families against the simulated camera's default
// profile: the complete blob, and blobs that lack one sub-tag or one entry.
#include <cstring>
#include <functional>
#include <set>

#include "support/api_sim.h"

using namespace krv::test;
using krv::sim::Fault;

namespace {

// Starts the session for each test and gives access to both sides: the simulator's settings, as
// the source of expected values, and the library's capability calls, as the thing under test.
class ShootingCapabilities : public ApiSim {
protected:
    // The base set-up must run first, as it prepares what the start call uses.
    void SetUp() override {
        ApiSim::SetUp();
        start();
    }
    // Returns a reference, so an assignment takes effect from the next query on and lasts until it
    // is changed. Assigning a new list of missing tags replaces the old one, which brings the
    // earlier tags back.
    krv::sim::SettingsFaults& faults() { return api().settings().faults(); }
    // Reads the simulator's own store and not the library, so the expected value is independent of
    // the code under test. The tag must be defined, because the lookup result is dereferenced
    // unchecked.
    uint32_t current(uint32_t tag) { return uint32_t(api().settings().get(tag)->value); }
    size_t listed(uint32_t tag) { return api().settings().get(tag)->capability.values.size(); }

    // Fills `record` (zeroed first by the call itself, so garbage here must vanish).
    template <typename Record>
    uint8_t query(uint8_t (*capability)(Record*, const char*, int*), Record& record,
                  int* err = nullptr) {
        // A recognisable non-zero filling exposes a field the call neither zeroes nor writes. It
        // also keeps results of an earlier query on the same record from passing as new ones.
        std::memset(&record, 0x5A, sizeof record);
        return capability(&record, uuid(), err);
    }
};

// Ties the valid flag to the count: a filled list must be marked valid, and an empty one must have
// the flag at 0. Expecting a count of 0 is therefore how the tests say that a block is absent.
void expectList(const KRV_STRUCT_CAPA_ENUM_LIST& list, size_t count, const char* what) {
    EXPECT_EQ(list.count, count) << what;
    EXPECT_EQ(list.valid, count != 0 ? KRV_CAPA_VALID : 0) << what;
}

}  // namespace

TEST_F(ShootingCapabilities, Iso) {
    KRV_STRUCT_ISO_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_ISO_GetCapability, capa), 1);
    EXPECT_EQ(capa.iso.count, listed(0x02000021));
    // The largest 32-bit value shows that entries are not narrowed to 16 bits on the way.
    EXPECT_EQ(capa.iso.values[0], 0xFFFFFFFFu) << "32-bit values";
    EXPECT_EQ(capa.iso.values[2], 50u);
    EXPECT_EQ(capa.iso.valid, KRV_CAPA_VALID);
    EXPECT_EQ(capa.current_iso, current(0x02000021));
    EXPECT_EQ(capa.current_upper_limit, 6400u);
    EXPECT_EQ(capa.upper_limit_valid, KRV_CAPA_VALID);
    expectList(capa.gain, 3, "gain");
    EXPECT_EQ(capa.current_gain, current(0x02000025));
    // The combined value is 0 only if both fields are 0, so neither keeps the 0x5A filling.
    EXPECT_EQ(capa.reserved1 | capa.reserved2, 0u);
    EXPECT_EQ(sent(0x9402), 0u) << "the current values come from the blob";

    faults().missingFromBlob = {0x02000025};
    ASSERT_EQ(query(KRV_func_api_ISO_GetCapability, capa), 1);
    expectList(capa.gain, 0, "no gain");
    EXPECT_EQ(capa.current_gain, 0);
    // Replaces the previous fault, so the gain is back and only the upper limit is missing. Both
    // are optional: the call succeeds and leaves their fields at 0.
    faults().missingFromBlob = {0x02000022};
    ASSERT_EQ(query(KRV_func_api_ISO_GetCapability, capa), 1);
    EXPECT_EQ(capa.upper_limit_valid, 0);
    EXPECT_EQ(capa.current_upper_limit, 0u);
    faults().missingFromBlob = {0x02000021};
    // The ISO list itself is required, so without it the whole call fails.
    EXPECT_EQ(query(KRV_func_api_ISO_GetCapability, capa), 0);
}

TEST_F(ShootingCapabilities, ShutterSpeed) {
    KRV_STRUCT_SS_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_SS_GetCapability, capa), 1);
    EXPECT_EQ(capa.ss.count, 70);
    EXPECT_EQ(capa.ss.values[2], 0x8000EA60u);
    EXPECT_EQ(capa.current_ss, 125000u);
    // The low limit equals entry 2 of the speed list checked above, and the high limit is kept in
    // a field of its own.
    EXPECT_EQ(capa.range_limit_low, 0x8000EA60u) << "value bytes 0-3";
    EXPECT_EQ(capa.range_limit_high, 8000000u);
    EXPECT_EQ(capa.zero, 0u);
    expectList(capa.angle, listed(0x02000034), "angle");
    EXPECT_EQ(capa.current_angle, 18000);

    // Without the speed list the head values stay 0 although the read succeeded.
    faults().missingFromBlob = {0x02000031};
    ASSERT_EQ(query(KRV_func_api_SS_GetCapability, capa), 1);
    EXPECT_EQ(capa.ss.valid, 0);
    EXPECT_EQ(capa.current_ss, 0u);
    EXPECT_EQ(capa.range_limit_low | capa.range_limit_high, 0u);
    // The angle is filled independently of the speed list, so it survives when that list is
    // missing.
    EXPECT_EQ(capa.current_angle, 18000);
}

TEST_F(ShootingCapabilities, Exposure) {
    KRV_STRUCT_EXPOSURE_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_Exposure_GetCapability, capa), 1);
    EXPECT_EQ(capa.current, 0);
    EXPECT_EQ(capa.range_limit_low, 0x800F);
    EXPECT_EQ(capa.range_limit_high, 15);
    expectList(capa.list, 31, "values");
    expectList(capa.limit_entry1, 31, "limit entry 1");
    expectList(capa.limit_entry2, 31, "limit entry 2");

    // Entry 2 missing: it decodes as empty; the call goes on.
    faults().missingEntries = {{0x02000062, 2}};
    ASSERT_EQ(query(KRV_func_api_Exposure_GetCapability, capa), 1);
    // Only the second list is lost. The first entry of the same tag keeps its 31 values, so one
    // absent entry does not spoil its neighbour.
    EXPECT_EQ(capa.limit_entry2.count, 0);
    EXPECT_EQ(capa.limit_entry1.count, 31);

    // The range limit missing: every step is required.
    faults().missingEntries.clear();
    faults().missingFromBlob = {0x02000062};
    // Losing the whole tag fails the call, whereas losing one of its entries did not.
    EXPECT_EQ(query(KRV_func_api_Exposure_GetCapability, capa), 0);
    EXPECT_EQ(capa.list.valid, KRV_CAPA_VALID) << "what was filled stays";
    // The query filled the record with 0x5A, so a 0 here proves the record was cleared before the
    // call gave up.
    EXPECT_EQ(capa.limit_entry1.valid, 0);
}

TEST_F(ShootingCapabilities, WhiteBalance) {
    KRV_STRUCT_WB_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_WB_GetCapability, capa), 1);
    // The index follows the tag: 0x02000051 is block 0 and 0x02000055 is block 4.
    for (uint32_t i = 0; i < 5; ++i) {
        expectList(capa.list[i], listed(0x02000051 + i), "block");
        EXPECT_EQ(capa.current[i], current(0x02000051 + i)) << i;
    }
    faults().missingFromBlob = {0x02000053};
    ASSERT_EQ(query(KRV_func_api_WB_GetCapability, capa), 1);
    expectList(capa.list[2], 0, "missing block");
    EXPECT_EQ(capa.current[2], 0);
    // The blocks after the gap do not move up: 0x02000054 is still found at index 3.
    EXPECT_EQ(capa.list[3].valid, KRV_CAPA_VALID);
    // A reply with a tag the family does not know fails the read, and with it the call.
    faults().extraItemTag = 0x02000056;
    // The missing 0x02000053 is still in force here, but the call above succeeded with it, so the
    // failure comes from the extra tag alone.
    EXPECT_EQ(query(KRV_func_api_WB_GetCapability, capa), 0);
}

TEST_F(ShootingCapabilities, CameraMode) {
    KRV_STRUCT_CAMERAMODE_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_CameraMode_GetCapability, capa), 1);
    // Eight blocks, from 0x02000081 at index 0 to 0x02000088 at index 7.
    for (uint32_t i = 0; i < 8; ++i) {
        expectList(capa.list[i], listed(0x02000081 + i), "block");
        EXPECT_EQ(capa.current[i], current(0x02000081 + i)) << i;
    }
    faults().missingFromBlob = {0x02000085};
    // 0x02000085 is block 4 and is required. The blocks are filled in order, so the failure leaves
    // 0 to 3 in place and 4 still cleared.
    EXPECT_EQ(query(KRV_func_api_CameraMode_GetCapability, capa), 0);
    EXPECT_EQ(capa.list[3].valid, KRV_CAPA_VALID) << "the first four stay filled";
    EXPECT_EQ(capa.list[4].valid, 0);
    faults().missingFromBlob = {0x02000088};
    ASSERT_EQ(query(KRV_func_api_CameraMode_GetCapability, capa), 1);
    expectList(capa.list[7], 0, "the optional last block");
    EXPECT_EQ(capa.current[7], 0);
}

TEST_F(ShootingCapabilities, MeteringTakesItsCurrentValuesFromTheBlob) {
    KRV_STRUCT_METERING_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_RecInfo_Metering_GetCapability, capa), 1);
    // These tags are not consecutive, so they are listed in the order of the record's blocks.
    const uint32_t tags[] = {0x020000B1, 0x020000B2, 0x020000B7, 0x020000B8};
    for (uint32_t i = 0; i < 4; ++i) {
        expectList(capa.list[i], listed(tags[i]), "block");
        EXPECT_EQ(capa.current[i], current(tags[i]));
    }
    // No separate read of the current values was sent, although the query delivered all four.
    EXPECT_EQ(sent(0x9402), 0u);
}

TEST_F(ShootingCapabilities, Interval) {
    KRV_STRUCT_INTERVAL_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_IntervalInfo_GetCapability, capa), 1);
    expectList(capa.mode, 2, "mode");
    expectList(capa.start_cfg, 2, "start configuration");
    // The limits are inclusive: 23 and 59 are the highest values of the two parts of the start
    // time.
    EXPECT_EQ(capa.start_time[0].max, 23);
    EXPECT_EQ(capa.start_time[1].max, 59);
    EXPECT_EQ(capa.rec_cfg[1].max, 9999);
    EXPECT_EQ(capa.rec_cfg[3].valid, KRV_CAPA_VALID);
    EXPECT_EQ(capa.current_rec_cfg[0], 1);
    EXPECT_EQ(capa.current_rec_cfg[1], 1);

    // Called again on the same record with a blob that lacks 0xC2: the record is zeroed
    // first, so the second block does not keep the first call's values.
    faults().missingFromBlob = {0x020000C2};
    // Called directly and not through the helper, whose 0x5A filling would wipe out the first
    // call's values that this step needs in the record.
    ASSERT_EQ(KRV_func_api_IntervalInfo_GetCapability(&capa, uuid(), nullptr), 1);
    expectList(capa.start_cfg, 0, "start configuration");
    EXPECT_EQ(capa.mode.valid, KRV_CAPA_VALID);

    // A missing entry of a range decodes as an empty range.
    faults().missingFromBlob.clear();
    // Entries are counted from 1, so entry 4 of the tag is element 3 of the array. Element 2 keeps
    // its maximum of 1.
    faults().missingEntries = {{0x020000C4, 4}};
    ASSERT_EQ(query(KRV_func_api_IntervalInfo_GetCapability, capa), 1);
    EXPECT_EQ(capa.rec_cfg[3].max, 0);
    EXPECT_EQ(capa.rec_cfg[2].max, 1);
}

TEST_F(ShootingCapabilities, AfConfiguration) {
    ASSERT_TRUE(cam().api().dial(cam(), 0x02000071, 4));  // off its default of 0
    KRV_STRUCT_AF_CONFIG_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_AF_Config_GetCapability, capa), 1);
    // Nine blocks, 0x02000071 to 0x02000079, so the tag removed below is the last one, at index 8.
    for (uint32_t i = 0; i < 9; ++i)
        expectList(capa.list[i], listed(0x02000071 + i), "block");
    EXPECT_EQ(capa.current[0], 4);
    faults().missingFromBlob = {0x02000079};
    ASSERT_EQ(query(KRV_func_api_AF_Config_GetCapability, capa), 1);
    expectList(capa.list[8], 0, "0x79");
    EXPECT_EQ(capa.current[8], 0);
}

TEST_F(ShootingCapabilities, AfmfTakesTheAspectFromItsRead) {
    ASSERT_TRUE(cam().api().dial(cam(), 0x02000123, 1));
    // Redefines the aspect with a current value of 2 and no list of values, so a capability list
    // cannot be the source of the 2 expected at index 7.
    api().settings().define({0x02000128, 2, 2, {}});
    KRV_STRUCT_AFMF_CFG2_CAPA capa;
    ASSERT_EQ(query(KRV_func_api_AFMF_Cfg2_GetCapability, capa), 1);
    EXPECT_EQ(capa.current[2], 1);
    EXPECT_EQ(capa.current[7], 2);
    faults().missingFromBlob = {0x02000123};
    ASSERT_EQ(query(KRV_func_api_AFMF_Cfg2_GetCapability, capa), 1);
    expectList(capa.list[2], 0, "0x123");
    // Only the blob lacks the tag; the camera's setting is still 1. The current value nevertheless
    // drops to 0 along with its list.
    EXPECT_EQ(capa.current[2], 0);
    EXPECT_EQ(capa.current[7], 2) << "the picture-in-picture aspect has no list";
}

TEST_F(ShootingCapabilities, BurstSelfTimerAnd4K6K) {
    KRV_STRUCT_BURSTBRACKET_CAPA burst;
    ASSERT_EQ(query(KRV_func_api_RecInfo_BurstBracket_GetCapability, burst), 1);
    // The 49 entries are in line with the setter test, where 49 is accepted and 50 refused.
    expectList(burst.burst, 49, "burst");
    EXPECT_EQ(burst.current_burst, current(0x02000141));
    ASSERT_TRUE(cam().api().dial(cam(), 0x020001A2, 3));  // off its default of 0
    KRV_STRUCT_SELFTIMER_CAPA timer;
    ASSERT_EQ(query(KRV_func_api_RecInfo_SelfTimer_GetCapability, timer), 1);
    expectList(timer.list[0], 4, "self-timer");
    expectList(timer.list[1], 9, "custom");
    EXPECT_EQ(timer.current[0], current(0x020001A1));
    EXPECT_EQ(timer.current[1], 3);
    KRV_STRUCT_4K6K_CAPA photo;
    faults().missingFromBlob = {0x020001C2};
    ASSERT_EQ(query(KRV_func_api_RecInfo_4K6K_GetCapability, photo), 1);
    expectList(photo.list[0], 3, "format");
    EXPECT_EQ(photo.current[0], current(0x020001C1));
    expectList(photo.list[1], 0, "focus selection");
    EXPECT_EQ(photo.current[1], 0);
    // The history is not cleared between the queries, so this one count covers all three calls.
    EXPECT_EQ(sent(0x9402), 0u) << "none of the three reads";
}

TEST_F(ShootingCapabilities, ImageInformationAndHighlightShadow) {
    // Off their defaults of 0 first: the records are zeroed before they are filled.
    ASSERT_TRUE(cam().api().dial(cam(), 0x020000A2, 4));
    ASSERT_TRUE(cam().api().dial(cam(), 0x020001E2, 2));
    KRV_STRUCT_IMAGEINFO_CAPA image;
    faults().missingFromBlob = {0x020000A4};
    ASSERT_EQ(query(KRV_func_api_ImageInfo_GetCapability, image), 1);
    expectList(image.list[1], 10, "quality");
    // 0x020000A2 was dialled to 4 beforehand, so this cannot be mistaken for a cleared field.
    EXPECT_EQ(image.current[1], 4);
    expectList(image.list[3], 0, "format");
    EXPECT_EQ(image.current[3], 0);

    KRV_STRUCT_HL_SHD_CAPA hl;
    ASSERT_EQ(query(KRV_func_api_Hl_Shd_GetCapability, hl), 1);
    expectList(hl.list[2], 11, "shadow");
    EXPECT_EQ(hl.current[1], 2) << "from the read";
    // The read failing fails the whole call, although the blob could be read.
    cam().injectFault(0x9402, {Fault::Kind::Respond, 0, 0x2002, 0, 1});
    // The successful queries above have already fetched the blob. Clearing the history makes the
    // final count cover the failing call alone.
    cam().clearHistory();
    EXPECT_EQ(query(KRV_func_api_Hl_Shd_GetCapability, hl), 0);
    // With the read answered by an error, 0x2002 or General Error in PTP, the call stops before it
    // asks for the blob.
    EXPECT_EQ(sent(0x9108), 0u) << "the read comes first";
}
