// karvo-camsim: plays one or more KARVO cameras until it is stopped by SIGINT or SIGTERM. Each
// carrier option serves the next camera: --usb-socket on a unix socket, --lan at an IPv4 address
// of this host (SSDP, the web interface on 80 and 443, PTP/IP on 15740, and for a secure camera
// DTLS live view on its live-view source port). The i-th carrier plays the i-th profile (the
// last profile again, with a numbered serial, a UUID of its own and, on the LAN, a numbered
// friendly name, when there are more carriers). Fault commands are read from standard input, one
// per line, every line of a read carried out (see model/fault_commands.h, and keepalive below).
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "lan/camera_commands.h"
#include "lan/lan_carrier.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/camera_in_use.h"
#include "model/fault_commands.h"
#include "model/picture_setup_operations.h"
#include "model/profile.h"
#include "usb/usb_carrier.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: karvo-camsim [--profile FILE]... [--state DIR] [--history N]\n"
                 "                    [--usb-socket PATH | --lan ADDR [--secure]]...\n"
                 "  --profile FILE     a JSON camera profile (default: the built-in one)\n"
                 "  --state DIR        keep each LAN camera's key and certificate here across\n"
                 "                     restarts (one file per serial; default: new ones each start)\n"
                 "  --history N        operations each camera keeps for the history command\n"
                 "                     (default 1000; 0 keeps all)\n"
                 "  --usb-socket PATH  serve the next camera on this unix socket\n"
                 "  --lan ADDR         serve the next camera on the LAN at this address\n"
                 "  --secure           the LAN camera before it takes TLS everywhere (DTLS for\n"
                 "                     its live view)\n"
                 "  commands on standard input: fault, clear, event, set, burst, card N in|out, history, objects,\n"
                 "  unplug, status N WORD, composite N STATUS REMAINING SHOTS ELAPSED,\n"
                 "  shotmode N MODE (the dial's side: 0 photo, 1 movie, 2 S&Q),\n"
                 "  tilt N ROLL PITCH (tenths of a degree, the level gauge's),\n"
                 "  af N PRESET (the AF information and frames: 1point, face, 225, pscope, ...),\n"
                 "  afrun N on|off (the camera's AF runs or ends: the AF-off button's state),\n"
                 "  refuse N CONTROL|none (answer a control code with busy),\n"
                 "  replug, list,\n"
                 "  keepalive N ok|error|silent|close, drop N, ptpip N split|whole|short|huge,\n"
                 "  describe N late MS|now (the description MS ms after its request),\n"
                 "  ssdp N once|always (answer only the next search, or every one),\n"
                 "  lvstart N busy [late MS]|ok (answer the live-view start busy, each answer\n"
                 "  MS ms late, until ok),\n"
                 "  password N TEXT|none, cert N valid|notyet|expired|replace,\n"
                 "  firmware N restart MS|stay, firmware N pace MS\n");
}

struct Carrier {
    bool lan = false;
    std::string where;  // socket path or address
    bool secure = false;
};

// Standard input cut into lines as it comes; a read may hold several.
class InputLines {
public:
    explicit InputLines(int fd) : fd_(fd) {}

    // Reads what is there (after poll said so); false at the end of the input.
    bool read() {
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0)
            return errno == EINTR || errno == EAGAIN;
        if (n == 0) {
            ended_ = true;
            return false;
        }
        pending_.append(buffer, static_cast<size_t>(n));
        return true;
    }
    // The next whole line without its end; at the end of the input, the unended rest too.
    bool next(std::string& line) {
        const size_t end = pending_.find('\n');
        if (end == std::string::npos) {
            if (!ended_ || pending_.empty())
                return false;
            line.swap(pending_);
            pending_.clear();
            return true;
        }
        line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

private:
    int fd_;
    bool ended_ = false;
    std::string pending_;
};

// The LAN commands: how camera N answers the keep-alive, dropping its PTP/IP connections,
// faults of its PTP/IP packets (split across writes; the next answer announcing 4 bytes or a
// data length of 2^63), a description that goes out late, answering only the next search, and
// answering the live-view start's stream-port questions busy (each late, as over a slow link)
// until told otherwise. Empty when the line is no LAN command.
std::string runLanCommand(const std::vector<krv::sim::LanCarrier*>& byCamera,
                          const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    size_t n = 0;
    in >> verb;
    if (verb != "keepalive" && verb != "drop" && verb != "ptpip" && verb != "describe" &&
        verb != "ssdp" && verb != "lvstart")
        return {};
    if (!(in >> n) || n >= byCamera.size() || byCamera[n] == nullptr)
        return "error: no LAN camera with that number";
    krv::sim::LanCarrier& lan = *byCamera[n];
    if (verb == "drop") {
        lan.ptpip().dropConnections();
        return "ok";
    }
    std::string how;
    in >> how;
    if (verb == "describe") {
        int ms = 0;
        if (how == "late" && in >> ms && ms >= 0) {
            lan.setDescriptionDelayMs(ms);
        } else if (how == "now") {
            lan.setDescriptionDelayMs(0);
        } else {
            return "error: describe N late MS|now";
        }
        return "ok";
    }
    if (verb == "lvstart") {
        krv::sim::LiveViewStreamFaults faults = lan.liveView().faults();
        int ms = 0;
        std::string late;
        if (how == "busy" && (!(in >> late) || (late == "late" && in >> ms && ms >= 0))) {
            faults.busyAnswers = UINT32_MAX;  // busy until told otherwise
            faults.busyResult = "err_busy";
            faults.busyDelayMs = uint32_t(ms);
        } else if (how == "ok") {
            faults.busyAnswers = 0;
            faults.busyDelayMs = 0;
        } else {
            return "error: lvstart N busy [late MS]|ok";
        }
        lan.liveView().setFaults(faults);
        return "ok";
    }
    if (verb == "ssdp") {
        if (lan.ssdp() == nullptr)
            return "error: that camera answers no search";
        if (how == "once") {
            lan.ssdp()->setAnswerOnce(true);
        } else if (how == "always") {
            lan.ssdp()->setAnswerOnce(false);
        } else {
            return "error: ssdp N once|always";
        }
        return "ok";
    }
    if (verb == "ptpip") {
        krv::sim::PtpipFaults faults = lan.ptpip().faults();
        if (how == "split") {
            faults.splitPackets = true;
        } else if (how == "whole") {
            faults.splitPackets = false;
        } else if (how == "short") {
            faults.shortPacketNext = true;
        } else if (how == "huge") {
            faults.hugeDataNext = true;
        } else {
            return "error: ptpip N split|whole|short|huge";
        }
        lan.ptpip().setFaults(faults);
        return "ok";
    }
    using krv::sim::StateAnswer;
    if (how == "ok") {
        lan.cgi().setStateAnswer(StateAnswer::Ok);
    } else if (how == "error") {
        lan.cgi().setStateAnswer(StateAnswer::Error);
    } else if (how == "silent") {
        lan.cgi().setStateAnswer(StateAnswer::Silent);
    } else if (how == "close") {
        lan.cgi().setStateAnswer(StateAnswer::Close);
    } else {
        return "error: keepalive N ok|error|silent|close";
    }
    return "ok";
}

// The default profile: beside the installed program, else the one of the source tree it was
// built from.
std::string defaultProfilePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            program.parent_path() / KRV_SIM_INSTALLED_PROFILE_DIR / "default.json";
        if (std::filesystem::is_regular_file(installed, error))
            return installed.lexically_normal().string();
    }
    return krv::sim::builtinProfilePath("default");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> profilePaths;
    std::vector<Carrier> carriers;
    std::string stateFolder;
    // A camera left running for hours keeps its memory flat.
    size_t historyLimit = 1000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
            profilePaths.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--state") == 0 && i + 1 < argc) {
            stateFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--history") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || argv[i][0] == '-') {
                usage();
                return 2;
            }
            historyLimit = static_cast<size_t>(n);
        } else if (std::strcmp(argv[i], "--usb-socket") == 0 && i + 1 < argc) {
            carriers.push_back({false, argv[++i]});
        } else if (std::strcmp(argv[i], "--lan") == 0 && i + 1 < argc) {
            carriers.push_back({true, argv[++i]});
        } else if (std::strcmp(argv[i], "--secure") == 0 && !carriers.empty() &&
                   carriers.back().lan) {
            carriers.back().secure = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    if (profilePaths.empty())
        profilePaths.push_back(defaultProfilePath());

    // OpenSSL writes to its sockets with plain write(): a TLS or DTLS peer that hangs up early
    // (the library's certificate fetch does) must cost that connection, not the program.
    ::signal(SIGPIPE, SIG_IGN);

    // Block the stop signals before any thread starts, then wait for one of them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::vector<krv::sim::CameraProfile> profiles;
    try {
        for (const std::string& path : profilePaths)
            profiles.push_back(krv::sim::loadProfile(path));
    } catch (const krv::sim::ProfileError& e) {
        std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
        return 1;
    }
    const size_t count = std::max(carriers.size(), profiles.size());
    std::vector<std::shared_ptr<krv::sim::Camera>> cameras;
    std::vector<std::unique_ptr<krv::sim::UsbCarrier>> usbCarriers;
    std::vector<std::unique_ptr<krv::sim::LanCarrier>> lanCarriers;
    std::vector<krv::sim::LanCarrier*> lanByCamera;
    std::set<std::string> individualIds;  // the application tells cameras apart by them
    for (size_t i = 0; i < count; ++i) {
        const Carrier* carrier = i < carriers.size() ? &carriers[i] : nullptr;
        krv::sim::CameraProfile profile = profiles[i < profiles.size() ? i : profiles.size() - 1];
        if (i >= profiles.size()) {
            profile.identity.serial += "-" + std::to_string(i);
            profile.identity.uuid.clear();  // derived from the numbered serial
            // Found LAN cameras are told apart by their friendly names.
            if (carrier != nullptr && carrier->lan)
                profile.identity.friendlyName += "-" + std::to_string(i);
        }
        if (individualIds.count(krv::sim::individualIdOf(profile.identity)) != 0)
            profile.identity.individualId =
                krv::sim::individualIdOf(profile.identity) + "-" + std::to_string(i);
        individualIds.insert(krv::sim::individualIdOf(profile.identity));
        try {
            cameras.push_back(krv::sim::makeCamera(profile));
            cameras.back()->setHistoryLimit(historyLimit);
            // Several cameras' live pictures are told apart by their tint and number.
            if (count > 1)
                cameras.back()->api().inUse().liveView().setTint(uint32_t(i + 1));
        } catch (const krv::sim::ProfileError& e) {
            std::fprintf(stderr, "karvo-camsim: %s\n", e.what());
            return 1;
        }
        lanByCamera.push_back(nullptr);
        std::string where;
        if (carrier != nullptr && !carrier->lan) {
            auto usb = std::make_unique<krv::sim::UsbCarrier>(cameras.back(), carrier->where);
            if (!usb->start()) {
                std::fprintf(stderr, "karvo-camsim: cannot serve %s\n", carrier->where.c_str());
                return 1;
            }
            usbCarriers.push_back(std::move(usb));
            where = " on " + carrier->where;
        } else if (carrier != nullptr) {
            krv::sim::LanCarrierOptions options;
            options.address = carrier->where;
            options.secure = carrier->secure;
            options.dtlsLiveView = carrier->secure;
            options.historyLimit = historyLimit;
            options.stateFolder = stateFolder;
            try {
                auto lan = std::make_unique<krv::sim::LanCarrier>(cameras.back(), options);
                lan->start();
                lanByCamera.back() = lan.get();
                lanCarriers.push_back(std::move(lan));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "karvo-camsim: cannot serve %s: %s\n", carrier->where.c_str(),
                             e.what());
                return 1;
            }
            where = " on the LAN at " + carrier->where + (carrier->secure ? " (secure)" : "");
        }
        const krv::sim::CameraIdentity& id = cameras.back()->identity();
        std::printf("karvo-camsim: camera %s %s (serial %s)%s ready\n", id.manufacturer.c_str(),
                    id.model.c_str(), id.serial.c_str(), where.c_str());
    }
    std::fflush(stdout);

    // Commands from standard input until it ends; a signal stops the program at any time.
    int signal = 0;
    bool inputOpen = true;
    InputLines input(STDIN_FILENO);
    for (;;) {
        timespec now{0, 0};
        if (int got = sigtimedwait(&stopSignals, nullptr, &now); got > 0) {
            signal = got;
            break;
        }
        if (!inputOpen) {
            timespec slice{0, 100 * 1000 * 1000};
            int got = sigtimedwait(&stopSignals, nullptr, &slice);
            if (got > 0) {
                signal = got;
                break;
            }
            continue;
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        inputOpen = input.read();  // at its end: no more commands, keep serving until a signal
        for (std::string line; input.next(line);) {
            std::string answer = runLanCommand(lanByCamera, line);
            if (answer.empty())
                answer = krv::sim::runCameraCommand(cameras, lanByCamera, line);
            if (answer.empty())
                answer = krv::sim::runFaultCommand(cameras, line);
            std::printf("%s\n", answer.c_str());
        }
        std::fflush(stdout);
    }
    for (auto& carrier : usbCarriers)
        carrier->stop();
    for (auto& carrier : lanCarriers)
        carrier->stop();
    std::printf("karvo-camsim: stopped by signal %d\n", signal);
    return 0;
}
