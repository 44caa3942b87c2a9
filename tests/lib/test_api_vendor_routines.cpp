// The shared vendor routines against the simulated camera: result rules, the control record's
// parameters, the raw fetchers and the family read routines.
#include <cstring>
#include <functional>

#include "api/family_table.h"
#include "api/vendor_routines.h"
#include "model/blob_builder.h"
#include "support/api_sim.h"

using namespace krv::test;
using krv::sim::DataPhase;
using krv::sim::Fault;
using krv::sim::Reply;

namespace {

// Each test gets its own SetUp run: ApiSim::SetUp() comes first, because start() builds on the
// simulator state it prepares. The tests then call the exported routines with uuid() and look at
// what reached the simulated camera through history().
class VendorRoutines : public ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
    }
    // Builds a zeroed record and fills in the code, the count and the parameters. The loop has no
    // bound of its own, so a caller must pass no more values than the record's params array holds;
    // the longest list used here has six.
    static KRV_STRUCT_REC_CTRL record(uint32_t code, std::vector<uint32_t> params) {
        KRV_STRUCT_REC_CTRL r{};
        r.code = code;
        r.count = uint16_t(params.size());
        for (size_t i = 0; i < params.size(); ++i)
            r.params[i] = params[i];
        return r;
    }
};

}  // namespace

// The same camera answer can mean different results, which is why each row names its routine:
// 0x2013 makes Rec_Ctrl return 2, while Rec_Ctrl_Other returns 0 for it. OK is 1 in each row that
// has it.
TEST_F(VendorRoutines, ResultRulesByResponse) {
    const KRV_STRUCT_REC_CTRL rec = record(0x03000011, {});
    // One item in little-endian order: tag 0x02000041 in four bytes, length 2 in four bytes, then
    // the 16-bit value 28. That makes 4 + 4 + 2 = 10, the size handed to SetRecInfo.
    const uint8_t item[10] = {0x41, 0, 0, 2, 2, 0, 0, 0, 28, 0};  // F2.8
    struct Case {
        const char* routine;
        // Used twice: as the operation the fault is attached to, and as the operation expected
        // last in the history.
        uint16_t op;
        uint16_t answer;
        uint32_t result;
        std::function<uint32_t(const char*)> call;
    } cases[] = {
        {"Rec_Ctrl ok", 0x9404, 0x2001, 1,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_Rec_Ctrl(0x9404, &rec, u); }},
        {"Rec_Ctrl no card", 0x9404, 0x2013, 2,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_Rec_Ctrl(0x9404, &rec, u); }},
        {"Rec_Ctrl busy", 0x9405, 0x2019, 0,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_Rec_Ctrl(0x9405, &rec, u); }},
        {"Rec_Ctrl_Other no card", 0x9410, 0x2013, 0,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_Rec_Ctrl_Other(&rec, u); }},
        {"SetRecInfo session open", 0x9403, 0x201E, 0,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_SetRecInfo(item, 10, 0x02000041, u); }},
        {"SetRecInfo ok", 0x9403, 0x2001, 1,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_SetRecInfo(item, 10, 0x02000041, u); }},
        {"Power_Ctrl error", 0x940D, 0x2002, 0,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_Power_Ctrl(&rec, u); }},
        {"Setup_Exec ok", 0x9605, 0x2001, 1,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_Setup_Exec(&rec, u); }},
        {"MovieFilter_Ctrl ok", 0x940C, 0x2001, 1,
         [&](const char* u) { return Krv_lib_ptpif_KrvExt_MovieFilter_Ctrl(&rec, u); }},
    };
    // The camera answers 0x9605 with data (over USB an OK without it fails the command).
    cam().registerOperation(0x9605, DataPhase::In, [](auto&, auto&, const auto&) {
        return Reply{0x2001, {}, {1, 2, 3, 4}};
    });
    for (const auto& c : cases) {
        // A fault left over from an earlier row would answer this row's command, since several
        // rows share 0x9404 or 0x9403.
        cam().clearFaults();
        // OK rows inject nothing and take the simulator's regular answer.
        if (c.answer != 0x2001)
            cam().injectFault(c.op, {Fault::Kind::Respond, 0, c.answer, 0, 1});
        EXPECT_EQ(c.call(uuid()), c.result) << c.routine;
        // The result alone could come from a routine that failed before sending; the history shows
        // that the right operation went out, for refused commands too.
        EXPECT_EQ(history().back().code, c.op) << c.routine;
    }
}

// The record's code travels as the first parameter and its values follow, so five parameters are
// the largest command a record can produce.
TEST_F(VendorRoutines, AControlRecordSendsItsCodeAndAtMostFourParameters) {
    KRV_STRUCT_REC_CTRL rec = record(0x03000041, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Rec_Ctrl_Other(&rec, uuid()), 1u);
    EXPECT_EQ(history().back().params, (std::vector<uint32_t>{0x03000041, 1, 2, 3, 4}));
    // The count is now far larger than the array behind it. The limit of four has to be applied
    // before the values are read, or the routine would run past the record; the size of 5 is the
    // code plus four values.
    rec.count = 0xFFFF;
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Setup_Ctrl(&rec, uuid()), 1u);
    EXPECT_EQ(history().back().params.size(), 5u);
    // A count below the limit is obeyed: the values 2 to 6 are still in the record, but only the
    // first one is sent.
    rec.count = 1;
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_LiveView_Ctrl(&rec, uuid()), 1u);
    EXPECT_EQ(history().back().params, (std::vector<uint32_t>{0x03000041, 1}));
    // An operation the table does not know never reaches the camera.
    cam().clearHistory();
    EXPECT_EQ(Krv_lib_ptpif_KrvExt_Rec_Ctrl(0x9999, &rec, uuid()), 0u);
    EXPECT_TRUE(history().empty());
}

TEST_F(VendorRoutines, RawFetchers) {
    std::vector<uint8_t> frame(0x1000);
    // Neighbouring bytes differ in this pattern, so a copy that starts at the wrong offset shows
    // up in the comparison.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint8_t(i * 3);
    // The handler holds frame by reference. Later steps change the camera's answer by clearing or
    // refilling frame, without registering the operation again, and frame must outlive the
    // commands that use it.
    cam().registerOperation(0x9706, DataPhase::In, [&](auto&, auto&, const auto&) {
        return Reply{0x2001, {}, frame};
    });
    // The 0xCC fill marks bytes that were not written. After a frame of 0x1000 bytes, dest[0x1000]
    // is the first byte that must still carry it.
    std::vector<uint8_t> dest(kLiveViewDataSize, 0xCC);
    uint32_t received = 0;
    int err = 0;
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Mnt_Get_LiveView_data(dest.data(), uint32_t(dest.size()),
                                                         &received, uuid(), &err),
              1u);
    EXPECT_EQ(received, 0x1000u);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), dest.begin()));
    EXPECT_EQ(dest[0x1000], 0xCC);

    // Nothing arrived: over USB an OK without the data phase fails the command; destination
    // and length stay untouched.
    frame.clear();
    std::fill(dest.begin(), dest.end(), 0xCC);
    // An arbitrary value that no frame in this test has as its size, so finding it again shows
    // that the length was not written.
    received = 77;
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Mnt_Get_LiveView_data(dest.data(), uint32_t(dest.size()),
                                                         &received, uuid(), &err),
              0u);
    EXPECT_EQ(received, 77u);
    EXPECT_EQ(dest[0], 0xCC);

    // Busy: 0x40004; another answer: 0x40003.
    cam().injectFault(0x9707, {Fault::Kind::Respond, 0, 0x2019, 0, 1});
    EXPECT_EQ(Krv_lib_ptpif_KrvExt_Get_StreamFrame_data(dest.data(), uint32_t(dest.size()),
                                                        &received, uuid(), &err),
              0u);
    EXPECT_EQ(err, 0x40004);
    cam().injectFault(0x9707, {Fault::Kind::Respond, 0, 0x2002, 0, 1});
    EXPECT_EQ(Krv_lib_ptpif_KrvExt_Get_StreamFrame_data(dest.data(), uint32_t(dest.size()),
                                                        &received, uuid(), &err),
              0u);
    EXPECT_EQ(err, 0x40003);

    // A frame larger than the caller's room is refused, not written.
    frame.assign(600, 1);
    std::fill(dest.begin(), dest.end(), 0xCC);
    EXPECT_EQ(Krv_lib_ptpif_KrvExt_Mnt_Get_LiveView_data(dest.data(), 500, &received, uuid(), &err),
              0u);
    EXPECT_EQ(err, 0x40003);
    EXPECT_EQ(dest[0], 0xCC);
}

// Eleven settings are defined with values taken from the low byte of their tags, 0x11 to 0x1B, so
// a slot filled from the wrong item is noticed.
TEST_F(VendorRoutines, StrobeReadRoutine) {
    for (uint32_t tag = 0x02000111; tag <= 0x0200011B; ++tag)
        api().settings().define({tag, 2, tag & 0xFF, {}});
    krv::api::families::StrobeInfo info{};
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Get_Strobe_Info(&info, uuid()), 1u);
    // The routine asks for the group with one head tag, 0x02000110, and not for each item by its
    // own tag.
    EXPECT_EQ(history().back().params.at(0), 0x02000110u);
    for (uint32_t i = 0; i < 11; ++i) {
        // Slots are in tag order: slot 10 holds tag 0x0200011B and value 0x1B. The unary plus
        // makes a temporary, which EXPECT_EQ can bind by reference even if the field is packed.
        EXPECT_EQ(+info.slots[i].tag, 0x02000111u + i);
        EXPECT_EQ(+info.slots[i].length, 2u);
        EXPECT_EQ(info.slots[i].value, 0x11 + i);
    }
    // A reply with a tag outside the eleven fails the strict read.
    api().settings().define({0x0200011C, 2, 1, {}});
    // The eleven expected items are still present and valid, so a single extra one is enough to
    // fail the whole read.
    EXPECT_EQ(Krv_lib_ptpif_KrvExt_Get_Strobe_Info(&info, uuid()), 0u);
}
