/*
 * Answers the host's operations on movie settings, filter mode, Fn assignments, settings files and
 * setup commands, and keeps the photo-style backup. load() has to run first: it fills the movie
 * catalogue and the setup files, works out the individual id and defines the settings that depend
 * on them. After that handle() picks the operation by its code and first parameter, and an empty
 * result leaves the operation to the caller. Setting values stay in the SettingsStore passed with
 * each call, while the command log and the photo-style backup are members guarded by mutex_.
 */
#include "model/picture_setup_operations.h"

#include <algorithm>
#include <string>

#include "model/blob_builder.h"
#include "model/bytes.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "model/settings_store.h"

namespace krv::sim {
namespace {

constexpr uint16_t kOk = 0x2001;
constexpr uint16_t kEventChanged = 0xC107;
constexpr uint32_t kMovieSettings = 0x06000010;
constexpr uint32_t kMovieReadBudget = 24682;
constexpr uint32_t kFilterStart = 0x07000021;
constexpr uint32_t kFilterEnd = 0x07000022;
constexpr uint32_t kFnSet = 0x08000019;
constexpr uint32_t kFnLists = 0x0800001A;
constexpr uint32_t kTetherConnect = 0x08000052;
constexpr uint32_t kSdFormat = 0x09000012;
constexpr uint32_t kResetSettings = 0x09000018;

using namespace replies;

// Reads without a bounds check, so callers test the size of `b` first; in the conditions below the
// size test stands to the left for that reason.
uint32_t word(const std::vector<uint8_t>& b, size_t at) {
    return getU32(b.data() + at);
}

// Accepts 0x09000011, 0x09000012 and 0x09000015 to 0x09000018; 0x09000013 and 0x09000014 fall in
// the gap and are left to the caller.
bool isSetupCommand(uint32_t c) {
    return c == 0x09000011 || c == kSdFormat || (c >= 0x09000015 && c <= kResetSettings);
}

}  // namespace

std::string individualIdOf(const CameraIdentity& identity) {
    std::string id =
        identity.individualId.empty() ? "KRV-" + identity.serial : identity.individualId;
    // Cutting to 32 characters leaves room for a terminating zero in the 33-byte setting: an id of
    // 40 characters loses its last 8, one of 32 stays whole.
    if (id.size() >= kIndividualIdSize)
        id.resize(kIndividualIdSize - 1);
    return id;
}

void PictureSetupOperations::load(const nlohmann::json& document, const CameraIdentity& identity,
                                  SettingsStore& settings) {
    movies_.load(document.value("movieQualities", nlohmann::json::object()));
    uint32_t seed = 2166136261u;  // the serial's FNV-1a hash: each camera's bytes differ
    for (unsigned char c : identity.serial)
        seed = (seed ^ c) * 16777619u;
    // The catalogue, the files and tetherList_ must be filled before defineOwnSettings() below,
    // which reads the files' values and the tether choice.
    files_.load(document, identity.model, seed);
    // A profile without the key counts as true, which leaves the tether-connect setting as the
    // profile lists it.
    const nlohmann::json supported = document.contains("powerSavingSupported")
                                         ? document.at("powerSavingSupported")
                                         : nlohmann::json(true);
    if (supported.is_boolean())
        tetherList_ = supported.get<bool>() ? TetherList::Listed : TetherList::Empty;
    else if (supported == "unreported")
        tetherList_ = TetherList::Unreported;
    else
        throw ProfileError("'powerSavingSupported' is true, false or \"unreported\"");
    // Kept as JSON so that the reset command can load the same list again; a profile without
    // settings gives an empty array.
    profileSettings_ = document.value("settings", nlohmann::json::array());
    individualId_ = individualIdOf(identity);
    // A profile that lists the id among its settings keeps it, unless its identity names one.
    if (const std::optional<Setting> listed = settings.get(kIndividualId);
        listed && identity.individualId.empty() && listed->wide()) {
        // The listed value is a zero-padded field, so the id ends at its first zero byte. A field
        // that is empty or starts with zero gives no id, and the one made from the identity stays.
        const auto end = std::find(listed->bytes.begin(), listed->bytes.end(), uint8_t(0));
        if (end != listed->bytes.begin()) {
            individualId_.assign(listed->bytes.begin(), end);
            if (individualId_.size() >= kIndividualIdSize)
                individualId_.resize(kIndividualIdSize - 1);
        }
    }
    // Has to follow the choice of individualId_ above, since it writes that id into the store.
    defineOwnSettings(settings);

    // Measures the same two parts that 0x9408 joins for the movie settings, so a profile too large
    // for the read fails at load and not during a session. A total of exactly 24682 bytes still
    // passes.
    const std::optional<std::vector<uint8_t>> plain = settings.readItems(kMovieSettings);
    const size_t size = (plain ? plain->size() : 0) + movies_.items(settings).size();
    if (size > kMovieReadBudget) {
        throw ProfileError("the movie settings read takes " + std::to_string(size) +
                           " bytes, more than its " + std::to_string(kMovieReadBudget));
    }
}

// Writes the settings whose values come from this object and not from the profile's list. It runs
// at load and again after a reset, so it must depend only on members that are still valid then.
void PictureSetupOperations::defineOwnSettings(SettingsStore& settings) const {
    Setting id;
    id.tag = kIndividualId;
    id.width = kIndividualIdSize;
    id.bytes.assign(individualId_.begin(), individualId_.end());
    // individualId_ has at most 32 characters, so the padding to 33 bytes leaves at least one zero
    // at the end.
    id.bytes.resize(kIndividualIdSize, 0);
    settings.define(id);

    Setting largest;
    largest.tag = kSettingsLargestBlock;
    largest.width = 4;
    largest.value = files_.largestBlock();
    largest.readOnly = true;
    settings.define(largest);
    Setting compatible;
    compatible.tag = kSettingsCompatible;
    compatible.value = files_.compatible();
    compatible.readOnly = true;
    settings.define(compatible);

    // Changes only how the tether-connect setting describes its choices: an enumeration without
    // values for Empty, no form at all for Unreported. Its current value stays, and a store
    // without the setting does not gain one.
    if (tetherList_ != TetherList::Listed) {
        if (std::optional<Setting> tether = settings.get(kTetherConnect)) {
            tether->capability.form = tetherList_ == TetherList::Empty
                                          ? SettingCapability::Form::Enumeration
                                          : SettingCapability::Form::None;
            tether->capability.values.clear();
            settings.define(*tether);
        }
    }
}

// Having no result is not an error: it tells the caller to treat the operation itself. A refusal
// is a reply with a response code, so the two must not be swapped when a case is added.
std::optional<Reply> PictureSetupOperations::handle(const Operation& op, SettingsStore& settings,
                                                    ObjectStore& objects,
                                                    const std::function<void(CameraEvent)>& later) {
    const uint32_t p1 = param(op, 0);
    switch (op.code) {
        case 0x9408:
            if (p1 == kMovieSettings) {
                std::vector<uint8_t> items =
                    settings.readItems(kMovieSettings).value_or(std::vector<uint8_t>{});
                // Appended after the plain items in one reply; a store with no plain items still
                // gives the catalogue's part.
                const std::vector<uint8_t> more = movies_.items(settings);
                items.insert(items.end(), more.begin(), more.end());
                return data(std::move(items));
            }
            if (p1 == kMovieQualityDisplay)
                return data(movies_.displayItem());
            return std::nullopt;
        case 0x9409: {
            // The quality mode takes only a quality the list reports now.
            if (p1 != kMovieQualityMode || op.data.size() != 10 || word(op.data, 0) != p1 ||
                word(op.data, 4) != 2)
                return std::nullopt;
            // The item is ten bytes: tag, length 2, then the value with its low byte first, so
            // 0x34 0x12 reads as 0x1234.
            const uint16_t id = uint16_t(op.data[8] | op.data[9] << 8);
            // This case only filters. A listed quality returns nothing, so that the caller goes on
            // with the write, and an unlisted one is refused here. The list is asked anew for each
            // write because it depends on the current settings.
            for (uint16_t current : movies_.currentIds(settings)) {
                if (current == id)
                    return std::nullopt;
            }
            return code(kRspInvalidParameter);
        }
        case 0x940C:
            if (p1 == kFilterStart)
                return code(movies_.startFilter(settings));
            if (p1 == kFilterEnd)
                return code(movies_.endFilter(param(op, 1), settings));
            return std::nullopt;
        // Only an item that starts with the Fn tag is taken; other 0x940B writes go on to the
        // caller.
        case 0x940B:
            if (p1 == 0 && op.data.size() >= 4 && word(op.data, 0) == kFnSet)
                return setFn(op.data, settings, later);
            return std::nullopt;
        // The three settings-file operations belong wholly to this class, so an unknown parameter
        // is refused here and not passed on.
        case 0x9421:
            if (p1 != kSettingsFileData)
                return code(kRspInvalidParameter);
            return data(files_.dataReply());
        case 0x9422:
            return code(p1 == kSettingsFileData ? files_.writeData(op.data) : kRspInvalidParameter);
        case 0x9423:
            return code(p1 == kSettingsFileName ? files_.writeName(op.data) : kRspInvalidParameter);
        case 0x9414:
            if (p1 == kSetupInformation)
                return data(files_.setupInfoReply());
            return std::nullopt;
        case 0x9406:
            if (!isSetupCommand(p1))
                return std::nullopt;
            {
                // The lock covers just the append and is released before the object and settings
                // stores are called.
                std::lock_guard lock(mutex_);
                commands_.push_back({op.code, p1, param(op, 1)});
            }
            // Format 0 takes objects of every format, but read-only ones survive the format
            // command.
            if (p1 == kSdFormat)
                objects.removeAll(0, nullptr);
            if (p1 == kResetSettings) {
                // The order matters: the profile's list may carry its own values for the tags
                // defined here, so they are written again after it. The command log, the
                // photo-style backup and the setup files are not reset.
                settings.load(profileSettings_);
                defineOwnSettings(settings);
            }
            return code(kOk);
        case 0x9605:
            if (p1 != 0x15C00021 && p1 != 0x15C00022)
                return std::nullopt;
            {
                std::lock_guard lock(mutex_);
                commands_.push_back({op.code, p1, param(op, 1)});
            }
            {
                // Its data are not read, but a data-in phase answered OK with no data at all
                // fails over USB: an empty item of the code.
                std::vector<uint8_t> item;
                putU32(item, p1);
                putU32(item, 0);
                return data(std::move(item));
            }
        default:
            return std::nullopt;
    }
}

// {0x08000019, 4, list (1 the first, 2 the second), position from 1, u16 assignment}.
std::optional<Reply> PictureSetupOperations::setFn(const std::vector<uint8_t>& item,
                                                   SettingsStore& settings,
                                                   const std::function<void(CameraEvent)>& later) {
    // Needed even before the item is checked: without the lists setting there is nothing to write
    // into, and the item is refused.
    std::optional<Setting> lists = settings.get(kFnLists);
    if (item.size() != 12 || word(item, 4) != 4 || !lists)
        return code(kRspInvalidParameter);
    const uint32_t which = item[8];
    const uint32_t position = item[9];
    const uint16_t assignment = uint16_t(item[10] | item[11] << 8);
    // A copy is edited, so a refusal further down leaves the store unchanged.
    std::vector<uint8_t> bytes = lists->bytes;
    // Yields 0 beyond the end, so missing or cut-off lists count as empty and each position in
    // them is refused.
    auto u16 = [&](size_t at) {
        return at + 1 < bytes.size() ? bytes[at] | bytes[at + 1] << 8 : 0;
    };
    size_t head = 0;  // the count of the list written
    // The lists lie one after the other, each a u16 count and its u16 entries. With 3 entries in
    // the first, the second's count is at 2 + 2 * 3 = 8.
    if (which == 2)
        head = 2 + 2 * size_t(u16(0));
    if ((which != 1 && which != 2) || position == 0 || position > size_t(u16(head)))
        return code(kRspInvalidParameter);
    // Positions start at 1, so the count's own two bytes are already skipped: position 2 of a list
    // whose count is at 8 lies at 12.
    const size_t at = head + 2 * position;
    // The count alone does not prove that the entry exists; this stops a write past the end when
    // the bytes are fewer than the count says.
    if (at + 1 >= bytes.size())
        return code(kRspInvalidParameter);
    bytes[at] = uint8_t(assignment);
    bytes[at + 1] = uint8_t(assignment >> 8);
    // The event goes out through `later`, after the response, and only when the stored bytes
    // differ; writing the same assignment again raises none.
    const SettingsStore::WriteResult w = settings.changeBytes(kFnLists, bytes);
    if (w.changed)
        later({kEventChanged, {kFnLists}});
    return code(w.response);
}

void PictureSetupOperations::raiseSetupInformation(Camera& camera) {
    camera.emitEvent(kEventChanged, {kSetupInformation});
}

// Returns a copy taken under the lock, so the caller can go through it while further commands
// arrive.
std::vector<SetupCommand> PictureSetupOperations::setupCommands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::optional<uint16_t> PictureSetupOperations::photoStyleControl(uint32_t code,
                                                                  SettingsStore& settings) {
    if (code != 0x03010021 && code != 0x03010022 && code != 0x03010023)
        return std::nullopt;
    // Held through the store calls too, so a restore cannot meet a backup that another thread is
    // replacing or dropping.
    std::lock_guard lock(mutex_);
    // Dropping succeeds even when there is no copy.
    if (code == 0x03010023) {
        photoBackup_.reset();
        return rsp::kOk;
    }
    if (code == 0x03010022) {
        if (!photoBackup_)
            return kRspInvalidParameter;
        // Only the value is put back into the setting as it stands now, and a tag the store no
        // longer has is skipped. The copy is kept, so it can be restored again.
        for (const auto& [tag, value] : *photoBackup_) {
            if (std::optional<Setting> s = settings.get(tag)) {
                s->value = value;
                settings.define(*s);
            }
        }
        return rsp::kOk;
    }
    // Collects tags and numeric values from two ranges, skipping absent tags.
    std::vector<std::pair<uint32_t, uint64_t>> values;
    for (uint32_t tag = 0x02000011; tag <= 0x0200001F; ++tag) {
        if (std::optional<Setting> s = settings.get(tag))
            values.emplace_back(tag, s->value);
    }
    for (uint32_t tag = 0x020001F1; tag <= 0x020001FA; ++tag) {
        if (std::optional<Setting> s = settings.get(tag))
            values.emplace_back(tag, s->value);
    }
    // Replaces an earlier copy. Even an empty list counts as a backup, so a restore after it
    // answers OK.
    photoBackup_ = std::move(values);
    return rsp::kOk;
}

}  // namespace krv::sim
