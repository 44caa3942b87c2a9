// The caches of the picture and movie settings of the current camera, part of
// DeviceAdapterData: the image capability copy with its support flags, the movie configuration
// and filter records, and the movie-quality list. The properties' own values live in
// CaptureState (the member table, adapter/state/picture_members.inc).
//
// Threads: the worker refreshes these while the GUI thread reads them. The records and flag
// arrays are guarded by `lock`, a leaf lock held to copy or change them only, never across a
// library call or a signal; single values are atomics.
#pragma once

#include <QMutex>

#include <krvptpif.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace karvotether {

// Quality ids the application knows of; the flag sets have one entry per id.
constexpr int kMovieQualityIds = 1056;
// The movie-quality list the adapter keeps: at most this many entries, whatever count arrives.
constexpr int kMovieListRoom = 1024;
// The entries of a list whose ids are marked, and the most the built-in source writes.
constexpr int kMovieListMarked = 512;

// The enumerated photo-style parameters, each a flag per user-interface value and the count
// the camera reported.
enum class PsList { Style, Base, Base2, Filter, Grain, Knee, Wb, DualIso, ColorNoise, Lut, Lut2, Count };
// The ranged ones, each a min, max and step of the level code.
enum class PsRange {
    Contrast, Sharpness, NoiseReduction, Saturation, ChromaPhase, ColorTone, HighLight, Shadow,
    Density, Density2, Count
};
struct PsChoices {
    std::array<bool, 54> flags{};
    int count = 0;
};
struct PsLevelRange {
    int min = 0;
    int max = 0;
    int step = 1;
};

struct PhotoStyleState {
    KRV_STRUCT_PHOTOSTYLE_CAPA capa{};
    KRV_STRUCT_PHOTOSTYLE2_CAPA capa2{};
    std::array<PsChoices, size_t(PsList::Count)> lists{};
    std::array<PsLevelRange, size_t(PsRange::Count)> ranges{};
    std::array<bool, 22> components{};  // by PhotoStyleComp
    std::array<int, 512> isoValues{};
    std::array<int, 512> gainValues{};
    int isoCount = 0;
    int gainCount = 0;
    int firstComponents = 0;   // components the first capability offers
    int secondComponents = 0;  // and the second
    int componentSum = 0;      // photoStyleCompCapacityNum
};

struct PictureState {
    mutable QMutex lock;  // leaf; guards everything below that is no atomic

    // --- image quality, aspect, format ---------------------------------------------------------
    KRV_STRUCT_IMAGEINFO_CAPA imageCapa{};
    std::array<int, 512> pictureSizeValues{};
    std::atomic<int> pictureSizeCount{0};
    std::array<bool, 10> qualityFlags{};
    std::atomic<int> qualityCount{0};
    std::array<bool, 10> imageAspectFlags{};
    std::atomic<int> imageAspectCount{0};
    std::array<bool, 12> aspectRatioFlags{};
    std::atomic<int> aspectRatioCount{0};
    std::array<bool, 3> formatFlags{};
    std::atomic<int> formatCount{0};
    std::array<bool, 2> jpegHeifModeFlags{};  // never filled: no window asks them
    std::atomic<int> jpegHeifModeCount{0};
    std::array<bool, 2> jpegHeifQualityFlags{};
    std::atomic<int> jpegHeifQualityCount{0};
    std::atomic<int> imgInfoAspect{-1};  // never updated
    std::atomic<int> imgInfoFormat{-1};
    std::atomic<int> imgInfoJpegHeifMode{-1};
    std::atomic<int> imgInfoJpegHeifQuality{-1};

    // --- movie configuration ---------------------------------------------------------------------
    KRV_STRUCT_MOV_CONFIG_CAPA movieCapa{};
    std::array<bool, 5> creativeVideoFlags{};
    std::atomic<int> creativeVideoCount{0};
    std::array<bool, 5> sqMotionFlags{};
    std::atomic<int> sqMotionCount{0};
    std::array<bool, 3> ssGainFlags{};
    std::atomic<int> ssGainCount{0};
    std::array<bool, 7> formatMovieFlags{};
    std::atomic<int> motionPictureFormatCount{0};
    std::array<bool, kMovieQualityIds> recMovieFlags{};
    std::atomic<int> recMovieCount{0};
    std::atomic<int> recMovie{0};
    std::atomic<int> sqMotion{-1};
    std::atomic<int> systemFrequency{-1};
    std::atomic<int> systemFrequencyValue{0};
    std::array<bool, 3> systemFrequencyFlags{};  // filled by the setup capability
    std::atomic<int> systemFrequencyCount{0};

    // --- movie filter ------------------------------------------------------------------------------
    KRV_STRUCT_MOV_FILTER_CAPA filterCapa{};
    // Frame rate, pixel, compression, bit rate, VFR, HLG: the properties and their saved copies.
    std::array<std::atomic<quint32>, 6> filterValue{};
    std::array<std::atomic<quint32>, 6> filterSaved{};
    std::array<std::atomic<int>, 6> filterCount{};

    // --- photo style (under `lock`) ----------------------------------------------------------------
    PhotoStyleState photo;

    // --- movie-quality list ------------------------------------------------------------------------
    std::unique_ptr<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST> movieList =
        std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
    std::array<bool, kMovieQualityIds> listedIds{};
    std::array<bool, 7> detailDisplay{};
};

}  // namespace karvotether
