// Transfer speed of the library against the simulated camera, each figure beside the raw
// transport measured in the same run between two processes on the same kind of socket (for
// downloads: the object's own bytes computed as the camera computes them, and beside that a
// buffer that costs the sender nothing, the socket's ceiling):
// object downloads (20 MiB and 1 GiB: throughput, CPU per MB, and the 1 GiB one checked against
// the camera's content), the round trip of GetDeviceInfo, of an Aperture get and of an Aperture
// set (a setting write, data to the camera) beside a raw request/response of the same sizes (wall time, and CPU time per command of both processes),
// connect time, and the peak memory above the caller's buffer during the 1 GiB download.
//
//   bench_transfer usb [rounds [large MiB]]   the USB pipe (a unix socket to the simulator)
//   bench_transfer lan [rounds [large MiB]]   PTP/IP; run inside the LAN namespace harness
// Rounds 0 leaves the downloads out (the small commands and the connect time only).
//
// Every figure is one line: "bench <transport> <figure> library=<v> raw=<v> ratio=<v> unit=<u>"
// (raw and ratio are left out where there is no raw counterpart). Values are medians.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/command.h"
#include "krvptpif.h"
#include "lan/lan_carrier.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/content_source.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "ptpip/camera_search.h"
#include "usb/usb_carrier.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kMiB = 1ull << 20;
constexpr uint64_t kSmall = 20 * kMiB;
uint64_t kLarge = 1024 * kMiB;  // the third argument changes it (MiB), for a quick look
constexpr uint16_t kRawPort = 15750;
constexpr int kRoundTrips = 400;

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// kB of a /proc/self/status line ("VmRSS", "VmHWM").
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key) + 1);
    }
    return 0;
}

// Seconds on a CPU of every thread of process `pid` so far (0: this process), from the
// scheduler's own nanosecond count, so that both ends of an exchange are counted.
double processCpuSeconds(pid_t pid) {
    const std::string dir = "/proc/" + (pid == 0 ? std::string("self") : std::to_string(pid)) +
                            "/task";
    double total = 0;
    if (DIR* tasks = ::opendir(dir.c_str())) {
        while (dirent* task = ::readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream in(dir + "/" + task->d_name + "/schedstat");
            unsigned long long ns = 0;
            if (in >> ns)
                total += double(ns) / 1e9;
        }
        ::closedir(tasks);
    }
    return total;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void print(const char* transport, const std::string& figure, double library, double raw,
           const char* unit) {
    if (raw > 0) {
        std::printf("bench %s %s library=%.3f raw=%.3f ratio=%.3f unit=%s\n", transport,
                    figure.c_str(), library, raw, library / raw, unit);
    } else {
        std::printf("bench %s %s library=%.3f unit=%s\n", transport, figure.c_str(), library,
                    unit);
    }
    std::fflush(stdout);
}

bool sendAll(int fd, const void* data, size_t size) {
    auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool recvAll(int fd, void* data, size_t size) {
    auto* p = static_cast<uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::recv(fd, p, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// ---- the raw transport: a second process that streams bytes or answers requests ----------

struct RawRequest {
    uint64_t mode;  // 1: stream `a` bytes of object `b`; 2: `a` exchanges follow (pairs of
                    // request and answer sizes), repeated until the peer hangs up; 3: stream
                    // `a` bytes from one buffer sent again and again
    uint64_t a;
    uint64_t b;
};

// One request/answer step of a command on the wire: each side waits for the other's bytes.
struct Exchange {
    uint64_t request;
    uint64_t answer;
};
constexpr uint64_t kMaxExchanges = 8;

void rawServe(int listener) {
    for (;;) {
        int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            return;
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        RawRequest r{};
        if (!recvAll(fd, &r, sizeof r)) {
            ::close(fd);
            return;  // the bench closed its control connection: done
        }
        if (r.mode == 1) {
            // The object's own bytes, computed piece by piece as the camera computes them
            // (pieces of the same size, made ahead on the same helper threads), without the
            // protocol around them.
            krv::sim::ContentSource content;
            content.size = r.a;
            content.fill = [handle = uint32_t(r.b)](uint64_t at, uint8_t* out, size_t n) {
                krv::sim::ObjectStore::fillContent(handle, at, out, n);
            };
            krv::sim::streamPieces(content, kMiB, 0,
                                   [fd](uint8_t* piece, size_t n) { return sendAll(fd, piece, n); });
        } else if (r.mode == 3) {
            // What the socket itself carries, with nothing to compute.
            static const std::vector<uint8_t> piece(kMiB, 0xA5);
            for (uint64_t sent = 0; sent < r.a;) {
                const size_t n = size_t(std::min<uint64_t>(kMiB, r.a - sent));
                if (!sendAll(fd, piece.data(), n))
                    break;
                sent += n;
            }
        } else if (r.mode == 2 && r.a > 0 && r.a <= kMaxExchanges) {
            std::vector<Exchange> steps(r.a);
            if (recvAll(fd, steps.data(), steps.size() * sizeof(Exchange))) {
                uint64_t largest = 1;
                for (const Exchange& e : steps)
                    largest = std::max({largest, e.request, e.answer});
                std::vector<uint8_t> in(largest), out(largest);
                for (bool alive = true; alive;) {
                    for (const Exchange& e : steps) {
                        alive = recvAll(fd, in.data(), e.request) && sendAll(fd, out.data(), e.answer);
                        if (!alive)
                            break;
                    }
                }
            }
        }
        ::close(fd);
    }
}

struct RawPeer {
    std::function<int()> connect;  // a new connection to the raw server
    pid_t pid = 0;                 // the raw server's process

    // Seconds to receive the `size` bytes of object `handle` into `into` (handle 0: bytes
    // that cost the sender nothing).
    double stream(uint32_t handle, uint8_t* into, uint64_t size, double& cpu) const {
        int fd = connect();
        RawRequest r{handle != 0 ? 1u : 3u, size, handle};
        sendAll(fd, &r, sizeof r);
        const double cpu0 = cpuSeconds();
        const auto t = Clock::now();
        recvAll(fd, into, size);
        const double s = seconds(t);
        cpu = cpuSeconds() - cpu0;
        ::close(fd);
        return s;
    }

    // Median seconds of a command made of `steps`, each a request answered before the next
    // is sent; `cpu`: the mean CPU seconds of one command, both processes together.
    double roundTrip(const std::vector<Exchange>& steps, double& cpu) const {
        int fd = connect();
        RawRequest r{2, steps.size(), 0};
        sendAll(fd, &r, sizeof r);
        sendAll(fd, steps.data(), steps.size() * sizeof(Exchange));
        uint64_t largest = 1;
        for (const Exchange& e : steps)
            largest = std::max({largest, e.request, e.answer});
        std::vector<uint8_t> out(largest), in(largest);
        std::vector<double> times;
        const double cpu0 = processCpuSeconds(0) + processCpuSeconds(pid);
        for (int i = 0; i < kRoundTrips; ++i) {
            const auto t = Clock::now();
            for (const Exchange& e : steps) {
                sendAll(fd, out.data(), e.request);
                recvAll(fd, in.data(), e.answer);
            }
            times.push_back(seconds(t));
        }
        cpu = (processCpuSeconds(0) + processCpuSeconds(pid) - cpu0) / kRoundTrips;
        ::close(fd);
        return median(times);
    }
};

// ---- the simulated camera in a process of its own ------------------------------------------

struct Child {
    pid_t pid = -1;
    int control = -1;  // closing it ends the child
};

// Forks `body(controlFd)`; the child ends when the parent closes its end of the control pair.
Child spawn(const std::function<void(int)>& body) {
    static std::vector<int> parentEnds;  // of the children made before: not this child's
    int pair[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, pair);
    Child c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::close(pair[0]);
        for (int fd : parentEnds)
            ::close(fd);
        body(pair[1]);
        _exit(0);
    }
    ::close(pair[1]);
    c.control = pair[0];
    parentEnds.push_back(pair[0]);
    return c;
}

void end(Child& c) {
    ::close(c.control);
    int status = 0;
    waitpid(c.pid, &status, 0);
}

// Waits in the child until the parent goes.
void waitForParent(int control) {
    char byte;
    while (::read(control, &byte, 1) > 0) {
    }
}

struct Objects {
    uint32_t small = 0;
    uint32_t large = 0;
};

Objects addObjects(krv::sim::Camera& camera) {
    Objects o;
    o.small = camera.api().objects().addPicture(kSmall);
    o.large = camera.api().objects().addPicture(kLarge);
    return o;
}

// The simulated camera of the default profile (`adjust` changes the profile) in a process of
// its own, with the bench's two objects, served by the carrier that `serve` starts; `serve`
// returns the stop of its carrier.
Child spawnCamera(const std::function<void(krv::sim::CameraProfile&)>& adjust,
                  const std::function<std::function<void()>(std::shared_ptr<krv::sim::Camera>)>&
                      serve) {
    return spawn([&](int control) {
        auto profile = krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
        adjust(profile);
        auto cam = krv::sim::makeCamera(profile);
        Objects o = addObjects(*cam);
        const std::function<void()> stop = serve(cam);
        sendAll(control, &o, sizeof o);
        waitForParent(control);
        stop();
    });
}

// The raw server in a process of its own, on the listening socket that `listen` makes there.
Child spawnRawServer(const std::function<int()>& listen) {
    return spawn([&](int control) {
        const int fd = listen();
        uint8_t ready = 1;
        sendAll(control, &ready, 1);
        std::thread([fd] { rawServe(fd); }).detach();
        waitForParent(control);
        ::shutdown(fd, SHUT_RDWR);
    });
}

// Both started: the camera's objects; false when either did not start.
bool started(Child& camera, Child& rawServer, Objects& objects) {
    uint8_t ready = 0;
    if (recvAll(camera.control, &objects, sizeof objects) && recvAll(rawServer.control, &ready, 1))
        return true;
    std::fprintf(stderr, "bench_transfer: the simulator did not start\n");
    return false;
}

sockaddr_un unixAddress(const std::string& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
    return a;
}

sockaddr_in inetAddress(const std::string& address, uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &a.sin_addr);
    return a;
}

// ---- the library's side --------------------------------------------------------------------

struct Session {
    std::string uuid;
    double connectSeconds = 0;
};

bool matchesContent(uint32_t handle, const uint8_t* bytes, uint64_t size) {
    std::vector<uint8_t> expected(kMiB);
    for (uint64_t at = 0; at < size; at += kMiB) {
        const size_t n = size_t(std::min<uint64_t>(kMiB, size - at));
        krv::sim::ObjectStore::fillContent(handle, at, expected.data(), n);
        if (std::memcmp(expected.data(), bytes + at, n) != 0)
            return false;
    }
    return true;
}

// Data-in size of operation `op` as the camera answers it.
uint32_t replySize(const std::string& uuid, uint16_t op, std::vector<uint32_t> params) {
    krv::core::SendCmdRecord cmd;
    cmd.opCode = op;
    for (size_t i = 0; i < params.size(); ++i)
        cmd.params[i] = params[i];
    cmd.paramCount = uint32_t(params.size());
    cmd.dataPhase = krv::core::kDataPhaseIn;
    krv::core::SendCmdResponse response{};
    std::vector<uint8_t> in(1 << 16);
    uint32_t received = 0;
    Krv_lib_wpdif_SendCommand(cmd, 0, nullptr, response, uint32_t(in.size()), in.data(), &received,
                              uuid.c_str());
    return received;
}

// The raw counterparts of a small command on one transport: for a command with `params`
// parameters and `payload` bytes of data (from the camera, or to it when `out`), each
// baseline's name suffix ("" for the one the ratio is taken against) and its exchanges on the
// wire.
struct Baseline {
    std::string suffix;
    std::vector<Exchange> steps;
};
using WireOf = std::function<std::vector<Baseline>(size_t params, size_t payload, bool out)>;

int runTransport(const char* transport, const std::function<Session()>& connect,
                 const std::function<void(const std::string&)>& disconnect, const Objects& objects,
                 const RawPeer& raw, pid_t cameraPid, int rounds, const WireOf& wire) {
    // The caller's buffer, resident before anything is measured (none without downloads).
    const uint64_t bufferSize = rounds > 0 ? std::max(kLarge, kSmall) : 0;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[bufferSize]);
    std::memset(buffer.get(), 0x5A, bufferSize);
    // The first time the kernel copies into a page costs far more than later times on some
    // machines, a memset before notwithstanding (a VM here: 0.45 against 5 GB/s), and the first
    // figure of the large object would carry it for the whole buffer: one untimed stream
    // through the buffer comes first.
    if (bufferSize > 0) {
        double cpu = 0;
        raw.stream(0, buffer.get(), bufferSize, cpu);
    }

    std::vector<double> connects;
    Session session;
    for (int i = 0; i < 3; ++i) {
        if (!session.uuid.empty())
            disconnect(session.uuid);
        session = connect();
        if (session.uuid.empty()) {
            std::fprintf(stderr, "bench_transfer: %s: the camera could not be connected\n",
                         transport);
            return 1;
        }
        connects.push_back(session.connectSeconds);
    }
    const char* uuid = session.uuid.c_str();
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(60000, nullptr);

    // Downloads.
    int failures = 0;
    for (const auto& [size, handle, name, runs] :
         {std::tuple{kSmall, objects.small, "download_20MiB", rounds * 3},
          std::tuple{kLarge, objects.large, kLarge == 1024 * kMiB ? "download_1GiB" : "download_large", rounds}}) {
        if (runs == 0)
            break;
        std::vector<double> lib, libCpu, rawS, rawCpu, socketS;
        long peakKb = 0;
        bool checked = false;
        for (int r = 0; r < runs; ++r) {
            double cpu = 0;
            socketS.push_back(raw.stream(0, buffer.get(), size, cpu));
            rawS.push_back(raw.stream(handle, buffer.get(), size, cpu));
            rawCpu.push_back(cpu);
            std::memset(buffer.get(), 0x5A, 4096);
            const long before = statusKb("VmRSS");
            resetPeak();
            const double cpu0 = cpuSeconds();
            const auto t = Clock::now();
            int err = 0;
            const uint8_t ok = KRV_func_api_Get_Object(handle, buffer.get(), size, uuid, &err);
            lib.push_back(seconds(t));
            libCpu.push_back(cpuSeconds() - cpu0);
            peakKb = std::max(peakKb, statusKb("VmHWM") - before);
            if (ok != 1) {
                krv::core::SendCmdRecord cmd;
                cmd.opCode = 0x1009;
                cmd.params[0] = handle;
                cmd.paramCount = 1;
                cmd.dataPhase = krv::core::kDataPhaseIn;
                krv::core::SendCmdResponse response{};
                uint32_t received = 0;
                const uint32_t sent = Krv_lib_wpdif_SendCommand(
                    cmd, 0, nullptr, response, uint32_t(size), buffer.get(), &received, uuid);
                std::fprintf(stderr,
                             "bench_transfer: %s: %s failed (0x%x; again: %u, response 0x%04x, "
                             "%u bytes, error 0x%x)\n",
                             transport, name, err, sent, response.responseCode, received,
                             Krv_func_api_Get_Error());
                ++failures;
                break;
            }
            if (!checked) {
                checked = true;
                if (!matchesContent(handle, buffer.get(), size)) {
                    std::fprintf(stderr, "bench_transfer: %s: %s: wrong bytes\n", transport, name);
                    ++failures;
                }
            }
        }
        const double mb = double(size) / 1e6;
        print(transport, std::string(name) + "_throughput", mb / median(lib), mb / median(rawS),
              "MB/s");
        // Beside what the socket carries when the sender computes nothing: the ceiling.
        print(transport, std::string(name) + "_throughput_vs_socket", mb / median(lib),
              mb / median(socketS), "MB/s");
        print(transport, std::string(name) + "_cpu", median(libCpu) * 1e3 / mb,
              median(rawCpu) * 1e3 / mb, "ms/MB");
        print(transport, std::string(name) + "_peak_memory_above_buffer", double(peakKb) / 1024,
              0, "MiB");
    }

    // Small commands beside the raw exchanges of the same sizes: wall time (median) and CPU
    // time per command of the library's and the camera's processes together (mean).
    auto smallCommand = [&](const char* name, const std::function<void()>& command,
                            size_t params, size_t payload, bool out = false) {
        std::vector<double> times;
        const double cpu0 = processCpuSeconds(0) + processCpuSeconds(cameraPid);
        for (int i = 0; i < kRoundTrips; ++i) {
            const auto t = Clock::now();
            command();
            times.push_back(seconds(t));
        }
        const double cpu =
            (processCpuSeconds(0) + processCpuSeconds(cameraPid) - cpu0) / kRoundTrips;
        for (const Baseline& baseline : wire(params, payload, out)) {
            double rawCpu = 0;
            const double rawTime = raw.roundTrip(baseline.steps, rawCpu);
            print(transport, std::string(name) + "_round_trip" + baseline.suffix,
                  median(times) * 1e6, rawTime * 1e6, "us");
            print(transport, std::string(name) + "_cpu" + baseline.suffix, cpu * 1e6,
                  rawCpu * 1e6, "us");
        }
    };
    const uint32_t infoSize = replySize(session.uuid, 0x1001, {});
    smallCommand(
        "GetDeviceInfo",
        [&] {
            KRV_STRUCT_DEVICE_INFO d{};
            KRV_func_api_GetDeviceInfo(&d, uuid, nullptr);
        },
        0, infoSize);
    // An Aperture get carries the item's tag and answers with one setting item (tag, length,
    // value).
    smallCommand(
        "Aperture_get",
        [&] {
            int value = 0;
            KRV_func_api_Aperture_GetParam(&value, uuid, nullptr);
        },
        1, 12);
    // A setting write: one item (tag, length, value) sent to the camera with 0x9403, the
    // current value again so that nothing changes.
    int aperture = 0;
    KRV_func_api_Aperture_GetParam(&aperture, uuid, nullptr);
    bool writeFailed = false;
    smallCommand(
        "Aperture_set",
        [&] { writeFailed |= KRV_func_api_Aperture_Set_Param(aperture, uuid, nullptr) != 1; },
        1, 10, true);
    if (writeFailed) {
        std::fprintf(stderr, "bench_transfer: %s: a setting write failed\n", transport);
        ++failures;
    }
    print(transport, "connect", median(connects) * 1e3, 0, "ms");
    disconnect(session.uuid);
    return failures;
}

// ---- USB -----------------------------------------------------------------------------------

int benchUsb(int rounds) {
    char dir[] = "/tmp/krv-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr)
        return 1;
    const std::string camPath = std::string(dir) + "/camera.sock";
    const std::string rawPath = std::string(dir) + "/raw.sock";

    Child camera = spawnCamera([](krv::sim::CameraProfile&) {},
                               [&](std::shared_ptr<krv::sim::Camera> cam) {
                                   auto carrier =
                                       std::make_shared<krv::sim::UsbCarrier>(cam, camPath);
                                   carrier->start();
                                   return [carrier] { carrier->stop(); };
                               });
    Child rawServer = spawnRawServer([&] {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un a = unixAddress(rawPath);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        return fd;
    });
    Objects objects;
    if (!started(camera, rawServer, objects))
        return 1;
    setenv("KRVPTPIF_SIMULATED_USB", camPath.c_str(), 1);

    RawPeer raw{[&] {
                    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                    const sockaddr_un a = unixAddress(rawPath);
                    ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
                    return fd;
                },
                rawServer.pid};

    KRV_func_api_Init();
    auto connect = [] {
        Session s;
        const auto t = Clock::now();
        auto table = std::make_unique<PnpDeviceTable>();
        std::memset(table.get(), 0, sizeof(PnpDeviceTable));
        int err = 0;
        KRV_func_api_GetPnPDeviceInfo(table.get(), &err);
        char uuid[37] = {};
        const uint8_t ok = table->count > 0 ? KRV_func_api_SelectPnPDevice(0, table.get(), uuid,
                                                                           nullptr, nullptr, 0, &err)
                                            : 0;
        for (uint32_t j = 0; j < table->count; ++j)
            free(table->device_path[j]);
        if (ok == 1) {
            s.uuid = uuid;
            s.connectSeconds = seconds(t);
        }
        return s;
    };
    auto disconnect = [](const std::string& uuid) {
        KRV_func_api_CloseDevice(uuid.c_str(), nullptr);
    };
    // One exchange: the command container, answered by the data and the response containers
    // (each with a frame header of 5 bytes and a container header of 12); data to the camera
    // goes with the command.
    auto wire = [](size_t params, size_t payload, bool out) {
        if (out)
            return std::vector<Baseline>{{"", {{17 + 4 * params + 17 + payload, 17}}}};
        return std::vector<Baseline>{{"", {{17 + 4 * params, 17 + payload + 17}}}};
    };
    const int failures =
        runTransport("usb", connect, disconnect, objects, raw, camera.pid, rounds, wire);
    KRV_func_api_Finish();
    end(camera);
    end(rawServer);
    ::unlink(camPath.c_str());
    ::unlink(rawPath.c_str());
    ::rmdir(dir);
    return failures == 0 ? 0 : 1;
}

// ---- PTP/IP --------------------------------------------------------------------------------

struct Found {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<PtpipDeviceInfo> devices;
    int searchEnds = 0;

    static void callback(uint32_t id, void* p1, void*, void* user) {
        auto* self = static_cast<Found*>(user);
        std::lock_guard guard(self->lock);
        if (id == 1 && p1 != nullptr) {
            PtpipDeviceInfo info{};
            std::memcpy(&info, p1, sizeof info);
            self->devices.push_back(info);
        }
        if (id == 2 || id == 3)
            ++self->searchEnds;
        self->changed.notify_all();
    }
};

int benchLan(int rounds) {
    const char* library = std::getenv("KRV_LAN_LIBRARY_ADDR");
    const char* cameras = std::getenv("KRV_LAN_CAMERA_ADDRS");
    if (library == nullptr || cameras == nullptr) {
        std::fprintf(stderr, "bench_transfer lan: run it inside tests/support/lan_netns.sh\n");
        return 1;
    }
    const std::string cameraAddr(cameras, std::strcspn(cameras, " "));

    Child camera = spawnCamera(
        [](krv::sim::CameraProfile& profile) { profile.identity.friendlyName = "BENCH"; },
        [&](std::shared_ptr<krv::sim::Camera> cam) {
            krv::sim::LanCarrierOptions options;
            options.address = cameraAddr;
            auto carrier = std::make_shared<krv::sim::LanCarrier>(cam, options);
            carrier->start();
            return [carrier] { carrier->stop(); };
        });
    Child rawServer = spawnRawServer([&] {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        const sockaddr_in a = inetAddress(cameraAddr, kRawPort);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        return fd;
    });
    Objects objects;
    if (!started(camera, rawServer, objects))
        return 1;
    RawPeer raw{[&] {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in local = inetAddress(library, 0);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        const sockaddr_in a = inetAddress(cameraAddr, kRawPort);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return fd;
    },
                rawServer.pid};

    KRV_func_api_Init();
    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    Found found;
    for (int32_t id = 1; id <= 6; ++id)
        KRV_func_api_ptpip_Reg_Callback(id, &Found::callback, &found, nullptr);
    const std::string libraryAddr = library;
    krv::ptpip::setLocalInterfaceSource([libraryAddr] {
        return std::vector<krv::ptpip::InterfaceAddress>{{"krvlib", libraryAddr, true}};
    });
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(500, 1000, nullptr);
    auto connect = [&] {
        Session s;
        int ends = 0;
        {
            std::lock_guard guard(found.lock);
            found.devices.clear();
            ends = found.searchEnds;
        }
        const auto t = Clock::now();
        auto table = std::make_unique<PnpDeviceTable>();
        KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
        PtpipDeviceInfo info{};
        {
            std::unique_lock guard(found.lock);
            if (!found.changed.wait_for(guard, std::chrono::seconds(10),
                                        [&] { return !found.devices.empty(); }))
                return s;
            info = found.devices.front();
        }
        char uuid[37] = {};
        int err = 0;
        const uint8_t ok =
            KRV_func_api_SelectPnPDevice(info.index, nullptr, uuid, nullptr, nullptr, 1, &err);
        if (ok == 1) {
            s.uuid = uuid;
            s.connectSeconds = seconds(t);
        }
        // The search runs on to its end; the next one waits for it.
        std::unique_lock guard(found.lock);
        found.changed.wait_for(guard, std::chrono::seconds(10),
                               [&] { return found.searchEnds > ends; });
        return s;
    };
    auto disconnect = [](const std::string& uuid) {
        KRV_func_api_CloseDevice(uuid.c_str(), nullptr);
    };
    // On a plain connection the camera waits for an acknowledgement (8 bytes) of Start_Data and
    // of the complete data: the Operation Request (38 bytes) is answered by Start_Data (20),
    // the first acknowledgement by End_Data (12 and the data), the second by the Operation
    // Response (14). The ratio is taken against these three exchanges, the protocol's own cost;
    // the line "_one_exchange" puts the same bytes into one request and one answer.
    // Data to the camera needs no acknowledgement: the Operation Request, Start_Data and
    // End_Data with the data go together and are answered by the Operation Response, one
    // exchange; the line "_three_exchange" sets it beside the three exchanges of a data-in of
    // the same size.
    auto wire = [](size_t, size_t payload, bool out) {
        if (out)
            return std::vector<Baseline>{
                {"", {{38 + 20 + 12 + payload, 14}}},
                {"_three_exchange", {{38, 20}, {8, 12 + payload}, {8, 14}}}};
        return std::vector<Baseline>{
            {"", {{38, 20}, {8, 12 + payload}, {8, 14}}},
            {"_one_exchange", {{38 + 8 + 8, 20 + 12 + payload + 14}}}};
    };
    const int failures =
        runTransport("lan", connect, disconnect, objects, raw, camera.pid, rounds, wire);
    KRV_func_api_Finish();
    krv::ptpip::setLocalInterfaceSource(nullptr);
    end(camera);
    end(rawServer);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string transport = argc > 1 ? argv[1] : "";
    // Rounds 0: only the small commands and the connect time.
    const int rounds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 3;
    if (argc > 3)
        kLarge = uint64_t(std::max(1, std::atoi(argv[3]))) * kMiB;
    if (transport == "usb")
        return benchUsb(rounds);
    if (transport == "lan")
        return benchLan(rounds);
    std::fprintf(stderr, "usage: bench_transfer usb|lan [rounds [large MiB]]\n");
    return 2;
}
