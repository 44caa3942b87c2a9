// The event worker's pure parts: the three push operations, the callbacks' filters, and the
// dispatch table from a queued code to its member; and the dispatch through a running worker.
#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "adapter/connection/dispatch_table.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "adapter/worker/event_routing.h"
#include "support/adapter_sim.h"

using namespace karvotether;

namespace {

// Drives the event queue, its filters and its dispatch table with literal inputs and compares the
// results with hand-written expectations. The queue cases replay pushes on a RequestQueue and
// check its contents and the order of take(); the filter cases call the two route functions
// directly and need no running worker. The dispatch tests share expectedRows(), a second copy of
// the dispatch table: one compares the two in both directions, the other pushes the codes through
// a running worker and records what is called. expectedCall() then says which arguments each
// recorded call must carry.
enum class Push { Event, IfAbsent, AfInfo };

// One step of a queue case: the push to call, its three arguments and the answer it must give.
struct Op {
    Push how;
    qint32 code;
    qint32 param;
    const char* uuid;
    // The push's expected return value: true when the item went into the queue, false when
    // something already waiting made it unnecessary.
    bool appended;
};

// Each case runs on a fresh queue, so cases cannot influence one another. `expected` is the
// content after the last step with the oldest item first, and doubles as the order in which take()
// must hand the items out.
struct QueueCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<QueuedRequest> expected;
};

// The request codes have the top bit set and do not fit a qint32, so without the cast the brace
// initialisers below would be narrowing errors. As a qint32 0xFFFF010D is -65267; expectedRows()
// keeps the same codes unsigned and casts at each use.
constexpr qint32 kIso = qint32(0xFFFF010D);
constexpr qint32 kSearch = qint32(0xFFFF0307);

}  // namespace

TEST(RequestQueue, PushOperations) {
    // In the moving case {AF, 1} waits ahead of the recording information. Pushing {AF, 2, "u"}
    // takes it out and appends the new item, so [AF 1, Rec 0] becomes [Rec 0, AF 2]. When the
    // queue already reads [Rec 0, AF 1], the same kind of push returns false and the older param 1
    // stays.
    const std::vector<QueueCase> cases = {
        {"an exact duplicate waits once",
         {{Push::Event, kIso, 200, "", true},
          {Push::Event, kIso, 200, "", false},
          {Push::Event, kIso, 400, "", true}},
         {{kIso, 200, ""}, {kIso, 400, ""}}},
        {"uuids differing in case are different cameras",
         {{Push::Event, kIso, 1, "abc", true},
          {Push::Event, kIso, 1, "ABC", true},
          {Push::Event, kIso, 1, "def", true}},
         {{kIso, 1, "abc"}, {kIso, 1, "ABC"}, {kIso, 1, "def"}}},
        {"if absent compares the code only",
         {{Push::IfAbsent, kSearch, 0, "", true}, {Push::IfAbsent, kSearch, 1, "x", false}},
         {{kSearch, 0, ""}}},
        {"AF information moves behind the newest recording information",
         {{Push::Event, kEventAfInfo, 1, "", true},
          {Push::Event, kEventRecInfo, 0, "", true},
          {Push::AfInfo, kEventAfInfo, 2, "u", true}},
         {{kEventRecInfo, 0, ""}, {kEventAfInfo, 2, "u"}}},
        {"AF information already behind it: the new one is dropped",
         {{Push::Event, kEventRecInfo, 0, "", true},
          {Push::Event, kEventAfInfo, 1, "", true},
          {Push::AfInfo, kEventAfInfo, 2, "", false}},
         {{kEventRecInfo, 0, ""}, {kEventAfInfo, 1, ""}}},
        {"AF information without recording information waits once",
         {{Push::AfInfo, kEventAfInfo, 1, "", true}, {Push::AfInfo, kEventAfInfo, 2, "", false}},
         {{kEventAfInfo, 1, ""}}},
    };
    for (const QueueCase& c : cases) {
        RequestQueue queue;
        for (const Op& op : c.ops) {
            const QString uuid = QString::fromLatin1(op.uuid);
            // Whatever is neither Event nor IfAbsent goes to pushAfInfoEvent, so a new Push value
            // needs its own branch here or it is tested as AF information.
            const bool appended = op.how == Push::Event ? queue.pushEvent(op.code, op.param, uuid)
                                  : op.how == Push::IfAbsent
                                      ? queue.pushEventIfAbsent(op.code, op.param, uuid)
                                      : queue.pushAfInfoEvent(op.code, op.param, uuid);
            EXPECT_EQ(appended, op.appended) << c.name;
        }
        // The whole list has to be compared before the loop below, because take() removes what it
        // returns.
        EXPECT_EQ(queue.items(), QList<QueuedRequest>(c.expected.begin(), c.expected.end()))
            << c.name;
        for (const QueuedRequest& want : c.expected)
            EXPECT_EQ(queue.take(), want) << c.name << ": first in, first out";
        // Once the expected items are out, take() must come back empty, which converts to false.
        EXPECT_FALSE(queue.take()) << c.name;
    }
}

// A lost camera's waiting setting work goes; its loss, the searches, the camera's own events and
// the other camera's work stay, in their order.
TEST(RequestQueue, ALostCameraLeavesNoSettingWorkBehind) {
    // The `kept` lists below name these items by position, so inserting or reordering an entry
    // means renumbering them. The same code 0xFFFF0201 waits for A and for B to show that the uuid
    // decides which of the two goes.
    const std::vector<QueuedRequest> waiting = {
        {kIso, 1, ""},
        {qint32(0xFFFF0201), 0, "A"},
        {qint32(0xFFFF0201), 0, "B"},
        {request::kPtpipDisconnect, 0, "A"},
        {kSearch, 0, ""},
        {0x02000040, 0, "A"},
        {request::kPowerSavingCapability, 0, ""},
        {request::kLiveviewMode, 1, ""},
    };
    struct Case {
        const char* name;
        const char* lost;
        // Whether the lost camera is the current one. If so, setting work queued without a uuid
        // counts as its own and goes too.
        bool current;
        std::vector<size_t> kept;  // indexes into waiting
    };
    // With A lost and current, items 0, 1 and 6 go: two have no uuid and one carries A. The search
    // (4) and the live view mode (7) have no uuid either but stay. With A not current only item 1
    // goes. An empty uuid removes nothing, even with `current` set, although half of the items
    // have an empty uuid themselves.
    const Case cases[] = {
        {"the current camera: its own and the uuid-less work", "A", true, {2, 3, 4, 5, 7}},
        {"another camera: only its own", "A", false, {0, 2, 3, 4, 5, 6, 7}},
        {"no uuid: nothing", "", true, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        // The test never starts this worker, so the pushed items stay in its queue until
        // dropLostCameraWork() goes over them.
        DeviceAdapterCallback worker(nullptr);
        for (const QueuedRequest& item : waiting)
            worker.pushEvent(item.code, item.param, item.device_uuid);
        // Built from ascending indexes, so the later comparison checks the order of the survivors
        // as well as which ones they are.
        QList<QueuedRequest> expected;
        for (size_t i : c.kept)
            expected.append(waiting[i]);
        // The return value is the number of items removed: 8 - 5 = 3 for the first case, 8 - 7 = 1
        // for the second and 0 for the third.
        EXPECT_EQ(worker.dropLostCameraWork(QString::fromLatin1(c.lost), c.current),
                  int(waiting.size() - c.kept.size()))
            << c.name;
        EXPECT_EQ(worker.queue().items(), expected) << c.name;
    }
}

// routeNotifyEvent() depends on the state, the code and the uuid passed in, so no adapter is
// needed. The other states are copies of `plain` with one condition changed; where two rows share
// code and uuid, a different route comes from that condition.
TEST(EventRouting, NotifyFilter) {
    NotifyFilterState plain;
    plain.hasWorker = true;
    plain.currentUuid = QStringLiteral("A");
    NotifyFilterState multiview = plain;
    multiview.multiview = true;
    // The updated camera is also the current one, so A's events fall under the update rules while
    // those of B and those without a uuid keep their usual routes. 0x1FF20001 gives FirmwareStray
    // from A but Push from B.
    NotifyFilterState updating = plain;
    updating.fwupRunning = true;
    updating.fwupUuid = QStringLiteral("A");
    // The missing worker outweighs the other rules: code 3 from A is FirmwareStatus under `plain`
    // and also Drop here.
    NotifyFilterState noWorker = plain;
    noWorker.hasWorker = false;

    struct Case {
        // Points at one of the local states above, which have to outlive the table.
        const NotifyFilterState* state;
        uint32_t code;
        const char* uuid;
        NotifyRoute route;
    };
    // Following one code down the table shows the order of the rules. 0x12000010 is pushed for the
    // current camera A, becomes AnotherRecInfo for B, and is dropped for A while A is being
    // updated. 0x01000010 is AfInfo for A, but Drop for B and also Drop for A in multi view.
    const Case cases[] = {
        // The current camera and events without a camera.
        {&plain, 0x02000040, "A", NotifyRoute::Push},
        {&plain, 0x02000040, "", NotifyRoute::Push},
        {&plain, 0x12000010, "A", NotifyRoute::Push},
        {&plain, 0x01000010, "A", NotifyRoute::AfInfo},
        {&plain, 0x02000070, "A", NotifyRoute::IfAbsent},
        {&plain, 0x02000120, "A", NotifyRoute::IfAbsent},
        {&plain, 0x10000040, "A", NotifyRoute::ObjectAdded},
        {&plain, 3, "A", NotifyRoute::FirmwareStatus},
        {&plain, 0x41000015, "A", NotifyRoute::FirmwareStatus},
        // Another camera: only its own kinds of events pass.
        {&plain, 0x02000040, "B", NotifyRoute::Drop},
        {&plain, 0x01000010, "B", NotifyRoute::Drop},
        {&plain, 0x10000040, "B", NotifyRoute::Drop},
        {&plain, 0x12000010, "B", NotifyRoute::AnotherRecInfo},
        {&plain, 0x1FF20001, "B", NotifyRoute::Push},
        {&plain, 0x15C00010, "B", NotifyRoute::Push},
        {&plain, 0x08000050, "B", NotifyRoute::Push},
        {&plain, 0x10000043, "B", NotifyRoute::Push},
        {&plain, 0x0E000020, "B", NotifyRoute::Push},
        {&plain, 0x12800111, "B", NotifyRoute::Push},
        {&plain, 6, "B", NotifyRoute::FirmwareStatus},
        {&plain, 0x12000010, "a", NotifyRoute::AnotherRecInfo},  // case-sensitive
        // Multi view: the AF information and AF-frame display events go.
        {&multiview, 0x01000010, "A", NotifyRoute::Drop},
        {&multiview, 0x020001D0, "A", NotifyRoute::Drop},
        {&multiview, 0x02000040, "A", NotifyRoute::Push},
        // A firmware update of camera A: only its progress passes; its loss is noted.
        {&updating, 4, "A", NotifyRoute::FirmwareStatus},
        {&updating, 0x41000015, "A", NotifyRoute::FirmwareStatus},
        {&updating, 0x1FF20001, "A", NotifyRoute::FirmwareStray},
        {&updating, 0x02000040, "A", NotifyRoute::Drop},
        {&updating, 0x12000010, "A", NotifyRoute::Drop},
        {&updating, 0x1FF20001, "B", NotifyRoute::Push},
        {&updating, 0x02000040, "", NotifyRoute::Push},
        // No worker: nothing is queued.
        {&noWorker, 0x02000040, "A", NotifyRoute::Drop},
        {&noWorker, 3, "A", NotifyRoute::Drop},
    };
    for (const Case& c : cases) {
        // Codes are printed in hexadecimal, so a failing row can be found by searching the table
        // for its code.
        EXPECT_EQ(routeNotifyEvent(*c.state, c.code, QString::fromLatin1(c.uuid)), c.route)
            << std::hex << c.code << " from '" << c.uuid << "'";
    }
}

// Ids 1 to 6 each have a route, and the rows for 0 and 7 hold the two edges of that range.
// Firmware updating changes the outcome for id 4 alone, and there only when its uuid is the
// updated camera's.
TEST(EventRouting, PtpipRoutesByIdAndReadsOnlyId4AsAUuid) {
    const QString updated = QStringLiteral("F00D");
    struct Case {
        uint32_t id;
        // Null in the rows for other ids, so their route has to come from the id alone. For id 4
        // null and "" are both tried, and neither may be taken for the updated camera.
        const char* uuidOfId4;
        bool updating;
        PtpipRoute route;
    };
    // With an update of F00D running, id 4 with "F00D" gives FirmwareStray, while "ABCD", "" and
    // null still give QueueDisconnect.
    const Case cases[] = {
        {1, nullptr, false, PtpipRoute::FoundDevice},
        {2, nullptr, false, PtpipRoute::TimeoutSearch},
        {3, nullptr, true, PtpipRoute::StopSearch},
        {4, "ABCD", false, PtpipRoute::QueueDisconnect},
        {4, nullptr, true, PtpipRoute::QueueDisconnect},
        {4, "", true, PtpipRoute::QueueDisconnect},
        {4, "ABCD", true, PtpipRoute::QueueDisconnect},
        {4, "F00D", true, PtpipRoute::FirmwareStray},
        {5, nullptr, true, PtpipRoute::AuthenticatePw},
        {6, nullptr, true, PtpipRoute::FoundConnectedDevice},
        {7, nullptr, false, PtpipRoute::Drop},
        {0, nullptr, false, PtpipRoute::Drop},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(routePtpipEvent(c.id, c.uuidOfId4, c.updating, updated), c.route) << c.id;
    }
}

namespace {

// Every row of the worker's four tables: library events, set, get and control requests.
const std::map<uint32_t, std::string>& expectedRows() {
    // Written out by hand instead of being read from dispatchTable(), so a row added, removed or
    // renamed there must be changed here too. Names are compared letter by letter, with their
    // spelling as it stands. An empty name means that the code has a row with an empty name, which
    // is not the same as having no row. The unsigned keys put the library events first and the
    // 0xFFFF codes last, and the worker test pushes in that ascending order.
    static const std::map<uint32_t, std::string> rows = {
        {0x01000010, "registerEventIdAfInfo"},
        {0x02000010, "registerEventIdPhotoStyle"},
        {0x02000020, "registerEventIdIso"},
        {0x02000030, "registerEventIdShutter"},
        {0x02000040, "registerEventIdAperture"},
        {0x02000050, "registerEventIdWhiteBalance"},
        {0x02000060, "registerEventIdExposure"},
        {0x02000070, "registerEventIdAfConfig"},
        {0x02000080, "registerEventIdCameraMode"},
        {0x020000A0, "registerEventIdStillImageInfo"},
        {0x020000B0, "registerEventIdRecConfig"},
        {0x020000C0, "registerEventIdIntervalConfig"},
        {0x020000E0, ""},
        {0x02000120, "registerEventIdAfConfig2"},
        {0x02000140, "registerEventIdBurstbracketConfig"},
        {0x02000170, "registerEventIdRecPreview"},
        {0x020001A0, "registerEventIdSelftimerConfig"},
        {0x020001C0, "registerEventId4k6kConfig"},
        {0x020001D0, "registerEventIdAfFrameDispConfig"},
        {0x020001D6, "registerEventIdAfFrameSmallFrame"},
        {0x020001F0, "registerEventIdPhotoStyle2"},
        {0x06000010, "registerEventIdMoiveConfig"},
        {0x08000010, "registerEventIdSetupConfig"},
        {0x08000050, "registerEventIdPowerSavingInfo"},
        {0x0D800010, "registerEventIdLvImageQuality"},
        {0x0E000011, ""},
        {0x0E000020, "adp_KRV_func_api_Net_Get_BasicStreaming_Function_UUID"},
        {0x10000040, "registerEventIdObjectAdd"},
        {0x10000043, "registerEventIdObjectReqTransfer"},
        {0x11000000, ""},
        {0x12000010, "registerEventIdRecInfo"},
        {0x12000020, "registerEventIdExpInShot"},
        {0x12000070, "registerEventIdLiveViewComposite"},
        {0x120100A0, "adp_KRV_func_api_LensZoom_Get_Info"},
        {0x12800042, "registerEventIdWbsetFailed"},
        {0x12800110, ""},
        {0x12800111, "registerEventId4K6KReady"},
        {0x12800112, ""},
        {0x12800113, "registerEventId4K6KStop"},
        {0x15C00010, "registerEventIdNotifyError"},
        {0x16000010, "registerEventIdRecMonitorInfo"},
        {0x1FF10000, "registerEventIdFrameDataTransferRead"},
        {0x1FF20001, "registerEventIdDeviceStray"},
        {0xFFFF0101, "adp_KRV_func_api_CameraMode_Set_Mode_Pos"},
        {0xFFFF0102, "adp_KRV_func_api_CameraMode_Set_iA_Mode"},
        {0xFFFF0103, "adp_KRV_func_api_CameraMode_Set_C3_Param"},
        {0xFFFF0104, "adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param"},
        {0xFFFF0105, "adp_KRV_func_api_CameraMode_Set_CreatvieMode"},
        {0xFFFF0106, "adp_KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param"},
        {0xFFFF0107, "adp_KRV_func_api_RecInfo_4K6K_Set_FocusSelect_Param"},
        {0xFFFF0108, "adp_KRV_func_api_RecInfo_SelfTimer_Set_Param"},
        {0xFFFF0109, "adp_KRV_func_api_IntervalInfo_Set_Mode"},
        {0xFFFF010A, "adp_KRV_func_api_Aperture_Set_Param"},
        {0xFFFF010B, "adp_KRV_func_api_SS_SetParam"},
        {0xFFFF010C, "adp_KRV_func_api_CameraMode_Set_DriveMode"},
        {0xFFFF010D, "adp_KRV_func_api_ISO_SetParam"},
        {0xFFFF010E, "adp_KRV_func_api_ISO_SetParam_Auto"},
        {0xFFFF010F, "adp_KRV_func_api_WB_Set_K_Set"},
        {0xFFFF0110, "adp_KRV_func_api_AF_Config_Set_AF_Area_Param"},
        {0xFFFF0111, "adp_KRV_func_api_AF_Config_Set_AF_Area_Param_CustomMulti"},
        {0xFFFF0112, "adp_KRV_func_api_MeteringInfo_Set_Mode"},
        {0xFFFF0113, "adp_KRV_func_api_RecInfo_ExTelecon_Set_Cfg"},
        {0xFFFF0114, "adp_KRV_func_api_PhotoStyle_Set_StyleMode"},
        {0xFFFF0115, "adp_KRV_func_api_ImageInfo_Set_ImageQuality"},
        {0xFFFF0116, "adp_KRV_func_api_CameraMode_Set_4k_Mode"},
        {0xFFFF0117, "adp_KRV_func_api_WB_Set_Param"},
        {0xFFFF0118, "adp_KRV_func_api_WB_Set_ADJ_AB"},
        {0xFFFF0119, "adp_KRV_func_api_WB_Set_ADJ_AB_Sep"},
        {0xFFFF011A, "adp_KRV_func_api_WB_Set_ADJ_GM"},
        {0xFFFF011B, "adp_KRV_func_api_WB_Set_ADJ"},
        {0xFFFF011C, "adp_KRV_func_api_Exposure_Set_Param"},
        {0xFFFF011D, "adp_KRV_func_api_ImageInfo_Set_ImageAspect"},
        {0xFFFF011E, "adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp"},
        {0xFFFF011F, "adp_KRV_func_api_PhotoStyle_Set_Contrast"},
        {0xFFFF0120, "adp_KRV_func_api_PhotoStyle_Set_Sharpness"},
        {0xFFFF0121, "adp_KRV_func_api_PhotoStyle_Set_NoiseReduction"},
        {0xFFFF0122, "adp_KRV_func_api_PhotoStyle_Set_Saturation"},
        {0xFFFF0123, "adp_KRV_func_api_PhotoStyle_Set_Filter"},
        {0xFFFF0124, "adp_KRV_func_api_PhotoStyle_Set_ChromaPhase"},
        {0xFFFF0125, "adp_KRV_func_api_PhotoStyle_Set_Grain"},
        {0xFFFF0126, "adp_KRV_func_api_PhotoStyle_Set_KneeMode"},
        {0xFFFF0127, "adp_KRV_func_api_PhotoStyle_Set_ColorTone"},
        {0xFFFF0128, "adp_KRV_func_api_PhotoStyle_Set_HighLight"},
        {0xFFFF0129, "adp_KRV_func_api_PhotoStyle_Set_Shadow"},
        {0xFFFF012A, "adp_KRV_func_api_PhotoStyle_Set_ISO"},
        {0xFFFF012B, "adp_KRV_func_api_PhotoStyle_Set_WB"},
        {0xFFFF012C, "adp_KRV_func_api_PhotoStyle_Set_Base"},
        {0xFFFF012D, "adp_KRV_func_api_PhotoStyle_Set_DualISO"},
        {0xFFFF012E, "adp_KRV_func_api_ISO_SetParam_Gain"},
        {0xFFFF012F, "adp_KRV_func_api_SS_Angle_SetParam"},
        {0xFFFF0130, "adp_KRV_func_api_Mov_Config_Set_SS_Gain_Param"},
        {0xFFFF0131, "adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start"},
        {0xFFFF0132, "adp_KRV_func_api_PhotoStyle_Set_ColorNoise"},
        {0xFFFF0133, "adp_KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param"},
        {0xFFFF0134, "adp_KRV_func_api_PhotoStyle_Set_LUT"},
        {0xFFFF0135, "registerEventPtpipDisconnectProc"},
        {0xFFFF0136, "setLiveviewMode"},
        {0xFFFF0137, "adp_KRV_func_api_PhotoStyle_Set_Gain"},
        {0xFFFF0138, "adp_KRV_func_api_PhotoStyle_Set_Base2"},
        {0xFFFF0139, "adp_KRV_func_api_PhotoStyle_Set_LUT2"},
        {0xFFFF013A, "adp_KRV_func_api_PhotoStyle_Set_Density"},
        {0xFFFF013B, "adp_KRV_func_api_PhotoStyle_Set_Density2"},
        {0xFFFF013C, "adp_KRV_func_api_CameraMode_Set_PhotoExposure_Param"},
        {0xFFFF013D, "adp_KRV_func_api_ImageInfo_Set_ImageFormat"},
        {0xFFFF013E, "adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality"},
        {0xFFFF0190, "adp_KRV_func_api_HLG_Set_Cfg"},
        {0xFFFF0201, "adp_KRV_func_api_CameraMode_GetCapability"},
        {0xFFFF0202, "adp_KRV_func_api_RecInfo_BurstBracket_GetCapability"},
        {0xFFFF0203, "adp_KRV_func_api_RecInfo_SelfTimer_GetCapability"},
        {0xFFFF0204, "adp_KRV_func_api_IntervalInfo_GetCapability"},
        {0xFFFF0205, "adp_KRV_func_api_RecInfo_4K6K_GetCapability"},
        {0xFFFF0206, "adp_KRV_func_api_SetupCfgInfo_GetCapability"},
        {0xFFFF0207, "adp_KRV_func_api_SetupFilesCfgInfo_GetCapability"},
        {0xFFFF0208, "adp_KRV_func_api_Mov_Config_GetCapability"},
        {0xFFFF0209, "adp_KRV_func_api_Aperture_GetCapability"},
        {0xFFFF020A, "adp_KRV_func_api_SS_Get_Capability"},
        {0xFFFF020B, "adp_KRV_func_api_WB_GetCapability"},
        {0xFFFF020C, "adp_KRV_func_api_ISO_GetCapability"},
        {0xFFFF020D, "adp_KRV_func_api_ImageInfo_GetCapability"},
        {0xFFFF020E, "adp_KRV_func_api_AF_Config_GetCapability"},
        {0xFFFF020F, "adp_KRV_func_api_RecInfo_Metering_GetCapability"},
        {0xFFFF0210, "adp_KRV_func_api_Exposure_GetCapability"},
        {0xFFFF0211, "adp_KRV_func_api_PhotoStyle_GetCapability"},
        {0xFFFF0212, "adp_KRV_func_api_RecPreview_Cfg_GetCapability"},
        {0xFFFF0213, "adp_KRV_func_api_RecInfo_AF_Frame_GetCapability"},
        {0xFFFF0214, "adp_KRV_func_api_AFMF_Cfg2_GetCapability"},
        {0xFFFF0215, "FlashAdapter::adp_KRV_func_api_Strobe_GetCapability"},
        {0xFFFF0216, "FlashAdapter::adp_KRV_func_api_Strobe2_GetCapability"},
        {0xFFFF0217, "adp_KRV_func_api_GetBatteryInfo"},
        {0xFFFF0218, "adp_KRV_func_api_GetCameraStatus"},
        {0xFFFF0219, "adp_KRV_func_api_GetElapsedInMovieRec"},
        {0xFFFF021A, "adp_KRV_func_api_GetStatusOfCards"},
        {0xFFFF021B, "adp_KRV_func_api_GetDetailedFreeSpaces"},
        {0xFFFF021C, "adp_KRV_func_api_Get_AFAE_DisplayState"},
        {0xFFFF021D, "adp_KRV_func_api_WB_GetParam"},
        {0xFFFF021E, "adp_KRV_func_api_WB_Get_KSet"},
        {0xFFFF021F, "adp_KRV_func_api_WB_Get_ADJ_AB"},
        {0xFFFF0220, "adp_KRV_func_api_WB_Get_ADJ_GM"},
        {0xFFFF0221, "adp_KRV_func_api_WB_Get_ADJ_AB_Sep"},
        {0xFFFF0222, "adp_KRV_func_api_GetAFInfo"},
        {0xFFFF0223, "adp_KRV_func_api_ImageInfo_Set_ImageSize"},
        {0xFFFF0224, "adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame"},
        {0xFFFF0225, "adp_KRV_func_api_Get_AFC_StartPositionState"},
        {0xFFFF0226, "adp_KRV_func_api_Mov_Filter_GetCapability"},
        {0xFFFF0227, "adp_KRV_func_api_PhotoStyle2_GetCapability"},
        {0xFFFF0228, "adp_KRV_func_api_LiveView_Str_Get_Recom_Img"},
        {0xFFFF0229, "adp_KRV_func_api_LiveView_Str_Get_Trans_Img"},
        {0xFFFF022A, "adp_KRV_func_api_Get_Rec_Info"},
        {0xFFFF022B, "adp_KRV_func_api_Get_WB_Info"},
        {0xFFFF0301, "adp_KRV_func_api_Get_LiveView_data"},
        {0xFFFF0302, "adp_KRV_func_api_Ctrl_LiveView_Start"},
        {0xFFFF0303, "adp_KRV_func_api_Ctrl_LiveView_Stop"},
        {0xFFFF0304, "adp_KRV_func_api_Get_NoiseReduction_RemainingTime"},
        {0xFFFF0305, "adp_KRV_func_api_PowerSaving_GetCapability"},
        {0xFFFF0306, "adp_KRV_func_api_FirmwareUpdate"},
        {0xFFFF0307, "adp_KRV_func_api_Search_Camera_List"},
        {0xFFFF0308, "adp_KRV_func_api_Get_HDMI_SDI_Status"},
        {0xFFFF0309, "registerEventIdRecInfoAnother"},
        {0xFFFF030A, "adp_KRV_func_api_SetEventTypeFromCamera"},
        {0xFFFF030B, "adp_KRV_func_api_Select_Device"},
        {0xFFFF030C, "adp_KRV_func_api_Get_Shot_Mode_Status"},
    };
    return rows;
}

}  // namespace

// The first loop proves that no expected code is missing, the second that the table holds no
// others and no code twice. Neither would be enough alone.
TEST(DispatchTable, EveryCodeHasItsMemberAndNothingElseHasARow) {
    const auto& expected = expectedRows();
    for (const auto& [code, name] : expected) {
        const DispatchRow* row = findDispatchRow(qint32(code));
        // Stops here on a missing row, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << std::hex << code;
        // The std::string makes this a comparison of text and not of two character pointers.
        EXPECT_EQ(std::string(row->name), name) << std::hex << code;
    }
    std::map<qint32, int> seen;
    for (const DispatchRow& row : dispatchTable()) {
        // A code's counter starts at 0, so its first row gives 1 and a second row with the same
        // code gives 2 and fails. The lookup returns a single row and could not reveal a
        // duplicate.
        EXPECT_EQ(++seen[row.code], 1) << "one row per code: " << std::hex << row.code;
        EXPECT_TRUE(expected.count(uint32_t(row.code)))
            << "an unexpected row " << std::hex << row.code;
    }
    // 0xFFFF01FF lies in the gap between the set requests and the get requests, and 0x02000041 is
    // one above an existing event. Both must find nothing, so the lookup has to match exactly and
    // not settle for a neighbour.
    EXPECT_EQ(findDispatchRow(qint32(0xFFFF01FF)), nullptr);
    EXPECT_EQ(findDispatchRow(0x02000041), nullptr);
}

namespace {

// How a row hands its item to the member. Library events pass their code and param; set
// requests pass param as the value; get and control requests read neither. The rows below
// differ from that.
DispatchCall expectedCall(uint32_t code) {
    // The param and uuid here must be the same 7 and "cam" that the worker test pushes.
    const int param = 7;
    const QString uuid = QStringLiteral("cam");
    // These rows pass all three arguments. 0xFFFF0309 belongs here although its code lies among
    // the control requests, which by range would get nothing.
    static const std::set<uint32_t> eventsWithUuid = {0x10000040, 0x10000043, 0x12800111,
                                                      0x15C00010, 0x1FF10000, 0x1FF20001,
                                                      0xFFFF0309};
    // Five of these have an empty name in expectedRows(); 0x120100A0 has a named member that takes
    // no argument from the item.
    static const std::set<uint32_t> nothingPassed = {0x020000E0, 0x0E000011, 0x11000000,
                                                     0x120100A0, 0x12800110, 0x12800112};
    // The param reaches these members as a yes or no, so the pushed 7 arrives as 1.
    static const std::set<uint32_t> flags = {0xFFFF0136, 0xFFFF0307};
    // Both codes lie in ranges that otherwise fall through to no arguments at the end, yet their
    // members receive the param.
    static const std::set<uint32_t> getsWithValue = {0xFFFF0223, 0xFFFF030B};
    // The single codes and sets have to be tested before the ranges at the end. 0xFFFF0136, for
    // example, is below 0xFFFF0200 and would otherwise be expected to pass 7 instead of 1.
    if (eventsWithUuid.count(code))
        return {code, param, uuid};
    if (nothingPassed.count(code))
        return {};
    if (code == 0x0E000020)
        return {{}, {}, uuid};
    // The queued code is replaced on the way: the member sees 4 and the uuid, not 0xFFFF0135, and
    // the param is not passed.
    if (code == 0xFFFF0135)
        return {4u, {}, uuid};  // the network callback's "camera lost", no first pointer
    // Like a set request it passes the param as the value, but it needs the uuid as well.
    if (code == 0xFFFF0190)
        return {{}, param, uuid};
    // Combines the two exceptions: the 7 arrives as 1, and the uuid goes along.
    if (code == 0xFFFF030A)
        return {{}, 1, uuid};
    if (flags.count(code))
        return {{}, 1, {}};
    if (getsWithValue.count(code))
        return {{}, param, {}};
    // What is left below 0xFFFF0000 are the ordinary library events: 0x02000020 is expected with
    // its own code, 7 and no uuid.
    if (code < 0xFFFF0000u)
        return {code, param, {}};
    // The remaining set requests, such as 0xFFFF010D, get the value 7 and neither code nor uuid.
    // Codes from 0xFFFF0200 up fall through to an empty call.
    if (code < 0xFFFF0200u)
        return {{}, param, {}};
    return {};
}

// An argument that was not passed prints as "-", which keeps it apart from a passed 0 or an empty
// uuid. The ISO request gives "code=- value=7 uuid=-". Comparing these texts makes a mismatch
// readable in the test output.
std::string describe(const DispatchCall& call) {
    std::ostringstream out;
    out << "code=" << (call.code ? std::to_string(*call.code) : "-")
        << " value=" << (call.value ? std::to_string(*call.value) : "-")
        << " uuid=" << (call.uuid ? call.uuid->toStdString() : "-");
    return out.str();
}

}  // namespace

// Through a running worker: each queued code reaches the member of its row, in queue order, with
// the arguments its row passes; codes without a row are dropped without stopping the worker.
TEST(DispatchTable, TheWorkerDispatchesInOrderAndDropsUnknownCodes) {
    DeviceAdapter adapter;
    // The worker is fetched only after the registration has succeeded, and both assertions end the
    // test before a null worker could be used.
    ASSERT_EQ(adapter.adp_KRV_func_api_Reg_NotifyCallback(), DeviceAdapter::Ternary_True);
    DeviceAdapterCallback* worker = adapter.callbackWorker();
    ASSERT_NE(worker, nullptr);
    // The recorder fills `names` and `calls` while this thread polls them, so both are touched
    // only under this mutex.
    QMutex mutex;
    QStringList names;
    std::vector<std::pair<qint32, DispatchCall>> calls;
    // Installed before the first push, so that no dispatched item goes unrecorded. The name and
    // the call are copied, because the references are only parameters of this one invocation.
    worker->setCallRecorder([&](const DispatchRow& row, const DispatchCall& call) {
        QMutexLocker locker(&mutex);
        names.append(QString::fromLatin1(row.name));
        calls.emplace_back(row.code, call);
        return true;
    });
    QStringList want;
    // An unknown code follows every real one. If it stopped the worker, the next name would never
    // arrive and the wait below would fail; if it were dispatched, an extra entry would appear in
    // `names`.
    for (const auto& [code, name] : expectedRows()) {
        worker->pushEvent(qint32(code), 7, QStringLiteral("cam"));
        worker->pushEvent(qint32(0xFFFF01FF), 1, QString());  // dropped between them
        want.append(QString::fromStdString(name));
    }
    const int total = int(expectedRows().size());
    // The lock is taken anew for each poll and released in between, so the recorder can go on
    // appending. Using >= lets the wait end even with too many calls, which the list comparison
    // then reports.
    ASSERT_TRUE(krv::test::pumpUntil([&] {
        QMutexLocker locker(&mutex);
        return names.size() >= total;
    }));
    QMutexLocker locker(&mutex);
    // `want` was filled in push order, so equal lists prove the order of dispatch as well as the
    // members reached.
    EXPECT_EQ(names, want);
    for (const auto& [code, call] : calls)
        EXPECT_EQ(describe(call), describe(expectedCall(uint32_t(code)))) << std::hex << code;
    EXPECT_EQ(worker->queue().size(), 0);
}
