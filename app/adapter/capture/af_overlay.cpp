// The AF overlay's information: the AF-information and AF-frame records the camera reports,
// the small frame, the queries the overlay makes of them, the cache-only frame setters and the
// three magnification setters that command the camera.
//
// Each record is one cache group (capture_state.h). A read publishes the whole new record and,
// on the GUI thread, adopts it just before its signals, so that every query made while one
// signal is handled reads one record: a face count never comes with the entries of the next.
#include <krvptpif.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "adapter/capture/capture_calls.h"
#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

constexpr int kAfInfoTag = 0x01000010;
constexpr int kDisplayFrames = 315;
constexpr int kPdafFrames = 779;
constexpr int kFaces = 15;
constexpr int kHumans = 3;
constexpr int kCustomMultiCells = 315;
constexpr uint32_t kLongPdafItem = 34;  // the grid item with its four geometry values
constexpr int kAssistPointScope = 3;    // AFFrameAssistType_AFPS
constexpr int kAssistMf = 0;            // AFFrameAssistType_MFA
constexpr int kAssistOff = 0xFFFF;      // AsModCur_Off

// The PDAF grid item and its geometry, as bytes: what a new record is compared by.
constexpr size_t kPdafFrom = offsetof(KRV_STRUCT_AF_INFO, pdaf_grid);
constexpr size_t kPdafBytes = sizeof(KRV_STRUCT_AF_INFO) - kPdafFrom;
// The tail is the 2-byte grid followed by four 8-byte geometry values: 2 + 4 x 8 = 34. geometry()
// reads at fixed offsets into it, so a changed record layout has to stop the build here.
static_assert(kPdafBytes == 34);

bool samePdafGrid(const KRV_STRUCT_AF_INFO& a, const KRV_STRUCT_AF_INFO& b) {
    return std::memcmp(reinterpret_cast<const uint8_t*>(&a) + kPdafFrom,
                       reinterpret_cast<const uint8_t*>(&b) + kPdafFrom, kPdafBytes) == 0;
}

// Takes index 0 to 3, with no check. As the callers use them, value 0 is the base, 1 the cluster
// size, 2 the frame size and 3 the scale. The bytes are copied out because the value need not be
// aligned for a direct 64-bit read.
uint64_t geometry(const KRV_STRUCT_AF_INFO& info, int index) {
    uint64_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&info) + kPdafFrom + 2 + 8 * index, 8);
    return v;
}
// A geometry value packs two 32-bit halves, horizontal above vertical: 0x0000000600000004 gives 6
// here and 4 from vertical().
uint64_t horizontal(uint64_t v) {
    return v >> 32;
}
uint64_t vertical(uint64_t v) {
    return v & 0xFFFFFFFFu;
}

// The integer form: (size x argument / base x scale / divisor + 1), unsigned, left to right.
quint32 pdafLong(uint64_t size, int argument, uint64_t base, uint64_t scale, uint64_t divisor) {
    // A record without a base gives 0, which also keeps the division below defined.
    if (base == 0)
        return 0;
    const uint64_t a = uint64_t(int64_t(argument));
    // The order of operations matters, since each division drops its remainder. Size 1, argument
    // 250, base 100, scale 2000 and divisor 1000 give 250 / 100 = 2, then 4000 / 1000 = 4, plus 1
    // = 5; multiplying everything first would give 6.
    return quint32((size * a / base * scale / divisor + 1) & 0xFFFFFFFFu);
}

// The short form, truncated toward zero; 0 for a zero divisor (the camera left the grid out
// or sent an empty one).
quint32 pdafShort(int argument, int divisor, double factor) {
    if (divisor == 0)
        return 0;
    // With argument 600, divisor 20 and factor 0.66 this is 540 / 20 = 27, then 17.82, cut to 17.
    // The step through int64_t keeps the conversion of a negative result defined.
    return quint32(int64_t(std::trunc(argument * 0.9 / divisor * factor)));
}

}  // namespace

// --- AF information --------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_GetAFInfo() {
    trace("adp_KRV_func_api_GetAFInfo");
    auto next = std::make_unique<KRV_STRUCT_AF_INFO>();
    // Whatever the call does not fill in has to read as 0: a pdaf_grid_length of 0 selects the
    // short form of the PDAF sizes, and a grid of 0 then makes those sizes 0.
    std::memset(next.get(), 0, sizeof *next);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_GetAFInfo(next.get(), kAfInfoTag, u, nullptr);
    });
    // A failed read publishes nothing, so queries go on answering from the previous record.
    if (ok != 1)
        return Ternary_False;
    CacheGroup<KRV_STRUCT_AF_INFO>& group = d_->capture.afInfo;
    // Compared before publishing, while newest() is still the previous record; after publishGroup
    // the new record would be compared with itself and the grid signal would never be sent.
    const bool pdafChanged = !samePdafGrid(*group.newest(), *next);
    publishGroup(group, *next, [this, pdafChanged] {
        Q_EMIT af_frame_info_Changed();
        // The grid signal is held back when the 34 grid and geometry bytes are the same; the two
        // signals around it go out after every successful read.
        if (pdafChanged)
            Q_EMIT af_pdaf_frame_numChanged();
        Q_EMIT af_detect_frame_info_Changed();
    });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_AF_Info_Get_Disp_Frame() {
    trace("adp_KRV_func_api_AF_Info_Get_Disp_Frame");
    KRV_STRUCT_AF_DISP_FRAME frame;
    std::memset(&frame, 0, sizeof frame);
    return readCurrent(*this, &::KRV_func_api_AF_Info_Get_Disp_Frame, frame) ? Ternary_True
                                                                             : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_AF_Info_Get_FaceInfo() {
    trace("adp_KRV_func_api_AF_Info_Get_FaceInfo");
    KRV_STRUCT_AF_FACE_INFO face;
    std::memset(&face, 0, sizeof face);
    if (!readCurrent(*this, &::KRV_func_api_AF_Info_Get_FaceInfo, face))
        return Ternary_False;
    // Only the base position is taken over, into the two afFrame_pos properties. The afInfo record
    // is not touched, so af_faceinfo_seq_base_pos_X and _Y still answer from the last full read.
    storeIndex(d_->capture.afFramePosX, face.base_x, &DeviceAdapter::afFrame_pos_XChanged);
    storeIndex(d_->capture.afFramePosY, face.base_y, &DeviceAdapter::afFrame_pos_YChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_AF_Info_Get_TrackingInfo() {
    trace("adp_KRV_func_api_AF_Info_Get_TrackingInfo");
    KRV_STRUCT_AF_TRACKING_INFO tracking;
    std::memset(&tracking, 0, sizeof tracking);
    return readCurrent(*this, &::KRV_func_api_AF_Info_Get_TrackingInfo, tracking) ? Ternary_True
                                                                                   : Ternary_False;
}

// One view of the AF information for a query; `f` reads a field of it.
#define KT_AF_INFO(name, expression)                   \
    int DeviceAdapter::name() {                        \
        const auto info = d_->capture.afInfo.view();   \
        const KRV_STRUCT_AF_INFO& i = *info;           \
        return int(expression);                        \
    }
// The view is taken before the range test because `bound` may itself read the record, as it does
// for the faces, whose bound is the reported count. Test and read then use the same record. In
// `expression`, `i` is the record and `index` the caller's argument.
#define KT_AF_INFO_AT(name, bound, expression, outside) \
    int DeviceAdapter::name(int index) {                \
        const auto info = d_->capture.afInfo.view();    \
        const KRV_STRUCT_AF_INFO& i = *info;            \
        if (index < 0 || index >= (bound))              \
            return outside;                             \
        return int(expression);                         \
    }

// Rows with an index give -1 outside their range, except the confidence and status of a human,
// which give 0. Human entries are bounded by the fixed 3, not by a reported number. The frame_num
// rows split one packed value, X above the low byte and Y in it: 0x150F gives 21 and 15.
KT_AF_INFO(af_status_ulAFStatus, i.status.value)
KT_AF_INFO(af_display_DispNum, i.disp_frame.count)
KT_AF_INFO_AT(af_display_DispInfo, kDisplayFrames, i.disp_frame.states[index], -1)
KT_AF_INFO(af_pdaf_display_DispNum, i.pdaf_frame_count)
KT_AF_INFO_AT(af_pdaf_display_DispInfo, kPdafFrames, i.pdaf_frame_states[index], -1)
KT_AF_INFO(af_type_aftype, i.af_type.value)
KT_AF_INFO(af_eye_status, i.eye_state.value)
KT_AF_INFO(af_human_detect_first, i.first_human.value)
KT_AF_INFO(af_subject_select_mode, i.subject_select.value)
KT_AF_INFO(af_pdaf_info, i.pdaf.value)
KT_AF_INFO(af_faceinfo_seq_base_pos_X, i.face.base_x)
KT_AF_INFO(af_faceinfo_seq_base_pos_Y, i.face.base_y)
KT_AF_INFO(af_faceinfo_face_aspect, i.face.aspect)
KT_AF_INFO(af_faceinfo_face_dir, i.face.direction)
KT_AF_INFO(af_faceinfo_eye_left_pos_X, i.face.left_eye_x)
KT_AF_INFO(af_faceinfo_eye_left_pos_Y, i.face.left_eye_y)
KT_AF_INFO(af_faceinfo_eye_right_pos_X, i.face.right_eye_x)
KT_AF_INFO(af_faceinfo_eye_right_pos_Y, i.face.right_eye_y)
KT_AF_INFO(af_faceinfo_face_detect_num, i.face.count)
// A face entry exists below the reported count and the record's 15.
#define KT_FACE(name, field) \
    KT_AF_INFO_AT(name, int(qMin<uint32_t>(i.face.count, kFaces)), i.face.faces[index].field, -1)
KT_FACE(af_faceinfo_face_detect_face_pos_pos_X, x)
KT_FACE(af_faceinfo_face_detect_face_pos_pos_Y, y)
KT_FACE(af_faceinfo_face_detect_frame_length_X, length_x)
KT_FACE(af_faceinfo_face_detect_frame_length_Y, length_y)
KT_FACE(af_faceinfo_face_detect_userid, user_id)
KT_FACE(af_faceinfo_face_detect_faceid, face_id)
KT_FACE(af_faceinfo_face_detect_priority, priority)
KT_FACE(af_faceinfo_face_detect_status, state)
#undef KT_FACE
KT_AF_INFO(af_human_detect_seq_base_pos_X, i.human_base_x)
KT_AF_INFO(af_human_detect_seq_base_pos_Y, i.human_base_y)
KT_AF_INFO_AT(af_human_detect_info_lefttop_pos_X, kHumans, i.humans[index].left_top_x, -1)
KT_AF_INFO_AT(af_human_detect_info_lefttop_pos_Y, kHumans, i.humans[index].left_top_y, -1)
KT_AF_INFO_AT(af_human_detect_info_rightbottom_pos_X, kHumans, i.humans[index].right_bottom_x, -1)
KT_AF_INFO_AT(af_human_detect_info_rightbottom_pos_Y, kHumans, i.humans[index].right_bottom_y, -1)
KT_AF_INFO_AT(af_human_detect_info_confidence, kHumans, i.humans[index].confidence, 0)
KT_AF_INFO_AT(af_human_detect_info_status, kHumans, i.humans[index].state, 0)
KT_AF_INFO(af_tracking_tracking_pos_pos_X, i.tracking.x)
KT_AF_INFO(af_tracking_tracking_pos_pos_Y, i.tracking.y)
KT_AF_INFO(af_tracking_tracking_area_img_img_width, i.tracking.area_width)
KT_AF_INFO(af_tracking_tracking_area_img_img_height, i.tracking.area_height)
KT_AF_INFO(af_tracking_tracking_img_img_width, i.tracking.image_width)
KT_AF_INFO(af_tracking_tracking_img_img_height, i.tracking.image_height)
KT_AF_INFO(af_af_frame_num_X, i.grid_size.value >> 8)
KT_AF_INFO(af_af_frame_num_Y, i.grid_size.value & 0xFF)
KT_AF_INFO(af_pdaf_frame_num_X, i.pdaf_grid >> 8)
KT_AF_INFO(af_pdaf_frame_num_Y, i.pdaf_grid & 0xFF)
#undef KT_AF_INFO

quint32 DeviceAdapter::af_pdaf_cluster_x(int baseSize) {
    const auto info = d_->capture.afInfo.view();
    // The reported item length decides between the two forms. With a cluster size of 200, a base
    // of 6000, a scale of 1000 and a baseSize of 960, the long form gives 200 x 960 / 6000 = 32,
    // then 32000 / 1000 = 32, plus 1 = 33.
    if (info->pdaf_grid_length >= kLongPdafItem)
        return pdafLong(horizontal(geometry(*info, 1)), baseSize, horizontal(geometry(*info, 0)),
                        horizontal(geometry(*info, 3)), 1000);
    // Without geometry, nine tenths of the size is spread over the columns: 960 over 21 columns is
    // 864 / 21 = 41.14, so 41.
    return pdafShort(baseSize, info->pdaf_grid >> 8, 1.0);
}

quint32 DeviceAdapter::af_pdaf_cluster_y(int baseSize) {
    const auto info = d_->capture.afInfo.view();
    // Same calculation as for x, with the low halves of the geometry values; the short form below
    // divides by the rows, held in the low byte of the grid.
    if (info->pdaf_grid_length >= kLongPdafItem)
        return pdafLong(vertical(geometry(*info, 1)), baseSize, vertical(geometry(*info, 0)),
                        vertical(geometry(*info, 3)), 1000);
    return pdafShort(baseSize, info->pdaf_grid & 0xFF, 1.0);
}

// The short form divides both frame sizes by the columns.
quint32 DeviceAdapter::af_pdaf_frame_size_w(int baseSizeW, int) {
    const auto info = d_->capture.afInfo.view();
    // The frame size is value 2 and takes the divisor 1000000, a thousand times that of the
    // clusters. A size of 150000 with base 6000, scale 1000 and baseSizeW 960 gives 24000, then
    // 24, plus 1 = 25.
    if (info->pdaf_grid_length >= kLongPdafItem)
        return pdafLong(horizontal(geometry(*info, 2)), baseSizeW, horizontal(geometry(*info, 0)),
                        horizontal(geometry(*info, 3)), 1000000);
    // A frame is 0.66 of its cluster: 960 over 21 columns gives 41.14 x 0.66 = 27.15, so 27.
    return pdafShort(baseSizeW, info->pdaf_grid >> 8, 0.66);
}

quint32 DeviceAdapter::af_pdaf_frame_size_h(int baseSizeW, int baseSizeH) {
    const auto info = d_->capture.afInfo.view();
    if (info->pdaf_grid_length >= kLongPdafItem)
        return pdafLong(vertical(geometry(*info, 2)), baseSizeH, vertical(geometry(*info, 0)),
                        vertical(geometry(*info, 3)), 1000000);
    // Width and columns are used again, so for the same width this equals af_pdaf_frame_size_w and
    // a short-form frame is square. baseSizeH counts in the long form alone.
    return pdafShort(baseSizeW, info->pdaf_grid >> 8, 0.66);
}

// --- AF frames -------------------------------------------------------------------------------

Ternary DeviceAdapter::readAfFrameInto(KRV_STRUCT_AF_FRAME_CAPA* record) {
    // Fills the caller's record and publishes nothing, so the caller decides whether it replaces
    // the cached one. On Ternary_False the contents are not to be used.
    std::memset(record, 0, sizeof *record);
    return readCurrent(*this, &::KRV_func_api_RecInfo_AF_Frame_GetCapability, *record)
               ? Ternary_True
               : Ternary_False;
}

// Publishes `record`, makes its magnification the three magnifications and its assist type
// and MF-assist mode the properties; the three magnification signals every time.
void DeviceAdapter::adoptAfFrameMagnification(const KRV_STRUCT_AF_FRAME_CAPA& record,
                                              bool signalAll) {
    CaptureState& c = d_->capture;
    // The record keeps the magnification in tenths while the properties are whole numbers: 55
    // becomes 5. magnifyTenths() gives the exact value.
    const int magnify = record.current.pin_point.magnification / 10;
    // Stored before the record is published, so that a handler of the signals below which asks
    // af_magnify() finds the new value already in place.
    c.afMagnify = magnify;
    publishGroup(c.afFrame, record, [this, magnify, signalAll] {
        // rereadMagnification passes false because it sends one signal of its own, for the
        // property that was set; the plain reads pass true and announce all three.
        if (!signalAll)
            return;
        Q_EMIT af_magnifyChanged(magnify);
        Q_EMIT mf_magnifyChanged(magnify);
        Q_EMIT lvMag_magnifyChanged(magnify);
    });
    storeIndex(c.assistType, record.current.pin_point.assist_type,
               &DeviceAdapter::assistTypeChanged);
    storeIndex(c.mfaMode, record.current.pin_point.mf_assist_mode, &DeviceAdapter::mfa_modeChanged);
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_GetCapability() {
    trace("adp_KRV_func_api_RecInfo_AF_Frame_GetCapability");
    auto record = std::make_unique<KRV_STRUCT_AF_FRAME_CAPA>();
    if (readAfFrameInto(record.get()) != Ternary_True)
        return Ternary_False;
    adoptAfFrameMagnification(*record, true);
    return Ternary_True;
}

// Changes part of the cached AF-frame record by editing a copy and publishing it whole, so that a
// reader holding a view never sees a half-made change. The empty callback means that no signal
// goes with the edit.
void DeviceAdapter::editAfFrame(const std::function<void(KRV_STRUCT_AF_FRAME_CURRENT&)>& edit) {
    KRV_STRUCT_AF_FRAME_CAPA next = d_->capture.afFrame.copy();
    edit(next.current);
    publishGroup(d_->capture.afFrame, next, [] {});
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame() {
    trace("adp_KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame");
    KRV_STRUCT_AF_PINPOINT_FRAME pin;
    std::memset(&pin, 0, sizeof pin);
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame, pin))
        return Ternary_False;
    // The new pinpoint part goes into a copy of the latest record, which keeps the other frames
    // and the pin_point_range beside it. The whole then takes the same path as a full read,
    // signals included.
    KRV_STRUCT_AF_FRAME_CAPA next = d_->capture.afFrame.copy();
    next.current.pin_point = pin;
    adoptAfFrameMagnification(next, true);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame() {
    trace("adp_KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame");
    int position = 0, size = 0;
    unsigned short value = 0, minimum = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_RecInfo_AF_Frame_Get_OnePoint_Frame(&position, &size, &value, &minimum,
                                                                u, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) {
        // Position and size each pack two 16-bit halves, the first in the low one: a position of
        // 0x00C80064 gives x = 100 and y = 200.
        c.one_point.x = uint16_t(position);
        c.one_point.y = uint16_t(uint32_t(position) >> 16);
        c.one_point.width = uint16_t(size);
        c.one_point.height = uint16_t(uint32_t(size) >> 16);
        c.one_point.value = value;
        c.one_point.minimum = minimum;
    });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame() {
    trace("adp_KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame");
    unsigned short index = 0, size = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_RecInfo_AF_Frame_Get_Multi_AF_Frame(&index, &size, u, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) {
        c.multi_index = index;
        c.multi_size = size;
    });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame() {
    trace("adp_KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame");
    unsigned short index = 0;
    // The table is filled aside and copied into the record after the call has succeeded, so a
    // failed call cannot leave part of a table in the cache.
    uint8_t table[kCustomMultiCells] = {};
    const uint8_t ok = callCamera(currentUuid(), [&](const char* u) {
        return KRV_func_api_RecInfo_AF_Frame_Get_CMulti_AF_Frame(&index, table, u, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) {
        c.cmulti_index = index;
        std::memcpy(c.cmulti_table, table, sizeof table);
    });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(int posX, int posY) {
    // Changes the cached position alone and sends nothing. The answer is Ternary_False even though
    // the edit was made, so it does not tell a caller whether the cache changed. Values are cut to
    // 16 bits: 65537 is kept as 1.
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) {
        c.one_point.x = uint16_t(posX);
        c.one_point.y = uint16_t(posY);
    });
    return Ternary_False;
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(int posX, int posY,
                                                                            int) {
    // The third argument is unnamed and has no effect, like the third and fourth of the next
    // overload; both end in the two-argument form.
    return adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(posX, posY);
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(int posX, int posY,
                                                                            int, int) {
    return adp_KRV_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(posX, posY);
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(int posX, int posY) {
    // The position changes and the magnification in the same pinpoint part stays, so the three
    // magnification properties are not affected.
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) {
        c.pin_point.x = uint16_t(posX);
        c.pin_point.y = uint16_t(posY);
    });
    return Ternary_False;
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(int posX, int posY,
                                                                            int) {
    return adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(posX, posY);
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(int posX, int posY,
                                                                            int, int) {
    return adp_KRV_func_api_RecInfo_AF_Frame_Set_PinPoint_Frame(posX, posY);
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_Multi_AF_Frame(int posIndex) {
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) { c.multi_index = uint16_t(posIndex); });
    return Ternary_False;
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(int curIndex) {
    // An empty table copies no bytes, so the index moves and the cells already kept stay as they
    // are.
    return adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(curIndex, QByteArray());
}
Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(
    int curIndex, const QByteArray& table) {
    editAfFrame([&](KRV_STRUCT_AF_FRAME_CURRENT& c) {
        c.cmulti_index = uint16_t(curIndex);
        // At most 315 cells are taken, so a longer table cannot write past the record. A shorter
        // one replaces the front: 100 bytes set cells 0 to 99 and leave 100 to 314 unchanged.
        std::memcpy(c.cmulti_table, table.constData(),
                    size_t(qMin<qsizetype>(table.size(), kCustomMultiCells)));
    });
    return Ternary_False;
}

// `f` refers into the record behind `frame`, so the view has to stay in scope until the expression
// has been evaluated.
#define KT_AF_FRAME(name, expression)                 \
    int DeviceAdapter::name() {                       \
        const auto frame = d_->capture.afFrame.view(); \
        const KRV_STRUCT_AF_FRAME_CURRENT& f = frame->current; \
        return int(expression);                       \
    }
// Most rows return the field as kept. af_afmulti_pos_size turns a size code of 0 to 7 into an odd
// number, so 3 gives 2 x 3 + 1 = 7, and gives 0 for a higher code.
KT_AF_FRAME(af_onepoin_frame_pos_X, f.one_point.x)
KT_AF_FRAME(af_onepoin_frame_pos_Y, f.one_point.y)
KT_AF_FRAME(af_onepoin_frame_width, f.one_point.width)
KT_AF_FRAME(af_onepoin_frame_height, f.one_point.height)
KT_AF_FRAME(af_onepoin_frame_val, f.one_point.value)
KT_AF_FRAME(af_onepoin_frame_minimum, f.one_point.minimum)
KT_AF_FRAME(af_pinpoin_frame_pos_X, f.pin_point.x)
KT_AF_FRAME(af_pinpoin_frame_pos_Y, f.pin_point.y)
KT_AF_FRAME(af_pinpoin_frame_width, f.pin_point.width)
KT_AF_FRAME(af_pinpoin_frame_height, f.pin_point.height)
KT_AF_FRAME(af_pinpoin_frame_cursorX, f.pin_point.cursor_x)
KT_AF_FRAME(af_pinpoin_frame_cursorY, f.pin_point.cursor_y)
KT_AF_FRAME(af_pinpoin_frame_upper_leftX, f.pin_point.upper_left_x)
KT_AF_FRAME(af_pinpoin_frame_upper_leftY, f.pin_point.upper_left_y)
KT_AF_FRAME(af_pinpoin_frame_lower_rightX, f.pin_point.lower_right_x)
KT_AF_FRAME(af_pinpoin_frame_lower_rightY, f.pin_point.lower_right_y)
KT_AF_FRAME(af_pinpoin_frame_centerX, f.pin_point.centre_x)
KT_AF_FRAME(af_pinpoin_frame_centerY, f.pin_point.centre_y)
KT_AF_FRAME(af_pinpoin_frame_area_width, f.pin_point.area_width)
KT_AF_FRAME(af_pinpoin_frame_area_height, f.pin_point.area_height)
KT_AF_FRAME(af_tracking_frame_pos_x, f.tracking_x)
KT_AF_FRAME(af_tracking_frame_pos_y, f.tracking_y)
KT_AF_FRAME(af_afmulti_pos_index, f.multi_index)
KT_AF_FRAME(af_afmulti_pos_size, f.multi_size <= 7 ? 2 * f.multi_size + 1 : 0)
KT_AF_FRAME(af_cmulti_table_cur_index, f.cmulti_index)
#undef KT_AF_FRAME

int DeviceAdapter::af_cmulti_table_data(int index) {
    // The bounds are tested first, since the index goes straight into the table; -1 marks an index
    // outside 0 to 314.
    if (index < 0 || index >= kCustomMultiCells)
        return -1;
    const auto frame = d_->capture.afFrame.view();
    return frame->current.cmulti_table[index];
}
#undef KT_AF_INFO_AT

// --- the small frame -------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame() {
    trace("adp_KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame");
    KRV_STRUCT_AF_SMALL_FRAME next;
    std::memset(&next, 0, sizeof next);
    if (!readCurrent(*this, &::KRV_func_api_RecInfo_AF_Frame_Get_Small_Frame, next))
        return Ternary_False;
    CaptureState& c = d_->capture;
    // Copied before publishing and captured by value with `next`: the callback may run later on
    // the GUI thread, when this function has returned, and needs both records to find which values
    // changed.
    const KRV_STRUCT_AF_SMALL_FRAME old = *c.smallFrame.newest();
    const int mfa = c.mfaMode.load();
    // The flag comes from the cached assist type and MF-assist mode, not from the small frame just
    // read, so it is as recent as the last AF-frame read. Assist type 3 with mode 1 or 2 gives
    // true; mode 0 gives false.
    const bool info = c.assistType.load() == kAssistPointScope && (mfa == 1 || mfa == 2);
    c.sFrameInfo = info;
    publishGroup(c.smallFrame, next, [this, old, next, info] {
#define KT_SIGNAL_SMALL_FRAME(name, index)        \
    if (old.values[index] != next.values[index]) \
        Q_EMIT name##Changed(next.values[index]);
        // Each value that differs is announced under its own name, while sFrame_infoChanged
        // follows every successful read.
        KT_SMALL_FRAME_VALUES(KT_SIGNAL_SMALL_FRAME)
#undef KT_SIGNAL_SMALL_FRAME
        Q_EMIT sFrame_infoChanged(info);
    });
    return Ternary_True;
}

void DeviceAdapter::storeSmallFrame(int index, int value) {
    KRV_STRUCT_AF_SMALL_FRAME next = d_->capture.smallFrame.copy();
    // `index` is not checked here: it comes from the KT_SMALL_FRAME_VALUES rows. The value is cut
    // to 16 bits, and the empty callback below means that a setter causes no change signal.
    next.values[index] = uint16_t(value);
    publishGroup(d_->capture.smallFrame, next, [] {});
}

#define KT_SMALL_FRAME_MEMBERS(name, index)                   \
    int DeviceAdapter::name() const {                         \
        return d_->capture.smallFrame.view()->values[index];  \
    }                                                         \
    void DeviceAdapter::set_##name(int value) {               \
        storeSmallFrame(index, value);                        \
    }
KT_SMALL_FRAME_VALUES(KT_SMALL_FRAME_MEMBERS)
#undef KT_SMALL_FRAME_MEMBERS

bool DeviceAdapter::sFrame_info() const {
    return d_->capture.sFrameInfo.load();
}
void DeviceAdapter::setSFrame_info(bool value) {
    // Stored without a signal, and replaced by the next successful small-frame read, which works
    // the flag out again.
    d_->capture.sFrameInfo = value;
}

// --- magnification ---------------------------------------------------------------------------

int DeviceAdapter::af_magnify() const {
    // The three magnification properties read one shared value, so setting one of them moves the
    // other two.
    return d_->capture.afMagnify.load();
}
int DeviceAdapter::mf_magnify() const {
    return d_->capture.afMagnify.load();
}
int DeviceAdapter::lvMag_magnify() const {
    return d_->capture.afMagnify.load();
}

// Sends a direction, 1 for up and 0 for down, and an unsigned distance in tenths, not the target
// magnification. The answer is Ternary_False when no command fits.
Ternary DeviceAdapter::sendMagnify(Magnifier which, bool up, int amountTenths) {
    CaptureState& c = d_->capture;
    const int dir = up ? 1 : 0;
    switch (which) {
        case Magnifier::Pinpoint:
            return adp_KRV_func_api_Rec_Ctrl_AF_AE_PINPOINT_AF_MAGNIFY(dir, amountTenths);
        case Magnifier::LiveView:
            return adp_KRV_func_api_Rec_Ctrl_LV_Mag_SETRATIO_REQ(dir, amountTenths);
        case Magnifier::ManualFocus: {
            const int assist = c.assistType.load();
            const bool shown = c.mfaMode.load() != kAssistOff;
            // With the point scope disabled, the MF-assist command is used whatever the assist
            // type. Otherwise the assist type picks the command, provided the mode is not
            // kAssistOff.
            if (!c.afPointScopeEnable.load())
                return adp_KRV_func_api_Rec_Ctrl_MF_Assist_SETRATIO_REQ(dir, amountTenths);
            if (assist == kAssistPointScope && shown)
                return adp_KRV_func_api_Rec_Ctrl_AF_AE2_PSCOPE_MAG_SETTING(dir, amountTenths);
            if (assist == kAssistMf && shown)
                return adp_KRV_func_api_Rec_Ctrl_MF_Assist_SETRATIO_REQ(dir, amountTenths);
            // Any other assist type, or an assist that is off, sends nothing. magnifyBy treats
            // this like a refusal and restores the old value.
            return Ternary_False;
        }
    }
    return Ternary_False;
}

// The three setters share one value; a refused command puts the old one back without a signal.
bool DeviceAdapter::magnifyBy(Magnifier which, int oldTenths, int newTenths) {
    CaptureState& c = d_->capture;
    const int old = c.afMagnify.load();
    // The target is stored before the command goes out, so readers already see it while the camera
    // is working. Going from 50 to 65 tenths stores 6 here, keeps 65 in the record and sends up by
    // 15.
    c.afMagnify = newTenths / 10;
    editAfFrame([newTenths](KRV_STRUCT_AF_FRAME_CURRENT& f) {
        f.pin_point.magnification = uint16_t(newTenths);
    });
    const bool sent = sendMagnify(which, newTenths >= oldTenths, std::abs(newTenths - oldTenths)) ==
                      Ternary_True;
    if (!sent)
        c.afMagnify = old;
    return sent;
}

// After a live-view or MF magnification: the camera's own value, whatever the command did.
void DeviceAdapter::rereadMagnification(void (DeviceAdapter::*changed)(int)) {
    auto record = std::make_unique<KRV_STRUCT_AF_FRAME_CAPA>();
    // If the camera cannot be read, the cached values stay and no signal is sent.
    if (readAfFrameInto(record.get()) != Ternary_True)
        return;
    adoptAfFrameMagnification(*record, false);
    // Read back after the adoption, so the signal carries the camera's magnification, which may
    // differ from the one asked for.
    const int camera = d_->capture.afMagnify.load();
    onGui([this, camera, changed] { (this->*changed)(camera); });
}

void DeviceAdapter::setAf_magnify(int value) {
    const int old = d_->capture.afMagnify.load();
    // An unchanged value sends no command. The setter works in whole steps, so going from 3 to 5
    // asks for 30 to 50 tenths; unlike the other two setters it does not read the camera again
    // afterwards.
    if (value != old)
        magnifyBy(Magnifier::Pinpoint, old * 10, value * 10);
}

void DeviceAdapter::setLvMag_magnify(int value) {
    const int old = d_->capture.afMagnify.load();
    if (value == old)
        return;
    magnifyBy(Magnifier::LiveView, old * 10, value * 10);
    // Runs after a refusal too, which brings the property back to what the camera really has.
    rereadMagnification(&DeviceAdapter::lvMag_magnifyChanged);
}

void DeviceAdapter::setMf_magnify(int value) {
    const int old = d_->capture.afMagnify.load();
    if (value == old)
        return;
    // The command depends on the assist state and may not be sent at all; the reread below then
    // restores the camera's value.
    magnifyBy(Magnifier::ManualFocus, old * 10, value * 10);
    rereadMagnification(&DeviceAdapter::mf_magnifyChanged);
}

int DeviceAdapter::magnifyTenths() const {
    return d_->capture.afFrame.view()->current.pin_point.magnification;
}

bool DeviceAdapter::stepMagnify(const QString& name, int tenths) {
    trace("stepMagnify");
    // A name that is neither of the two compared here counts as manual focus.
    const Magnifier which = name == QLatin1String("af_magnify")      ? Magnifier::Pinpoint
                            : name == QLatin1String("lvMag_magnify") ? Magnifier::LiveView
                                                                     : Magnifier::ManualFocus;
    // The step starts from the camera's value as it is now: the kept one can be a read that an
    // earlier step's event made and that landed late, and a held arrow would then ask past the
    // end of the range.
    auto fresh = std::make_unique<KRV_STRUCT_AF_FRAME_CAPA>();
    const bool read = readAfFrameInto(fresh.get()) == Ternary_True;
    int old = 0, target = 0;
    {
        // The view lives in this block alone and is released before magnifyBy publishes an edited
        // record. When the fresh read failed, the step starts from the kept record instead.
        const auto kept = d_->capture.afFrame.view();
        const KRV_STRUCT_AF_FRAME_CAPA& frame = read ? *fresh : *kept;
        old = frame.current.pin_point.magnification;
        target = old + tenths;
        // A step past the camera's range stops at its end; at the end nothing is asked.
        const KRV_STRUCT_CAPA_RANGE& range = frame.pin_point_range;
        // With a range of 30 to 100, a step of 10 from 95 aims at 105 and is cut to 100, so 5
        // tenths are sent; from 100 the target equals the old value and nothing is. The test of
        // min against max is needed because std::clamp requires ordered bounds.
        if (range.valid == KRV_CAPA_VALID && range.min <= range.max)
            target = std::clamp<int>(target, range.min, range.max);
    }
    // The record holds the magnification in 16 bits, so a target that does not fit is turned down
    // before anything is stored or sent.
    if (target == old || target < 0 || target > 0xFFFF)
        return false;
    const bool sent = magnifyBy(which, old, target);
    if (which == Magnifier::Pinpoint) {
        // No read follows this command: the kept record goes back to what the camera has.
        if (!sent) {
            // magnifyBy restores just the whole-number value; the record still has the refused
            // tenths, and magnifyTenths() would report them.
            editAfFrame([old](KRV_STRUCT_AF_FRAME_CURRENT& f) {
                f.pin_point.magnification = uint16_t(old);
            });
        }
        const int now = d_->capture.afMagnify.load();
        // Sent after a refusal as well, and when the whole number has not moved: a step from 50 to
        // 55 tenths still announces 5.
        onGui([this, now] { Q_EMIT af_magnifyChanged(now); });
    } else {
        rereadMagnification(which == Magnifier::LiveView ? &DeviceAdapter::lvMag_magnifyChanged
                                                         : &DeviceAdapter::mf_magnifyChanged);
    }
    return sent;
}

int DeviceAdapter::assistType() const {
    return d_->capture.assistType.load();
}
int DeviceAdapter::mfa_mode() const {
    return d_->capture.mfaMode.load();
}

int DeviceAdapter::afFrame_pos_X() const {
    return d_->capture.afFramePosX.load();
}
int DeviceAdapter::afFrame_pos_Y() const {
    return d_->capture.afFramePosY.load();
}
void DeviceAdapter::setAfFrame_pos_X(int value) {
    // Stored without a signal, whereas a face read stores the same value together with
    // afFrame_pos_XChanged.
    d_->capture.afFramePosX = value;
}
void DeviceAdapter::setAfFrame_pos_Y(int value) {
    d_->capture.afFramePosY = value;
}

double DeviceAdapter::afFrame_asp_x() const {
    return d_->capture.afFrameAspX.load();
}
void DeviceAdapter::setAfFrame_asp_x(double value) {
    const double old = d_->capture.afFrameAspX.exchange(value);
    // Repeating the stored value is silent. A NaN is announced each time, since it compares
    // unequal even to itself.
    if (!std::isnan(value) && old == value)
        return;
    onGui([this, value] { Q_EMIT afFrame_asp_xChanged(value); });
}

}  // namespace karvotether
