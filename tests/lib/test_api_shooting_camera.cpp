// The shooting families against the simulated camera's default profile over USB: every
// family's getter and setter, a value the camera refuses, the change event; the white set and
// the control payloads as the camera decodes them; a 4K/6K burst and its stream frames; the
// simulator's set and burst commands.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "api/rec_ctrl_payloads.h"
#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "model/control_payloads.h"
#include "model/fault_commands.h"
#include "support/api_sim.h"
#include "support/camera_events.h"
#include "support/setting_cases.h"

using namespace krv::test;

namespace {

// Adds one helper to the base fixture, so a test can act on the camera side with the simulator's
// text commands and then check what the library makes of it through its API.
class ShootingCamera : public ApiSimWithEvents {
protected:
    // Runs one text command and returns the simulator's reply, which the tests compare with "ok"
    // or check for a leading "error". The list handed over holds just the fixture's first camera,
    // so the commands in these tests address it as number 0.
    std::string command(const std::string& line) {
        return krv::sim::runFaultCommand({cameras_[0].camera}, line);
    }
};

}  // namespace

// Table-driven: the families differ in tag, functions and values, while the steps are the same for
// each row and live in the shared helper. Covering another setting normally takes a new row, and a
// function with an unusual signature takes a lambda in that row.
TEST_F(ShootingCamera, EveryFamilyGetsSetsAndRefuses) {
    // A row holds a label, the tag, the setter, the getter, the values to set, the values expected
    // back and a set of values the camera refuses. For ISO, 3200 is set and read back, and 3300 is
    // refused. The set and read lists are separate because the two range limits come back swapped:
    // {3, 7} reads as {7, 3}, while the setup bounds and the interval start time keep their order.
    // An empty last list means the row names no refused value.
    const std::vector<SettingCase> cases = {
        {"ISO",
         0x02000021,
         setInt(KRV_func_api_ISO_SetParam),
         getOne(KRV_func_api_ISO_GetParam),
         {3200},
         {3200},
         {3300}},
        {"ISO upper limit",
         0x02000022,
         setInt(KRV_func_api_ISO_Set_UpperLimit),
         getOne(KRV_func_api_ISO_GetUpperLimit),
         {12800},
         {12800},
         {100}},
        {"gain",
         0x02000025,
         setInt(KRV_func_api_ISO_Set_GainValue),
         getOne(KRV_func_api_ISO_Get_GainValue),
         {3},
         {3},
         {4}},
        {"shutter speed",
         0x02000031,
         setInt(KRV_func_api_SS_SetParam),
         getOne(KRV_func_api_SS_GetParam),
         {8000},
         {8000},
         {8001}},
        {"SS range limit",
         0x02000032,
         setPair(KRV_func_api_SS_SetRangeLimit),
         getPair(KRV_func_api_SS_GetRangeLimit),
         {3, 7},
         {7, 3},
         {}},
        {"SS configuration",
         0x02000033,
         setInt(KRV_func_api_SS_SetCfg),
         getOne(KRV_func_api_SS_GetCfg),
         {1},
         {1},
         {}},
        {"angle",
         0x02000034,
         setInt(KRV_func_api_SS_SetStAngle),
         getOne(KRV_func_api_SS_GetStAngle),
         {9000},
         {9000},
         {9001}},
        {"exposure",
         0x02000061,
         setInt(KRV_func_api_Exposure_Set_Param),
         getOne(KRV_func_api_Exposure_GetParam),
         {0x8003},
         {0x8003},
         {16}},
        {"exposure range limit, half by half",
         0x02000062,
         setPair(KRV_func_api_Exposure_SetRangeLimit),
         getPair(KRV_func_api_Exposure_GetRangeLimit),
         {3, 0x8003},
         {0x8003, 3},
         {16, 0}},
        {"setup aperture bounds",
         0x080000B2,
         setPair(KRV_func_api_SetupRangeSet_Set_Aperture),
         getPair(KRV_func_api_SetupRangeSet_Get_Aperture),
         {32, 220},
         {32, 220},
         {33, 220}},
        {"setup ISO bounds",
         0x080000B4,
         setPair(KRV_func_api_SetupRangeSet_Set_ISO),
         getPair(KRV_func_api_SetupRangeSet_Get_ISO),
         {200, 6400},
         {200, 6400},
         {200, 6401}},
        {"WB mode",
         0x02000051,
         setInt(KRV_func_api_WB_Set_Param),
         getOne(KRV_func_api_WB_GetParam),
         {0x8014},
         {0x8014},
         {3}},
        {"colour temperature",
         0x02000052,
         setInt(KRV_func_api_WB_Set_K_Set),
         getOne(KRV_func_api_WB_Get_KSet),
         {3000},
         {3000},
         {3050}},
        {"amber/blue",
         0x02000053,
         setInt(KRV_func_api_WB_Set_ADJ_AB),
         getOne(KRV_func_api_WB_Get_ADJ_AB),
         {0x8001},
         {0x8001},
         {0x800B}},
        {"green/magenta",
         0x02000054,
         setInt(KRV_func_api_WB_Set_ADJ_GM),
         getOne(KRV_func_api_WB_Get_ADJ_GM),
         {10},
         {10},
         {11}},
        {"amber/blue separate",
         0x02000055,
         setInt(KRV_func_api_WB_Set_ADJ_AB_Sep),
         getOne(KRV_func_api_WB_Get_ADJ_AB_Sep),
         {4},
         {4},
         {0x8000}},
        {"drive mode",
         0x02000081,
         setInt(KRV_func_api_CameraMode_Set_DriveMode),
         getOne(KRV_func_api_CameraMode_Get_DriveMode),
         {7},
         {7},
         {11}},
        {"mode position",
         0x02000082,
         setInt(KRV_func_api_CameraMode_Set_Mode_Pos),
         getOne(KRV_func_api_CameraMode_Get_Mode_Pos),
         {21},
         {21},
         {6}},
        {"creative mode",
         0x02000083,
         setInt(KRV_func_api_CameraMode_Set_CreatvieMode),
         getOne(KRV_func_api_CameraMode_Get_CreativeMode),
         {21},
         {21},
         {22}},
        {"intelligent auto",
         0x02000084,
         setInt(KRV_func_api_CameraMode_Set_iA_Mode),
         getOne(KRV_func_api_CameraMode_Get_iA_Mode),
         {1},
         {1},
         {2}},
        {"4K mode",
         0x02000085,
         setInt(KRV_func_api_CameraMode_Set_4k_Mode),
         getOne(KRV_func_api_CameraMode_Get_4k_Mode),
         {3},
         {3},
         {4}},
        {"scene guide",
         0x02000086,
         setInt(KRV_func_api_CameraMode_Set_SceneGuide_Param),
         getOne(KRV_func_api_CameraMode_Get_SceneGuide_Param),
         {5},
         {5},
         {6}},
        {"C3",
         0x02000087,
         setInt(KRV_func_api_CameraMode_Set_C3_Param),
         getOne(KRV_func_api_CameraMode_Get_C3_Param),
         {10},
         {10},
         {11}},
        {"exposure setting",
         0x02000088,
         setInt(KRV_func_api_CameraMode_Set_Exposure_Param),
         getOne(KRV_func_api_CameraMode_Get_Exposure_Param),
         {4},
         {4},
         {5}},
        {"metering",
         0x020000B1,
         setInt(KRV_func_api_MeteringInfo_Set_Mode),
         getOne(KRV_func_api_MeteringInfo_Get_Mode),
         {3},
         {3},
         {4}},
        {"tele conversion",
         0x020000B2,
         setInt(KRV_func_api_RecInfo_ExTelecon_Set_Cfg),
         getOne(KRV_func_api_RecInfo_ExTelecon_Get_Cfg),
         {2},
         {2},
         {3}},
        {"silent mode",
         0x020000B7,
         setInt(KRV_func_api_RecInfo_Set_Silent_Mode),
         getOne(KRV_func_api_RecInfo_Get_Silent_Mode),
         {1},
         {1},
         {2}},
        {"HLG",
         0x020000B8,
         setInt(KRV_func_api_RecInfo_HLG_Set_Cfg),
         getOne(KRV_func_api_RecInfo_HLG_Get_Cfg),
         {1},
         {1},
         {2}},
        {"interval mode",
         0x020000C1,
         setInt(KRV_func_api_IntervalInfo_Set_Mode),
         getOne(KRV_func_api_IntervalInfo_Get_Interval_Mode),
         {1},
         {1},
         {2}},
        {"interval start",
         0x020000C2,
         setInt(KRV_func_api_IntervalInfo_Set_Start_Cfg),
         getOne(KRV_func_api_IntervalInfo_Get_Start_Cfg),
         {1},
         {1},
         {2}},
        {"interval start time",
         0x020000C3,
         setPair(KRV_func_api_IntervalInfo_Set_StartTime_Cfg),
         getPair(KRV_func_api_IntervalInfo_Get_Start_Time_Cfg),
         {10, 30},
         {10, 30},
         {24, 0}},
        {"interval recording",
         0x020000C4,
         [](const Values& v, const char* u) {
             // Four values fit neither the single nor the pair wrapper, so this row adapts the
             // call itself. It indexes v[0] to v[3] without asking for the size, so both the
             // accepted and the refused list of this row must hold four values.
             return KRV_func_api_IntervalInfo_Set_Rec_Cfg(v[0], v[1], v[2], v[3], u, nullptr);
         },
         [](Values& out, const char* u) {
             // The getter reports through four separate pointers, so locals receive the values
             // before they are gathered into one list.
             unsigned short a, b, c, d;
             uint8_t r = KRV_func_api_IntervalInfo_Get_Rec_Cfg(&a, &b, &c, &d, u, nullptr);
             // Same order as the setter's arguments, so the list read can be compared directly
             // with the list set. The assignment replaces whatever the caller's list held before.
             out = {a, b, c, d};
             // The API's own result is passed on, so the helper can tell a failed read from a
             // wrong value.
             return r;
         },
         {60, 100, 1, 0},
         {60, 100, 1, 0},
         {60, 100, 2, 0}},
        {"AF mode",
         0x02000071,
         setInt(KRV_func_api_AF_Config_Set_AF_Mode_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Mode_Param),
         {4},
         {4},
         {1}},
        {"AF area",
         0x02000072,
         setInt(KRV_func_api_AF_Config_Set_AF_Area_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Area_Param),
         {21},
         {21},
         {4}},
        {"quick AF",
         0x02000073,
         setInt(KRV_func_api_AF_Config_Set_Quick_AF_Param),
         getOne(KRV_func_api_AF_Config_Get_Quick_AF_Param),
         {1},
         {1},
         {2}},
        {"custom AF area",
         0x02000074,
         setInt(KRV_func_api_AF_Config_Set_AF_Area_Custom_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Area_Custom_Param),
         {6},
         {6},
         {3}},
        {"animals",
         0x02000075,
         setInt(KRV_func_api_AF_Config_Set_AF_Auto_Recog_Animal_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Auto_Recog_Animal_Param),
         {1},
         {1},
         {2}},
        {"recognition AF mode",
         0x02000076,
         setInt(KRV_func_api_AF_Config_Set_AF_Auto_Recog_AFMode_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Auto_Recog_AFMode_Param),
         {10},
         {10},
         {11}},
        {"automatic recognition",
         0x02000077,
         setInt(KRV_func_api_AF_Config_Set_AF_Automatic_Reco_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Automatic_Reco_Param),
         {1},
         {1},
         {2}},
        {"recognised parts",
         0x02000078,
         setInt(KRV_func_api_AF_Config_Set_AF_Auto_Recog_Parts_Param),
         getOne(KRV_func_api_AF_Config_Get_AF_Auto_Recog_Parts_Param),
         {14},
         {14},
         {15}},
        {"AF+MF",
         0x02000121,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param),
         {1},
         {1},
         {2}},
        {"MF assist",
         0x02000122,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Param),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Param),
         {1},
         {1},
         {2}},
        {"MF assist mode",
         0x02000123,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode),
         {1},
         {1},
         {2}},
        {"MF guide",
         0x02000124,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Guide),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide),
         {1},
         {1},
         {2}},
        {"MF guide dial",
         0x02000125,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Guide_Dial),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Guide_Dial),
         {1},
         {1},
         {2}},
        {"pinpoint",
         0x02000126,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode),
         {1},
         {1},
         {2}},
        {"magnification",
         0x02000127,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode),
         {1},
         {1},
         {2}},
        {"picture-in-picture",
         0x02000128,
         setInt(KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info),
         getOne(KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info),
         {2},
         {2},
         {}},
        {"burst",
         0x02000141,
         setInt(KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param),
         getOne(KRV_func_api_RecInfo_BurstBracker_Get_Burst_Param),
         {49},
         {49},
         {50}},
        {"self-timer",
         0x020001A1,
         setInt(KRV_func_api_RecInfo_SelfTimer_Set_Param),
         getOne(KRV_func_api_RecInfo_SelfTimer_Get_Param),
         {4},
         {4},
         {5}},
        {"custom self-timer",
         0x020001A2,
         setInt(KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param),
         getOne(KRV_func_api_RecInfo_SelfTimer_Get_Custom_Param),
         {8},
         {8},
         {9}},
        {"4K/6K format",
         0x020001C1,
         setInt(KRV_func_api_RecInfo_4K6K_Set_RecFormat_Param),
         getOne(KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param),
         {1},
         {1},
         {3}},
        {"4K/6K focus",
         0x020001C2,
         setInt(KRV_func_api_RecInfo_4K6K_Set_FocusSelect_Param),
         getOne(KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param),
         {2},
         {2},
         {1}},
        {"image size",
         0x020000A1,
         setInt(KRV_func_api_ImageInfo_Set_ImageSize),
         getOne(KRV_func_api_ImageInfo_Get_ImageSize),
         {0x0101},
         {0x0101},
         {4}},
        {"image quality",
         0x020000A2,
         setInt(KRV_func_api_ImageInfo_Set_ImageQuality),
         getOne(KRV_func_api_ImageInfo_Get_ImageQuality),
         {16},
         {16},
         {17}},
        {"aspect",
         0x020000A3,
         setInt(KRV_func_api_ImageInfo_Set_ImageAspect),
         getOne(KRV_func_api_ImageInfo_Get_ImageAspect),
         {4},
         {4},
         {5}},
        {"file format",
         0x020000A4,
         setInt(KRV_func_api_ImageInfo_Set_ImageFormat),
         getOne(KRV_func_api_ImageInfo_Get_ImageFormat),
         {2},
         {2},
         {3}},
        {"JPEG/HEIF mode through the record",
         0x020000A5,
         [](const Values& v, const char* u) {
             // This row writes through the record call instead of a single-value setter, while the
             // getter stays the ordinary one. Starting from a zeroed record leaves every other
             // item empty.
             KRV_STRUCT_IMAGE_INFO r{};
             // The slot follows the tag: the image family starts at 0x020000A1, so 0x020000A5
             // belongs in item 4. The value is narrowed to 16 bits here, which suits the 1 and 2
             // this row uses.
             r.item[4] = {0x020000A5, 2, uint16_t(v[0])};
             // The tag is given a second time as an argument and must match the item filled above.
             return KRV_func_api_SetImageInfo(&r, 0x020000A5, u, nullptr);
         },
         getOne(KRV_func_api_ImageInfo_Get_ImageJpegHeifMode),
         {1},
         {1},
         {2}},
        {"JPEG/HEIF quality",
         0x020000A6,
         setInt(KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality),
         getOne(KRV_func_api_ImageInfo_Get_ImageJpegHeifQuality),
         {1},
         {1},
         {2}},
        {"highlight/shadow pattern",
         0x020001E1,
         setInt(KRV_func_api_Hl_Shd_Set_Pattern_Info),
         getOne(KRV_func_api_Hl_Shd_Get_Pattern_Info),
         {3},
         {3},
         {4}},
        {"highlight",
         0x020001E2,
         setInt(KRV_func_api_Hl_Shd_Set_Highlight_Adj),
         getOne(KRV_func_api_Hl_Shd_Get_Highlight_Adj),
         {0x8005},
         {0x8005},
         {0x8006}},
        {"shadow",
         0x020001E3,
         setInt(KRV_func_api_Hl_Shd_Set_Shadow_Adj),
         getOne(KRV_func_api_Hl_Shd_Get_Shadow_Adj),
         {5},
         {5},
         {6}},
    };
    // All rows run against the same simulated camera, and the fixture's event record goes along so
    // the change event can be checked as well.
    expectSetsGetsAndRefuses(cases, uuid(), events_);
}

// Compares the read-only status items with the settings behind them: a setting is changed through
// its own setter, then the status getter has to show the new state.
TEST_F(ShootingCamera, StatusItemsFollowTheCamera) {
    // The starting zeros differ from every value expected below, so a getter that reports success
    // without writing its result fails the comparison.
    unsigned short aperture = 0, speed = 0;
    int shotSpeed = 0, autoIso = 0;
    ASSERT_EQ(KRV_func_api_Aperture_Set_Param(40, uuid(), nullptr), 1);
    ASSERT_EQ(KRV_func_api_ExpInShot_GetAperture(&aperture, uuid(), nullptr), 1);
    EXPECT_EQ(aperture, 40);
    ASSERT_EQ(KRV_func_api_ExpInShot_GetSS(&shotSpeed, uuid(), nullptr), 1);
    // Nothing in this test sets the shutter speed; 125000 is the current speed of the default
    // profile, the same number the shutter speed capability query reports.
    EXPECT_EQ(shotSpeed, 125000);
    // Has to be read before the ISO is set below, because a fixed ISO ends the automatic mode this
    // value depends on.
    ASSERT_EQ(KRV_func_api_ExpInShot_GetAutoISO(&autoIso, uuid(), nullptr), 1);
    EXPECT_EQ(autoIso, 800) << "the profile starts on automatic ISO";
    // Choosing a fixed ISO leaves no automatic value to report. The variable still holds 800 from
    // the first read, so the -3 expected next can only come from the second one.
    ASSERT_EQ(KRV_func_api_ISO_SetParam(400, uuid(), nullptr), 1);
    ASSERT_EQ(KRV_func_api_ExpInShot_GetAutoISO(&autoIso, uuid(), nullptr), 1);
    EXPECT_EQ(autoIso, -3) << "none applies";
    ASSERT_EQ(KRV_func_api_GetUSBSpeed(&speed, uuid(), nullptr), 1);
    EXPECT_EQ(speed, 3);
    // Status cannot be written; an operation the family is not read with is refused.
    EXPECT_EQ(send(uuid_, 0x9403, krv::core::kDataPhaseOut, {0x12000021},
                   {0x21, 0, 0, 0x12, 2, 0, 0, 0, 1, 0})
                  .response.responseCode,
              0x201D);
    // Sent as a raw operation, past the library's getters, so the response code seen is the
    // camera's own. 0x201D is Invalid_Parameter in PTP. The status tag itself can be read through
    // the getters above; what is refused is asking for the family with 0x9402.
    EXPECT_EQ(
        send(uuid_, 0x9402, krv::core::kDataPhaseIn, {0x12000020}, {}, 1024).response.responseCode,
        0x201D);
}

// Follows controls from the caller's record to the camera in three steps: the white set calls as
// the camera decodes them, the exact bytes for chosen codes, and finally a pass over the whole
// table.
TEST_F(ShootingCamera, WhiteSetAndControlPayloadsAsTheCameraDecodesThem) {
    // Builds a zeroed record with the given code, count and parameters. The count is passed
    // separately and is not checked against the list, so callers keep the two in step. Unused
    // parameter slots stay 0.
    auto record = [](uint32_t code, std::vector<uint32_t> params, uint16_t count) {
        KRV_STRUCT_REC_CTRL r{};
        r.code = code;
        r.count = count;
        // The list must fit the record's fixed parameter array; the longest one used here has five
        // entries.
        for (size_t i = 0; i < params.size(); ++i)
            r.params[i] = params[i];
        return r;
    };
    // The middle record carries parameters and the outer two carry none. 0x10000 is chosen because
    // it needs more than 16 bits: cut to a 16-bit word it would arrive as 0.
    const KRV_STRUCT_REC_CTRL sets[] = {record(0x03000091, {}, 0),
                                        record(0x03000092, {120, 0x10000}, 2),
                                        record(0x03000093, {}, 0)};
    for (const auto& r : sets) {
        // Starts at -1 so that the 0 checked below must have been written by the call.
        int err = -1;
        EXPECT_EQ(KRV_func_api_WB_Ctrl_WBSET(&r, uuid(), &err), 1);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(history().back().code, 0x9416);
        // The control code is the operation's only parameter; the record's own values travel in
        // the data phase. Looking at the newest history entry works only while no other operation
        // comes between the call and this check.
        EXPECT_EQ(history().back().params, std::vector<uint32_t>{r.code});
    }
    // Taken before the packing checks below send further controls, so exactly the three white sets
    // are expected. They stand in the order sent, which puts the one with parameters at index 1.
    auto decoded = api().controls();
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(decoded.size(), 3u);
    EXPECT_EQ(decoded[1].code, 0x03000092u);
    EXPECT_EQ(decoded[1].params, (std::vector<uint32_t>{120, 0x10000})) << "whole 32-bit words";
    EXPECT_TRUE(decoded[0].params.empty());

    // The packing of the other rows, byte by byte.
    KRV_STRUCT_REC_CTRL five = record(0x03000051, {1, 2, 3, 4, 0x10005}, 5);
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(&five, uuid()), 1u);
    // The code comes first in little-endian order, then the payload length as 32 bits, then the
    // values. Five values of two bytes give the length 10. Unlike the white set above, this row
    // packs 16-bit words, so 0x10005 loses its upper half and goes out as 5, 0.
    EXPECT_EQ(history().back().data,
              (std::vector<uint8_t>{0x51, 0, 0, 3, 10, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0}));
    // The row of the table, not the record's count, decides how much is sent. Three values are
    // offered, but the payload length is 2 and only the 7 goes out; 8 and 9 are dropped.
    KRV_STRUCT_REC_CTRL extra = record(0x03000027, {7, 8, 9}, 3);
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(&extra, uuid()), 1u);
    EXPECT_EQ(history().back().data, (std::vector<uint8_t>{0x27, 0, 0, 3, 2, 0, 0, 0, 7, 0}));
    // A code without a row in the table is still sent and still succeeds, but with length 0: the 7
    // never leaves the library, and the data ends after the eight header bytes.
    KRV_STRUCT_REC_CTRL untabled = record(0x03000099, {7}, 1);
    ASSERT_EQ(Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(&untabled, uuid()), 1u);
    EXPECT_EQ(history().back().data, (std::vector<uint8_t>{0x99, 0, 0, 3, 0, 0, 0, 0}));

    // The library's table and the camera's agree on every row.
    for (const auto& row : krv::api::kRecCtrlPayloadTable) {
        // Five values are offered for every code, whatever its row packs, because surplus values
        // are dropped as shown with 0x03000027.
        KRV_STRUCT_REC_CTRL r = record(row.code, {1, 2, 3, 4, 5}, 5);
        // The hexadecimal stream setting only affects the failure message, where it makes the code
        // easy to find in the table.
        EXPECT_EQ(Krv_lib_ptpif_KrvExt_Rec_Ctrl_Ext(&r, uuid()), 1u) << std::hex << row.code;
    }
    // The loop walks the library's table, so it cannot notice a code that exists only on the
    // camera's side. Comparing the sizes covers that direction.
    EXPECT_EQ(krv::sim::controlPayloadCodes().size(), krv::api::kRecCtrlPayloadTable.size());
}

// Follows one burst through its whole life: the event, the frame count, each frame's bytes, the
// result, and the busy answer once no frame is left. Order matters throughout, because fetching a
// frame uses it up.
TEST_F(ShootingCamera, ABurstIsReportedAndHandedOutFrameByFrame) {
    // The library's log goes to a temporary folder, because the test later reads the file back to
    // find the busy message.
    TempDir logs;
    krv::core::dbg::setLogFolder(logs.str() + "/");
    // File logging has to be on before the frames are fetched, or the line searched for near the
    // end would not be written.
    ASSERT_EQ(KRV_func_api_DbgLog_Config(DbgLogMode_File, nullptr), 1);
    // Recording starts before the burst is triggered, so the event cannot slip past.
    CallbackLog::record(NotifyEvent_4K6KDataReady);

    // Asks camera 0 for a burst of two frames. The same 2 must return as the event's parameter and
    // as the frame count.
    EXPECT_EQ(command("burst 0 2"), "ok");
    // The event is waited for, as it need not have been delivered by the time the command returns.
    // The size check that follows guards the access to the first entry.
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, uint32_t(NotifyEvent_4K6KDataReady));
    EXPECT_EQ(events[0].param, 2u);
    int frames = 0, result = -1;
    ASSERT_EQ(KRV_func_api_4k6k_Cutting_GetNumOfFrames(&frames, uuid(), nullptr), 1);
    EXPECT_EQ(frames, 2);

    // The frame call is given no buffer size, so the buffer has to be larger than any frame: 10
    // MiB here, 10,485,760 bytes. The 0xCC filling marks the bytes the library has not touched.
    std::vector<uint8_t> buffer(10u << 20, 0xCC);
    const uint32_t size = api().frameSize();
    // Keeps the test meaningful if the simulator's frame size changes: a frame below 3 MiB,
    // 3,145,728 bytes, would no longer exercise a large transfer.
    ASSERT_GE(size, 3u << 20) << "several MiB";
    for (uint32_t frame = 0; frame < 2; ++frame) {
        // An output only: it starts at 0 and must hold the frame's size after the call.
        unsigned int length = 0;
        int err = -1;
        ASSERT_EQ(
            KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(buffer.data(), &length, uuid(), &err),
            1);
        EXPECT_EQ(err, 0);
        // Fatal on mismatch, because the comparisons below rely on the buffer holding a complete
        // frame of this size.
        ASSERT_EQ(length, size);
        // The call names no frame, so the camera decides which comes next. The expected bytes are
        // generated for the loop's frame number, which ties the check to delivery in order from 0.
        const std::vector<uint8_t> expected = krv::sim::ApiOperations::streamFrameBytes(frame, size);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << frame;
        // The first byte after the frame must keep its filling. Both frames are written to the
        // start of the same buffer, so the mark has to survive both rounds.
        EXPECT_EQ(buffer[size], 0xCC) << "nothing beyond the frame";
    }
    // Asked after both frames have been fetched. The variable started at -1, so the 1 is the
    // camera's answer.
    ASSERT_EQ(KRV_func_api_4k6k_Cutting_GetResult(&result, uuid(), nullptr), 1);
    EXPECT_EQ(result, 1);

    // The burst is used up: the camera is busy.
    unsigned int length = 77;
    int err = -1;
    // A third fetch from a burst of two. The call returns 0 with the busy error and must leave the
    // length alone, which is why it was preset to 77, a value no earlier step produced.
    EXPECT_EQ(KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(buffer.data(), &length, uuid(), &err),
              0);
    EXPECT_EQ(err, KRV_ERR_BUSY);
    EXPECT_EQ(length, 77u);
    // Logging is switched off before the file is opened, so nothing is appended while the test
    // reads it.
    KRV_func_api_DbgLog_Config(DbgLogMode_Off, nullptr);
    // Binary mode keeps the line ending as written. In text mode on Windows, "\r\n" would be read
    // as "\n" and the search below would miss it.
    std::ifstream in(krv::core::dbg::currentLogFile(), std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    // The blank before the line ending belongs to the expected message, so a change to the log
    // text has to be made here too.
    EXPECT_NE(log.str().find("StreamFrame BUSY!! \r\n"), std::string::npos);

    // Both cutting items at once (a fault): both getters read them.
    api().setFaults({std::nullopt, true});
    // The frame count is still 2 although both frames have been fetched, so it describes the burst
    // and not what remains of it.
    ASSERT_EQ(KRV_func_api_4k6k_Cutting_GetNumOfFrames(&frames, uuid(), nullptr), 1);
    EXPECT_EQ(frames, 2);
    KRV_func_api_DbgLog_Init();
}

// Changes a setting from the camera side, as if by hand on the body, and checks that the host gets
// the event and then reads the new value.
TEST_F(ShootingCamera, TheSimulatorsSetCommandTurnsTheDial) {
    // The event is recorded under the family's code, 0x02000040, while the command below changes
    // the member 0x02000041. The event's parameter says which member changed.
    CallbackLog::record(0x02000040);
    // The command's arguments are the camera number, the tag and the value.
    EXPECT_EQ(command("set 0 0x02000041 40"), "ok");
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].param, 0x02000041u);
    int value = 0;
    // Reading through the library shows that the command changed the setting itself and did not
    // merely raise an event.
    ASSERT_EQ(KRV_func_api_Aperture_GetParam(&value, uuid(), nullptr), 1);
    EXPECT_EQ(value, 40);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test. A reply of "ok" would give npos instead of 0 and fail.
    EXPECT_EQ(command("set 0 0x02000041 41").rfind("error", 0), 0u) << "not on the dial";
    EXPECT_EQ(command("set 0 0x02000041").rfind("error", 0), 0u);
    // A frame count that is not a number is answered with an error, like the missing value above.
    EXPECT_EQ(command("burst 0 x").rfind("error", 0), 0u);
}
