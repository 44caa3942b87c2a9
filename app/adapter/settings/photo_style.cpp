// The photo styles of the current camera: the two capabilities with their component flags, the
// style and parameter setters in the level code, and the backup, restore and delete commands
// with which the photo-style window makes its edits cancellable.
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

// Blocks of the first capability record, by sub-tag 0x02000011 to 0x0200001C.
enum First {
    // The order is load-bearing: each enumerator indexes both list[] and current[] of the record,
    // and kContrast to kShadow (1 to 11) double as component numbers in
    // adp_KRV_func_api_PhotoStyle_GetCapability. An entry inserted in the middle would shift every
    // later block and its component flag.
    kStyle = 0, kContrast, kSharpness, kNoiseReduction, kSaturation, kFilter, kChromaPhase,
    kGrain, kKnee, kColorTone, kHighLight, kShadow
};
// Blocks of the second: 0x020001F1 to F3, F6 to FA.
enum Second { kDualIso = 0, kColorNoise, kLut, kGain, kBase2, kLut2, kDensity, kDensity2 };

using picture::listedCount;

// Copies just the part of the fixed array that listedCount vouches for, so the range helpers that
// receive the vector do not see leftover slots.
std::vector<uint16_t> valuesOf(const KRV_STRUCT_CAPA_ENUM_LIST& list) {
    return std::vector<uint16_t>(list.values, list.values + listedCount(list));
}

// Turns the camera's raw values into flags by table position. If the list holds the values at
// table positions 0 and 4, flags[0] and flags[4] become true and the rest stay as PsChoices
// initialises them.
PsChoices choicesOf(const KRV_STRUCT_CAPA_ENUM_LIST& list, std::span<const quint32> table) {
    PsChoices choices;
    for (int i = 0; i < listedCount(list); ++i) {
        // A camera value without a table entry is skipped, as is one whose position lies beyond
        // the flag array, so a style this program does not know cannot write out of bounds.
        const int index = tables::toIndex(table, list.values[i]);
        if (index >= 0 && size_t(index) < choices.flags.size())
            choices.flags[size_t(index)] = true;
    }
    // The count is the camera's own figure, not the number of flags set. With five listed values
    // of which one is not in the table, four flags are true and count is 5.
    choices.count = list.count;
    return choices;
}

PsLevelRange rangeOf(const picture::LevelRange& r) {
    return PsLevelRange{r.min, r.max, r.step};
}

using CountSignal = void (DeviceAdapter::*)();

}  // namespace

// One enumerated parameter: its choices, count signal and current value.
void DeviceAdapter::applyPsList(int list, const PsChoices& choices, CountSignal countSignal,
                                std::atomic<int>& cache, int current,
                                void (DeviceAdapter::*changed)(int)) {
    // The old count is taken under the same lock as the replacement, so the comparison below works
    // on a matching pair even when another thread reads the list in between.
    int oldCount = 0;
    {
        QMutexLocker guard(&d_->picture.lock);
        oldCount = d_->picture.photo.lists[size_t(list)].count;
        d_->picture.photo.lists[size_t(list)] = choices;
    }
    // Raised once the lock is released and the new list is in place, because the queries a slot is
    // likely to call, such as psListCount, take the same lock. Only the counts are compared: going
    // from three choices to three others raises nothing here.
    if (oldCount != choices.count)
        onGui([this, countSignal] { Q_EMIT(this->*countSignal)(); });
    // The current value comes last, so whoever reacts to its change already finds the list it
    // belongs to.
    storeIndex(cache, current, changed);
}

// One ranged parameter: min, max and step without a signal, the decoded current with one.
void DeviceAdapter::applyPsRange(int range, const KRV_STRUCT_CAPA_ENUM_LIST& list,
                                 uint16_t current, bool density, std::atomic<int>& cache,
                                 void (DeviceAdapter::*changed)(int)) {
    // The possible values decide the range, and the range's step in turn is needed to decode the
    // current value, so the list has to be evaluated before the current value can be.
    const std::vector<uint16_t> values = valuesOf(list);
    const picture::LevelRange r =
        density ? picture::densityRange(values) : picture::levelRange(values);
    {
        // The stored step is also what stepOf later hands to encodeLevel, so levels are sent with
        // the same step with which they were decoded here.
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.photo.ranges[size_t(range)] = rangeOf(r);
    }
    // Density has its own pair of range and decode functions; the flag must pick both from the
    // same family, or the level would be decoded with a step derived by other rules.
    const int level = density ? picture::decodeDensity(current, r.step)
                              : picture::decodeLevel(current, r.step);
    storeIndex(cache, level, changed);
}

// Replaces one slice of the component flags, from first to first + count - 1, and keeps a separate
// total for each capability. That way either record can be refreshed alone: with totals of 10 and
// 3 the sum is 13, and if the second record then reports 4, the sum becomes 14 without reading the
// first again.
void DeviceAdapter::publishComponents(const bool* flags, int first, int count, bool second) {
    PhotoStyleState& ps = d_->picture.photo;
    int set = 0;
    bool anyChanged = false;
    bool countChanged = false;
    int sum = 0;
    {
        QMutexLocker guard(&d_->picture.lock);
        for (int i = 0; i < count; ++i) {
            // The comparison has to come before the assignment on the next line, which overwrites
            // the old flag.
            anyChanged = anyChanged || ps.components[size_t(first + i)] != flags[i];
            ps.components[size_t(first + i)] = flags[i];
            set += flags[i] ? 1 : 0;
        }
        int& stored = second ? ps.secondComponents : ps.firstComponents;
        // A changed total raises the number signal alone. The capability signal is for the other
        // case, the same total with different flags, for example when grain disappears and knee
        // appears in one read.
        countChanged = stored != set;
        stored = set;
        if (countChanged)
            ps.componentSum = ps.firstComponents + ps.secondComponents;
        sum = ps.componentSum;
    }
    Q_UNUSED(sum);
    if (countChanged)
        onGui([this] { Q_EMIT photoStyleCompFlgNumChanged(); });
    else if (anyChanged)
        onGui([this] { Q_EMIT photoStyleCapabilityChanged(); });
}

// Reads the first record and spreads it over the stored lists, ranges and cached current values. A
// failed read returns before anything is stored, so the previous state stays whole. The lock is
// taken anew for each piece and not held across the function, because applyPsList, applyPsRange
// and publishComponents lock for themselves.
Ternary DeviceAdapter::adp_KRV_func_api_PhotoStyle_GetCapability() {
    trace("adp_KRV_func_api_PhotoStyle_GetCapability");
    const auto capa = picture::readCurrent(*this, &::KRV_func_api_PhotoStyle_GetCapability);
    if (!capa)
        return Ternary_False;
    CaptureState& c = d_->capture;
    using tables::toIndex;
    // An empty style list offers the current style.
    if (capa->list[kStyle].count == 0) {
        // Done before the record is copied and before the style choices are built, so both carry
        // the substitute entry. It has no effect on the component flags, since block 0 is not
        // among those tested below.
        capa->list[kStyle].count = 1;
        capa->list[kStyle].values[0] = capa->current[kStyle];
    }
    {
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.photo.capa = *capa;
    }
    // Both the choices and the current value go through the same table, so the cache holds a
    // position that can be looked up directly among the flags. The base style shares the table of
    // the main style.
    applyPsList(int(PsList::Base), choicesOf(capa->base, tables::kPhotoStyle),
                &DeviceAdapter::photoStyleBaseFlgNumChanged, c.pscBasePhotoStyle,
                toIndex(tables::kPhotoStyle, capa->current_base),
                &DeviceAdapter::pscBasePhotoStyleChanged);
    // Each row ties three numberings together: where the range is stored, which block of the
    // record feeds it, and which cache and signal carry the level. Range and block are separate
    // columns because they index different arrays.
    const struct {
        PsRange range;
        int block;
        std::atomic<int>* cache;
        void (DeviceAdapter::*changed)(int);
    } ranged[] = {
        {PsRange::Contrast, kContrast, &c.pscContrast, &DeviceAdapter::pscContrastChanged},
        {PsRange::Sharpness, kSharpness, &c.pscSharpness, &DeviceAdapter::pscSharpnessChanged},
        {PsRange::NoiseReduction, kNoiseReduction, &c.pscNoiseReduction,
         &DeviceAdapter::pscNoiseReductionChanged},
        {PsRange::Saturation, kSaturation, &c.pscSaturation, &DeviceAdapter::pscSaturationChanged},
        {PsRange::ChromaPhase, kChromaPhase, &c.pscChromaPhase,
         &DeviceAdapter::pscChromaPhaseChanged},
        {PsRange::ColorTone, kColorTone, &c.pscColorTone, &DeviceAdapter::pscColorToneChanged},
        {PsRange::HighLight, kHighLight, &c.pscHighLight, &DeviceAdapter::pscHighLightChanged},
        {PsRange::Shadow, kShadow, &c.pscShadow, &DeviceAdapter::pscShadowChanged},
    };
    // The false argument selects level decoding for all eight; the density ranges come from the
    // second record.
    for (const auto& r : ranged)
        applyPsRange(int(r.range), capa->list[r.block], capa->current[r.block], false, *r.cache,
                     r.changed);
    applyPsList(int(PsList::Filter), choicesOf(capa->list[kFilter], tables::kPhotoFilter),
                &DeviceAdapter::photoFilterFlgNumChanged, c.pscFilter,
                toIndex(tables::kPhotoFilter, capa->current[kFilter]),
                &DeviceAdapter::pscFilterChanged);
    applyPsList(int(PsList::Grain), choicesOf(capa->list[kGrain], tables::kPhotoGrain),
                &DeviceAdapter::photoGrainFlgNumChanged, c.pscGrain,
                toIndex(tables::kPhotoGrain, capa->current[kGrain]),
                &DeviceAdapter::pscGrainChanged);
    applyPsList(int(PsList::Knee), choicesOf(capa->list[kKnee], tables::kPhotoKneeMode),
                &DeviceAdapter::photoKneeModeFlgNumChanged, c.pscKneeMode,
                toIndex(tables::kPhotoKneeMode, capa->current[kKnee]),
                &DeviceAdapter::pscKneeModeChanged);
    // ISO: the camera's 32-bit values, unconverted.
    int oldIsoCount = 0;
    {
        QMutexLocker guard(&d_->picture.lock);
        PhotoStyleState& ps = d_->picture.photo;
        // The whole array is copied, including the slots past the count, so a reader must stop at
        // isoCount to get only what the camera listed.
        for (size_t i = 0; i < ps.isoValues.size(); ++i)
            ps.isoValues[i] = int(capa->iso.values[i]);
        oldIsoCount = ps.isoCount;
        ps.isoCount = capa->iso.count;
    }
    if (oldIsoCount != capa->iso.count)
        onGui([this] { Q_EMIT photoISOFlgNumChanged(); });
    // Converted to int in the same way as the list entries, so the current value can be compared
    // directly with what pscISOCapabilityValue returns.
    storeIndex(c.pscISO, int(capa->current_iso), &DeviceAdapter::pscISOChanged);
    applyPsList(int(PsList::Wb), choicesOf(capa->wb, tables::kWhiteBalance),
                &DeviceAdapter::photoWBFlgNumChanged, c.pscWB,
                toIndex(tables::kWhiteBalance, capa->current_wb), &DeviceAdapter::pscWBChanged);
    // The style goes out after the parameters, so that when photoStyle changes here, the ranges
    // and levels stored above already belong to the new style.
    applyPsList(int(PsList::Style), choicesOf(capa->list[kStyle], tables::kPhotoStyle),
                &DeviceAdapter::photoStyleFlgNumChanged, c.photoStyle,
                toIndex(tables::kPhotoStyle, capa->current[kStyle]),
                &DeviceAdapter::photoStyleChanged);

    // Components 0 to 13: base style, the eleven parameters from contrast to shadow, ISO, WB.
    bool flags[14];
    // Slot 0 belongs to the base style, which has a field of its own in the record, and not to
    // block 0, the style list. From 1 to 11 component and block numbers coincide, which is what
    // lets the loop copy them one to one.
    flags[0] = capa->base.count != 0;
    for (int i = 1; i <= 11; ++i)
        flags[i] = capa->list[i].count != 0;
    flags[12] = capa->iso.count != 0;
    flags[13] = capa->wb.count != 0;
    // Published after the lists and ranges are stored, so a window that rebuilds itself on the
    // component signals can query them at once.
    publishComponents(flags, 0, 14, false);
    return Ternary_True;
}

// Counterpart for the second record, with the same early return on failure. It writes only the
// lists, ranges and caches of its own parameters and the components from 14 up, so the two
// capability reads do not overwrite each other's results.
Ternary DeviceAdapter::adp_KRV_func_api_PhotoStyle2_GetCapability() {
    trace("adp_KRV_func_api_PhotoStyle2_GetCapability");
    const auto capa = picture::readCurrent(*this, &::KRV_func_api_PhotoStyle2_GetCapability);
    if (!capa)
        return Ternary_False;
    CaptureState& c = d_->capture;
    using tables::toIndex;
    {
        // The copy is kept because pscLUT2Available and pscDensity2Available later look at the
        // valid fields, which are not carried over into the lists.
        QMutexLocker guard(&d_->picture.lock);
        d_->picture.photo.capa2 = *capa;
    }
    applyPsList(int(PsList::Base2), choicesOf(capa->list[kBase2], tables::kPhotoStyle),
                &DeviceAdapter::photoStyleBase2FlgNumChanged, c.pscBasePhotoStyle2,
                toIndex(tables::kPhotoStyle, capa->current[kBase2]),
                &DeviceAdapter::pscBasePhotoStyle2Changed);
    applyPsList(int(PsList::DualIso), choicesOf(capa->list[kDualIso], tables::kPhotoDualISO),
                &DeviceAdapter::photoDualISOFlgNumChanged, c.pscDualISO,
                toIndex(tables::kPhotoDualISO, capa->current[kDualIso]),
                &DeviceAdapter::pscDualISOChanged);
    applyPsList(int(PsList::ColorNoise),
                choicesOf(capa->list[kColorNoise], tables::kPhotoColorNoise),
                &DeviceAdapter::photoColorNoiseFlgNumChanged, c.pscColorNoise,
                toIndex(tables::kPhotoColorNoise, capa->current[kColorNoise]),
                &DeviceAdapter::pscColorNoiseChanged);
    applyPsList(int(PsList::Lut), choicesOf(capa->list[kLut], tables::kPhotoLUT),
                &DeviceAdapter::photoLUTFlgNumChanged, c.pscLUT,
                toIndex(tables::kPhotoLUT, capa->current[kLut]), &DeviceAdapter::pscLUTChanged);
    // Both LUT lists use one table, so equal positions in pscLUT and pscLUT2 mean the same camera
    // value.
    applyPsList(int(PsList::Lut2), choicesOf(capa->list[kLut2], tables::kPhotoLUT),
                &DeviceAdapter::photoLUT2FlgNumChanged, c.pscLUT2,
                toIndex(tables::kPhotoLUT, capa->current[kLut2]), &DeviceAdapter::pscLUT2Changed);
    int oldGainCount = 0;
    {
        QMutexLocker guard(&d_->picture.lock);
        PhotoStyleState& ps = d_->picture.photo;
        // Gain has no table: the raw values are stored, and pscGain below holds a raw value too,
        // not a position. As with ISO, slots past the count are copied along.
        for (size_t i = 0; i < ps.gainValues.size(); ++i)
            ps.gainValues[i] = capa->list[kGain].values[i];
        oldGainCount = ps.gainCount;
        ps.gainCount = capa->list[kGain].count;
    }
    if (oldGainCount != capa->list[kGain].count)
        onGui([this] { Q_EMIT photoGainFlgNumChanged(); });
    storeIndex(c.pscGain, capa->current[kGain], &DeviceAdapter::pscGainChanged);

    // Components 14 to 21: dual ISO, colour noise, LUT, gain (never offered), second base
    // style, second LUT, density, second density.
    bool flags[8];
    flags[0] = capa->list[kDualIso].count != 0;
    flags[1] = capa->list[kColorNoise].count != 0;
    flags[2] = capa->list[kLut].count != 0;
    // The slot is kept although it is false, because the positions are fixed: it is component 17,
    // and dropping it would move the second base style and all that follow down by one.
    flags[3] = false;
    // The second base style also counts as offered with an empty list if valid is 3. A count of 0
    // with valid 1 gives false, a count of 0 with valid 3 gives true.
    flags[4] = capa->list[kBase2].count != 0 || capa->list[kBase2].valid == 3;
    flags[5] = capa->list[kLut2].count != 0;
    flags[6] = capa->list[kDensity].count != 0;
    flags[7] = capa->list[kDensity2].count != 0;
    // The range is only worked out from a list that has entries. Without them the stored density
    // range and level stay as they were, and the false component flag tells that density is not
    // offered.
    if (flags[6])
        applyPsRange(int(PsRange::Density), capa->list[kDensity], capa->current[kDensity], true,
                     c.pscDensity, &DeviceAdapter::pscDensityChanged);
    if (flags[7])
        applyPsRange(int(PsRange::Density2), capa->list[kDensity2], capa->current[kDensity2],
                     true, c.pscDensity2, &DeviceAdapter::pscDensity2Changed);
    // The slice starts at 14, right behind the fourteen components of the first record, and ends
    // at 21.
    publishComponents(flags, 14, 8, true);
    return Ternary_True;
}

// Asks for the current style alone and updates its cache; lists, ranges and components keep their
// state until a capability is read.
Ternary DeviceAdapter::adp_KRV_func_api_GetPhotoStyleInfo() {
    trace("adp_KRV_func_api_GetPhotoStyleInfo");
    int style = 0;
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_PhotoStyle_Get_StyleMode(&style, uuid8, nullptr);
    });
    // Success is exactly 1. Any other result leaves the cache untouched, so the initial 0 in style
    // is not mistaken for an answer.
    if (ok != 1)
        return Ternary_False;
    storeIndex(d_->capture.photoStyle, tables::toIndex(tables::kPhotoStyle, quint32(style)),
               &DeviceAdapter::photoStyleChanged);
    return Ternary_True;
}

// The style mode is one value for both records, so the same query serves here.
Ternary DeviceAdapter::adp_Krv_lib_ptpif_KrvExt_GetPhotoStyle2Info() {
    return adp_KRV_func_api_GetPhotoStyleInfo();
}

// --- setters -----------------------------------------------------------------------------------

namespace {
// Hands out a copy and drops the lock before the setter goes on to the camera. The step is the one
// from the latest capability read, so that read has to come before the first level is set.
int stepOf(const DeviceAdapterData& d, PsRange range) {
    QMutexLocker guard(&d.picture.lock);
    return d.picture.photo.ranges[size_t(range)].step;
}
}  // namespace

// Builds the change callback for one property; it captures the value, so the signal carries the
// value it was created for even if the cache moves on.
#define KT_PS_SIGNAL(prop) [this](int v) { onGui([this, v] { Q_EMIT prop##Changed(v); }); }

// Generates one setter. The macro arguments are pasted into its body: cameraValue may use the
// parameter value, and after may use this and v. An after argument can hold several statements,
// but a comma outside parentheses would split it into two macro arguments. A value equal to the
// cached one returns Ternary_False without a camera call, so False does not by itself mean that
// the camera refused. The void cast keeps v used when after is empty.
#define KT_PS_SETTER(member, prop, exportName, cameraValue, after)                            \
    Ternary DeviceAdapter::member(int value) {                                                \
        if (value == d_->capture.prop.load())                                                 \
            return Ternary_False;                                                             \
        return runSetter(#member, d_->capture.prop, value, quint32(cameraValue), 0, NoRecord, \
                         &::exportName, KT_PS_SIGNAL(prop), [this](int v) {                   \
                             (void)v;                                                         \
                             after;                                                           \
                         });                                                                  \
    }
// The step is looked up each time a level is set, not when the macro is expanded, so a style
// change that brings a new step takes effect with the next call. The empty last argument means no
// follow-up.
#define KT_PS_LEVEL(member, prop, exportName, range) \
    KT_PS_SETTER(member, prop, exportName, picture::encodeLevel(value, stepOf(*d_, range)), )

// Styles and white balance are translated from table position to camera value; filter, grain,
// knee, dual ISO, colour noise and LUT send the number as it is. The follow-ups re-read what the
// change can affect: a new style both capabilities, a base style only the record that contains it,
// gain the second record, ISO and white balance their own general capability. Where
// pscPhotoModeChanged is raised, it comes after the re-read, so its receivers find the new ranges.
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_StyleMode, photoStyle,
             KRV_func_api_PhotoStyle_Set_StyleMode,
             tables::toCameraValue(tables::kPhotoStyle, value),
             adp_KRV_func_api_PhotoStyle_GetCapability();
             adp_KRV_func_api_PhotoStyle2_GetCapability();
             onGui([this, v] { Q_EMIT pscPhotoModeChanged(v); }))
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_Contrast, pscContrast,
            KRV_func_api_PhotoStyle_Set_Contrast, PsRange::Contrast)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_Sharpness, pscSharpness,
            KRV_func_api_PhotoStyle_Set_Sharpness, PsRange::Sharpness)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_NoiseReduction, pscNoiseReduction,
            KRV_func_api_PhotoStyle_Set_NoseReduction, PsRange::NoiseReduction)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_Saturation, pscSaturation,
            KRV_func_api_PhotoStyle_Set_Saturation, PsRange::Saturation)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_ChromaPhase, pscChromaPhase,
            KRV_func_api_PhotoStyle_Set_Chroma_Phase, PsRange::ChromaPhase)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_ColorTone, pscColorTone,
            KRV_func_api_PhotoStyle_Set_Color_Tone, PsRange::ColorTone)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_HighLight, pscHighLight,
            KRV_func_api_PhotoStyle_Set_High_Light, PsRange::HighLight)
KT_PS_LEVEL(adp_KRV_func_api_PhotoStyle_Set_Shadow, pscShadow,
            KRV_func_api_PhotoStyle_Set_Shadow, PsRange::Shadow)
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Filter, pscFilter,
             KRV_func_api_PhotoStyle_Set_Filter, value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Grain, pscGrain, KRV_func_api_PhotoStyle_Set_Grain,
             value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_KneeMode, pscKneeMode,
             KRV_func_api_PhotoStyle_Set_Knee_Mode, value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_ISO, pscISO, KRV_func_api_PhotoStyle_Set_ISO, value,
             adp_KRV_func_api_ISO_GetCapability())
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_WB, pscWB, KRV_func_api_PhotoStyle_Set_WB,
             tables::toCameraValue(tables::kWhiteBalance, value),
             adp_KRV_func_api_WB_GetCapability())
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Base, pscBasePhotoStyle,
             KRV_func_api_PhotoStyle_Set_Base, tables::toCameraValue(tables::kPhotoStyle, value),
             adp_KRV_func_api_PhotoStyle_GetCapability();
             onGui([this, v] { Q_EMIT pscPhotoModeChanged(v); }))
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_DualISO, pscDualISO,
             KRV_func_api_PhotoStyle2_Set_Dual_Native_ISO, value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_ColorNoise, pscColorNoise,
             KRV_func_api_PhotoStyle2_Set_ColorNoise, value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_LUT, pscLUT, KRV_func_api_PhotoStyle2_Set_LUT,
             value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Gain, pscGain, KRV_func_api_PhotoStyle2_Set_Gain,
             value, adp_KRV_func_api_PhotoStyle2_GetCapability())
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Base2, pscBasePhotoStyle2,
             KRV_func_api_PhotoStyle2_Set_Base, tables::toCameraValue(tables::kPhotoStyle, value),
             adp_KRV_func_api_PhotoStyle2_GetCapability();
             onGui([this, v] { Q_EMIT pscPhotoModeChanged(v); }))
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_LUT2, pscLUT2, KRV_func_api_PhotoStyle2_Set_LUT2,
             value, )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Density, pscDensity,
             KRV_func_api_PhotoStyle2_Set_DENSITY, picture::encodeDensity(value), )
KT_PS_SETTER(adp_KRV_func_api_PhotoStyle_Set_Density2, pscDensity2,
             KRV_func_api_PhotoStyle2_Set_DENSITY2, picture::encodeDensity(value), )
#undef KT_PS_LEVEL
#undef KT_PS_SETTER
#undef KT_PS_SIGNAL

// --- backup, restore, delete -------------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req() {
    // Backup, restore and delete share one camera function and differ only in the code and the
    // parameter list: 0x03010021 and 0x03010022 carry a single 1, while delete, 0x03010023,
    // carries none. The backup has to be made before the first edit, or a later restore would
    // bring back an already edited style.
    return recCtrlCommand("adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req",
                          &::KRV_func_api_Rec_Ctrl_Backup_Req, 0x03010021, {1}, true, false,
                          nullptr, CommandFailure::Silent);
}

// Sends the command and returns its result; nothing in this body refreshes the cached levels or
// ranges.
Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req() {
    return recCtrlCommand("adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req",
                          &::KRV_func_api_Rec_Ctrl_Backup_Req, 0x03010022, {1}, true, false,
                          nullptr, CommandFailure::Silent);
}

Ternary DeviceAdapter::adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req() {
    return recCtrlCommand("adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req",
                          &::KRV_func_api_Rec_Ctrl_Backup_Req, 0x03010023, {}, true, false,
                          nullptr, CommandFailure::Silent);
}

// --- queries -----------------------------------------------------------------------------------

Ternary DeviceAdapter::psListFlag(int list, int feature, int size) const {
    // The list number indexes the array unchecked, so it must come from PsList. The lock is passed
    // along with the flags, not taken here.
    return picture::flagUnder(d_->picture.lock, d_->picture.photo.lists[size_t(list)].flags.data(),
                              size, feature);
}

// Returns the camera's figure, which can exceed the number of true flags when the list holds
// values missing from the table. To collect the choices, go through the feature numbers, not up to
// this count.
int DeviceAdapter::psListCount(int list) const {
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.photo.lists[size_t(list)].count;
}

// Generates the flag query and the count query of one list. The size is the number of positions
// that can be asked for and has to suit the table used when the list was filled.
#define KT_PS_LIST_QUERIES(name, list, size)              \
    Ternary DeviceAdapter::name##Capability(int feature) { \
        return psListFlag(int(list), feature, size);       \
    }                                                      \
    int DeviceAdapter::name##CapabilityNum() {             \
        return psListCount(int(list));                     \
    }
// Style and both base styles share 54 because all three are filled through kPhotoStyle; the two
// LUT lists share 2 for the same reason.
KT_PS_LIST_QUERIES(photoStyle, PsList::Style, 54)
KT_PS_LIST_QUERIES(pscBasePhotoStyle, PsList::Base, 54)
KT_PS_LIST_QUERIES(pscBasePhotoStyle2, PsList::Base2, 54)
KT_PS_LIST_QUERIES(pscFilter, PsList::Filter, 5)
KT_PS_LIST_QUERIES(pscGrain, PsList::Grain, 4)
KT_PS_LIST_QUERIES(pscKneeMode, PsList::Knee, 3)
KT_PS_LIST_QUERIES(pscWB, PsList::Wb, 19)
KT_PS_LIST_QUERIES(pscDualISO, PsList::DualIso, 3)
KT_PS_LIST_QUERIES(pscColorNoise, PsList::ColorNoise, 2)
KT_PS_LIST_QUERIES(pscLUT, PsList::Lut, 2)
KT_PS_LIST_QUERIES(pscLUT2, PsList::Lut2, 2)
#undef KT_PS_LIST_QUERIES

#define KT_PS_RANGE_QUERIES(Name, range)                                 \
    int DeviceAdapter::psc##Name##Min() {                                \
        QMutexLocker guard(&d_->picture.lock);                           \
        return d_->picture.photo.ranges[size_t(range)].min;              \
    }                                                                    \
    int DeviceAdapter::psc##Name##Max() {                                \
        QMutexLocker guard(&d_->picture.lock);                           \
        return d_->picture.photo.ranges[size_t(range)].max;              \
    }                                                                    \
    int DeviceAdapter::psc##Name##Step() {                               \
        QMutexLocker guard(&d_->picture.lock);                           \
        return d_->picture.photo.ranges[size_t(range)].step;             \
    }
KT_PS_RANGES(KT_PS_RANGE_QUERIES)
#undef KT_PS_RANGE_QUERIES

Ternary DeviceAdapter::photoStyleCompCapability(int feature) {
    // 22 is the sum of both slices, 14 from the first record and 8 from the second. A new
    // component needs this number, the slice and its publishComponents call changed together.
    return picture::flagUnder(d_->picture.lock, d_->picture.photo.components.data(), 22, feature);
}

// publishComponents maintains this sum under the same lock as the flags, so it covers both records
// even if only one was read again.
int DeviceAdapter::photoStyleCompCapacityNum() {
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.photo.componentSum;
}

int DeviceAdapter::pscISOCapabilityNum() {
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.photo.isoCount;
}

int DeviceAdapter::pscGainCapabilityNum() {
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.photo.gainCount;
}

int DeviceAdapter::pscISOCapabilityValue(int index) {
    QMutexLocker guard(&d_->picture.lock);
    // The bound is the size of the array, not the number of listed values. With isoCount 3,
    // indexes 0 to 2 are choices, index 3 returns whatever the record held there, and -1 or 512
    // give -1. Callers therefore loop up to pscISOCapabilityNum.
    return index >= 0 && index < 512 ? d_->picture.photo.isoValues[size_t(index)] : -1;
}

// Same bounds as for ISO: loop up to pscGainCapabilityNum, and expect -1 only outside 0 to 511.
int DeviceAdapter::pscGainCapabilityValue(int index) {
    QMutexLocker guard(&d_->picture.lock);
    return index >= 0 && index < 512 ? d_->picture.photo.gainValues[size_t(index)] : -1;
}

bool DeviceAdapter::pscLUT2Available() {
    QMutexLocker guard(&d_->picture.lock);
    // Tests valid, not the count, so it can be true while component 19, which needs a filled list,
    // is false.
    return d_->picture.photo.capa2.list[kLut2].valid != 0;
}

// Reads the valid field like pscLUT2Available; component 21 is the flag that tells whether the
// list has entries.
bool DeviceAdapter::pscDensity2Available() {
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.photo.capa2.list[kDensity2].valid != 0;
}

}  // namespace karvotether
