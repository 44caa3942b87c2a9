// The camera's side of the recording-display, movie, photo-style, setup, flash, body-setting
// and power-saving families beyond plain settings: the movie settings read with its quality
// list and the filter mode, the Fn assignment written as one item and read back as lists,
// the settings file (0x9421 to 0x9423), the setup information, the setup commands (0x9406)
// and their completion reports (0x9605), and the camera's individual id.
//
// ApiOperations asks handle() first; it answers the operations it owns and leaves the rest.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/camera.h"
#include "model/movie_catalogue.h"
#include "model/setup_files.h"

namespace krv::sim {

class SettingsStore;
class ObjectStore;

constexpr uint32_t kIndividualId = 0x08000073;
constexpr uint32_t kIndividualIdSize = 33;

// The individual id of a camera: the profile's "individualId", else one made from the
// serial; at most 32 characters.
std::string individualIdOf(const CameraIdentity& identity);

struct SetupCommand {
    uint16_t operation = 0;  // 0x9406 or 0x9605
    uint32_t code = 0;
    uint32_t param = 0;
};

class PictureSetupOperations {
public:
    // The profile's "movieQualities", "settingsFile", "setupInfo" and "powerSavingSupported"
    // (false: an empty tether-connect list; "unreported": no tether-connect list at all), and the
    // identity's individual id, into `settings`
    // and the parts here. Keeps the profile's settings for the reset command. Throws
    // ProfileError, also when the movie settings read would take more than its 24682 bytes.
    void load(const nlohmann::json& document, const CameraIdentity& identity,
              SettingsStore& settings);

    // The operations of this part answered; nothing for any other. `later` sends an event
    // after the response.
    std::optional<Reply> handle(const Operation& op, SettingsStore& settings, ObjectStore& objects,
                                const std::function<void(CameraEvent)>& later);

    // The camera has new setup information for the host to read (0xC107 with 0x15C00010).
    static void raiseSetupInformation(Camera& camera);

    // The photo-style backup commands of 0x9416: 0x03010021 copies the photo-style values,
    // 0x03010022 puts them back (refused without a backup), 0x03010023 drops the copy. The
    // response code; nothing for any other control code.
    std::optional<uint16_t> photoStyleControl(uint32_t code, SettingsStore& settings);

    std::vector<SetupCommand> setupCommands() const;
    MovieCatalogue& movies() { return movies_; }
    SetupFiles& setupFiles() { return files_; }

private:
    void defineOwnSettings(SettingsStore& settings) const;
    std::optional<Reply> setFn(const std::vector<uint8_t>& item, SettingsStore& settings,
                               const std::function<void(CameraEvent)>& later);

    MovieCatalogue movies_;
    SetupFiles files_;
    nlohmann::json profileSettings_ = nlohmann::json::array();
    std::string individualId_;
    enum class TetherList { Listed, Empty, Unreported };
    TetherList tetherList_ = TetherList::Listed;
    mutable std::mutex mutex_;  // guards commands_
    std::vector<SetupCommand> commands_;
    std::optional<std::vector<std::pair<uint32_t, uint64_t>>> photoBackup_;  // under mutex_
};

}  // namespace krv::sim
