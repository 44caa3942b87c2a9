// Why the last save or restore of a camera-settings file failed, for the failure message
// (DeviceAdapter::setup_file_config_setting_last_error).
#pragma once

namespace karvotether {

enum SettingsFileError {
    SettingsFile_None = 0,
    SettingsFile_CannotOpen,        // not a regular file, or not readable completely
    SettingsFile_Empty,
    SettingsFile_TooLarge,          // above 15,728,640 bytes
    SettingsFile_AboveCameraLimit,  // above what the camera takes
    SettingsFile_NotAccepted,       // the camera refused the block, or gave none
    SettingsFile_CannotWrite,       // the save could not be written completely
    SettingsFile_Busy,              // another save or restore runs
    SettingsFile_NoCamera,          // no connected camera qualifies for "ALL" or "SELECTED"
};

}  // namespace karvotether
