// The library's debug log: off, a file (a new one per start, named by the start time), or the
// debugger output (stderr here). Every piece gets the prefix
// "[month:day:hour:minute:second:millisecond (tick)] ". Never pass a secret to these functions.
#pragma once

#include <cstdint>
#include <string>

// Formats with printf conversions into a 2048-byte buffer (longer text is cut) and writes it.
// Returns 0 without formatting while writing is off, else 1.
int Krv_lib_dbg_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes one piece under the log lock; returns 1 when it was written.
int Krv_lib_dbg_OutputString(const char* text);
// Writes prefix + text to the open file (file mode) or to the debugger output.
void Krv_lib_dbg_WriteLine(const char* text);
// Starts a log of the current mode; 1 when a log file was created (file mode only).
int Krv_lib_dbg_Start_Log_Recording();
// Writes the end marker to the current log; 1 when written.
int Krv_lib_dbg_End_Log_Recording();

namespace krv::core::dbg {

constexpr const char* kForceFileMarker = "Krv_lib_dbg_Is_Forced_Log_To_File";
constexpr const char* kForcePcapMarker = "Krv_lib_dbg_Is_Forced_Command_To_Pcap";

bool enabled();
uint32_t mode();
// The folder new log files go to: the library's own folder when it is writable, else the
// user's state folder ($XDG_STATE_HOME/krvptpif or ~/.local/state/krvptpif).
std::string logFolder();
// The rule behind logFolder(): `moduleFolder` when it is writable, else the state folder
// (made when missing); empty when neither can be had.
std::string chooseLogFolder(const std::string& moduleFolder);
// Replaces the log folder (tests, embedding programs).
void setLogFolder(const std::string& folder);
// Path of the file of the running file log; empty before the first start.
std::string currentLogFile();

}  // namespace krv::core::dbg
