// Every capture, lens, AF/AE, AF-area, MF-assist, magnification and menu command of the adapter,
// as one table: the operation and parameters the simulated camera decoded, whether the
// command was repeated for a following camera, and what a refusal by the camera tells the user.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstring>
#include <functional>
#include <vector>

#include "adapter/device_adapter.h"
#include "model/control_payloads.h"
#include "support/capture_fixture.h"

using namespace karvotether;
using DA = DeviceAdapter;

namespace {

using CaptureCommands = krv::test::CaptureFixture;

// A row of the table names one of these five operations, and the loop uses it twice: to find the
// command in a camera's history and to choose the operation the current camera refuses.
constexpr uint16_t kRelease = 0x9404;   // PTP parameter 1: the release code
constexpr uint16_t kAfAe = 0x9405;      // AF/AE codes without a payload, as PTP parameters
constexpr uint16_t kMovie = 0x940C;     // movie recording start and stop
constexpr uint16_t kOther = 0x9410;     // flash test and playback
constexpr uint16_t kControl = 0x9416;   // a control code with its payload in the data phase

using Params = std::vector<uint32_t>;

// The signal a refused command raises, if any.
enum class Told { Nothing, SettingError, MfAssistStartError };

// What `camera` received of `operation` with first parameter `code`: per operation, the
// parameters after the code (for 0x9416, those the camera decoded from the payload).
std::vector<Params> sent(krv::sim::Camera& camera, uint16_t operation, uint32_t code) {
    // One entry is made per matching operation, in the order of the history, so a command sent
    // twice gives two entries and fails a comparison with a one-element list.
    std::vector<Params> out;
    for (const auto& op : camera.history()) {
        // The test for an empty list has to come before params[0], since reading the first element
        // of an empty vector is undefined.
        if (op.code != operation || op.params.empty() || op.params[0] != code)
            continue;
        if (operation == kControl) {
            // With 0x9416 only the control code travels as a PTP parameter, so the command's own
            // parameters have to be decoded from the data phase, by the layout that belongs to
            // that code.
            auto record = krv::sim::decodeControlPayload(code, op.data);
            // A payload that does not decode still counts as one entry. No row expects {0xDEAD},
            // so the failure shows the mark instead of looking like a command that was not sent.
            out.push_back(record ? record->params : Params{0xDEADu});
        } else {
            // The first parameter is the code that was just matched and is left out. A movie stop
            // received as {0x07000012, 1} becomes {1}, and a release received as {0x03000011}
            // becomes an empty list.
            out.emplace_back(op.params.begin() + 1, op.params.end());
        }
    }
    return out;
}

// Each row runs twice against the same adapter and the same two cameras: once accepted, to compare
// what both cameras received, and once refused by the current camera, to count the error signals.
// The rows run in table order and share the adapter's state.
TEST_F(CaptureCommands, EachCommandReachesTheCameraWithItsParameters) {
    // The order of these two calls gives the cameras their indexes: connectCamera(0, true) makes
    // the first one current, and connectCamera(1) connects the second without selecting it.
    krv::sim::Camera& current = addProfileCamera("default", "KVCMD001");
    krv::sim::Camera& follower = addProfileCamera("default", "KVCMD002");
    ASSERT_FALSE(connectCamera(0, true).isEmpty());
    const QString followerUuid = connectCamera(1);
    ASSERT_FALSE(followerUuid.isEmpty());
    // Without this the second camera is connected but is no send target, and the rows marked as
    // mirrored would find nothing in its history.
    setFollower(followerUuid, true);
    DA& a = *adapter;
    // The positions and the pinpoint mode are read when a command goes out.
    a.setAfFrame_pos_pin_X(120);
    a.setAfFrame_pos_pin_Y(340);
    // The six coordinates all differ, so a swapped axis or a position taken from the wrong pair
    // shows in the decoded parameters: 120 and 340 belong to the pinpoint rows, 610 and 720 to MF
    // assist, 830 and 940 to the magnification.
    a.setMfFrame_pos_X(610);
    a.setMfFrame_pos_Y(720);
    a.setLvMag_pos_X(830);
    a.setLvMag_pos_Y(940);
    // The mode is sent as the first parameter of the pinpoint zoom start, whose row therefore
    // expects {1, 120, 340}.
    a.setPinpointMode(1);

    // The pass-through row captures this record by reference and reads it when the row is called,
    // so the record has to live as long as the loop over the table.
    KRV_STRUCT_REC_CTRL passThrough;
    std::memset(&passThrough, 0, sizeof passThrough);
    passThrough.code = 0x03000031;
    passThrough.count = 1;
    // 4k_burst_start sends the same code 0x03000031 with parameter 0. The 7 here shows that the
    // pass-through row carried the caller's record and not that fixed parameter.
    passThrough.params[0] = 7;

    // The fields are filled by position in the table, so their order matters. The last one has a
    // default, which lets a row whose refusal raises neither signal leave it out.
    struct Row {
        // Used only as the trace text, so that a failed check inside the loop names its row.
        const char* member;
        std::function<void(DA&)> call;
        uint16_t operation;
        uint32_t code;
        Params params;  // as the camera decoded them; a payload is as long as its table says
        // True when the follower must receive the command too, once and with the same parameters;
        // false when nothing with that code may reach it.
        bool mirrored;
        Told refused = Told::Nothing;  // when the camera answers "general error"
    };
    // Payload lengths are the camera's: a command sends only its listed parameters, the rest
    // of its payload stays zero (MF-assist zoom start); a code without a payload drops them
    // (the AF/AE-2 AF/AE off).
    const Row rows[] = {
        // shutter release
        {"Release_one_shot", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_one_shot(); },
         kRelease, 0x03000011, {}, true},
        {"Release_cont_start", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_cont_start(); },
         kRelease, 0x03000012, {}, true},
        {"Release_cont_end", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_cont_end(); },
         kRelease, 0x03000013, {}, true},
        {"Release_interval_start",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_interval_start(); }, kRelease,
         0x03000014, {}, true},
        {"Release_interval_pause",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_interval_pause(); }, kRelease,
         0x03000016, {}, true},
        {"Release_interval_restart",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_interval_restart(); }, kRelease,
         0x03000017, {}, true},
        {"Release_interval_stop",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_interval_stop(); }, kRelease,
         0x03000015, {}, true},
        {"Release_halfs_start", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_halfs_start(); },
         kRelease, 0x03000018, {}, true},
        {"Release_halfs_end", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Release_halfs_end(); },
         kRelease, 0x03000019, {}, true},
        // 6K/4K
        {"4k_burst_start", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4k_burst_start(); },
         kControl, 0x03000031, {0}, true},
        {"4k_burst_stop", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4k_burst_stop(); }, kControl,
         0x03000032, {}, true},
        {"4k_precap_start", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4k_precap_start(); },
         kControl, 0x03000033, {}, true},
        {"4k_precap_end", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4k_precap_end(); }, kControl,
         0x03000034, {}, true},
        {"4k_prewrite_req", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4k_prewrite_req(); },
         kControl, 0x03000035, {}, true},
        {"4k_add_marker", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4k_add_marker(); }, kControl,
         0x03000036, {}, true},
        {"4K6K pass-through",
         [&passThrough](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_4K6K(&passThrough); }, kControl,
         0x03000031, {7}, true},
        // movies
        {"MoveRec_Ctrl_Start", [](DA& d) { d.adp_KRV_func_api_MoveRec_Ctrl_Start(); }, kMovie,
         0x07000011, {}, true, Told::SettingError},
        {"MoveRec_Ctrl_Stop", [](DA& d) { d.adp_KRV_func_api_MoveRec_Ctrl_Stop(); }, kMovie,
         0x07000012, {1}, true},
        // the current camera's own
        {"Other_FLASH_TEST", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Other_FLASH_TEST(); },
         kOther, 0x03000042, {}, false},
        {"Other_REC_TO_PLAY", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Other_REC_TO_PLAY(); },
         kOther, 0x03000041, {}, false},
        {"AfAe_af_onesht", [](DA& d) { d.adp_KRV_def_lib_tag_rec_Ctrl_AfAe_af_onesht(); }, kAfAe,
         0x03000024, {}, false, Told::SettingError},
        // focus drive
        {"Far_Fast", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Far_Fast(); }, kControl, 0x03010011,
         {1}, true, Told::SettingError},
        {"Far_Slow", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Far_Slow(); }, kControl, 0x03010011,
         {2}, true, Told::SettingError},
        {"Near_Slow", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Near_Slow(); }, kControl,
         0x03010011, {3}, true, Told::SettingError},
        {"Near_Fast", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Near_Fast(); }, kControl,
         0x03010011, {4}, true, Told::SettingError},
        {"Lens_stop", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Lens_stop(); }, kControl,
         0x03010011, {0}, true},
        // zoom
        {"Zoom_Start", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Zoom_Start(1, 3); }, kControl,
         0x03000081, {1, 3}, false},
        {"Zoom_Stop", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Zoom_Stop(); }, kControl,
         0x03000082, {}, false},
        {"Zoom_SetPos", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Zoom_SetPos(1, 250, 2); },
         kControl, 0x03000083, {1, 250, 2}, false},
        // AF/AE
        {"AF_AE_AE", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_AE(); }, kAfAe, 0x03000021,
         {}, false},
        {"AF_AE_AF", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_AF(); }, kAfAe, 0x03000022,
         {}, false},
        {"AF_AE_AFAE", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_AFAE(); }, kAfAe,
         0x03000023, {}, false},
        {"AF_AE_AF_Oneshot", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_AF_Oneshot(); },
         kAfAe, 0x03000024, {}, false},
        {"AF_AE_AFAE_Clear", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_AFAE_Clear(); },
         kAfAe, 0x03000025, {}, false},
        {"AF_AE_1POINT_AF", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_1POINT_AF(11, 22); },
         kControl, 0x03000026, {11, 22, 0}, false},
        {"AF_AE_MULTI_AF", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_MULTI_AF(); }, kControl,
         0x03000027, {0}, false},
        {"AF_AE_CUSTOM_MULTI_AF",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_CUSTOM_MULTI_AF(); }, kControl,
         0x03000028, {0, 0}, false},
        {"AF_AE_TRACKING_START",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_TRACKING_START(33, 44); }, kControl,
         0x03000029, {33, 44}, false},
        {"AF_AE_TRACKING_STOP", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_TRACKING_STOP(); },
         kControl, 0x0300002A, {}, false},
        {"AF_AE_PINPOINT_AF_START",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_START(); }, kControl,
         0x0300002B, {0, 2, 120, 340}, false},
        {"AF_AE_PINPOINT_AF_MAGNIFY",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_MAGNIFY(1, 5); }, kControl,
         0x0300002C, {1, 0, 5}, false},
        {"AF_AE_PINPOINT_MOVE_POS",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_MOVE_POS(); }, kControl,
         0x0300002D, {120, 340}, false},
        {"AF_AE_PINPOINT_AF_STOP",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_STOP(); }, kControl,
         0x0300002E, {}, false},
        {"AF_AE_AF_OFF", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE_AF_OFF(); }, kControl,
         0x0300002F, {}, false},
        // pinpoint zoom and point scope
        {"AF_AE2_PINPOINT_ZOOMSTART",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PINPOINT_ZOOMSTART(); }, kControl,
         0x030000C1, {1, 120, 340}, false},
        {"AF_AE2_PINPOINT_ZOOMMOVE",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PINPOINT_ZOOMMOVE(); }, kControl,
         0x030000C2, {120, 340}, false},
        {"AF_AE2_AFAE_OFF", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE2_AFAE_OFF(); },
         kControl, 0x030000C4, {}, false},
        {"AF_AE2_PSCOPE_START", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_START(); },
         kControl, 0x030000C5, {}, false, Told::MfAssistStartError},
        {"AF_AE2_PSCOPE_MAG_SETTING",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_MAG_SETTING(1, 6); }, kControl,
         0x030000C6, {1, 6}, true},
        {"AF_AE2_PSCOPE_END", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_END(); },
         kControl, 0x030000C7, {}, false},
        // AF area
        {"AF_Area_Start", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_Area_Start(55, 66); },
         kControl, 0x030000A1, {55, 66}, false},
        {"AF_Area_Move", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_Area_Move(77, 88); },
         kControl, 0x030000A2, {77, 88}, false},
        {"AF_Area_Reset", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_Area_Reset(); }, kControl,
         0x030000A3, {}, false},
        {"AF_Area_End", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_Area_End(); }, kControl,
         0x030000A4, {}, false},
        {"AF_Area_Clear", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_AF_Area_Clear(); }, kControl,
         0x030000A5, {}, false},
        // MF assist
        {"MF_Assist_START_REQ", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_MF_Assist_START_REQ(2); },
         kControl, 0x03000051, {2, 0, 610, 720, 0}, false, Told::MfAssistStartError},
        {"MF_Assist_SETRATIO_REQ",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_MF_Assist_SETRATIO_REQ(1, 3); }, kControl,
         0x03000052, {1, 0, 3}, false, Told::SettingError},
        {"MF_Assist_MOVE_REQ", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_MF_Assist_MOVE_REQ(); },
         kControl, 0x03000053, {610, 720}, false},
        {"MF_Assist_END_REQ", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_MF_Assist_END_REQ(); },
         kControl, 0x03000054, {}, false},
        {"MF_Assist_ONEPOINT_REQ",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_MF_Assist_ONEPOINT_REQ(); }, kControl,
         0x03000055, {}, false},
        {"MF_Assist_ZOOMSTART_REQ",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_MF_Assist_ZOOMSTART_REQ(); }, kControl,
         0x03000056, {0, 0, 0, 0}, false},
        // live-view magnification
        {"LV_Mag_START_REQ", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_LV_Mag_START_REQ(1); },
         kControl, 0x030000D1, {1, 830, 940}, false, Told::MfAssistStartError},
        {"LV_Mag_SETRATIO_REQ",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_LV_Mag_SETRATIO_REQ(0, 4); }, kControl,
         0x030000D2, {0, 4}, false, Told::SettingError},
        {"LV_Mag_MOVE_REQ", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_LV_Mag_MOVE_REQ(); },
         kControl, 0x030000D3, {830, 940}, false},
        {"LV_Mag_MF_Adjust", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_LV_Mag_MF_Adjust(3); },
         kControl, 0x030000D4, {3}, false},
        {"LV_Mag_Reset", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_LV_Mag_Reset(); }, kControl,
         0x030000D5, {}, false},
        {"LV_Mag_END_REQ", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_LV_Mag_END_REQ(); }, kControl,
         0x030000D6, {}, false},
        // camera menu
        {"Menu_Start_Menu", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Menu_Start_Menu(); },
         kControl, 0x09000021, {}, false},
        {"Menu_Touch_Down_Menu",
         [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(999, 5000); }, kControl,
         0x09000023, {999, 5000}, false},
        {"Menu_Touch_Up_Menu", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Menu_Touch_Up_Menu(0, 0); },
         kControl, 0x09000024, {0, 0}, false},
        {"Menu_End_Menu", [](DA& d) { d.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(); }, kControl,
         0x09000022, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.member);
        // Several rows share a code: the five focus-drive rows use 0x03010011, for example.
        // Without clearing, a row would also find the commands of earlier rows and the refused
        // second call of the row before it.
        current.clearHistory();
        follower.clearHistory();
        row.call(a);
        // The comparison checks count and parameters at once: exactly one command, with exactly
        // these parameters. For a row with {} the expected value is a list holding one empty
        // entry, which differs from an empty list, the result when nothing was sent.
        EXPECT_EQ(sent(current, row.operation, row.code), std::vector<Params>{row.params});
        // The size is checked for both kinds of row; the parameters can be compared only for a
        // mirrored one, because otherwise there is no entry to compare.
        EXPECT_EQ(sent(follower, row.operation, row.code).size(), row.mirrored ? 1u : 0u);
        if (row.mirrored) {
            EXPECT_EQ(sent(follower, row.operation, row.code), std::vector<Params>{row.params});
        }

        // The same command refused by the current camera.
        QSignalSpy settingError(adapter.get(), &DA::settingErrorNotify);
        // Both spies are made anew for the row and after the accepted call, so they count what is
        // emitted from here on and nothing from earlier rows.
        QSignalSpy mfAssistStartError(adapter.get(), &DA::mfAssistStartErrorNotify);
        krv::sim::Fault fault;
        fault.kind = krv::sim::Fault::Kind::Respond;
        fault.code = 0x2002;
        // One refusal is enough, because a general error is not retried the way a busy answer is.
        fault.times = 1;
        // The refusal is set on the current camera alone, so the follower still accepts a mirrored
        // command and the signals below come from the current camera's answer.
        current.injectFault(row.operation, fault);
        row.call(a);
        // A refusal that was not used up would otherwise hit the next row that uses the same
        // operation, and that row expects its first call to be accepted.
        current.clearFaults();
        // The event loop has to run before counting, so that signals still waiting in it are seen,
        // the wrong ones as well as the expected one.
        settle();
        // Both signals are checked for every row. Far_Fast must give one setting error and no
        // MF-assist error, while Zoom_Start must give neither although the camera refused it.
        EXPECT_EQ(settingError.count(), row.refused == Told::SettingError ? 1 : 0);
        EXPECT_EQ(mfAssistStartError.count(), row.refused == Told::MfAssistStartError ? 1 : 0);
    }

    // The menu end named for a camera goes to that camera alone.
    current.clearHistory();
    // The last row of the table was the menu end sent to the current camera. Its history has to be
    // emptied, or the check that this camera received none would find those earlier commands.
    follower.clearHistory();
    a.adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu(followerUuid);
    // Params{} inside the list means one command without parameters. An empty list would mean that
    // the follower received none.
    EXPECT_EQ(sent(follower, kControl, 0x09000022), std::vector<Params>{Params{}});
    EXPECT_TRUE(sent(current, kControl, 0x09000022).empty());
}

}  // namespace
