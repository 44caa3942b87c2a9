/*
 * Writes debug text, stamped with local time and a tick count, to a log file or to standard error,
 * depending on one process-wide mode. The configuration call switches logging on or off and moves
 * between the modes, starting and ending a recording as it goes. Text from the library and the
 * application ends in Krv_lib_dbg_WriteLine, which does not open the file itself: its callers open
 * it, write and close it again under the lock. The enabled flag and the mode are atomics, while
 * folder, file name and descriptor are guarded by one recursive lock. In file mode nothing can be
 * written until a start has named a file.
 */
#include "core/debug_log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "core/errors.h"
#include "core/frame.h"
#include "krvptpif.h"
#include "platform/clock.h"
#include "platform/fd_io.h"

namespace krv::core::dbg {
namespace {

// Includes the terminating zero, so a formatted piece is cut after 2047 characters.
constexpr size_t kFormatBuffer = 2048;

struct LogState {
    // Guards every field below and serialises the pieces. Recursive: OutputString and
    // WriteLine nest, and start/end write through WriteLine.
    std::recursive_mutex lock;
    std::string folder;
    // Kept apart from `folder` because an empty folder is also a settled choice; without the flag
    // the search would run again at every start.
    bool folderChosen = false;
    std::string currentFile;
    int fd = -1;  // open only during one write in file mode
};

std::atomic<bool> gEnabled{false};
std::atomic<uint32_t> gMode{DbgLogMode_Off};
std::atomic<bool> gPcapMade{false};

LogState& state() {
    static LogState* s = new LogState;  // outlives every static destructor that may still log
    return *s;
}

// Existence is tested by opening for reading, so a marker the process may not read counts as
// absent.
bool markerExists(const char* name) {
    int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Asks the loader which file contains this very function, which gives the path of the library, or
// of the program when linked into it.
std::string moduleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::string path = info.dli_fname;
    // A bare file name says nothing about its folder, so the caller has to fall back.
    if (path.find('/') == std::string::npos)
        return {};
    // Resolving links gives the folder of the real file; if that fails, the loader's path is used
    // as it is.
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr)
        path = resolved;
    // The trailing slash is kept: /opt/app/lib/a.so gives /opt/app/lib/.
    return path.substr(0, path.rfind('/') + 1);
}

// Creates each prefix that ends before a slash, then the whole path. For /a/b/ it makes /a and
// /a/b, then tries /a/b/, where EEXIST counts as success. The empty prefix before a leading slash
// is skipped.
bool makeDirs(const std::string& path) {
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!partial.empty() && ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
        if (i < path.size())
            partial += path[i];
    }
    return true;
}

// Only absolute values are accepted, so a relative XDG_STATE_HOME falls through to HOME. If the
// folder cannot be created the result is empty; HOME is not tried after a usable XDG_STATE_HOME.
std::string stateFolder() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    std::string folder = base + "/krvptpif/";
    return makeDirs(folder) ? folder : std::string();
}

// Called with the lock held.
const std::string& chosenFolder(LogState& s) {
    // The search runs at most once, and not at all if setLogFolder came first, since that sets the
    // same flag.
    if (!s.folderChosen) {
        s.folderChosen = true;
        s.folder = chooseLogFolder(moduleFolder());
    }
    return s.folder;
}

struct LocalTime {
    struct tm tm {};
    int millis = 0;
};

LocalTime now() {
    LocalTime t;
    struct timeval tv {};
    gettimeofday(&tv, nullptr);
    time_t secs = tv.tv_sec;
    localtime_r(&secs, &t.tm);
    t.millis = static_cast<int>(tv.tv_usec / 1000);
    return t;
}

std::string stampText() {
    LocalTime t = now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "  %02d:%02d:%02d:%02d:%02d:%04d (%04x)  ", t.tm.tm_mon + 1,
                  t.tm.tm_mday, t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, t.millis,
                  platform::tickCount());
    return buf;
}

// Names change once a second, so two starts within the same second name the same log file; it is
// opened with O_APPEND and simply grows.
std::string timedName(const char* extension) {
    LocalTime t = now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d_%02d_%02d_%02d_%02d_%02d.%s", t.tm.tm_year + 1900,
                  t.tm.tm_mon + 1, t.tm.tm_mday, t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, extension);
    return buf;
}

// A descriptor that is already open counts as success. O_APPEND matters because the file is
// reopened for each write, and O_CREAT brings it back if it was deleted in between.
bool openCurrent(LogState& s) {
    if (s.fd >= 0)
        return true;
    if (s.currentFile.empty())
        return false;
    s.fd = ::open(s.currentFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return s.fd >= 0;
}

void closeCurrent(LogState& s) {
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
}

// Runs at most once per process after a successful open. The flag's test and store are separate
// steps, which holds because the start routine calls this with the log lock held. The name has no
// folder, so the file lands in the working directory.
void makeCaptureFile() {
    if (gPcapMade.load() || !markerExists(kForcePcapMarker))
        return;
    int fd = ::open(timedName("pcap").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;  // tried again at the next start
    // pcap global header, little-endian: magic, version 2.4, zone 0, accuracy 0,
    // snapshot length 65535, link type 249 (USB packet capture).
    const uint8_t header[24] = {0xD4, 0xC3, 0xB2, 0xA1, 0x02, 0x00, 0x04, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0xFF, 0xFF, 0x00, 0x00, 0xF9, 0x00, 0x00, 0x00};
    platform::writeAll(fd, header, sizeof header);
    ::close(fd);
    gPcapMade.store(true);
}

}  // namespace

// Read without the lock, so that a disabled log call costs one atomic load and no formatting.
bool enabled() {
    return gEnabled.load(std::memory_order_relaxed);
}
uint32_t mode() {
    return gMode.load();
}

std::string chooseLogFolder(const std::string& module) {
    if (!module.empty() && ::access(module.c_str(), W_OK) == 0)
        return module;
    return stateFolder();
}

std::string logFolder() {
    LogState& s = state();
    std::lock_guard lock(s.lock);
    return chosenFolder(s);
}

void setLogFolder(const std::string& folder) {
    LogState& s = state();
    std::lock_guard lock(s.lock);
    // Takes effect at the next start; the current file is stored with its full path and stays in
    // use until then.
    s.folder = folder;
    s.folderChosen = true;
}

std::string currentLogFile() {
    LogState& s = state();
    std::lock_guard lock(s.lock);
    return s.currentFile;
}

}  // namespace krv::core::dbg

using namespace krv::core;
using namespace krv::core::dbg;

// Formats into a stack buffer before any lock is taken, then passes the finished text on.
int Krv_lib_dbg_Printf(const char* format, ...) {
    if (!dbg::enabled())
        return 0;
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);  // truncates safely
    va_end(args);
    Krv_lib_dbg_OutputString(buffer);
    return 1;
}

int Krv_lib_dbg_OutputString(const char* text) {
    if (!dbg::enabled())
        return 0;
    LogState& s = state();
    std::lock_guard lock(s.lock);
    if (gMode.load() == DbgLogMode_File) {
        // Without a named file, or when it cannot be opened, the piece is lost and 0 is returned.
        if (!openCurrent(s))
            return 0;
        Krv_lib_dbg_WriteLine(text);
        closeCurrent(s);
        return 1;
    }
    Krv_lib_dbg_WriteLine(text);
    return 1;
}

// Tests neither the enabled flag nor adds a line end: the text must bring its own, and a null text
// writes the prefix alone. In file mode the caller must have opened the file, otherwise the piece
// is dropped.
void Krv_lib_dbg_WriteLine(const char* text) {
    LogState& s = state();
    std::lock_guard lock(s.lock);
    LocalTime t = now();
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "[%02d:%02d:%02d:%02d:%02d:%04d (%04x)] ", t.tm.tm_mon + 1,
                  t.tm.tm_mday, t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, t.millis,
                  krv::platform::tickCount());
    std::string line = std::string(prefix) + (text != nullptr ? text : "");
    if (gMode.load() == DbgLogMode_File) {
        if (s.fd >= 0)
            // A piece that cannot be written is dropped.
            krv::platform::writeAll(s.fd, line.data(), line.size());
    } else {
        krv::platform::writeAll(STDERR_FILENO, line.data(), line.size());
    }
}

// Picks its output by the current mode, so the mode must be stored before the call.
int Krv_lib_dbg_Start_Log_Recording() {
    LogState& s = state();
    std::lock_guard lock(s.lock);
    const bool fileMode = gMode.load() == DbgLogMode_File;
    if (fileMode) {
        // A descriptor still open would leak when s.fd is replaced below.
        closeCurrent(s);
        std::string folder = chosenFolder(s);
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        std::string path = folder + timedName("log");
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return 0;  // the previous log file stays current
        // Stays open for the three writes that follow, so they need no reopening.
        s.fd = fd;
        s.currentFile = path;
    }
    Krv_lib_dbg_WriteLine("Start log recording");
    Krv_lib_dbg_WriteLine(stampText().c_str());
    Krv_lib_dbg_WriteLine("\r\n");
    if (fileMode)
        closeCurrent(s);
    makeCaptureFile();
    return fileMode ? 1 : 0;
}

// Leaves the mode and the file name as they are; the caller changes the mode afterwards. In file
// mode the file has been closed since the last write and is opened again for the end marker.
int Krv_lib_dbg_End_Log_Recording() {
    LogState& s = state();
    std::lock_guard lock(s.lock);
    const bool fileMode = gMode.load() == DbgLogMode_File;
    if (fileMode && !openCurrent(s))
        return 0;
    Krv_lib_dbg_WriteLine("Log recording end");
    Krv_lib_dbg_WriteLine(stampText().c_str());
    Krv_lib_dbg_WriteLine("\r\n");
    if (fileMode)
        closeCurrent(s);
    return 1;
}

extern "C" {

// Resets only the two flags: no end marker is written, and folder and file name survive.
KRVPTPIF_API void KRV_func_api_DbgLog_Init(void) {
    gEnabled.store(false);
    gMode.store(DbgLogMode_Off);
}

KRVPTPIF_API uint8_t KRV_func_api_DbgLog_Config(uint32_t requested, int* err) {
    return exportFrame(
        "KRV_func_api_DbgLog_Config", err,
        [&] {
            // The marker file overrides the argument, so even a request for off results in file
            // logging.
            if (markerExists(kForceFileMarker)) {
                gEnabled.store(true);
                requested = DbgLogMode_File;
            } else {
                gEnabled.store(requested == DbgLogMode_File || requested == DbgLogMode_Debugger);
            }
            LogState& s = state();
            // Held across the whole switch, so no other thread's piece lands between the end of
            // one recording and the start of the next.
            std::lock_guard lock(s.lock);
            const uint32_t current = gMode.load();
            // Stores the mode first because the start routine reads it to choose between file and
            // standard error.
            auto switchTo = [](uint32_t m) {
                gMode.store(m);
                return Krv_lib_dbg_Start_Log_Recording() == 1;
            };
            switch (current) {
                case DbgLogMode_Off:
                    if (requested == DbgLogMode_File || requested == DbgLogMode_Debugger)
                        return switchTo(requested);
                    return true;
                case DbgLogMode_File:
                    if (requested == DbgLogMode_Off) {
                        // Must come before the mode changes; with the mode already off, the end
                        // marker would go to standard error instead of the file.
                        Krv_lib_dbg_End_Log_Recording();
                        gMode.store(DbgLogMode_Off);
                        return true;
                    }
                    if (requested == DbgLogMode_Debugger) {
                        Krv_lib_dbg_End_Log_Recording();
                        return switchTo(DbgLogMode_Debugger);
                    }
                    return true;
                case DbgLogMode_Debugger:
                    if (requested == DbgLogMode_Off) {
                        gMode.store(DbgLogMode_Off);  // no end marker
                        return true;
                    }
                    if (requested == DbgLogMode_File) {
                        // The mode is still debugger here, so this end marker goes to standard
                        // error.
                        Krv_lib_dbg_End_Log_Recording();
                        return switchTo(DbgLogMode_File);
                    }
                    return true;
                default:
                    return true;
            }
        },
        FrameLog::None);
}

KRVPTPIF_API uint8_t KRV_func_api_Dbg_InsertString(const char* text) {
    return noThrow<uint8_t>(0, [&]() -> uint8_t {
        if (!dbg::enabled())
            return 0;
        LogState& s = state();
        // Held over all three writes so that tag, stamp and text stay together when several
        // threads log.
        std::lock_guard lock(s.lock);
        const bool fileMode = gMode.load() == DbgLogMode_File;
        if (fileMode && !openCurrent(s))
            return 0;
        Krv_lib_dbg_WriteLine("[From App] ");
        Krv_lib_dbg_WriteLine(stampText().c_str());
        Krv_lib_dbg_WriteLine(text != nullptr ? text : "");
        if (fileMode) {
            closeCurrent(s);
            return 1;
        }
        return 0;
    });
}

}  // extern "C"
