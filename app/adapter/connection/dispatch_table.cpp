/*
 * Turns a queued code into the member that serves it. buildTable lists the hand-written rows, then
 * appends rows generated from the capture and picture macro lists, so a setting added to those
 * lists gets its row without an edit here. Each row holds a member pointer whose type in the
 * variant tells the caller which arguments to pass. dispatchTable builds the vector once and hands
 * out the same one from then on, and findDispatchRow searches it from the front.
 */
#include "adapter/connection/dispatch_table.h"

#include "adapter/settings/flash_adapter.h"
#include "adapter/worker/device_adapter_callback.h"

namespace karvotether {

namespace {

using namespace dispatch;

// One macro per way of passing the item; the member pointer and its name come from one token,
// so they cannot disagree.
#define KT_EVENT(code, member)                        \
    DispatchRow {                                     \
        qint32(code), EventSlot(&DA::member), #member \
    }
// The conversion to a named slot type selects the variant's alternative, and that alternative is
// the only record of how the arguments are passed. A member whose signature changes has to move to
// the macro of its new type.
#define KT_EVENT_UUID(code, member)                       \
    DispatchRow {                                         \
        qint32(code), EventUuidSlot(&DA::member), #member \
    }
// A row that does nothing is still found by findDispatchRow, so the caller can tell a code that is
// dropped on purpose from one that is unknown, for which it gets null.
#define KT_NOTHING(code)            \
    DispatchRow {                   \
        qint32(code), Nothing{}, "" \
    }
// The flag at the end of the row is left out here and takes its default, false, so the parameter
// is meant as a plain number.
#define KT_VALUE(code, member)                          \
    DispatchRow {                                       \
        qint32(code), ValueMember(&DA::member), #member \
    }
#define KT_NO_ARGS(code, member)                         \
    DispatchRow {                                        \
        qint32(code), NoArgsMember(&DA::member), #member \
    }
// The flag decides what the int argument holds. With a parameter of 5, a row with false stands for
// passing 5 and a row with true for passing 1, the result of param != 0.
#define KT_VALUE_UUID(code, member, flag)                         \
    DispatchRow {                                                 \
        qint32(code), ValueUuidMember(&DA::member), #member, flag \
    }
// Needs an alternative of its own because the member returns a quint16 instead of a Ternary.
#define KT_UUID(code, member)                          \
    DispatchRow {                                      \
        qint32(code), UuidMember(&DA::member), #member \
    }
#define KT_FLAG(code, member)                          \
    DispatchRow {                                      \
        qint32(code), FlagMember(&DA::member), #member \
    }
// Takes a bool just as KT_FLAG does, but the member returns void, so there is no result to hand
// on; the two cannot share one pointer type.
#define KT_MODE(code, member)                          \
    DispatchRow {                                      \
        qint32(code), ModeMember(&DA::member), #member \
    }
#define KT_PTPIP(code, member)                          \
    DispatchRow {                                       \
        qint32(code), PtpipMember(&DA::member), #member \
    }
// The only rows whose member belongs to another class, so the call needs a FlashAdapter object.
// The two adjacent string literals join into one name, which keeps the class visible beside the
// plain DeviceAdapter names.
#define KT_FLASH(code, member)                                                     \
    DispatchRow {                                                                  \
        qint32(code), FlashMember(&FlashAdapter::member), "FlashAdapter::" #member \
    }

std::vector<DispatchRow> buildTable() {
    // Codes are stored as qint32, so the 0xFFFF.... requests are negative: 0xFFFF0135 is held as
    // -65227. A lookup has to use the same signed form. Keep each code unique, because the search
    // stops at the first match and a row here would hide a generated one that comes later.
    std::vector<DispatchRow> rows = {
        // Library events.
        KT_EVENT(0x01000010, registerEventIdAfInfo),
        KT_EVENT(0x02000010, registerEventIdPhotoStyle),
        KT_EVENT(0x02000020, registerEventIdIso),
        KT_EVENT(0x02000030, registerEventIdShutter),
        KT_EVENT(0x02000040, registerEventIdAperture),
        KT_EVENT(0x02000050, registerEventIdWhiteBalance),
        KT_EVENT(0x02000060, registerEventIdExposure),
        KT_EVENT(0x02000070, registerEventIdAfConfig),
        KT_EVENT(0x02000080, registerEventIdCameraMode),
        KT_EVENT(0x020000A0, registerEventIdStillImageInfo),
        KT_EVENT(0x020000B0, registerEventIdRecConfig),
        KT_EVENT(0x020000C0, registerEventIdIntervalConfig),
        KT_NOTHING(0x020000E0),
        KT_EVENT(0x02000120, registerEventIdAfConfig2),
        KT_EVENT(0x02000140, registerEventIdBurstbracketConfig),
        KT_EVENT(0x02000170, registerEventIdRecPreview),
        KT_EVENT(0x020001A0, registerEventIdSelftimerConfig),
        KT_EVENT(0x020001C0, registerEventId4k6kConfig),
        KT_EVENT(0x020001D0, registerEventIdAfFrameDispConfig),
        // The library's event table never raises 0x020001D6 or 0x0D800010; the rows stay.
        KT_EVENT(0x020001D6, registerEventIdAfFrameSmallFrame),
        KT_EVENT(0x020001F0, registerEventIdPhotoStyle2),
        KT_EVENT(0x06000010, registerEventIdMoiveConfig),
        KT_EVENT(0x08000010, registerEventIdSetupConfig),
        KT_EVENT(0x08000050, registerEventIdPowerSavingInfo),
        KT_EVENT(0x0D800010, registerEventIdLvImageQuality),
        KT_NOTHING(0x0E000011),
        KT_UUID(0x0E000020, adp_KRV_func_api_Net_Get_BasicStreaming_Function_UUID),
        KT_EVENT_UUID(0x10000040, registerEventIdObjectAdd),
        KT_EVENT_UUID(0x10000043, registerEventIdObjectReqTransfer),
        KT_NOTHING(0x11000000),
        KT_EVENT(0x12000010, registerEventIdRecInfo),
        KT_EVENT(0x12000020, registerEventIdExpInShot),
        KT_EVENT(0x12000070, registerEventIdLiveViewComposite),
        KT_NO_ARGS(0x120100A0, adp_KRV_func_api_LensZoom_Get_Info),
        KT_EVENT(0x12800042, registerEventIdWbsetFailed),
        KT_NOTHING(0x12800110),
        KT_EVENT_UUID(0x12800111, registerEventId4K6KReady),
        KT_NOTHING(0x12800112),
        KT_EVENT(0x12800113, registerEventId4K6KStop),
        KT_EVENT_UUID(0x15C00010, registerEventIdNotifyError),
        KT_EVENT(0x16000010, registerEventIdRecMonitorInfo),
        KT_EVENT_UUID(0x1FF10000, registerEventIdFrameDataTransferRead),
        KT_EVENT_UUID(0x1FF20001, registerEventIdDeviceStray),

        // Set requests without a row of the setter table.
        KT_PTPIP(0xFFFF0135, registerEventPtpipDisconnectProc),
        KT_MODE(0xFFFF0136, setLiveviewMode),
        // The posted AF-mode request runs the synchronous setter, so that its poster's
        // Ternary_True stands for a command that reaches the camera.
        KT_VALUE(0xFFFF0131, adp_KRV_func_api_AF_Config_Set_AF_Mode_Param_Start),
        KT_VALUE(0xFFFF011B, adp_KRV_func_api_WB_Set_ADJ),
        KT_VALUE_UUID(0xFFFF0190, adp_KRV_func_api_HLG_Set_Cfg, false),

        // Get requests without a row of the reader table.
        KT_FLASH(request::kStrobeCapability, adp_KRV_func_api_Strobe_GetCapability),
        KT_FLASH(request::kStrobe2Capability, adp_KRV_func_api_Strobe2_GetCapability),
        KT_NO_ARGS(0xFFFF0219, adp_KRV_func_api_GetElapsedInMovieRec),
        KT_NO_ARGS(0xFFFF021A, adp_KRV_func_api_GetStatusOfCards),
        KT_NO_ARGS(0xFFFF022A, adp_KRV_func_api_Get_Rec_Info),

        // Control requests.
        KT_NO_ARGS(0xFFFF0301, adp_KRV_func_api_Get_LiveView_data),
        KT_NO_ARGS(0xFFFF0302, adp_KRV_func_api_Ctrl_LiveView_Start),
        KT_NO_ARGS(0xFFFF0303, adp_KRV_func_api_Ctrl_LiveView_Stop),
        KT_NO_ARGS(0xFFFF0305, adp_KRV_func_api_PowerSaving_GetCapability),
        KT_NO_ARGS(0xFFFF0206, adp_KRV_func_api_SetupCfgInfo_GetCapability),
        KT_NO_ARGS(0xFFFF0207, adp_KRV_func_api_SetupFilesCfgInfo_GetCapability),
        KT_NO_ARGS(0xFFFF0212, adp_KRV_func_api_RecPreview_Cfg_GetCapability),
        KT_VALUE(0xFFFF011E, adp_KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp),
        KT_NO_ARGS(0xFFFF0306, adp_KRV_func_api_FirmwareUpdate),
        KT_FLAG(0xFFFF0307, adp_KRV_func_api_Search_Camera_List),
        KT_EVENT_UUID(0xFFFF0309, registerEventIdRecInfoAnother),
        KT_VALUE_UUID(0xFFFF030A, adp_KRV_func_api_SetEventTypeFromCamera, true),
        KT_VALUE(0xFFFF030B, adp_KRV_func_api_Select_Device),
    };
    // The setters and readers of capture control and picture settings, from their own tables.
#define KT_DP_SETTING(Type, prop, Write, kind, member, exportName, table, code, init, record, \
                      okSignal)                                                             \
    rows.push_back(KT_VALUE(code, member));
#define KT_DP_BY_HAND(Type, prop, Write, member, code, init) rows.push_back(KT_VALUE(code, member));
// Capability readers take no value, so their rows ignore the parameter of the item.
#define KT_DP_CAPABILITY(member, code) rows.push_back(KT_NO_ARGS(code, member));
    // The lists take their handlers by position, one for each kind of entry, and KT_SKIP fills the
    // places of kinds that get no row. The picture list has one place fewer than the capture list.
    // The helper macros must stay defined until both lists have been expanded.
    KT_CAPTURE_MEMBERS(KT_DP_SETTING, KT_DP_BY_HAND, KT_SKIP, KT_SKIP, KT_SKIP, KT_DP_CAPABILITY,
                       KT_SKIP, KT_SKIP)
    KT_PICTURE_MEMBERS(KT_DP_SETTING, KT_DP_BY_HAND, KT_SKIP, KT_SKIP, KT_SKIP, KT_DP_CAPABILITY,
                       KT_SKIP)
#undef KT_DP_CAPABILITY
#undef KT_DP_BY_HAND
#undef KT_DP_SETTING
#define KT_POSTED_SETTER(member, code) rows.push_back(KT_VALUE(code, member));
    KT_PICTURE_POSTED(KT_POSTED_SETTER)
#undef KT_POSTED_SETTER
    return rows;
}

}  // namespace

// The static inside the function is built on the first call, and C++ guarantees that this happens
// once even when threads arrive together. It also makes the table usable from other static
// initialisers.
const std::vector<DispatchRow>& dispatchTable() {
    static const std::vector<DispatchRow> table = buildTable();
    return table;
}

// Compares row by row, which needs no sorted order. The result points into the static vector,
// which nothing here changes after it is built, so callers may keep the pointer and must not
// delete it.
const DispatchRow* findDispatchRow(qint32 code) {
    for (const DispatchRow& row : dispatchTable()) {
        if (row.code == code)
            return &row;
    }
    // Null means that the code has no row at all; callers have to test for it before they read the
    // member.
    return nullptr;
}

}  // namespace karvotether
