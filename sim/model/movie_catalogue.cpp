/*
 * Keeps the list of movie qualities a simulated camera offers and encodes it as the items of a
 * movie settings read. Loading fills the catalogue from the profile; later reads narrow it afresh
 * by the filter values held in the settings store, so no narrowed list is stored. Filter mode
 * saves those values at its start and can write them back at its end. One mutex guards the state,
 * and because it is not recursive, a method that holds it must not call another that locks it.
 */
#include "model/movie_catalogue.h"

#include <string>

#include "model/blob_builder.h"
#include "model/byte_writer.h"
#include "model/profile.h"
#include "model/settings_store.h"

namespace krv::sim {
namespace {

constexpr uint32_t kFilterFrameRate = 0x06000031;
constexpr uint32_t kFilterFirst16 = 0x06000032;  // pixels, compression, bit rate, VFR, HLG
constexpr uint32_t kFilterLast = 0x06000036;
constexpr uint16_t kOk = 0x2001;

uint32_t number(const nlohmann::json& j, const char* what) {
    return profileNumber32(j, std::string("movie quality ") + what);
}

uint16_t number16(const nlohmann::json& o, const char* key, uint16_t fallback) {
    if (!o.contains(key))
        return fallback;
    const uint32_t v = number(o.at(key), key);
    if (v > 0xFFFF)
        throw ProfileError(std::string("movie quality ") + key + " must fit 16 bits");
    return uint16_t(v);
}

// One entry as the camera writes it: the 24-byte layout cut or padded to the announced size.
std::vector<uint8_t> entryBytes(const MovieQuality& q, uint32_t size) {
    ByteWriter w;
    w.u16(q.id).u32(q.frameRate).u16(q.pixels).u16(q.compression).u16(q.bitRate).u16(q.vfr);
    w.u16(q.hlg).u16(q.sq).u16(q.ssd).u16(q.sd).u16(q.cfexpress);
    std::vector<uint8_t> bytes = w.take();
    // The fields above come to 24 bytes, so a size of 16 ends after hlg, 18 after sq, and a size
    // above 24 gets zeros at the end.
    bytes.resize(size, 0);
    return bytes;
}

bool passes(uint64_t filter, uint64_t any, uint64_t value) {
    return filter == any || filter == value;
}

}  // namespace

void MovieCatalogue::load(const nlohmann::json& section) {
    if (!section.is_object())
        throw ProfileError("'movieQualities' must be an object");
    std::lock_guard lock(mutex_);
    if (section.contains("entrySize")) {
        entrySize_ = number(section.at("entrySize"), "entrySize");
        if (entrySize_ == 0 || entrySize_ > 0xFFFF)
            throw ProfileError("'entrySize' is 1 to 65535");
    }
    extra_ = number16(section, "extra", extra_);
    if (section.contains("display")) {
        const auto& d = section.at("display");
        if (!d.is_array() || d.size() != 7)
            throw ProfileError("'display' has seven flags");
        for (size_t i = 0; i < 7; ++i)
            display_[i] = uint16_t(number(d[i], "display flag"));
    }
    if (section.contains("displayLength")) {
        displayLength_ = number(section.at("displayLength"), "displayLength");
        if (displayLength_ != 12 && displayLength_ != 14)
            throw ProfileError("'displayLength' is 12 or 14");
    }
    // The list is replaced on each load, while the keys above keep their present value when the
    // section leaves them out.
    list_.clear();
    for (const auto& o : section.value("list", nlohmann::json::array())) {
        if (!o.is_object() || !o.contains("id") || !o.contains("frameRate"))
            throw ProfileError("a movie quality needs an id and a frame rate");
        MovieQuality q;
        q.id = number16(o, "id", 0);
        q.frameRate = number(o.at("frameRate"), "frameRate");
        q.pixels = number16(o, "pixels", 0);
        q.compression = number16(o, "compression", 0);
        q.bitRate = number16(o, "bitRate", 0);
        q.vfr = number16(o, "vfr", 0);
        q.hlg = number16(o, "hlg", 0);
        q.sq = number16(o, "sq", 0);
        q.ssd = number16(o, "ssd", 0);
        q.sd = number16(o, "sd", 1);
        q.cfexpress = number16(o, "cfexpress", 1);
        list_.push_back(q);
    }
}

// Takes no lock itself: callers hold mutex_ while it reads list_. An entry must pass all six
// filters, and catalogue order is kept.
std::vector<MovieQuality> MovieCatalogue::narrowed(const SettingsStore& settings) const {
    // A filter item the store does not have reads as all ones, which lets every entry through.
    auto value = [&](uint32_t tag, uint64_t any) {
        const std::optional<Setting> s = settings.get(tag);
        return s ? s->value : any;
    };
    const uint64_t rate = value(kFilterFrameRate, 0xFFFFFFFF);
    uint64_t filter16[5];
    for (uint32_t i = 0; i < 5; ++i)
        filter16[i] = value(kFilterFirst16 + i, 0xFFFF);
    std::vector<MovieQuality> out;
    for (const MovieQuality& q : list_) {
        // The order must match the tags counted up from kFilterFirst16: i = 0 is 0x06000032 for
        // pixels, i = 4 is 0x06000036 for hlg.
        const uint16_t fields[5] = {q.pixels, q.compression, q.bitRate, q.vfr, q.hlg};
        bool keep = passes(rate, 0xFFFFFFFF, q.frameRate);
        for (uint32_t i = 0; i < 5 && keep; ++i)
            keep = passes(filter16[i], 0xFFFF, fields[i]);
        if (keep)
            out.push_back(q);
    }
    return out;
}

std::vector<uint8_t> MovieCatalogue::displayItem() const {
    std::lock_guard lock(mutex_);
    ByteWriter flags;
    for (uint16_t f : display_)
        flags.u16(f);
    std::vector<uint8_t> value = flags.take();
    // Seven 16-bit flags make 14 bytes; a length of 12 cuts off the last one.
    value.resize(displayLength_);
    return ItemsBuilder().raw(kMovieQualityDisplay, value).bytes();
}

std::vector<uint8_t> MovieCatalogue::items(const SettingsStore& settings) const {
    // Called before the lock below, since displayItem() locks mutex_ itself.
    std::vector<uint8_t> out = displayItem();
    std::lock_guard lock(mutex_);
    std::vector<MovieQuality> list = narrowed(settings);
    if (faults_.repeatTo > list.size() && !list.empty()) {
        const size_t distinct = list.size();
        // The modulo cycles through the original entries: with 3 entries and repeatTo 7, indexes
        // 0, 1, 2, 0 are appended.
        while (list.size() < faults_.repeatTo)
            list.push_back(list[list.size() % distinct]);
    }
    ByteWriter value;
    // Only the announced count changes with countExtra; the entries written below stay as many as
    // the list has.
    value.u16(uint16_t(list.size() + faults_.countExtra)).u16(uint16_t(entrySize_)).u16(extra_);
    for (const MovieQuality& q : list)
        value.raw(entryBytes(q, entrySize_));
    const std::vector<uint8_t> item = ItemsBuilder().raw(kMovieQualityList, value.take()).bytes();
    out.insert(out.end(), item.begin(), item.end());
    return out;
}

std::vector<uint16_t> MovieCatalogue::currentIds(const SettingsStore& settings) const {
    std::lock_guard lock(mutex_);
    std::vector<uint16_t> ids;
    for (const MovieQuality& q : narrowed(settings))
        ids.push_back(q.id);
    return ids;
}

uint16_t MovieCatalogue::startFilter(const SettingsStore& settings) {
    std::lock_guard lock(mutex_);
    before_.clear();
    // Items missing from the store get no entry in before_, so endFilter() will not write them. A
    // second start replaces the earlier snapshot.
    for (uint32_t tag = kFilterFrameRate; tag <= kFilterLast; ++tag) {
        if (const std::optional<Setting> s = settings.get(tag))
            before_[tag] = s->value;
    }
    filtering_ = true;
    return kOk;
}

uint16_t MovieCatalogue::endFilter(uint32_t how, SettingsStore& settings) {
    std::map<uint32_t, uint64_t> restore;
    {
        std::lock_guard lock(mutex_);
        // A rejected call changes nothing: filter mode stays as it was and the snapshot survives.
        if (!filtering_ || how > 1)
            return kRspInvalidParameter;
        filtering_ = false;
        if (how == 1)
            restore.swap(before_);
        before_.clear();
    }
    // Works on the local map after mutex_ is released, so the store is not changed under this
    // lock. With how 0 the map is empty and the new values stay.
    for (const auto& [tag, value] : restore)
        settings.change(tag, value);
    return kOk;
}

bool MovieCatalogue::filtering() const {
    std::lock_guard lock(mutex_);
    return filtering_;
}

void MovieCatalogue::setFaults(const MovieCatalogueFaults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

}  // namespace krv::sim
