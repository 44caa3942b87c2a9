// The movie settings of the current camera: the movie configuration (creative-video and S&Q
// exposure modes, recording quality and format, shutter/gain display), the system frequency as
// the movie windows read it, the movie filter with its control, and updateCreativeVideoMode.
#include <krvptpif.h>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/settings/picture_helpers.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// Blocks of the movie configuration record.
enum MovieItem { kCMovie = 0, kQualityMode = 2, kRecMode = 3, kSsGain = 6 };
// The filter items, in the record's order.
enum FilterItem { kFrameRate = 0, kPixel, kCompression, kBitRate, kVfr, kHlg, kFilterItems };

using picture::listedCount;

// Flag i tells whether entry i of the table is in the camera's list, so the flags follow the order
// of the control and not that of the camera. A camera value that the table does not know leaves no
// flag.
template <size_t N>
std::array<bool, N> marked(const KRV_STRUCT_CAPA_ENUM_LIST& list, std::span<const quint32> table) {
    std::array<bool, N> flags{};
    for (int i = 0; i < listedCount(list); ++i) {
        const int index = tables::toIndex(table, list.values[i]);
        if (index >= 0 && size_t(index) < N)
            flags[size_t(index)] = true;
    }
    return flags;
}

using Export = uint8_t (*)(int, const char*, int*);
// Indexed by FilterItem, so the order must match that enum; a swapped pair would send one item's
// value through another item's function.
constexpr Export kFilterSend[kFilterItems] = {
    &::KRV_func_api_Mov_Filter_Set_Frame_rate_Param, &::KRV_func_api_Mov_Filter_Set_Pixel_Param,
    &::KRV_func_api_Mov_Filter_Set_Compression_method_Param,
    &::KRV_func_api_Mov_Filter_Set_Bit_rate_Param, &::KRV_func_api_Mov_Filter_Set_VFR_Param,
    &::KRV_func_api_Mov_Filter_Set_HLG_Param};

// The frame rate has a 32-bit field of its own, and the remaining items move down by one: kPixel
// (1) reads current[0] and kHlg (5) reads current[4].
uint32_t filterCurrent(const KRV_STRUCT_MOV_FILTER_CAPA& capa, int item) {
    return item == kFrameRate ? capa.current_frame_rate : capa.current[item - 1];
}

}  // namespace

// --- capability and getters ------------------------------------------------------------------

void DeviceAdapter::markCreativeVideo(const KRV_STRUCT_MOV_CONFIG_CAPA& capa, bool signal) {
    PictureState& p = d_->picture;
    {
        QMutexLocker guard(&p.lock);
        p.creativeVideoFlags = marked<5>(capa.list[kCMovie], tables::kCreativeVideoAE);
    }
    const int count = capa.list[kCMovie].count;
    const int index = tables::toIndex(tables::kCreativeVideoAE, capa.current[kCMovie]);
    // The quiet way stores count and index without a signal, for updateCreativeVideoMode; the
    // other way signals whatever changed. The flags are replaced in both.
    if (!signal) {
        p.creativeVideoCount = count;
        d_->capture.creativeVideoAE = index;
        return;
    }
    storeCount(p.creativeVideoCount, count, &DeviceAdapter::creativeVideoAEFlgNumChanged);
    storeIndex(d_->capture.creativeVideoAE, index, &DeviceAdapter::creativeVideoAEChanged);
}

// Reads the whole movie configuration once and spreads it over flags, counts and current values.
// Each flag block is locked for itself and closed before the store helpers signal, and the record
// is kept at step 6, after its quality list may have been filled in.
Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_GetCapability() {
    trace("adp_KRV_func_api_Mov_Config_GetCapability");
    const auto capa = picture::readCurrent(*this, &::KRV_func_api_Mov_Config_GetCapability);
    if (!capa)
        return Ternary_False;
    PictureState& p = d_->picture;
    CaptureState& c = d_->capture;

    // 1, 2: the creative-video and S&Q flags come from the same list.
    {
        QMutexLocker guard(&p.lock);
        p.creativeVideoFlags = marked<5>(capa->list[kCMovie], tables::kCreativeVideoAE);
        p.sqMotionFlags = p.creativeVideoFlags;
    }
    storeCount(p.creativeVideoCount, capa->list[kCMovie].count,
               &DeviceAdapter::creativeVideoAEFlgNumChanged);
    storeCount(p.sqMotionCount, capa->list[kCMovie].count, &DeviceAdapter::sqMotionFlgNumChanged);

    // 3: the photo-exposure flags again from the camera-mode record held.
    {
        // Works on a copy of the record held from the last camera-mode read, so this step asks the
        // camera nothing.
        const KRV_STRUCT_CAMERAMODE_CAPA mode = c.cameraModeRecord.copy();
        Choices next;
        const KRV_STRUCT_CAPA_ENUM_LIST& list = mode.list[kCmPhotoExposure];
        for (int i = 0; i < listedCount(list); ++i) {
            // The two arrays are ordered differently: values keeps the camera's order, flags goes
            // by position in the table. A value unknown to the table is kept and counted but has
            // no flag.
            next.values[size_t(i)] = list.values[i];
            const int index = tables::toIndex(tables::kPhotoExposure, list.values[i]);
            if (index >= 0)
                next.flags[size_t(index)] = true;
        }
        next.count = list.count;
        publishChoices(Choice::PhotoExposure, next, &DeviceAdapter::photoExposureFlgNumChanged);
    }

    // 4: shutter/gain display.
    {
        QMutexLocker guard(&p.lock);
        p.ssGainFlags = marked<3>(capa->list[kSsGain], tables::kSSGain);
    }
    storeCount(p.ssGainCount, capa->list[kSsGain].count, &DeviceAdapter::sSGainFlgNumChanged);
    storeIndex(c.ssGain, tables::toIndex(tables::kSSGain, capa->current[kSsGain]),
               &DeviceAdapter::ssGainChanged);

    // 5: recording format; its count signal goes every time.
    {
        QMutexLocker guard(&p.lock);
        p.formatMovieFlags = marked<7>(capa->list[kRecMode], tables::kMotionPictureFormat);
    }
    // Stored without a compare, since the signal below is sent whether or not the count changed.
    p.motionPictureFormatCount = int(capa->list[kRecMode].count);
    onGui([this] { Q_EMIT motionPictureFormatFlgNumChanged(); });
    storeIndex(c.motionPictureFormat,
               tables::toIndex(tables::kMotionPictureFormat, capa->current[kRecMode]),
               &DeviceAdapter::motionPictureFormatChanged);

    // 6: recording quality; a current id with an empty list is a list of that id.
    const uint16_t quality = capa->current[kQualityMode];
    // The range test comes first, so an id outside the flag array neither reaches the cache nor is
    // signalled. recMovie holds the camera's id itself, not a position in a table.
    if (quality < kMovieQualityIds && p.recMovie.exchange(quality) != quality)
        onGui([this, quality] { Q_EMIT recMovieChanged(quality); });
    // A reference into the record just read, so an entry added here also ends up in movieCapa,
    // where the menu queries read it. With a current id of 37 and an empty list, the list becomes
    // {37} and flag 37 is set; an id of 0 leaves it empty.
    KRV_STRUCT_CAPA_ENUM_LIST& qualities = capa->list[kQualityMode];
    if (quality != 0 && qualities.count == 0) {
        qualities.count = 1;
        qualities.values[0] = quality;
    }
    std::array<bool, kMovieQualityIds> fresh{};
    for (int i = 0; i < listedCount(qualities); ++i) {
        if (qualities.values[i] < kMovieQualityIds)
            fresh[qualities.values[i]] = true;
    }
    bool listChanged = false;
    {
        QMutexLocker guard(&p.lock);
        // The compare has to come before the assignment. It catches a list that changed without
        // changing its length, such as {1, 2} becoming {1, 3}; the count below catches the rest,
        // and both share one signal.
        listChanged = fresh != p.recMovieFlags;
        p.recMovieFlags = fresh;
        p.movieCapa = *capa;
    }
    if (p.recMovieCount.exchange(qualities.count) != qualities.count)
        listChanged = true;
    if (listChanged)
        onGui([this] { Q_EMIT recMovieFlgNumChanged(); });

    // 7: the C_Movie value is both exposure modes.
    const int index = tables::toIndex(tables::kCreativeVideoAE, capa->current[kCMovie]);
    storeIndex(c.creativeVideoAE, index, &DeviceAdapter::creativeVideoAEChanged);
    storeIndex(p.sqMotion, index, &DeviceAdapter::sqMotionChanged);
    return Ternary_True;
}

// Brings the creative-video flags, count and value up to date without signals. The rest of the
// answer is dropped: the stored movie record and the S&Q value are not touched.
bool DeviceAdapter::updateCreativeVideoMode() {
    trace("updateCreativeVideoMode");
    const auto capa = picture::readCurrent(*this, &::KRV_func_api_Mov_Config_GetCapability);
    if (!capa)
        return false;
    markCreativeVideo(*capa, false);
    return true;
}

namespace {
// Reads one movie value; the cached record field takes it.
template <typename F>
bool readMovie(DeviceAdapter& a, F&& read, int* value) {
    // The value is meaningful only when this returns true; the callers leave record and cache
    // alone otherwise.
    return a.callCamera(a.currentUuid(), [&](const char* uuid8) { return read(value, uuid8); }) ==
           1;
}
}  // namespace

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_C_Movie_mode_Param() {
    trace("adp_KRV_func_api_Mov_Config_Get_C_Movie_mode_Param");
    int value = 0;
    if (!readMovie(*this, [](int* v, const char* u) {
            return KRV_func_api_Mov_Config_Get_C_Movie_mode_Param(v, u, nullptr);
        }, &value))
        return Ternary_False;
    {
        QMutexLocker guard(&d_->picture.lock);
        // The record keeps the camera's own value, while the caches below keep its position in the
        // table. The setters make the same distinction.
        d_->picture.movieCapa.current[kCMovie] = uint16_t(value);
    }
    const int index = tables::toIndex(tables::kCreativeVideoAE, quint32(value));
    storeIndex(d_->capture.creativeVideoAE, index, &DeviceAdapter::creativeVideoAEChanged);
    // The camera has one value for both exposure modes, so one read updates both caches.
    storeIndex(d_->picture.sqMotion, index, &DeviceAdapter::sqMotionChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_Quality_mode_Param() {
    trace("adp_KRV_func_api_Mov_Config_Get_Quality_mode_Param");
    int value = 0;
    if (!readMovie(*this, [](int* v, const char* u) {
            return KRV_func_api_Mov_Config_Get_Quality_mode_Param(v, u, nullptr);
        }, &value))
        return Ternary_False;
    {
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.movieCapa.current[kQualityMode] = uint16_t(value);
    }
    // An id outside the flag array stays in the record alone: the cache keeps the last usable id
    // and no signal is sent.
    if (value >= 0 && value < kMovieQualityIds && d_->picture.recMovie.exchange(value) != value)
        onGui([this, value] { Q_EMIT recMovieChanged(uint(value)); });
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_Rec_mode_Param() {
    trace("adp_KRV_func_api_Mov_Config_Get_Rec_mode_Param");
    int value = 0;
    if (!readMovie(*this, [](int* v, const char* u) {
            return KRV_func_api_Mov_Config_Get_Rec_mode_Param(v, u, nullptr);
        }, &value))
        return Ternary_False;
    {
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.movieCapa.current[kRecMode] = uint16_t(value);
    }
    storeIndex(d_->capture.motionPictureFormat,
               tables::toIndex(tables::kMotionPictureFormat, quint32(value)),
               &DeviceAdapter::motionPictureFormatChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SetupConfig_Get_SystemFreq_Mode() {
    trace("adp_KRV_func_api_SetupConfig_Get_SystemFreq_Mode");
    unsigned short value = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_SetupConfig_Get_SystemFreq_Mode(&value, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // Both forms are kept, the camera's value here and its table position below. A failed read
    // leaves both as they were.
    d_->picture.systemFrequencyValue = value;
    storeIndex(d_->picture.systemFrequency, tables::toIndex(tables::kSystemFrequency, value),
               &DeviceAdapter::systemFrequencyChanged);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_HDMI_mode_Param() {
    return Ternary_False;
}
Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_ExTelecon_mode_Param() {
    return Ternary_False;
}
Ternary DeviceAdapter::adp_KRV_func_api_SetupConfig_Set_SystemFreq_Mode() {
    return Ternary_False;
}

// --- setters -----------------------------------------------------------------------------------

Ternary DeviceAdapter::sendMovieValue(uint8_t (*send)(int, const char*, int*), int value,
                                      bool mirrored) {
    // The uuid is read once, so the call and the mirroring refer to the same camera even if
    // another one becomes current in between.
    const QString uuid = currentUuid();
    auto call = [&](const char* uuid8) { return send(value, uuid8, nullptr); };
    const uint8_t result = callCamera(uuid, call);
    // The followers are called whether or not the current camera accepted the value, and their
    // answers do not affect the result. Cache, record and signals are left to the caller.
    if (mirrored)
        mirrorCall(uuid, call);
    return result == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param(int value) {
    trace("adp_KRV_func_api_Mov_Config_Set_C_Movie_mode_Param");
    PictureState& p = d_->picture;
    std::atomic<int>& creative = d_->capture.creativeVideoAE;
    // Takes a table position and stores the camera value, so the same helper serves for the new
    // value and for the way back.
    auto setRecord = [&](int index) {
        QMutexLocker guard(&p.lock);
        p.movieCapa.current[kCMovie] =
            uint16_t(tables::toCameraValue(tables::kCreativeVideoAE, index));
    };
    // The recording mode chooses the path: 1 to 4 set the creative-video mode, and only with shot
    // mode 1 or 2; 5 sets it without that condition; 10 sets the S&Q mode. In any other mode
    // nothing is sent and the result is False.
    const int mode = d_->capture.recordingMode.load();
    const quint32 cameraValue = tables::toCameraValue(tables::kCreativeVideoAE, value);
    if (mode >= 1 && mode <= 4) {
        const int shot = d_->capture.shotModeStatus.load();
        if (shot != 1 && shot != 2)
            return Ternary_False;
        const int old = creative.load();
        if (value == old)
            return Ternary_False;
        // Cache and record take the new value before the send, so whoever reads them during the
        // camera call sees the value being set. Both are put back if the camera refuses.
        creative.store(value);
        setRecord(value);
        if (sendMovieValue(&::KRV_func_api_Mov_Config_Set_C_Movie_mode_Param, int(cameraValue),
                           true) == Ternary_True) {
            onGui([this, value] { Q_EMIT creativeVideoAEChanged(value); });
            return Ternary_True;
        }
        onGui([this] { Q_EMIT settingErrorNotify(); });
        setRecord(old);
        creative.store(old);
        onGui([this, old] { Q_EMIT creativeVideoAEChanged(old); });
        // The old value goes back once, to the current camera and to the cameras that took
        // the refused one; a refused restore ends here rather than trading the two values for
        // as long as the camera refuses.
        sendMovieValue(&::KRV_func_api_Mov_Config_Set_C_Movie_mode_Param,
                       int(tables::toCameraValue(tables::kCreativeVideoAE, old)), true);
        return Ternary_False;
    }
    // The two modes share the camera function but differ in three ways: mode 5 uses the
    // creative-video cache and signal and is mirrored, while mode 10 uses the S&Q cache and signal
    // and goes to the current camera alone.
    if (mode == 5 || mode == 10) {
        std::atomic<int>& cache = mode == 5 ? creative : p.sqMotion;
        const int old = cache.load();
        if (value == old)
            return Ternary_False;
        cache.store(value);
        setRecord(value);
        if (sendMovieValue(&::KRV_func_api_Mov_Config_Set_C_Movie_mode_Param, int(cameraValue),
                           mode == 5) == Ternary_True) {
            if (mode == 5)
                onGui([this, value] { Q_EMIT creativeVideoAEChanged(value); });
            else
                onGui([this, value] { Q_EMIT sqMotionChanged(value); });
            return Ternary_True;
        }
        onGui([this] { Q_EMIT settingErrorNotify(); });
        // Record and cache return to the old value before it is signalled. Unlike in modes 1 to 4,
        // the old value is not sent to the camera again.
        setRecord(old);
        cache.store(old);
        if (mode == 5)
            onGui([this, old] { Q_EMIT creativeVideoAEChanged(old); });
        else
            onGui([this, old] { Q_EMIT sqMotionChanged(old); });
        return Ternary_False;
    }
    return Ternary_False;
}

// Takes no argument: it sends the id standing in the movie record, so the caller has to put the
// new one there first, as setRecMovie does. The lock is released before the camera call.
Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Set_Quality_mode_Param() {
    trace("adp_KRV_func_api_Mov_Config_Set_Quality_mode_Param");
    int id = 0;
    {
        QMutexLocker guard(&d_->picture.lock);
        id = d_->picture.movieCapa.current[kQualityMode];
    }
    return sendMovieValue(&::KRV_func_api_Mov_Config_Set_Quality_mode_Param, id, true);
}

// Sends the format standing in the movie record, which setMotionPictureFormat fills beforehand.
// That value is already the camera's, so no table is used here.
Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Set_Rec_mode_Param() {
    trace("adp_KRV_func_api_Mov_Config_Set_Rec_mode_Param");
    int format = 0;
    {
        QMutexLocker guard(&d_->picture.lock);
        format = d_->picture.movieCapa.current[kRecMode];
    }
    return sendMovieValue(&::KRV_func_api_Mov_Config_Set_Rec_mode_Param, format, true);
}

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Set_SS_Gain_Param(int value) {
    const int old = d_->capture.ssGain.load();
    if (value == old)
        return Ternary_False;
    // runSetter gets the cache, the table position and the camera value. There is no inner signal
    // for this item, so the last argument is null.
    return runSetter("adp_KRV_func_api_Mov_Config_Set_SS_Gain_Param", d_->capture.ssGain, value,
                     tables::toCameraValue(tables::kSSGain, value), 0, NoRecord,
                     &::KRV_func_api_Mov_Config_Set_SS_Gain_Param,
                     [this](int v) { onGui([this, v] { Q_EMIT ssGainChanged(v); }); }, nullptr);
}

uint DeviceAdapter::recMovie() const {
    return uint(d_->picture.recMovie.load());
}

void DeviceAdapter::setRecMovie(uint value) {
    PictureState& p = d_->picture;
    const int old = p.recMovie.load();
    if (int(value) == old)
        return;
    // The record must be written before the send, because the method called next takes the id from
    // there and not from an argument.
    p.recMovie.store(int(value));
    {
        QMutexLocker guard(&p.lock);
        p.movieCapa.current[kQualityMode] = uint16_t(value);
    }
    if (adp_KRV_func_api_Mov_Config_Set_Quality_mode_Param() == Ternary_True) {
        // The inner signal goes out only after the camera has accepted the id; the plain one is
        // also used to announce the return to the old id.
        onGui([this, value] {
            Q_EMIT recMovieChanged(value);
            Q_EMIT recMovieInnerChanged(value);
        });
        return;
    }
    onGui([this] { Q_EMIT settingErrorNotify(); });
    p.recMovie.store(old);
    onGui([this, old] { Q_EMIT recMovieChanged(uint(old)); });
}

int DeviceAdapter::motionPictureFormat() const {
    return d_->capture.motionPictureFormat.load();
}

void DeviceAdapter::setMotionPictureFormat(int value) {
    std::atomic<int>& cache = d_->capture.motionPictureFormat;
    const int old = cache.load();
    if (value == old)
        return;
    cache.store(value);
    // Turns a table position into the camera value, which is what the send reads from the record.
    auto setRecord = [this](int index) {
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.movieCapa.current[kRecMode] =
            uint16_t(tables::toCameraValue(tables::kMotionPictureFormat, index));
    };
    setRecord(value);
    if (adp_KRV_func_api_Mov_Config_Set_Rec_mode_Param() == Ternary_True) {
        onGui([this, value] { Q_EMIT motionPictureFormatChanged(value); });
        return;
    }
    onGui([this] { Q_EMIT settingErrorNotify(); });
    // Record and cache are both back at the old format before it is signalled, so a later send
    // from the record repeats the old format and not the refused one.
    setRecord(old);
    cache.store(old);
    onGui([this, old] { Q_EMIT motionPictureFormatChanged(old); });
}

int DeviceAdapter::sqMotion() const {
    return d_->picture.sqMotion.load();
}

// Does not change the cache or call the camera here; the value goes into a posted request.
void DeviceAdapter::setSqMotion(int value) {
    postRequest(qint32(0xFFFF0104), value);
}

int DeviceAdapter::systemFrequency() const {
    return d_->picture.systemFrequency.load();
}

// Sets the cached position alone: no camera call and no signal.
void DeviceAdapter::setSystemFrequency(int value) {
    d_->picture.systemFrequency = value;
}

// --- the movie filter --------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Filter_GetCapability() {
    trace("adp_KRV_func_api_Mov_Filter_GetCapability");
    const auto capa = picture::readCurrent(*this, &::KRV_func_api_Mov_Filter_GetCapability);
    if (!capa)
        return Ternary_False;
    PictureState& p = d_->picture;
    {
        QMutexLocker guard(&p.lock);
        p.filterCapa = *capa;
    }
    using CountSignal = void (DeviceAdapter::*)();
    using ValueSignal = void (DeviceAdapter::*)(uint);
    // Both signal tables are indexed by FilterItem and must keep its order, like kFilterSend.
    static constexpr CountSignal kCount[kFilterItems] = {
        &DeviceAdapter::movieFrameRateFlgNumChanged, &DeviceAdapter::moviePixelFlgNumChanged,
        &DeviceAdapter::movieCompressMethodFlgNumChanged, &DeviceAdapter::movieBitRateFlgNumChanged,
        &DeviceAdapter::movieVFRFlgNumChanged, &DeviceAdapter::movieHLGFlgNumChanged};
    static constexpr ValueSignal kValue[kFilterItems] = {
        &DeviceAdapter::movieFrameRateChanged, &DeviceAdapter::moviePixelChanged,
        &DeviceAdapter::movieCompressMethodChanged, &DeviceAdapter::movieBitRateChanged,
        &DeviceAdapter::movieVFRChanged, &DeviceAdapter::movieHLGChanged};
    for (int item = 0; item < kFilterItems; ++item) {
        // The frame rate has its own list; the others sit one place lower, so kPixel (1) counts
        // list[0].
        const int count = item == kFrameRate ? capa->frame_rate.count : capa->list[item - 1].count;
        storeCount(p.filterCount[size_t(item)], count, kCount[item]);
        const uint32_t value = filterCurrent(*capa, item);
        if (p.filterValue[size_t(item)].exchange(value) != value) {
            // When the camera reports a changed value, the saved copy follows, so that ending the
            // filter with 1 later returns to what the camera last reported and not to an older
            // choice.
            p.filterSaved[size_t(item)] = value;
            const ValueSignal signal = kValue[item];
            onGui([this, signal, value] { Q_EMIT(this->*signal)(value); });
        }
    }
    return Ternary_True;
}

// Common path of the six filter setters: cache and record first, then the send to the current
// camera and its followers, then the signals. An unchanged value ends at once without a call.
void DeviceAdapter::writeFilter(int item, uint value) {
    PictureState& p = d_->picture;
    const uint32_t old = p.filterValue[size_t(item)].load();
    if (value == old)
        return;
    p.filterValue[size_t(item)] = value;
    {
        QMutexLocker guard(&p.lock);
        if (item == kFrameRate)
            p.filterCapa.current_frame_rate = value;
        else
            p.filterCapa.current[item - 1] = uint16_t(value);
    }
    using ValueSignal = void (DeviceAdapter::*)(uint);
    static constexpr ValueSignal kInner[kFilterItems] = {
        &DeviceAdapter::movieFrameRateInnerChanged, &DeviceAdapter::moviePixelInnerChanged,
        &DeviceAdapter::movieCompressMethodInnerChanged, &DeviceAdapter::movieBitRateInnerChanged,
        &DeviceAdapter::movieVFRInnerChanged, &DeviceAdapter::movieHLGInnerChanged};
    static constexpr ValueSignal kValue[kFilterItems] = {
        &DeviceAdapter::movieFrameRateChanged, &DeviceAdapter::moviePixelChanged,
        &DeviceAdapter::movieCompressMethodChanged, &DeviceAdapter::movieBitRateChanged,
        &DeviceAdapter::movieVFRChanged, &DeviceAdapter::movieHLGChanged};
    if (sendMovieValue(kFilterSend[item], int(value), true) == Ternary_True) {
        const ValueSignal changed = kValue[item];
        const ValueSignal inner = kInner[item];
        // Both signals travel in one call, so the receivers get the plain signal first and the
        // inner one right after it. The saved copy is not changed on success; it waits for
        // adp_KRV_func_api_MovieFilter_Ctrl_End.
        onGui([this, changed, inner, value] {
            Q_EMIT(this->*changed)(value);
            Q_EMIT(this->*inner)(value);
        });
        return;
    }
    onGui([this] { Q_EMIT settingErrorNotify(); });
    p.filterValue[size_t(item)] = old;
    // After a refusal the saved copy takes the old value as well, so ending the filter with 1
    // keeps the value signalled below.
    p.filterSaved[size_t(item)] = old;
    const ValueSignal signal = kValue[item];
    onGui([this, signal, old] { Q_EMIT(this->*signal)(old); });
}

// Makes three members for an item: the cached value, a sender without argument that repeats what
// the filter record holds, and the count of choices. The setters that take a value are written out
// below and use writeFilter.
#define KT_FILTER_MEMBERS(Name, Sender, item)                               \
    uint DeviceAdapter::Name() const {                                      \
        return d_->picture.filterValue[item].load();                        \
    }                                                                       \
    Ternary DeviceAdapter::adp_KRV_func_api_Mov_Filter_Set_##Sender() {     \
        trace("adp_KRV_func_api_Mov_Filter_Set_" #Sender);                  \
        uint32_t value = 0;                                                 \
        {                                                                   \
            QMutexLocker guard(&d_->picture.lock);                          \
            value = filterCurrent(d_->picture.filterCapa, item);            \
        }                                                                   \
        return sendMovieValue(kFilterSend[item], int(value), true);         \
    }                                                                       \
    int DeviceAdapter::Name##CapabilityNum() {                              \
        return d_->picture.filterCount[item].load();                        \
    }
KT_FILTER_MEMBERS(movieFrameRate, Frame_rate_Param, kFrameRate)
KT_FILTER_MEMBERS(moviePixel, Pixel_Param, kPixel)
KT_FILTER_MEMBERS(movieCompressMethod, Compression_method_Param, kCompression)
KT_FILTER_MEMBERS(movieBitRate, Bit_rate_Param, kBitRate)
KT_FILTER_MEMBERS(movieVFR, VFR_Param, kVfr)
KT_FILTER_MEMBERS(movieHLG, HLG_Param, kHlg)
#undef KT_FILTER_MEMBERS

void DeviceAdapter::setMovieFrameRate(uint value) {
    writeFilter(kFrameRate, value);
}
void DeviceAdapter::setMoviePixel(uint value) {
    writeFilter(kPixel, value);
}
void DeviceAdapter::setMovieCompressMethod(uint value) {
    writeFilter(kCompression, value);
}
void DeviceAdapter::setMovieBitRate(uint value) {
    writeFilter(kBitRate, value);
}
void DeviceAdapter::setMovieVFR(uint value) {
    writeFilter(kVfr, value);
}
void DeviceAdapter::setMovieHLG(uint value) {
    writeFilter(kHlg, value);
}

Ternary DeviceAdapter::adp_KRV_func_api_MovieFilter_Ctrl_Start() {
    trace("adp_KRV_func_api_MovieFilter_Ctrl_Start");
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_MovieFilter_Ctrl_Start(uuid8, nullptr);
    });
    return ok == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_MovieFilter_Ctrl_End(int value) {
    trace("adp_KRV_func_api_MovieFilter_Ctrl_End");
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_MovieFilter_Ctrl_End(uint8_t(value & 0xFF), uuid8, nullptr);
    });
    // A refused end leaves values and saved copies as they were, so the call can be repeated.
    if (ok != 1) {
        onGui([this] { Q_EMIT settingErrorNotify(); });
        return Ternary_False;
    }
    // The bit rate follows neither way: it keeps its value and its copy.
    PictureState& p = d_->picture;
    // With 1 the values go back to their saved copies; any other value makes the current values
    // the new copies. With pixels saved as 2 and now 5, ending with 1 gives 2, while ending with 0
    // saves 5. No change signal is sent from here.
    for (int item : {kFrameRate, kPixel, kCompression, kVfr, kHlg}) {
        if (value == 1)
            p.filterValue[size_t(item)] = p.filterSaved[size_t(item)].load();
        else
            p.filterSaved[size_t(item)] = p.filterValue[size_t(item)].load();
    }
    return Ternary_True;
}

// --- queries -----------------------------------------------------------------------------------

using picture::flagUnder;

Ternary DeviceAdapter::creativeVideoAECapability(int feature) {
    return flagUnder(d_->picture.lock, d_->picture.creativeVideoFlags.data(), 5, feature);
}
Ternary DeviceAdapter::sqMotionCapability(int feature) {
    // Asks its own flag array, though the capability read fills it as a copy of the creative-video
    // flags.
    return flagUnder(d_->picture.lock, d_->picture.sqMotionFlags.data(), 5, feature);
}
Ternary DeviceAdapter::motionPictureFormatCapability(int feature) {
    return flagUnder(d_->picture.lock, d_->picture.formatMovieFlags.data(), 7, feature);
}
Ternary DeviceAdapter::systemFrequencyCapability(int feature) {
    return flagUnder(d_->picture.lock, d_->picture.systemFrequencyFlags.data(), 3, feature);
}
Ternary DeviceAdapter::recMovieCapability(uint feature) {
    // The id is unsigned, so one beyond the array, such as the 0xFFFFFFFF of the list accessors,
    // is turned into -1 and not cast to an int that could be mistaken for an id.
    return flagUnder(d_->picture.lock, d_->picture.recMovieFlags.data(), kMovieQualityIds,
                  feature < uint(kMovieQualityIds) ? int(feature) : -1);
}
int DeviceAdapter::creativeVideoAECapabilityNum() {
    return d_->picture.creativeVideoCount.load();
}
int DeviceAdapter::sqMotionCapabilityNum() {
    return d_->picture.sqMotionCount.load();
}
int DeviceAdapter::motionPictureFormatCapabilityNum() {
    return d_->picture.motionPictureFormatCount.load();
}
int DeviceAdapter::systemFrequencyCapabilityNum() {
    return d_->picture.systemFrequencyCount.load();
}
int DeviceAdapter::recMovieCapabilityNum() {
    // Recording a 4K movie or remotely, the quality cannot change.
    const int status = d_->cameraStatus.load();
    // The stored count is not touched, so the real number is back as soon as the status changes.
    if (status == 1 || status == 9)
        return 0;
    return d_->picture.recMovieCount.load();
}
int DeviceAdapter::movieConfigQualityCapabilityNum() {
    return 0;
}
int DeviceAdapter::mov_menu_config_number_of_quality_mode() {
    QMutexLocker guard(&d_->picture.lock);
    // Reads the record and not the cached count, so it gives the list's length in the recording
    // states as well.
    return d_->picture.movieCapa.list[kQualityMode].count;
}
uint DeviceAdapter::mov_menu_config_quality_mode(uint index) {
    QMutexLocker guard(&d_->picture.lock);
    const KRV_STRUCT_CAPA_ENUM_LIST& list = d_->picture.movieCapa.list[kQualityMode];
    // The index is checked against the usable length of the list; beyond it the answer is
    // 0xFFFFFFFF, the same mark that the movie-quality list uses for a missing entry.
    return index < uint(listedCount(list)) ? list.values[index] : 0xFFFFFFFFu;
}

}  // namespace karvotether
