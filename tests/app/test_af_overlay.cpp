// The AF overlay's information against a simulated camera: the query bounds, the order of the
// three signals, the PDAF sizes in both forms and with zero divisors, items the camera left out,
// the AF-frame record with its small frame, the cache-only setters and the magnification
// setters' decision table.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <thread>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "model/byte_writer.h"
#include "model/camera_in_use.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using krv::sim::ByteWriter;
using DA = DeviceAdapter;

namespace {

class AfOverlay : public krv::test::CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        camera = &addProfileCamera("default", "KVAF0001");
        ASSERT_FALSE(connectCamera(0, true).isEmpty());
    }
    krv::sim::AfModel& af() { return camera->api().inUse().af(); }

    // The face item in wire order with `count` faces, face i at x = 100 * (i + 1).
    static std::vector<uint8_t> faces(uint32_t count, uint16_t baseX = 1000) {
        ByteWriter w;
        w.u16(baseX).u16(1000).u16(2).u16(10).u16(11).u16(12).u16(13).u16(1).u32(count);
        for (uint32_t f = 0; f < 15; ++f) {
            const bool real = f < count;
            w.u32(real ? 100 * (f + 1) : 0).u32(real ? 400 : 0).u16(50).u16(60).u16(0);
            w.u16(uint16_t(real ? f + 7 : 0)).u32(f).u16(uint16_t(real ? 1 : 0));
        }
        return w.take();
    }
    // The PDAF grid item: the short form, or the long one with its four geometry values.
    static std::vector<uint8_t> pdafGrid(uint16_t grid, std::vector<uint64_t> geometry = {}) {
        ByteWriter w;
        w.u16(grid);
        for (uint64_t g : geometry)
            w.u64(g);
        return w.take();
    }
    static uint64_t pair(uint32_t horizontal, uint32_t vertical) {
        return uint64_t(horizontal) << 32 | vertical;
    }

    krv::sim::Camera* camera = nullptr;
};

TEST_F(AfOverlay, QueryBounds) {
    af().setInfoItem(0x01000013, faces(3));
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    QByteArray table(315, '\x01');
    table[314] = '\x2A';
    a.adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(4, table);
    struct Case {
        const char* name;
        std::function<int()> query;
        int expected;
    };
    const Case cases[] = {
        {"face 2 of 3", [&] { return a.af_faceinfo_face_detect_faceid(2); }, 9},
        {"face 3 of 3", [&] { return a.af_faceinfo_face_detect_faceid(3); }, -1},
        {"face 15", [&] { return a.af_faceinfo_face_detect_status(15); }, -1},
        {"face -1", [&] { return a.af_faceinfo_face_detect_face_pos_pos_X(-1); }, -1},
        {"face 1 x", [&] { return a.af_faceinfo_face_detect_face_pos_pos_X(1); }, 200},
        {"direction after the eyes on the wire", [&] { return a.af_faceinfo_face_dir(); }, 1},
        {"confidence 3", [&] { return a.af_human_detect_info_confidence(3); }, 0},
        {"human status -1", [&] { return a.af_human_detect_info_status(-1); }, 0},
        {"left-top -1", [&] { return a.af_human_detect_info_lefttop_pos_X(-1); }, -1},
        {"right-bottom 3", [&] { return a.af_human_detect_info_rightbottom_pos_Y(3); }, -1},
        {"display 315", [&] { return a.af_display_DispInfo(315); }, -1},
        {"PDAF display -1", [&] { return a.af_pdaf_display_DispInfo(-1); }, -1},
        {"PDAF display 779", [&] { return a.af_pdaf_display_DispInfo(779); }, -1},
        {"custom multi 314", [&] { return a.af_cmulti_table_data(314); }, 0x2A},
        {"custom multi 315", [&] { return a.af_cmulti_table_data(315); }, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.query(), c.expected) << c.name;

    // The multi AF size codes.
    for (const auto& [code, frames] : {std::pair{7, 15}, {0, 1}, {8, 0}}) {
        af().setMultiSize(uint16_t(code));
        ASSERT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
        EXPECT_EQ(a.af_afmulti_pos_size(), frames) << code;
    }
}

TEST_F(AfOverlay, SignalsComeInOrderAndThePdafOneOnlyForANewGrid) {
    DA& a = *adapter;
    QStringList order;
    QObject::connect(adapter.get(), &DA::af_frame_info_Changed, [&] { order << "frame"; });
    QObject::connect(adapter.get(), &DA::af_pdaf_frame_numChanged, [&] { order << "pdaf"; });
    QObject::connect(adapter.get(), &DA::af_detect_frame_info_Changed, [&] { order << "detect"; });
    af().setInfoItem(0x01000013, faces(2));
    ASSERT_EQ(a.adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    settle();
    EXPECT_EQ(order, QStringList({"frame", "pdaf", "detect"}));
    order.clear();
    af().setInfoItem(0x01000013, faces(3));
    ASSERT_EQ(a.adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    settle();
    EXPECT_EQ(order, QStringList({"frame", "detect"})) << "only the faces differ";
    EXPECT_EQ(a.af_faceinfo_face_detect_num(), 3);
}

TEST_F(AfOverlay, PdafSizesInBothFormsAndZeroDivisors) {
    DA& a = *adapter;
    struct Case {
        const char* name;
        std::vector<uint8_t> item;  // empty: the item left out
        quint32 clusterX, clusterY, frameW, frameH;
    };
    const std::vector<uint64_t> geometry = {pair(600, 400), pair(30, 20), pair(40, 30),
                                            pair(1000000, 1000000)};
    const Case cases[] = {
        // 800 x 0.9 / 20 = 36; 800 x 0.9 / 20 x 0.66 = 23.76; no rows: 0.
        {"short form, 20 columns, no rows", pdafGrid(0x1400), 36, 0, 23, 23},
        {"short form, 20 x 10", pdafGrid(0x140A), 36, 72, 23, 23},
        {"a zero grid", pdafGrid(0), 0, 0, 0, 0},
        {"left out", {}, 0, 0, 0, 0},
        // 30 x 800 / 600 x 10^6 / 1000 + 1; 40 x 800 / 600 x 10^6 / 10^6 + 1.
        {"long form", pdafGrid(0x0C09, geometry), 40001, 40001, 54, 46},
        {"long form, zero base size",
         pdafGrid(0x0C09, {pair(0, 0), geometry[1], geometry[2], geometry[3]}), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.item.empty())
            af().omitInfoItem(0x0100001D);
        else
            af().setInfoItem(0x0100001D, c.item);
        ASSERT_EQ(a.adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
        EXPECT_EQ(a.af_pdaf_cluster_x(800), c.clusterX);
        EXPECT_EQ(a.af_pdaf_cluster_y(800), c.clusterY);
        EXPECT_EQ(a.af_pdaf_frame_size_w(800, 600), c.frameW);
        EXPECT_EQ(a.af_pdaf_frame_size_h(800, 600), c.frameH);
    }
}

TEST_F(AfOverlay, ItemsLeftOutReadAsZero) {
    DA& a = *adapter;
    ASSERT_EQ(a.adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    EXPECT_GT(a.af_faceinfo_face_detect_num(), 0);
    for (uint32_t tag : {0x01000011u, 0x01000013u, 0x0100001Cu})
        af().omitInfoItem(tag);
    ASSERT_EQ(a.adp_KRV_func_api_GetAFInfo(), DA::Ternary_True);
    EXPECT_EQ(a.af_status_ulAFStatus(), 0);
    EXPECT_EQ(a.af_faceinfo_face_detect_num(), 0);
    EXPECT_EQ(a.af_faceinfo_face_detect_faceid(0), -1);
    EXPECT_EQ(a.af_af_frame_num_X(), 0);
    EXPECT_EQ(a.af_af_frame_num_Y(), 0);
}

TEST_F(AfOverlay, SmallFrameAndCacheOnlySetters) {
    DA& a = *adapter;
    af().setPinpoint(1, 30, 3);  // zoomed, 3.0 times, point scope
    QSignalSpy info(adapter.get(), &DA::sFrame_infoChanged);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame(), DA::Ternary_True);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame(), DA::Ternary_True);
    settle();
    EXPECT_TRUE(a.sFrame_info());
    EXPECT_EQ(info.count(), 2) << "signalled every time";
    EXPECT_EQ(a.sFrame_outer_sizeW(), 200);
    EXPECT_EQ(a.af_magnify(), 3);

    a.set_sFrame_mag_posY(42);
    EXPECT_EQ(a.sFrame_mag_posY(), 42);
    EXPECT_EQ(a.sFrame_mag_posX(), 1) << "its own field only";

    camera->clearHistory();
    EXPECT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(10, 20, 30, 40),
              DA::Ternary_False);
    EXPECT_EQ(a.af_pinpoin_frame_pos_X(), 10);
    EXPECT_EQ(a.af_pinpoin_frame_pos_Y(), 20);
    EXPECT_EQ(camera->history().size(), 0u) << "nothing sent";
}

// setMf_magnify by (point scope, assist type, MF-assist mode): the command sent, or none and
// the magnifications silently back, then the camera's value read again and signalled.
TEST_F(AfOverlay, TheMfMagnifierDecisionTable) {
    DA& a = *adapter;
    struct Case {
        bool pointScope;
        uint16_t assistType;
        uint16_t mfaMode;
        uint32_t command;  // 0: none
    };
    const Case cases[] = {
        {false, 1, 2, 0x03000052},      {true, 3, 1, 0x030000C6}, {true, 0, 1, 0x03000052},
        {true, 3, 0xFFFF, 0},           {true, 0, 0xFFFF, 0},     {true, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointScope << " " << c.assistType << " " << c.mfaMode);
        af().setPinpoint(c.mfaMode, 20, c.assistType);
        a.data().capture.afPointScopeEnable = c.pointScope;
        ASSERT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
        settle();
        ASSERT_EQ(a.mf_magnify(), 2);
        camera->clearHistory();
        QSignalSpy mf(adapter.get(), &DA::mf_magnifyChanged);
        QSignalSpy lv(adapter.get(), &DA::lvMag_magnifyChanged);
        a.setMf_magnify(4);
        settle();
        EXPECT_EQ(received(*camera, 0x9416), c.command == 0 ? 0u : 1u);
        if (c.command != 0) {
            EXPECT_EQ(received(*camera, 0x9416, c.command), 1u);
        }
        const int camera4 = c.command == 0 ? 2 : 4;  // the camera moved by 2.0 or stayed
        EXPECT_EQ(a.mf_magnify(), camera4);
        EXPECT_EQ(a.af_magnify(), camera4);
        ASSERT_EQ(mf.count(), 1) << "the camera's value, read again";
        EXPECT_EQ(mf.at(0).at(0).toInt(), camera4);
        EXPECT_EQ(lv.count(), 0);
    }
}

TEST_F(AfOverlay, TheOtherMagnifiers) {
    DA& a = *adapter;
    af().setPinpoint(1, 20, 4);
    ASSERT_EQ(a.adp_KRV_func_api_RecInfo_AF_Frame_GetCapability(), DA::Ternary_True);
    settle();

    // The live-view magnifier: the camera stops at 10 times, and that is what is signalled.
    QSignalSpy lv(adapter.get(), &DA::lvMag_magnifyChanged);
    a.setLvMag_magnify(15);
    settle();
    EXPECT_EQ(received(*camera, 0x9416, 0x030000D2), 1u);
    ASSERT_EQ(lv.count(), 1);
    EXPECT_EQ(lv.at(0).at(0).toInt(), 10);
    EXPECT_EQ(a.lvMag_magnify(), 10);

    // The pinpoint magnifier refused: back without a signal, nothing read again.
    krv::sim::Fault fault;
    fault.kind = krv::sim::Fault::Kind::Respond;
    fault.code = 0x2002;
    fault.times = 1;
    camera->injectFault(0x9416, fault);
    camera->clearHistory();
    QSignalSpy af(adapter.get(), &DA::af_magnifyChanged);
    a.setAf_magnify(3);
    settle();
    EXPECT_EQ(a.af_magnify(), 10);
    EXPECT_EQ(af.count(), 0);
    EXPECT_EQ(received(*camera, 0x9402), 0u);
    // The same value again does nothing at all.
    const size_t before = camera->history().size();
    a.setAf_magnify(10);
    EXPECT_EQ(camera->history().size(), before);
}

}  // namespace

namespace {

// The worker publishes AF information as fast as the camera answers while the GUI thread
// handles the signals: every query made while one signal is handled reads one record, so the
// face count and the faces always belong together.
TEST_F(AfOverlay, OneHandlerReadsOneRecord) {
    DA& a = *adapter;
    int handled = 0;
    int torn = 0;
    QObject::connect(adapter.get(), &DA::af_detect_frame_info_Changed, [&] {
        ++handled;
        const int record = a.af_faceinfo_seq_base_pos_X();
        const int count = a.af_faceinfo_face_detect_num();
        if (count != 1 + record % 3)
            ++torn;
        for (int f = 0; f < 15; ++f) {
            const int expected = f < count ? 1000 * record + f : -1;
            if (a.af_faceinfo_face_detect_face_pos_pos_X(f) != expected)
                ++torn;
        }
    });
    constexpr int kRecords = 200;
    std::thread worker([&] {
        for (int i = 1; i <= kRecords; ++i) {
            const uint32_t count = uint32_t(1 + i % 3);
            ByteWriter w;
            w.u16(uint16_t(i)).u16(1000).u16(2).u16(0).u16(0).u16(0).u16(0).u16(0).u32(count);
            for (uint32_t f = 0; f < 15; ++f) {
                const bool real = f < count;
                w.u32(real ? 1000 * uint32_t(i) + f : 0).u32(0).u16(0).u16(0).u16(0).u16(0);
                w.u32(0).u16(0);
            }
            af().setInfoItem(0x01000013, w.take());
            a.adp_KRV_func_api_GetAFInfo();
        }
    });
    // The GUI thread handles the signals while the worker runs (the bound only stops a hang:
    // under the thread sanitizer the records come slowly).
    krv::test::pumpUntil([&] { return handled >= kRecords; }, 180000);
    worker.join();
    EXPECT_EQ(handled, kRecords);
    EXPECT_EQ(torn, 0);
}

}  // namespace
