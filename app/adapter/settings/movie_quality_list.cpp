// The movie-quality list of the current camera: the columns the camera shows, its own list or
// the built-in one of its system frequency, and the accessors of the movie-quality windows.
#include <krvptpif.h>

#include <cstring>

#include "adapter/device_adapter.h"
#include "adapter/settings/picture_helpers.h"
#include "adapter/settings/picture_values.h"
#include "adapter/state/device_adapter_data.h"
#include "shell/desktop/utilities.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {
// Returned by the numeric accessors for an index without an entry. The text accessors of the
// filter test for it and give an empty string instead.
constexpr uint kNone = 0xFFFFFFFFu;
constexpr int kProRes = 5;  // MPF_ProRes
}  // namespace

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display() {
    trace("adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display");
    KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY display;
    std::memset(&display, 0, sizeof display);
    const uint8_t ok = callCamera(currentUuid(), [&](const char* uuid8) {
        return KRV_func_api_Mov_Config_Get_Quality_Detail_Display(&display, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // The first two columns come swapped: pixels first, then the frame rate.
    const uint16_t fields[7] = {display.pixels, display.frame_rate, display.compression,
                                display.bit_rate, display.vfr, display.hlg, display.sq};
    // The lock is taken after the camera has answered, so no query waits for the camera. A column
    // is shown for the value 1 alone, and after a failed call the columns of the last good read
    // remain.
    QMutexLocker guard(&d_->picture.lock);
    for (size_t i = 0; i < 7; ++i)
        d_->picture.detailDisplay[i] = fields[i] == 1;
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List() {
    trace("adp_KRV_func_api_Mov_Config_Get_Quality_Detail_List");
    auto list = picture::readCurrent(*this, &::KRV_func_api_Mov_Config_Get_Quality_Detail_List);
    if (!list)
        return Ternary_False;
    // The record holds 1024 entries whatever count arrives.
    list->count = qMin<uint16_t>(list->count, kMovieListRoom);
    std::array<bool, kMovieQualityIds> listed{};
    // Only the first kMovieListMarked entries are marked, while the list itself may be longer. An
    // entry whose id is outside the flag array stays in the list without a mark.
    for (int i = 0; i < qMin<int>(list->count, kMovieListMarked); ++i) {
        if (list->entries[i].quality_id < kMovieQualityIds)
            listed[list->entries[i].quality_id] = true;
    }
    // List and marks are replaced under one lock, so a reader cannot pair the rows of one camera
    // answer with the marks of another.
    QMutexLocker guard(&d_->picture.lock);
    d_->picture.movieList = std::move(list);
    d_->picture.listedIds = listed;
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data() {
    trace("adp_KRV_Mov_Config_Get_Quality_Detail_List_From_Built_In_Data");
    // Asked once before the loop, so that all rows write their frame rate in the same form.
    const bool wholeRates = changeSystemFreqEnable();
    auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
    std::memset(list.get(), 0, sizeof *list);
    std::array<bool, kMovieQualityIds> listed{};
    // Counts the table rows looked at, including those skipped below, so the limit applies to the
    // table and not to the number of rows taken.
    int scratch = 0;
    for (const picture::BuiltInQuality& row : picture::builtInTable(systemFrequency())) {
        if (row.id == picture::kEndOfTable || scratch >= kMovieListMarked)
            break;
        ++scratch;
        // The row must be among the qualities found by adp_KRV_func_api_Mov_Config_GetCapability,
        // which therefore has to run first; with no flags set, the result is an empty list and
        // still True. recMovieCapability takes the picture lock, so the loop runs without it.
        if (row.id >= kMovieQualityIds || recMovieCapability(row.id) != Ternary_True)
            continue;
        // Accepted rows are packed: if just the first and third table rows pass, they become
        // entries 0 and 1.
        KRV_STRUCT_MOV_QUALITY_DETAIL& e = list->entries[list->count++];
        e.quality_id = row.id;
        e.frame_rate = picture::builtInRate(row, wholeRates);
        e.pixels = row.pixel;
        e.compression = row.compression;
        e.bit_rate = row.bitRate;
        // Both card types are marked as usable for a built-in row; vfr, hlg, sq and ssd keep the 0
        // from the memset.
        e.sd = 1;
        e.cfexpress = 1;
        listed[row.id] = true;
    }
    QMutexLocker guard(&d_->picture.lock);
    d_->picture.movieList = std::move(list);
    d_->picture.listedIds = listed;
    return Ternary_True;
}

void DeviceAdapter::updateDisplayMovQuality() {
    d_->movieQualityDisplayState = int(adp_KRV_func_api_Mov_Config_Get_Quality_Detail_Display());
}

// Gives back the result of the last updateDisplayMovQuality without a camera call.
Ternary DeviceAdapter::validDisplayMovQuality() {
    return Ternary(d_->movieQualityDisplayState.load());
}

Ternary DeviceAdapter::movieDetailDisplay(int feature) {
    // The feature numbers follow the order in which the columns are stored: 0 pixels, 1 frame
    // rate, 2 compression, 3 bit rate, 4 VFR, 5 HLG, 6 S&Q.
    return picture::flagUnder(d_->picture.lock, d_->picture.detailDisplay.data(), 7, feature);
}

// --- the list's rows ---------------------------------------------------------------------------

bool DeviceAdapter::movieEntry(uint index, KRV_STRUCT_MOV_QUALITY_DETAIL* entry) const {
    // The row is copied out under the lock, since another thread may swap the list right after.
    // For an index past the end the copy is left untouched, so the caller must check the result
    // before using it.
    QMutexLocker guard(&d_->picture.lock);
    const KRV_STRUCT_MOV_QUALITY_DETAIL_LIST& list = *d_->picture.movieList;
    if (index >= list.count)
        return false;
    *entry = list.entries[index];
    return true;
}

int DeviceAdapter::mov_quality_list_number_of_quality() {
    QMutexLocker guard(&d_->picture.lock);
    return d_->picture.movieList->count;
}

// Makes one accessor for each numeric column; the text columns below need formatting and are
// written out.
#define KT_LIST_FIELD(name, field)                                 \
    uint DeviceAdapter::mov_quality_list_data_##name(uint index) { \
        KRV_STRUCT_MOV_QUALITY_DETAIL e;                           \
        return movieEntry(index, &e) ? uint(e.field) : kNone;      \
    }
KT_LIST_FIELD(video_quality, quality_id)
KT_LIST_FIELD(pixels, pixels)
KT_LIST_FIELD(vfr, vfr)
KT_LIST_FIELD(hlg, hlg)
KT_LIST_FIELD(sq, sq)
KT_LIST_FIELD(ssd, ssd)
KT_LIST_FIELD(sd, sd)
KT_LIST_FIELD(cfexpress, cfexpress)
#undef KT_LIST_FIELD

QString DeviceAdapter::mov_quality_list_data_frame_rate(uint index) {
    KRV_STRUCT_MOV_QUALITY_DETAIL e;
    if (!movieEntry(index, &e))
        return QString();
    return picture::frameRateText(e.frame_rate, changeSystemFreqEnable());
}

QString DeviceAdapter::mov_quality_list_data_compression_method(uint index) {
    KRV_STRUCT_MOV_QUALITY_DETAIL e;
    return movieEntry(index, &e) ? Utilities::compressionMethodText(e.compression) : QString();
}

QString DeviceAdapter::mov_quality_list_data_bit_rate(uint index) {
    KRV_STRUCT_MOV_QUALITY_DETAIL e;
    if (!movieEntry(index, &e))
        return QString();
    // The format is the one set on the camera now, not a property of the row, so the same row can
    // read differently after the recording format changes.
    return picture::bitRateText(e.bit_rate, d_->capture.motionPictureFormat.load() == kProRes);
}

// --- the filter's lists ------------------------------------------------------------------------

namespace {
// Entry `index` of a filter list, or none for an index outside its count (at most 512).
uint filterEntry(const KRV_STRUCT_CAPA_ENUM_LIST& list, int index) {
    // Takes the list by reference and does not lock, so the caller must hold the picture lock.
    return index >= 0 && index < qMin<int>(list.count, 512) ? uint(list.values[index]) : kNone;
}
}  // namespace

uint DeviceAdapter::mov_quality_filter_frame_rate_value(int index) {
    QMutexLocker guard(&d_->picture.lock);
    // Frame rates come in a list type of their own with 32-bit values, so the shared helper does
    // not fit and its bounds are repeated here.
    const KRV_STRUCT_CAPA_ENUM_LIST32& list = d_->picture.filterCapa.frame_rate;
    return index >= 0 && index < qMin<int>(list.count, 512) ? uint(list.values[index]) : kNone;
}

QString DeviceAdapter::mov_quality_filter_frame_rate_string(int index) {
    const uint value = mov_quality_filter_frame_rate_value(index);
    if (value == kNone)
        return QString();
    return picture::frameRateText(value, changeSystemFreqEnable());
}

uint DeviceAdapter::mov_quality_filter_compression_method_value(int index) {
    QMutexLocker guard(&d_->picture.lock);
    return filterEntry(d_->picture.filterCapa.list[1], index);
}

QString DeviceAdapter::mov_quality_filter_compression_method_string(int index) {
    const uint value = mov_quality_filter_compression_method_value(index);
    // The test has to come before the cast: cut to 16 bits, kNone would become 0xFFFF and pass for
    // a compression value.
    return value == kNone ? QString() : Utilities::compressionMethodText(quint16(value));
}

uint DeviceAdapter::mov_quality_filter_pixel_value(int index) {
    QMutexLocker guard(&d_->picture.lock);
    // The lists without the frame rate are numbered 0 pixels, 1 compression, 3 VFR and 4 HLG, one
    // less than the item numbers in the movie filter's code.
    return filterEntry(d_->picture.filterCapa.list[0], index);
}

uint DeviceAdapter::mov_quality_filter_vfr_value(int index) {
    QMutexLocker guard(&d_->picture.lock);
    return filterEntry(d_->picture.filterCapa.list[3], index);
}

uint DeviceAdapter::mov_quality_filter_hlg_value(int index) {
    QMutexLocker guard(&d_->picture.lock);
    return filterEntry(d_->picture.filterCapa.list[4], index);
}

}  // namespace karvotether
