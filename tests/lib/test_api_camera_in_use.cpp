// The recording-control, status, live-view, lens, command and AF exports against the simulated
// camera in use, over USB.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <memory>
#include <thread>

#include "api/vendor_routines.h"
#include "core/debug_log.h"
#include "model/api_operations.h"
#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/fault_commands.h"
#include "support/api_sim.h"
#include "support/control_record.h"
#include "support/live_view_fetch.h"

using namespace krv;
using test::CallbackLog;

namespace {

using test::control;

// Each test starts with a camera already connected, which is why the tests can go straight to the
// exports with uuid().
class CameraInUse : public test::ApiSim {
protected:
    void SetUp() override {
        ApiSim::SetUp();
        start();
    }
    // Runs one simulator command on a list that holds just the first camera, so the 0 after the
    // command word in the tests means this camera. The answer is \"ok\" when the command was
    // taken.
    std::string command(const std::string& line) {
        return sim::runFaultCommand({cameras_[0].camera}, line);
    }
    sim::CameraInUse& inUse() { return api().inUse(); }
    // The camera's answer to the last operation of `code`.
    std::vector<sim::Operation> sentOf(uint16_t code) {
        // Copies the matching operations in history order: the first element is the oldest and
        // back() the newest.
        std::vector<sim::Operation> out;
        for (const auto& op : history())
            if (op.code == code)
                out.push_back(op);
        return out;
    }
    uint8_t recordMovie(bool start) {
        // Owns the control record for the length of the call; the pointer that control() returns
        // must not be used after this goes out of scope.
        std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
        return uint8_t(Krv_lib_ptpif_KrvExt_MoveRec_Ctrl(
            control(ctrl, start ? 0x07000011 : 0x07000012), uuid()));
    }
};

}  // namespace

TEST_F(CameraInUse, TheReleaseShootsAndTellsWhenThereIsNoCard) {
    // The camera keeps its pictures: the release announces the object as added.
    ASSERT_TRUE(api().dial(cam(), 0x08000091, 0));
    CallbackLog::record(NotifyEvent_ObjectAdded);
    int before = 0, after = 0;
    // The free space is read before and after the release, so the check rests on the difference of
    // one picture and not on the card's size.
    ASSERT_EQ(KRV_func_api_GetFreeSpaceInImages(&before, uuid(), nullptr), 1);
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    int err = -1;
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_Release(control(ctrl, 0x03000011, {1, 2}), uuid(), &err), 1);
    EXPECT_EQ(err, 0);
    const auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, uint32_t(NotifyEvent_ObjectAdded));
    // The event's parameter is the handle of the new object, and the camera must know an object by
    // it.
    EXPECT_TRUE(api().objects().find(events[0].param)) << "the picture is on the card";
    const auto release = sentOf(0x9404);
    ASSERT_EQ(release.size(), 1u);
    // The control code travels as the first operation parameter, with the payload words 1 and 2
    // behind it.
    EXPECT_EQ(release[0].params, (std::vector<uint32_t>{0x03000011, 1, 2}));
    ASSERT_EQ(KRV_func_api_GetFreeSpaceInImages(&after, uuid(), nullptr), 1);
    EXPECT_EQ(after, before - 1);

    ASSERT_EQ(command("card 0 out"), "ok");
    struct Case {
        const char* what;
        uint8_t (*call)(const KRV_STRUCT_REC_CTRL*, const char*, int*);
        uint32_t code;
        // With the card out, the same code 0x03000031 gives 2 from one export and 0 from two
        // others: some exports pass on the missing card as 2, others know only 1 and 0. A caller
        // that tests for nonzero would take the 2 for success.
        uint8_t result;
    } cases[] = {
        {"release", &KRV_func_api_Rec_Ctrl_Release, 0x03000011, 2},
        {"4K burst", &KRV_func_api_Rec_Ctrl_4k, 0x03000031, 2},
        {"4K burst, no payload", &KRV_func_api_Rec_Ctrl_4k, 0x03000032, 2},
        {"4K/6K cutting keeps 1 or 0", &KRV_func_api_Rec_Ctrl_4K6K, 0x03000031, 0},
        {"AF/AE tabled keeps 1 or 0", &KRV_func_api_Rec_Ctrl_AF_AE, 0x03000031, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(control(ctrl, c.code, {1}), uuid(), nullptr), c.result);
    }
    EXPECT_EQ(recordMovie(true), 0) << "no card, no movie";
    ASSERT_EQ(command("card 0 in"), "ok");
    // The same export that returned 2 a moment ago now returns 1, which ties the 2 to the missing
    // card.
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_4k(control(ctrl, 0x03000031, {7}), uuid(), nullptr), 1);
}

// Only the codes that open the shutter make a picture: a half press and its end, the end of a
// burst and the interval controls leave the card as it was; a bulb exposure is one picture,
// made when it ends.
TEST_F(CameraInUse, OnlyTheCodesThatOpenTheShutterMakeAPicture) {
    ASSERT_TRUE(api().dial(cam(), 0x08000091, 0));
    ASSERT_TRUE(api().dial(cam(), 0x02000082, 3));  // M: the shutter speed is the user's
    // Codes 0x03000012 and 0x03000013 stand in the table twice with opposite results, because the
    // shutter speed decides whether they mean a burst or a bulb exposure. The order matters: the
    // bulb end makes its picture only after the bulb start in the row before it.
    struct Case {
        const char* what;
        uint32_t shutterSpeed;
        uint32_t code;
        size_t pictures;
    } cases[] = {
        {"one shot", 125000, 0x03000011, 1},
        {"burst start", 125000, 0x03000012, 1},
        {"burst end", 125000, 0x03000013, 0},
        {"interval start", 125000, 0x03000014, 0},
        {"interval stop", 125000, 0x03000015, 0},
        {"half press", 125000, 0x03000018, 0},
        {"half press end", 125000, 0x03000019, 0},
        {"bulb start", 0xFFFFFFFF, 0x03000012, 0},
        {"bulb end", 0xFFFFFFFF, 0x03000013, 1},
    };
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(api().dial(cam(), 0x02000031, c.shutterSpeed));
        // Counts the objects on the camera directly, so a picture that came without an event, or
        // an event without a picture, cannot mislead the check.
        const size_t before = api().objects().handles(0xFFFFFFFF, 0).size();
        EXPECT_EQ(KRV_func_api_Rec_Ctrl_Release(control(ctrl, c.code), uuid(), nullptr), 1);
        EXPECT_EQ(api().objects().handles(0xFFFFFFFF, 0).size(), before + c.pictures);
    }
}

TEST_F(CameraInUse, AfAeGoesWithItsPayloadOnlyWhenTabled) {
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000021, {5, 6}), uuid(), nullptr), 1);
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_AF_AE2(control(ctrl, 0x03000026, {1, 2, 3}), uuid(), nullptr),
              1);
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_Other(control(ctrl, 0x03000041), uuid(), nullptr), 1);
    const auto plain = sentOf(0x9405);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].params, (std::vector<uint32_t>{0x03000021, 5, 6}));
    const auto tabled = api().controls();
    // Three exports were called but one tabled control arrived: the AF_AE2 call with its three
    // payload words. The plain AF/AE call went out as 0x9405 with its words as parameters.
    ASSERT_EQ(tabled.size(), 1u);
    EXPECT_EQ(tabled[0].code, 0x03000026u);
    EXPECT_EQ(tabled[0].params, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(sent(0x9410), 1u);

    // The backup request also carries its parameters as operation parameters.
    EXPECT_EQ(KRV_func_api_Rec_Ctrl_Backup_Req(control(ctrl, 0x03010021, {3, 4}), uuid(), nullptr), 1);
    // Copies the operation out of a temporary list, so it stays valid after this statement.
    const auto backup = sentOf(0x9416).back();
    EXPECT_EQ(+backup.params[0], 0x03010021u);
    EXPECT_EQ(+backup.params[1], 3u);
    EXPECT_EQ(+backup.params[2], 4u);
}

// Follows one focal length through start, stop and start again, then checks that the information,
// the capability and the getter agree on it. The steps build on each other: 24, then 34, then 105.
TEST_F(CameraInUse, ZoomMovesTheFocalLengthBetweenItsEnds) {
    auto focal = [&] {
        unsigned short v = 0;
        // EXPECT because the lambda returns a value; if the call fails, v stays 0 and the caller's
        // comparison fails as well.
        EXPECT_EQ(KRV_func_api_LensZoom_Get_FocalLength(&v, uuid(), nullptr), 1);
        return v;
    };
    EXPECT_EQ(focal(), 24);
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_Zoom(control(ctrl, 0x03000081, {1, 2}), uuid(), nullptr), 1);
    EXPECT_EQ(focal(), 34);
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_Zoom(control(ctrl, 0x03000082), uuid(), nullptr), 1);
    // A step this large would carry the focal length far past the range, so the result shows the
    // limit and not the sum.
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_Zoom(control(ctrl, 0x03000083, {1, 200, 1}), uuid(), nullptr),
              1);
    EXPECT_EQ(focal(), 105) << "held at the tele end";

    KRV_STRUCT_LENSZOOM_INFO info{};
    // The items sit at fixed places in the record: item 1 is the tele end and item 2 the wide end,
    // so the larger number comes first.
    ASSERT_EQ(KRV_func_api_LensZoom_Get_Info(&info, 0x120100A0, uuid(), nullptr), 1);
    EXPECT_EQ(+info.item[1].value, 105);  // tele end
    EXPECT_EQ(+info.item[2].value, 24);   // wide end
    EXPECT_EQ(+info.item[4].value, 1);    // the PC may zoom
    KRV_STRUCT_LENSZOOM_CAPA capa{};
    ASSERT_EQ(KRV_func_api_LensZoomInfo_GetCapability(&capa, uuid(), nullptr), 1);
    EXPECT_EQ(+capa.range[0].valid, KRV_CAPA_VALID);
    EXPECT_EQ(+capa.range[0].min, 24);
    EXPECT_EQ(+capa.range[0].max, 105);
    // The current value now equals the range's maximum; both come from the camera after the zoom
    // above, not from a state at start.
    EXPECT_EQ(+capa.current[0], 105);
    EXPECT_EQ(+capa.current[4], 1);

    KRV_STRUCT_REC_CTRL_LENS_CAPA lens{};
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_Lens_GetCapability(&lens, uuid(), nullptr), 1);
    EXPECT_EQ(+lens.entry0.valid, 1);
    EXPECT_EQ(+lens.entry0.count, 2);
    EXPECT_EQ(+lens.entry1.valid, 1);
    EXPECT_EQ(+lens.entry1.count, 6);
}

// The steps share one camera and must stay in order: standby with a card, recording, standby again
// with a new movie, and last the card taken out.
TEST_F(CameraInUse, TheStatusFollowsShootingAndRecording) {
    KRV_STRUCT_REC_INFO info{};
    ASSERT_EQ(KRV_func_api_Get_Rec_Info(&info, uuid(), nullptr), 1);
    EXPECT_EQ(+info.status.value, sim::status::kStandby);
    EXPECT_EQ(+info.cards.count, 1);
    EXPECT_EQ(+info.cards.status[0], 1);
    EXPECT_EQ(+info.free_space.count, 1);
    EXPECT_EQ(+info.free_space.total1, 999u);
    EXPECT_EQ(+info.shot_mode.tag, 0x1200001Du);
    KRV_STRUCT_BATTERY_INFO battery{};
    ASSERT_EQ(KRV_func_api_GetBatteryInfo(&battery, uuid(), nullptr), 1);
    EXPECT_EQ(+battery.tag, 0x16000011u);
    EXPECT_EQ(+battery.values[3], 80);

    ASSERT_EQ(recordMovie(true), 1);
    unsigned short status = 0;
    ASSERT_EQ(KRV_func_api_GetCameraStatus(&status, uuid(), nullptr), 1);
    EXPECT_EQ(status, sim::status::kRecording);
    int elapsed = 0;
    // Polls for up to 400 rounds of 10 ms, about four seconds, and stops at the first nonzero
    // time. One fixed wait would be either too short on a slow machine or too long on the others.
    for (int i = 0; i < 400 && elapsed == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(KRV_func_api_GetElapsedInMovieRec(&elapsed, uuid(), nullptr), 1);
    }
    EXPECT_GT(elapsed, 0) << "the recording time counts";
    // Recording of events starts only now, so the first object announced is the movie that the
    // stop below produces.
    CallbackLog::record(NotifyEvent_ObjectAdded);
    ASSERT_EQ(recordMovie(false), 1);
    const auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u);
    const auto movie = api().objects().find(events[0].param);
    ASSERT_TRUE(movie);
    EXPECT_EQ(+movie->format, 0x300D);
    ASSERT_EQ(KRV_func_api_GetCameraStatus(&status, uuid(), nullptr), 1);
    EXPECT_EQ(status, sim::status::kStandby);
    int seconds = 0;
    ASSERT_EQ(KRV_func_api_GetFreeSpaceInSec(&seconds, uuid(), nullptr), 1);
    // An upper bound and not an equality: the recording ran on after the last elapsed time was
    // read, so the free time may have dropped further.
    EXPECT_LE(seconds, 7200 - elapsed);

    ASSERT_EQ(command("card 0 out"), "ok");
    KRV_STRUCT_CARD_STATUS cards{};
    ASSERT_EQ(KRV_func_api_GetStatusOfCards(&cards, uuid(), nullptr), 1);
    // The count was 1 at the start of the test; with the card out, the call still succeeds and
    // reports 0 cards.
    EXPECT_EQ(+cards.count, 0);
}

TEST_F(CameraInUse, LiveViewStartsDeliversGeneratedFramesAndStops) {
    // Declared before any logging, so the folder exists for as long as the log is written and read
    // in this test.
    test::TempDir logs;
    krv::core::dbg::setLogFolder(logs.str() + "/");
    ASSERT_EQ(KRV_func_api_DbgLog_Config(DbgLogMode_File, nullptr), 1);
    // Asked for before live view runs, the frame call fails with the busy code and an image length
    // of 0. A caller can go on polling on that code instead of treating it as a lost camera.
    test::FetchedFrame idle = test::fetchFrame(uuid());
    EXPECT_EQ(+idle.result, 0);
    EXPECT_EQ(+idle.err, KRV_ERR_BUSY) << "no live view yet: busy";
    EXPECT_EQ(+idle.imageLength, 0u);
    // The log is switched off before the file is read back, so no more lines are added while the
    // search runs.
    KRV_func_api_DbgLog_Config(DbgLogMode_Off, nullptr);
    std::ifstream in(krv::core::dbg::currentLogFile(), std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("LiveView BUSY!! \r\n"), std::string::npos);
    KRV_func_api_DbgLog_Init();

    int err = -1;
    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Start(uuid(), &err), 1);
    // Starts at 0 and takes each frame's id in turn; the strict comparison below fails if the same
    // frame is delivered twice.
    uint32_t seen = 0;
    for (int n = 0; n < 3; ++n) {
        const auto frame = test::waitFrame(uuid());
        ASSERT_TRUE(frame);
        EXPECT_EQ(+frame->infoSize, 88u);
        EXPECT_EQ(+frame->postureSize, 14u);
        EXPECT_EQ(+frame->pairSize, 16u);
        const test::Decoded decoded = test::decodeJpeg(frame->image);
        EXPECT_TRUE(decoded.ok);
        EXPECT_EQ(+decoded.width, 640u);
        EXPECT_EQ(+decoded.height, 480u);
        // Looks up the frame among those the simulator made, so the following checks compare what
        // was delivered with what was sent and not with fixed numbers.
        const auto sent = test::sentFrame(inUse().liveView(), *frame);
        ASSERT_TRUE(sent) << "the bytes of a frame the camera made";
        EXPECT_GT(+sent->id, seen) << "each newer than the one before";
        seen = sent->id;
        // Compares the first 76 bytes only, although the information block is reported as 88 bytes
        // long.
        EXPECT_EQ(std::memcmp(&frame->info, sent->info.data(), 76), 0);
        EXPECT_EQ(int16_t(frame->posture), sent->posture);
        // Roll is in the low half and pitch in the high half, both signed 16 bits. A roll of -150
        // is 0xFF6A and a pitch of 40 is 0x0028, which makes the word 0x0028FF6A; the cast to
        // int16_t brings the sign back.
        EXPECT_EQ(int16_t(frame->pair & 0xFFFF), sent->roll);
        // The word is made unsigned before the shift, so a negative pitch does not drag sign bits
        // in before the cast.
        EXPECT_EQ(int16_t(uint32_t(frame->pair) >> 16), sent->pitch);
    }

    // A smaller transfer image: the next frames come at that size.
    KRV_STRUCT_LIVEVIEW_RECOM_IMG list{};
    ASSERT_EQ(KRV_func_api_LiveView_Str_Get_Recom_Img(&list, uuid(), nullptr), 1);
    ASSERT_EQ(+list.count2, 3);
    ASSERT_EQ(KRV_func_api_LiveView_Str_Set_Trans_Img(list.entries[0], uuid(), nullptr), 1);
    KRV_STRUCT_LIVEVIEW_TRANS_IMG current{};
    ASSERT_EQ(KRV_func_api_LiveView_Str_Get_Trans_Img(&current, uuid(), nullptr), 1);
    // Width in the high half and height in the low half: 320 is 0x140 and 240 is 0xF0, together
    // 0x014000F0.
    EXPECT_EQ(+current.resolution, (320u << 16) | 240u);
    const auto small = test::waitFrame(uuid());
    ASSERT_TRUE(small);
    EXPECT_EQ(test::decodeJpeg(small->image).width, 320u);

    ASSERT_EQ(KRV_func_api_Ctrl_LiveView_Stop(uuid(), &err), 1);
    // After the stop the answer is the same as before the start: busy and no image, not the last
    // frame once more.
    const test::FetchedFrame after = test::fetchFrame(uuid());
    EXPECT_EQ(+after.result, 0);
    EXPECT_EQ(+after.err, KRV_ERR_BUSY);
    EXPECT_EQ(+after.imageLength, 0u);
    // One start and one stop make two operations of this code; the frame fetches and the change of
    // size add none.
    EXPECT_EQ(sentOf(0x9412).size(), 2u);
}

TEST_F(CameraInUse, PowerControlAsTheCoreReportsIt) {
    struct Case {
        const char* what;
        uint8_t (*call)(const char*, int*);
        uint32_t event;
        // The reset must come first: after the power-off row the camera is gone from the bus, and
        // no further row could reach it.
        bool back;  // the camera comes back on the bus
    } cases[] = {
        {"reset", &KRV_func_api_Power_Ctrl_DeviceReset, NotifyEvent_DeviceReset, true},
        {"off", &KRV_func_api_Power_Ctrl_PowerOff, NotifyEvent_DeviceStray, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the events of the row before, so the wait below counts only this row's event.
        CallbackLog::get().clear();
        CallbackLog::record(c.event);
        EXPECT_EQ(c.call(uuid(), nullptr), 1);
        const auto events = CallbackLog::get().waitFor(1, std::chrono::seconds(10));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, c.event);
        EXPECT_EQ(events[0].uuid, uuid_);
        // The event and the plug state do not change in one step, so the carrier gets 50 ms before
        // it is asked.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(carrier(0).plugged(), c.back);
    }
}

// Unlike the reset, which is reported as its own event, the restart shows up as a stray device.
// The program has to search for the camera again once it is back.
TEST_F(CameraInUse, ARestartLeavesAndComesBack) {
    CallbackLog::record(NotifyEvent_DeviceStray);
    EXPECT_EQ(KRV_func_api_Power_Ctrl_DeviceRestart(uuid(), nullptr), 1);
    const auto events = CallbackLog::get().waitFor(1, std::chrono::seconds(10));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, uint32_t(NotifyEvent_DeviceStray));
    // Waits up to 500 rounds of 10 ms, about five seconds, for the carrier to be plugged again;
    // the check behind the loop decides if that was enough.
    for (int i = 0; i < 500 && !carrier(0).plugged(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(carrier(0).plugged());
    // Back on the bus: a search lists it again.
    auto table = std::make_unique<PnpDeviceTable>();
    // The count and the path pointers start at zero, so the loop at the end frees nothing that the
    // search did not fill in.
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    EXPECT_EQ(+table->count, 1u);
    // The paths belong to the caller and are released one by one with free(), up to the count
    // reported.
    for (uint32_t j = 0; j < table->count; ++j)
        free(table->device_path[j]);
}

// The camera sends its AF events unless the PC holds them back: the filter of kind 1 names what
// multi-view live view has no use for, kind 0 (single view) sends everything again.
TEST_F(CameraInUse, AfEventsComeUntilAFilterHoldsThemBack) {
    // The log gathers events over the whole test, so the waits ask for 1, 2 and 3 in total, and
    // each stage looks at the newest index.
    CallbackLog::record(0x01000010);
    CallbackLog::record(0x020001D0);
    CallbackLog::record(0x120100A0);
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000021), uuid(), nullptr), 1);
    auto events = CallbackLog::get().waitFor(1);
    ASSERT_EQ(events.size(), 1u) << "no filter sent: the camera tells its AF information";
    EXPECT_EQ(events[0].type, 0x01000010u);

    KRV_STRUCT_EVENT_FILTER filter{};
    filter.count = 2;
    filter.tags[0] = 0x01000010;
    filter.tags[1] = 0x020001D0;
    ASSERT_EQ(KRV_func_api_SetEventTypeFromCamera(1, &filter, sizeof filter, uuid()), 1);
    EXPECT_EQ(inUse().eventFilter().second.size(), 2u);
    // Two actions that would each raise a filtered event: the AF/AE control its AF information,
    // the face size its frame change. Without the filter the second event would be one of these
    // and not the zoom.
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000021), uuid(), nullptr), 1);
    EXPECT_EQ(KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Face_Size(6, uuid(), nullptr), 1);
    // A change event the filter does not name still comes, and after the held-back ones would
    // have: none of them is on its way.
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_Zoom(control(ctrl, 0x03000081, {1, 1}), uuid(), nullptr), 1);
    events = CallbackLog::get().waitFor(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, 0x120100A0u) << "the AF events were held back";

    // An empty filter with kind 0: the count is 0, and the kind is what lifts the earlier filter.
    const KRV_STRUCT_EVENT_FILTER none{};
    ASSERT_EQ(KRV_func_api_SetEventTypeFromCamera(0, &none, sizeof none, uuid()), 1);
    // A size other than the 6 written under the filter, so this write is a real change and has
    // something to report.
    EXPECT_EQ(KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Face_Size(4, uuid(), nullptr), 1);
    events = CallbackLog::get().waitFor(3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].type, 0x020001D0u);
}

TEST_F(CameraInUse, AfInformationAndFramesAsTheCameraHasThem) {
    std::unique_ptr<KRV_STRUCT_REC_CTRL> ctrl;
    // The AF/AE control runs first, so that the camera has a focus result when the information is
    // read.
    ASSERT_EQ(KRV_func_api_Rec_Ctrl_AF_AE(control(ctrl, 0x03000021), uuid(), nullptr), 1);
    auto info = std::make_unique<KRV_STRUCT_AF_INFO>();
    ASSERT_EQ(KRV_func_api_GetAFInfo(info.get(), 0x01000010, uuid(), nullptr), 1);
    EXPECT_EQ(+info->status.value, 1u);
    EXPECT_EQ(+info->face.count, 2u);
    EXPECT_EQ(+info->face.direction, 1) << "moved after the aspect";
    EXPECT_EQ(+info->pdaf_grid, 0x0C09);
    EXPECT_NE(+info->pdaf_geometry[0], 0u);
    KRV_STRUCT_AF_FACE_INFO faces{};
    ASSERT_EQ(KRV_func_api_AF_Info_Get_FaceInfo(&faces, uuid(), nullptr), 1);
    EXPECT_EQ(+faces.count, 2u);
    EXPECT_EQ(+faces.faces[1].state, 2);
    KRV_STRUCT_AF_DISP_FRAME frames{};
    ASSERT_EQ(KRV_func_api_AF_Info_Get_Disp_Frame(&frames, uuid(), nullptr), 1);
    EXPECT_EQ(+frames.count, 9u);
    KRV_STRUCT_AF_TRACKING_INFO tracking{};
    ASSERT_EQ(KRV_func_api_AF_Info_Get_TrackingInfo(&tracking, uuid(), nullptr), 1);
    EXPECT_EQ(+tracking.tag, 0x01000014u);

    int position = 0, size = 0;
    unsigned short value = 0, minimum = 0;
    ASSERT_EQ(KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame(&position, &size, &value, &minimum,
                                                               uuid(), nullptr),
              1);
    // Y sits in the high half of the position word. The size word is packed the same way, with 60
    // above and 80 below.
    EXPECT_EQ(uint32_t(position) >> 16, 200u);
    EXPECT_EQ(size, (60 << 16) | 80);
    std::vector<uint8_t> table(315, 0);
    // One mark in a table of zeros: if the table came back shifted by even one byte, the
    // comparison would fail.
    table[10] = 7;
    ASSERT_EQ(KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(3, table.data(), uuid(), nullptr), 1);
    unsigned short index = 0;
    // Filled with 0xFF beforehand, so equality with the table proves that all 315 bytes were
    // written, the zeros included.
    std::vector<uint8_t> back(315, 0xFF);
    ASSERT_EQ(KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame(&index, back.data(), uuid(), nullptr),
              1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(back, table);
    int err = -1;
    // A size the camera does not take: the call returns 0 and, unlike a refused aperture write,
    // sets a code of its own.
    EXPECT_EQ(KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Face_Size(99, uuid(), &err), 0);
    EXPECT_EQ(err, KRV_ERR_AF_FRAME);

    auto capa = std::make_unique<KRV_STRUCT_AF_FRAME_CAPA>();
    ASSERT_EQ(KRV_func_api_RecInfo_AF_Frame_GetCapability(capa.get(), uuid(), nullptr), 1);
    EXPECT_EQ(+capa->one_point[0].valid, KRV_CAPA_VALID);
    EXPECT_EQ(+capa->one_point[3].max, 400);
    EXPECT_EQ(+capa->pin_point_list.count, 3);
    EXPECT_EQ(+capa->cmulti[1].valid, KRV_CAPA_VALID);
    // The index is the one written with the table above, so the capability's current values are
    // read fresh from the camera.
    EXPECT_EQ(+capa->current.cmulti_index, 3);
    // The refused 99 has left no trace in the camera's value.
    EXPECT_EQ(+capa->current.face_size.value, 4);
    KRV_STRUCT_AF_SMALL_FRAME small{};
    ASSERT_EQ(KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame(&small, uuid(), nullptr), 1);
    EXPECT_EQ(+small.values[2], 200);
}

TEST_F(CameraInUse, CommandsReachTheCameraAsSent) {
    EXPECT_EQ(KRV_func_api_GPS_Set_GPS_Data_Info(1, 2, 3, 0x12345, 6, uuid()), 1);
    const std::vector<uint8_t> gps = inUse().gpsData();
    ASSERT_EQ(gps.size(), 30u);
    EXPECT_EQ(gps[8], 0x00);
    EXPECT_EQ(gps[9], 0x01);  // 0x100
    // The shift binds tighter than the OR, so this joins byte 25 as the high and byte 24 as the
    // low half: 0x12345 arrives as 0x2345.
    EXPECT_EQ(gps[24] | gps[25] << 8, 0x2345) << "the fourth value's low 16 bits";
    EXPECT_EQ(gps[26], 6);

    EXPECT_EQ(KRV_func_api_Play_Ctrl_SinglePlay_Prev(uuid(), nullptr), 1);
    // The step back travels as -1, which is 0xFFFFFFFF in a 32-bit parameter.
    EXPECT_EQ(sentOf(0x940E).back().params[1], 0xFFFFFFFFu);
    unsigned short status = 0;
    ASSERT_EQ(KRV_func_api_GetCameraStatus(&status, uuid(), nullptr), 1);
    // The single step alone has put the camera into playback, before any play start.
    EXPECT_EQ(status, sim::status::kPlaying);
    EXPECT_EQ(KRV_func_api_Play_Ctrl_Play_Start(1, 2, 3, 4, 5, uuid(), nullptr), 1);
    EXPECT_EQ(KRV_func_api_Play_Ctrl_Play_Stop(uuid(), nullptr), 1);
    ASSERT_EQ(KRV_func_api_GetCameraStatus(&status, uuid(), nullptr), 1);
    // The stop brings the camera back to standby, which the start of playback above had kept it
    // from.
    EXPECT_EQ(status, sim::status::kStandby);

    unsigned short streaming = 0;
    EXPECT_EQ(KRV_func_api_Net_Get_BasicStreaming_Function(&streaming, uuid(), nullptr), 1);
    EXPECT_EQ(streaming, 1);
    int version = 0, cameraVersion = 0, mode = 0;
    EXPECT_EQ(KRV_func_api_Mnt_GetInfo_Get_Version(&version, &cameraVersion, uuid(), nullptr), 1);
    EXPECT_EQ(version, 0x20001);
    EXPECT_EQ(cameraVersion, 0x0102);
    EXPECT_EQ(KRV_func_api_Mnt_Set_UsbMode(0x12345, uuid(), nullptr), 1);
    // The mode is cut to its low 16 bits on the way out, so 0x12345 reads back as 0x2345 and not
    // as the number passed in.
    EXPECT_EQ(inUse().usbMode(), 0x2345u);
    EXPECT_EQ(KRV_func_api_Mnt_GetInfo_Get_UsbMode(&mode, uuid(), nullptr), 1);
    EXPECT_EQ(mode, 0x2345);

    unsigned short bar = 0, afmf = 0;
    EXPECT_EQ(KRV_func_api_Lens_GetMFBar(&bar, uuid(), nullptr), 1);
    EXPECT_EQ(KRV_func_api_Lens_Get_AFMF_SW(&afmf, uuid(), nullptr), 1);
    EXPECT_EQ(afmf, 1);
    KRV_STRUCT_LENS_CAPA lens{};
    EXPECT_EQ(KRV_func_api_Lens_GetCapability(&lens, uuid(), nullptr), 1);
    EXPECT_EQ(+lens.afmf_switch.count, 3);
    EXPECT_EQ(+lens.current_afmf_switch, 1);
    KRV_STRUCT_LV_COMPOSITE_INFO composite{};
    EXPECT_EQ(KRV_func_api_Get_Lv_Composite_Info(&composite, uuid(), nullptr), 1);
    EXPECT_EQ(+composite.status.tag, 0x12000071u);
}

TEST_F(CameraInUse, AStreamFrameIsAJpegOfTheSameGenerator) {
    // The burst command prepares the camera for the stream; the frame is fetched only after it.
    ASSERT_EQ(command("burst 0 1"), "ok");
    // The call gets no buffer size, so the room must be there beforehand: 10 MiB, and the length
    // comes back separately.
    std::vector<uint8_t> buffer(10u << 20);
    unsigned int length = 0;
    ASSERT_EQ(KRV_func_api_4k6k_Cutting_Get_StreamFrame_data(buffer.data(), &length, uuid(), nullptr),
              1);
    // Cut to the reported length, so the decoder sees the frame and not the unused zeros behind
    // it.
    buffer.resize(length);
    const test::Decoded decoded = test::decodeJpeg(buffer);
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(+decoded.width, 1920u);
    EXPECT_EQ(+decoded.height, 1080u);
}

namespace {

// The camera answers the capability queries of `mainTag` with `blob` from now on.
void serveCapability(sim::Camera& camera, uint32_t mainTag, std::vector<uint8_t> blob) {
    // Both halves of a query must be replaced together: if the head came from one blob and the
    // data from another, the sizes would not match.
    for (uint16_t code : {uint16_t(0x9107), uint16_t(0x9108)}) {
        camera.registerOperation(
            code, sim::DataPhase::In,
            [mainTag, blob, code](sim::Camera& c, sim::Session&, const sim::Operation& op) {
                // The empty check comes first, as params[0] of an operation without parameters
                // must not be read.
                if (!op.params.empty() && op.params[0] == mainTag) {
                    sim::Reply r;
                    r.data = blob;
                    if (code == 0x9107)
                        r.data.resize(28);
                    return r;
                }
                // Queries for other tags go to the camera's usual handler, so the rest of the
                // camera keeps working while one capability is replaced.
                return c.api().handle(c, op);
            });
    }
}

sim::CapaEntry listEntry(uint32_t id, std::vector<uint32_t> values) {
    sim::CapaEntry e;
    e.id = id;
    e.values = std::move(values);
    return e;
}

}  // namespace

TEST_F(CameraInUse, CapabilitiesWithPartsMissing) {
    // The zoom capability without the tele-end range: the rest, A4 and A5 included, come.
    serveCapability(cam(), 0x120100A0,
                    sim::CapaBlob{{sim::rangeBlock(0x120100A1, 24, 105, 1, 24),
                                   sim::rangeBlock(0x120100A3, 24, 105, 1, 24)}}
                        .build());
    KRV_STRUCT_LENSZOOM_CAPA zoom{};
    ASSERT_EQ(KRV_func_api_LensZoomInfo_GetCapability(&zoom, uuid(), nullptr), 1);
    EXPECT_EQ(+zoom.range[0].valid, KRV_CAPA_VALID);
    EXPECT_EQ(+zoom.range[1].valid, 0);
    EXPECT_EQ(+zoom.current[1], 0) << "no range, no current value";
    EXPECT_EQ(+zoom.range[2].valid, KRV_CAPA_VALID);
    // The value stands in slot 2 although A2 is missing: the slots are fixed by tag and do not
    // move up.
    EXPECT_EQ(+zoom.current[2], 24);
    EXPECT_EQ(+zoom.current[4], 1) << "A5 comes in any case";

    // The zoom control's capability: entry 1 missing decodes as empty; no block at all leaves
    // both lists zero. The call succeeds either way.
    struct Case {
        const char* what;
        std::vector<sim::CapaBlock> blocks;
        // The two flags are set together once the block is found, even if entry 1 is missing; its
        // list is then valid but has count 0. A user of the record must look at the count as well
        // as the flag.
        uint8_t flag0, flag1;
        uint16_t count0;
    } cases[] = {
        {"entry 0 only", {sim::CapaBlock{0x03000081, {listEntry(0, {0, 1})}, {}, {}}}, 1, 1, 2},
        {"no block", {sim::enumBlock(0x03000099, {1})}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row installs its own blob. The new handlers pass other tags to the camera and not
        // to those of the row before.
        serveCapability(cam(), 0x03000081, sim::CapaBlob{c.blocks}.build());
        KRV_STRUCT_REC_CTRL_LENS_CAPA lens{};
        ASSERT_EQ(KRV_func_api_Rec_Ctrl_Lens_GetCapability(&lens, uuid(), nullptr), 1);
        EXPECT_EQ(+lens.entry0.valid, c.flag0);
        EXPECT_EQ(+lens.entry1.valid, c.flag1);
        EXPECT_EQ(+lens.entry0.count, c.count0);
        EXPECT_EQ(+lens.entry1.count, 0);
    }
}

// The simulator's run-time commands for live view's masks and the composite messages: the
// status word and the live-composite state reach the PC as the camera reports them.
TEST_F(CameraInUse, StatusAndCompositeCommands) {
    CallbackLog::record(0x12000010);
    ASSERT_EQ(command("status 0 7"), "ok");
    EXPECT_EQ(CallbackLog::get().waitFor(1).size(), 1u) << "the camera tells its new status";
    unsigned short status = 0;
    EXPECT_EQ(KRV_func_api_GetCameraStatus(&status, uuid(), nullptr), 1);
    EXPECT_EQ(status, 7);
    // After the camera number come the shooting status 3, the information 12 and the two words 7
    // and 65, read back in the same order below.
    ASSERT_EQ(command("composite 0 3 12 7 65"), "ok");
    unsigned short shooting = 0;
    EXPECT_EQ(KRV_func_api_Lv_Composite_Get_Shooting_Status(&shooting, uuid(), nullptr), 1);
    EXPECT_EQ(shooting, 3);
    KRV_STRUCT_LV_COMPOSITE_SHOOTING info{};
    EXPECT_EQ(KRV_func_api_Lv_Composite_Get_Shooting_Information(&info, uuid(), nullptr), 1);
    EXPECT_EQ(info.information, 12);
    EXPECT_EQ(info.word1, 7u);
    EXPECT_EQ(info.word2, 65u);
    // 70000 does not fit into 16 bits; the command is refused instead of being cut as the write
    // exports do with their values.
    EXPECT_NE(command("composite 0 70000 0 0 0"), "ok");
    // Text that is not a number is refused as well.
    EXPECT_NE(command("status 0 x"), "ok");
    // A camera held tilted: every frame reports that roll and pitch.
    ASSERT_EQ(command("tilt 0 -150 40"), "ok");
    sim::LiveViewSource& live = cam().api().inUse().liveView();
    // The source is started directly, without the live-view export, so the frames are checked as
    // generated and not as transferred.
    live.start();
    uint32_t last = 0;
    for (int i = 0; i < 3; ++i) {
        const auto frame = live.waitNext(last, std::chrono::seconds(5));
        ASSERT_TRUE(frame.has_value());
        // The tilt sets roll and pitch only; the posture stays at 0.
        EXPECT_EQ(frame->posture, 0);
        EXPECT_EQ(frame->roll, -150);
        EXPECT_EQ(frame->pitch, 40);
    }
    live.stop();
    // 40000 is beyond the largest signed 16-bit value, 32767.
    EXPECT_NE(command("tilt 0 40000 0"), "ok");
    // A number with a letter behind it is refused whole, not read as 1.
    EXPECT_NE(command("tilt 0 1x 0"), "ok");
}

// The AF-frame capability's current multi-area frame comes from the camera's multi-area item,
// wherever it lies among the other frames: each row gives every frame a value of its own.
TEST_F(CameraInUse, TheAfFrameCapabilityTakesTheMultiFrameItsCameraReports) {
    struct Row {
        // The rows differ in both numbers, so a value left over from the row before would fail the
        // next one. Index 0 is among them to show that it passes as a real value.
        uint16_t index, size;
    } rows[] = {{17, 4}, {0, 1}, {48, 2}};
    std::vector<uint8_t> table(315, 0);
    table[200] = 1;
    sim::AfModel& af = inUse().af();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        // The four items carry numbers that do not occur in one another's fields, so a value taken
        // from the wrong item cannot match by chance.
        af.setFrameItem(0x020001D1, sim::ByteWriter().u16(111).u16(222).u16(80).u16(60).u16(3).u16(1).take());
        af.setFrameItem(0x020001D3, sim::ByteWriter().u16(r.index).u16(r.size).take());
        // This item is the index followed by the table of 315 bytes, 317 in all, and so far longer
        // than the 4-byte multi-area item before it.
        af.setFrameItem(0x020001D4, sim::ByteWriter().u16(33).raw(table).take());
        af.setFrameItem(0x020001D5, sim::ByteWriter().u16(444).u16(555).take());
        auto capa = std::make_unique<KRV_STRUCT_AF_FRAME_CAPA>();
        ASSERT_EQ(KRV_func_api_RecInfo_AF_Frame_GetCapability(capa.get(), uuid(), nullptr), 1);
        // The range and the list are both required first: without them the current values below
        // could be 0 for want of a capability.
        ASSERT_EQ(+capa->multi_range.valid, KRV_CAPA_VALID);
        ASSERT_EQ(+capa->multi_list.valid, KRV_CAPA_VALID);
        EXPECT_EQ(+capa->current.multi_index, r.index);
        EXPECT_EQ(+capa->current.multi_size, r.size);
        // The neighbours are checked too, so that a reader which finds the multi-area item but
        // shifts the others does not pass.
        EXPECT_EQ(+capa->current.cmulti_index, 33);
        EXPECT_EQ(+capa->current.tracking_x, 444);
        EXPECT_EQ(+capa->current.one_point.x, 111);
    }
}
