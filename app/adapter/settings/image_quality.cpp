// The still-image settings of the current camera: picture size, image quality, aspect ratio,
// format, JPEG/HEIF mode and quality, and the HLG shooting type, with the aspect geometry of the
// AF frame and the diagonal guide line.
#include <krvptpif.h>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/settings/picture_helpers.h"
#include "adapter/settings/picture_values.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// Positions in the camera's image records: the same number picks a setting's choice list, its
// current value and, in the image-info record, its item. Changing one number makes every access
// through that name read another setting, with nothing to report it.
enum ImageItem { kSize = 0, kQuality = 1, kAspect = 2, kFormat = 3, kMode = 4, kJpegHeif = 5 };

using picture::listedCount;

// Flags by index from the first `count` values of a list; values without an index are skipped.
template <size_t N>
std::array<bool, N> markIndices(const KRV_STRUCT_CAPA_ENUM_LIST& list,
                                std::span<const quint32> table) {
    // An empty table means that the camera value is itself the index, as for aspect and format;
    // otherwise toIndex translates it first. With N = 10 and no table, the list {1, 4, 11} sets
    // flags 1 and 4, while 11 is dropped because it has no place in the array.
    std::array<bool, N> flags{};
    for (int i = 0; i < listedCount(list); ++i) {
        const int index = table.empty() ? int(list.values[i]) : tables::toIndex(table, list.values[i]);
        if (index >= 0 && size_t(index) < N)
            flags[size_t(index)] = true;
    }
    return flags;
}

}  // namespace

// --- geometry ----------------------------------------------------------------------------------

void DeviceAdapter::applyAspectGeometry(int aspect, int source) {
    // A ratio without geometry leaves the AF frame and the guide line as they were. The diagonal
    // is optional on its own: some results may carry a frame ratio and no diagonal, and then the
    // last rotation stays.
    const auto geometry = picture::aspectGeometry(aspect, picture::AspectSource(source));
    if (!geometry)
        return;
    setAfFrame_asp_x(geometry->aspX);
    if (geometry->diagonal)
        setLvGDraw_diagonal_rotation(*geometry->diagonal);
}

// exchange stores the new ratio and hands back the previous one in one atomic step, so when two
// threads store the same ratio, one of them sees a change and the signal goes out once. The cache
// holds the new ratio before the signal is queued.
void DeviceAdapter::storeAspectRatio(int aspect) {
    if (d_->capture.aspectRatio.exchange(aspect) != aspect)
        onGui([this, aspect] { Q_EMIT aspectRatioChanged(aspect); });
}

void DeviceAdapter::storePictureSize(int size) {
    if (d_->capture.pictureSize.exchange(size) != size)
        onGui([this, size] { Q_EMIT pictureSizeChanged(size); });
}

// The signal carries no number: a receiver has to ask the matching count query, which reads this
// same atomic. That is why the count is stored before the signal is handed to onGui.
void DeviceAdapter::storeCount(std::atomic<int>& count, int value, void (DeviceAdapter::*signal)()) {
    if (count.exchange(value) != value)
        onGui([this, signal] { Q_EMIT(this->*signal)(); });
}

// --- reading the camera ------------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_GetCapability() {
    // Works in two stages: the record and all flags are replaced under the lock, then counts and
    // current values go out through the store helpers, which signal a change. A failed read
    // returns before either stage, so the state of the last good read stays.
    trace("adp_KRV_func_api_ImageInfo_GetCapability");
    const auto capa = picture::readCurrent(*this, &::KRV_func_api_ImageInfo_GetCapability);
    if (!capa)
        return Ternary_False;
    PictureState& p = d_->picture;
    {
        // Record and flags change in one locked block, so a query sees either the old set or the
        // new one. The block has to end before the JPEG/HEIF mode is read below, because that
        // method takes the same lock.
        QMutexLocker guard(&p.lock);
        p.imageCapa = *capa;
        // The whole array is copied, not just the listed sizes. How many of the entries count is
        // told by pictureSizeCount.
        for (size_t i = 0; i < p.pictureSizeValues.size(); ++i)
            p.pictureSizeValues[i] = capa->list[kSize].values[i];
        p.qualityFlags = markIndices<10>(capa->list[kQuality], tables::kImgInfoQuality);
        // This array has ten places, so ratios 10 and 11 cannot be marked here; they appear in
        // aspectRatioFlags, which is filled separately below.
        p.imageAspectFlags = markIndices<10>(capa->list[kAspect], {});
        p.formatFlags = markIndices<3>(capa->list[kFormat], {});
        p.jpegHeifQualityFlags = markIndices<2>(capa->list[kJpegHeif], {});
        p.aspectRatioFlags = {};
        for (int i = 0; i < listedCount(capa->list[kAspect]); ++i) {
            const int v = capa->list[kAspect].values[i];
            // Marks the ratios offered for choice, by their camera value. Ratio 0 is left out here
            // although it is accepted as a current value further down, so a camera may report it
            // without it being offered.
            if ((v >= 1 && v <= 4) || v == 10 || v == 11)
                p.aspectRatioFlags[size_t(v)] = true;
        }
    }
    // The counts are the camera's own numbers, not the number of flags set: a listed value without
    // an index has no flag but is still counted.
    storeCount(p.pictureSizeCount, capa->list[kSize].count, &DeviceAdapter::pictureSizeFlgNumChanged);
    storeCount(p.qualityCount, capa->list[kQuality].count,
               &DeviceAdapter::imgInfoQualityFlgNumChanged);
    storeCount(p.imageAspectCount, capa->list[kAspect].count,
               &DeviceAdapter::imgInfoAspectFlgNumChanged);
    storeCount(p.formatCount, capa->list[kFormat].count, &DeviceAdapter::imgInfoFormatFlgNumChanged);
    // Current values are cached as positions in their table, not as camera values. setImageChoice
    // translates such a position back through the same table when it writes.
    storeIndex(p.imgInfoFormat, tables::toIndex(tables::kImgInfoFormat, capa->current[kFormat]),
               &DeviceAdapter::imgInfoFormatChanged);
    // Must follow the locked block above: it tests the quality in the record just stored to decide
    // whether the quality control has to rebuild. Its result is not used, so a camera that refuses
    // the mode does not fail the whole read.
    adp_KRV_func_api_GetJpegHeifMode();
    storeCount(p.jpegHeifQualityCount, capa->list[kJpegHeif].count,
               &DeviceAdapter::imgInfoJpegHeifQualityFlgNumChanged);
    storeIndex(p.imgInfoJpegHeifQuality,
               tables::toIndex(tables::kImgInfoJpegHeifQuality, capa->current[kJpegHeif]),
               &DeviceAdapter::imgInfoJpegHeifQualityChanged);
    // The aspect list feeds two counts with separate signals, one for the image-info view of the
    // ratio and one for the aspect-ratio control, matching the two flag arrays filled above.
    storeCount(p.aspectRatioCount, capa->list[kAspect].count,
               &DeviceAdapter::aspectRatioFlgNumChanged);
    setImgInfoQualityValue(tables::toIndex(tables::kImgInfoQuality, capa->current[kQuality]));

    const int aspect = capa->current[kAspect];
    // Three outcomes: 0 to 4, 10 and 11 are stored and applied; 5 and 255 keep the old ratio but
    // still count as a good read; anything else, such as 7, ends the method with False before the
    // picture size is stored, though flags and counts are already new.
    if ((aspect >= 0 && aspect <= 4) || aspect == 10 || aspect == 11) {
        storeAspectRatio(aspect);
        applyAspectGeometry(aspect, int(picture::AspectSource::Capability));
    } else if (aspect != 5 && aspect != 255) {
        return Ternary_False;
    }
    storePictureSize(capa->current[kSize]);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetImageInfo() {
    trace("adp_KRV_func_api_GetImageInfo");
    KRV_STRUCT_IMAGE_INFO info;
    // Zeroed first, so that an item the camera call does not fill reads as 0 and not as leftover
    // stack content.
    std::memset(&info, 0, sizeof info);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_GetImageInfo(&info, 0x020000A0, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    PictureState& p = d_->picture;
    const int aspect = info.item[kAspect].value;
    {
        QMutexLocker guard(&p.lock);
        // The record takes the ratio before it is checked, so it holds what the camera reported
        // even when the check below refuses it.
        p.imageCapa.current[kAspect] = uint16_t(aspect);
    }
    // Stricter than the capability read: 5 and 255 end here with False too, and then quality and
    // picture size keep their old values.
    if (!((aspect >= 0 && aspect <= 4) || aspect == 10 || aspect == 11))
        return Ternary_False;
    storeAspectRatio(aspect);
    applyAspectGeometry(aspect, int(picture::AspectSource::Info));
    const uint16_t quality = info.item[kQuality].value;
    const uint16_t size = info.item[kSize].value;
    {
        // The lock is taken a second time instead of being held from above, so that storing the
        // ratio and applying its geometry happen with it released.
        QMutexLocker guard(&p.lock);
        p.imageCapa.current[kQuality] = quality;
        p.imageCapa.current[kSize] = size;
    }
    setImgInfoQualityValue(tables::toIndex(tables::kImgInfoQuality, quality));
    storePictureSize(size);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetJpegHeifMode() {
    trace("adp_KRV_func_api_GetJpegHeifMode");
    int mode = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_ImageInfo_Get_ImageJpegHeifMode(&mode, uuid8, nullptr);
    });
    PictureState& p = d_->picture;
    // A refused read counts as mode 0 and is stored as such, so a mode left from an earlier read
    // does not linger; the return value still tells the failure.
    if (ok != 1)
        mode = 0;
    bool rawOnly = false;
    {
        QMutexLocker guard(&p.lock);
        // The quality test and the mode update share one locked block, so the decision rests on
        // the quality that stands in the record next to the new mode.
        rawOnly = p.imageCapa.current[kQuality] == 3;
        p.imageCapa.current[kMode] = uint16_t(mode);
    }
    // A RAW-only quality shows the JPEG or the HEIF list by the mode: let the control rebuild.
    if (p.imgInfoJpegHeifMode.exchange(mode) != mode && ok == 1 && rawOnly) {
        // The quality itself has not changed; its signal is repeated with the cached value just to
        // make the receivers rebuild. A mode that fell to 0 through a failed read does not get
        // here.
        const int quality = d_->capture.imgInfoQuality.load();
        onGui([this, quality] { Q_EMIT imgInfoQualityChanged(quality); });
    }
    return ok == 1 ? Ternary_True : Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Get_ImageQuality() {
    return adp_KRV_func_api_ImageInfo_Get_ImageQuality(nullptr, QString());
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Get_ImageSize() {
    trace("adp_KRV_func_api_ImageInfo_Get_ImageSize");
    int size = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_ImageInfo_Get_ImageSize(&size, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    {
        // Record and cache are kept in step: the record holds the size as 16 bits, the cache as a
        // plain int whose change is signalled.
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.imageCapa.current[kSize] = uint16_t(size);
    }
    storePictureSize(size);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Get_ImageAspect() {
    trace("adp_KRV_func_api_ImageInfo_Get_ImageAspect");
    int aspect = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_ImageInfo_Get_ImageAspect(&aspect, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // Ratio 0 is refused here, unlike in the other two readers, and takes the fallback below.
    if ((aspect >= 1 && aspect <= 4) || aspect == 10 || aspect == 11) {
        storeAspectRatio(aspect);
        applyAspectGeometry(aspect, int(picture::AspectSource::Info));
        return Ternary_True;
    }
    // A ratio outside the accepted set gives the AF frame 16:9, while the cached ratio and the
    // guide line stay. A failed camera call has already returned and leaves the frame alone.
    setAfFrame_asp_x(1.7777777);
    return Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_RecInfo_HLG_Get_Cfg() {
    trace("adp_KRV_func_api_RecInfo_HLG_Get_Cfg");
    int type = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_RecInfo_HLG_Get_Cfg(&type, uuid8, nullptr);
    });
    // A camera that does not answer is treated as type 0, and that is stored and signalled like a
    // real answer, so the type of a former camera does not remain. The False result tells the two
    // cases apart.
    if (ok != 1)
        type = 0;
    if (d_->pscHlgShootingType.exchange(type) != type) {
        onGui([this, type] { Q_EMIT hlgShootingTypeChanged(uint(type)); });
        updateCopyPcMask();
    }
    return ok == 1 ? Ternary_True : Ternary_False;
}

// Updates the cache after a read and sends nothing to the camera; writing goes through
// adp_KRV_func_api_ImageInfo_Set_ImageQuality. The mask is worked out again after the exchange,
// when the new quality is already in the cache.
void DeviceAdapter::setImgInfoQualityValue(int value) {
    if (d_->capture.imgInfoQuality.exchange(value) != value) {
        onGui([this, value] { Q_EMIT imgInfoQualityChanged(value); });
        updateCopyPcMask();
    }
}

// --- writing the camera ------------------------------------------------------------------------

namespace {
// Wraps an int signal as the callable that runSetter takes. With AutoConnection the signal is
// emitted at once on the adapter's own thread and queued from another one; because the adapter is
// the context object, a queued call is dropped if the adapter is gone.
auto signalOf(DeviceAdapter* a, void (DeviceAdapter::*signal)(int)) {
    return [a, signal](int v) {
        QMetaObject::invokeMethod(a, [a, signal, v] { Q_EMIT(a->*signal)(v); },
                                  Qt::AutoConnection);
    };
}
}  // namespace

// The quality, format and JPEG/HEIF-quality setters: an index of `table` with its change
// signal for both outcomes, then the PC-copy mask again.
Ternary DeviceAdapter::setImageChoice(const char* member, std::atomic<int>& cache, int value,
                                      std::span<const quint32> table,
                                      uint8_t (*send)(int, const char*, int*),
                                      void (DeviceAdapter::*changed)(int)) {
    // An unchanged value returns False without a camera call, so False here means "nothing
    // written" and not just "refused".
    if (value == cache.load())
        return Ternary_False;
    const Ternary result = runSetter(member, cache, value, tables::toCameraValue(table, value), 0,
                                     NoRecord, send, signalOf(this, changed), nullptr);
    updateCopyPcMask();
    return result;
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageQuality(int value) {
    return setImageChoice("adp_KRV_func_api_ImageInfo_Set_ImageQuality",
                          d_->capture.imgInfoQuality, value, tables::kImgInfoQuality,
                          &::KRV_func_api_ImageInfo_Set_ImageQuality,
                          &DeviceAdapter::imgInfoQualityChanged);
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageFormat(int value) {
    return setImageChoice("adp_KRV_func_api_ImageInfo_Set_ImageFormat", d_->picture.imgInfoFormat,
                          value, tables::kImgInfoFormat, &::KRV_func_api_ImageInfo_Set_ImageFormat,
                          &DeviceAdapter::imgInfoFormatChanged);
}

// Writes the JPEG/HEIF-quality item itself: sending the fine/standard choice to the image
// quality item would turn a RAW+JPEG camera into JPEG only.
Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality(int value) {
    return setImageChoice("adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality",
                          d_->picture.imgInfoJpegHeifQuality, value,
                          tables::kImgInfoJpegHeifQuality,
                          &::KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality,
                          &DeviceAdapter::imgInfoJpegHeifQualityChanged);
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageAspect(int value) {
    PictureState& p = d_->picture;
    const int old = d_->capture.aspectRatio.load();
    if (value == old)
        return Ternary_False;
    {
        // The record takes the new ratio before the send and gets the old one back unless the
        // result is True, so it follows the cache. The ratio needs no table: the control's value
        // is the camera's value.
        QMutexLocker guard(&p.lock);
        p.imageCapa.current[kAspect] = uint16_t(value);
    }
    const Ternary result = runSetter(
        "adp_KRV_func_api_ImageInfo_Set_ImageAspect", d_->capture.aspectRatio, value,
        quint32(value), quint32(old), NoRecord, &::KRV_func_api_ImageInfo_Set_ImageAspect,
        signalOf(this, &DeviceAdapter::aspectRatioChanged),
        signalOf(this, &DeviceAdapter::aspectRatioInnerChanged));
    if (result != Ternary_True) {
        QMutexLocker guard(&p.lock);
        p.imageCapa.current[kAspect] = uint16_t(old);
    }
    return result;
}

// Does by hand what runSetter does for other items, because the followers cannot simply be sent
// the same number: each needs a size from its own list.
Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageSize(int value) {
    trace("adp_KRV_func_api_ImageInfo_Set_ImageSize");
    std::atomic<int>& cache = d_->capture.pictureSize;
    const int old = cache.load();
    if (value == old)
        return Ternary_False;
    // The cache shows the new size while the camera call is still running; the old size is kept
    // aside for the way back.
    cache.store(value);
    const QString uuid = currentUuid();
    const uint8_t result = callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_ImageInfo_Set_ImageSize(value, uuid8, nullptr);
    });
    // A follower gets the first size of its own list in the same size class, or nothing.
    mirrorCall(uuid, [value](const char* uuid8) -> uint8_t {
        auto capa = std::make_unique<KRV_STRUCT_IMAGEINFO_CAPA>();
        std::memset(capa.get(), 0, sizeof *capa);
        if (KRV_func_api_ImageInfo_GetCapability(capa.get(), uuid8, nullptr) != 1)
            return 0;
        const KRV_STRUCT_CAPA_ENUM_LIST& sizes = capa->list[kSize];
        for (int i = 0; i < listedCount(sizes); ++i) {
            // Bits 8 to 11 hold the size class. For a value of 0x0201 the mask leaves 0x0200, so a
            // listed 0x0205 matches and 0x0301 does not.
            if ((sizes.values[i] & 0x0F00) == (value & 0x0F00))
                return KRV_func_api_ImageInfo_Set_ImageSize(sizes.values[i], uuid8, nullptr);
        }
        return 0;
    });
    // The current camera's answer alone decides the outcome; the followers were already called
    // above, and their results are not looked at here.
    if (result == 1) {
        onGui([this, value] {
            Q_EMIT pictureSizeChanged(value);
            Q_EMIT pictureSizeInnerChanged(value);
        });
        return Ternary_True;
    }
    onGui([this] { Q_EMIT settingErrorNotify(); });
    // The old size is back in the cache before its signal is queued, so a control that already
    // shows the refused size is led back to one that the query confirms.
    cache.store(old);
    onGui([this, old] { Q_EMIT pictureSizeChanged(old); });
    return Ternary_False;
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageFormat_Start(int value) {
    return postRequest(qint32(0xFFFF013D), value);
}

Ternary DeviceAdapter::adp_KRV_func_api_ImageInfo_Set_ImageJpegHeifQuality_Start(int value) {
    return postRequest(qint32(0xFFFF013E), value);
}

// No compare and no mirroring: the preferences window sets one chosen camera.
Ternary DeviceAdapter::adp_KRV_func_api_HLG_Set_Cfg(int value, const QString& device_uuid) {
    trace("adp_KRV_func_api_HLG_Set_Cfg");
    const QString current = currentUuid();
    const QString uuid = device_uuid.isEmpty() ? current : device_uuid;
    // The cached type belongs to the current camera. For another camera it is neither set nor
    // signalled, and a refusal produces just the error signal.
    const bool isCurrent = uuid == current;
    const int old = d_->pscHlgShootingType.load();
    if (isCurrent)
        d_->pscHlgShootingType.store(value);
    const uint8_t ok = callCamera(uuid, [&](const char* uuid8) {
        return KRV_func_api_RecInfo_HLG_Set_Cfg(value, uuid8, nullptr);
    });
    Ternary result = Ternary_True;
    if (ok == 1) {
        if (isCurrent)
            onGui([this, value] { Q_EMIT hlgShootingTypeChanged(uint(value)); });
    } else {
        onGui([this] { Q_EMIT settingErrorNotify(); });
        // True when this call changed the cache and has to undo it. With old 0 and a refused 2,
        // the cache goes from 2 back to 0 and 0 is signalled; for another camera, or a value equal
        // to the old one, nothing needs undoing.
        if (d_->pscHlgShootingType.load() != old) {
            d_->pscHlgShootingType.store(old);
            onGui([this, old] { Q_EMIT hlgShootingTypeChanged(uint(old)); });
            updateCopyPcMask();
        }
        result = Ternary_False;
    }
    if (isCurrent)
        updateCopyPcMask();
    return result;
}

// --- queries -----------------------------------------------------------------------------------

Ternary DeviceAdapter::imgInfoQualityCapability(int feature) {
    return picture::flagUnder(d_->picture.lock, d_->picture.qualityFlags.data(), 10, feature);
}
Ternary DeviceAdapter::imgInfoAspectCapability(int feature) {
    return picture::flagUnder(d_->picture.lock, d_->picture.imageAspectFlags.data(), 10, feature);
}
Ternary DeviceAdapter::imgInfoFormatCapability(int feature) {
    return picture::flagUnder(d_->picture.lock, d_->picture.formatFlags.data(), 3, feature);
}
Ternary DeviceAdapter::imgInfoJpegHeifModeCapability(int feature) {
    return picture::flagUnder(d_->picture.lock, d_->picture.jpegHeifModeFlags.data(), 2, feature);
}
Ternary DeviceAdapter::imgInfoJpegHeifQualityCapability(int feature) {
    return picture::flagUnder(d_->picture.lock, d_->picture.jpegHeifQualityFlags.data(), 2, feature);
}
Ternary DeviceAdapter::aspectRatioCapability(int feature) {
    // Twelve places, because the ratio is its own index and 11 is the highest one marked.
    return picture::flagUnder(d_->picture.lock, d_->picture.aspectRatioFlags.data(), 12, feature);
}
int DeviceAdapter::imgInfoQualityCapabilityNum() {
    // The counts are atomics read without the lock, and they are stored after the flags. A count
    // and a flag asked for one after the other can therefore come from two different capability
    // reads.
    return d_->picture.qualityCount.load();
}
int DeviceAdapter::imgInfoAspectCapabilityNum() {
    return d_->picture.imageAspectCount.load();
}
int DeviceAdapter::imgInfoFormatCapabilityNum() {
    return d_->picture.formatCount.load();
}
int DeviceAdapter::imgInfoJpegHeifModeCapabilityNum() {
    return d_->picture.jpegHeifModeCount.load();
}
int DeviceAdapter::imgInfoJpegHeifQualityCapabilityNum() {
    return d_->picture.jpegHeifQualityCount.load();
}
int DeviceAdapter::aspectRatioCapabilityNum() {
    return d_->picture.aspectRatioCount.load();
}
int DeviceAdapter::pictureSizeCapabilityNum() {
    return d_->picture.pictureSizeCount.load();
}
int DeviceAdapter::imageQualityFlagNum() {
    return d_->capture.imageQualityFlagNum.load();
}

int DeviceAdapter::pictureSizeCapabilityValue(int index) {
    // The bound is the fixed room of the array, not the number of listed sizes, so callers have to
    // stay below pictureSizeCapabilityNum to get a size that the camera lists.
    if (index < 0 || index >= 512)
        return -1;
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.pictureSizeValues[size_t(index)];
}

bool DeviceAdapter::imgInfoHeifModeAvailable() {
    QMutexLocker guard(&d_->picture.lock);
    const KRV_STRUCT_CAPA_ENUM_LIST& qualities = d_->picture.imageCapa.list[kQuality];
    for (int i = 0; i < listedCount(qualities); ++i) {
        // Looks at the camera's own quality values, not at table positions: a list such as {1, 3,
        // 14} gives true because of 14. The answer comes from the last good capability read,
        // without asking the camera.
        if (qualities.values[i] >= 13 && qualities.values[i] <= 16)
            return true;
    }
    return false;
}

int DeviceAdapter::imgInfoAspect() const {
    return d_->picture.imgInfoAspect.load();
}
int DeviceAdapter::imgInfoFormat() const {
    return d_->picture.imgInfoFormat.load();
}
int DeviceAdapter::imgInfoJpegHeifMode() const {
    return d_->picture.imgInfoJpegHeifMode.load();
}
int DeviceAdapter::imgInfoJpegHeifQuality() const {
    return d_->picture.imgInfoJpegHeifQuality.load();
}

}  // namespace karvotether
