/*
 * Plays the kernel's usbfs for simulated cameras: umockdev hands over the ioctls made on a mock
 * /dev/bus/usb node, and the code answers them from queues fed by a Unix socket to the camera's
 * carrier. A watcher thread per device polls for that socket and plugs or unplugs the node; a
 * claim opens the connection and starts a reader thread that queues what the camera sends. Control
 * and bulk-out URBs are carried out at submit, while bulk-in and interrupt URBs wait in pending_
 * and are filled during a reap. Both kinds pass through completed_ until their owner reaps them.
 * The threads share the state under lock_, which must not be held when the bridge is closed,
 * because closing joins the reader.
 */
#include "support/emulated_usb.h"

#include "usb/usb_frames.h"

#include <errno.h>
#include <linux/usbdevice_fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// umockdev's preload library is loaded before the sanitizer's runtime, which is harmless here.
extern "C" const char* __asan_default_options() {
    return "verify_asan_link_order=0";
}
#endif

namespace krv::test {
namespace {

using namespace krv::sim::usbframe;

// Bit 7 of an endpoint address gives the direction: set for device to host, clear for host to
// device. submit() tests that bit to tell a URB it can finish at once from one that has to wait
// for data.
constexpr uint8_t kEpBulkIn = 0x81;
constexpr uint8_t kEpBulkOut = 0x02;
constexpr uint8_t kEpInterrupt = 0x83;
constexpr uint16_t kBulkPacket = 512;
constexpr size_t kQueueLimit = 4u << 20;     // bulk-in bytes held before the bridge waits
constexpr size_t kUrbMemoryLimit = 16u << 20;  // the kernel's usbfs memory limit per device
// The longest a reap with nothing to hand out waits before it answers EAGAIN.
constexpr auto kReapWait = std::chrono::milliseconds(2);
// How long the watcher sleeps between two looks at the socket path, unless a change of state wakes
// it earlier.
constexpr auto kWatchSlice = std::chrono::milliseconds(5);
const bool kTrace = std::getenv("KRV_EMULATED_USB_TRACE") != nullptr;

// Still-image class requests and answers.
constexpr uint8_t kRequestDeviceReset = 0x66;
constexpr uint8_t kRequestGetDeviceStatus = 0x67;
constexpr uint16_t kStatusOk = 0x2001;
// Given as the device status from a class reset until the camera acknowledges the cancel;
// kStatusOk is given otherwise.
constexpr uint16_t kStatusBusy = 0x2019;

// Little-endian, as USB descriptors and the carrier's frames have it: 0x1234 is appended as 34 12.
void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
uint16_t getU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
// Each byte is widened before its shift: a byte of 0x80 or more shifted by 24 would not fit the
// int it is otherwise promoted to.
uint32_t getU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Returns true only when all bytes went out; a short send goes on from where it stopped.
bool sendAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a send to a carrier that hung up into an error return; without it
        // SIGPIPE would end the test program.
        ssize_t n = ::sendto(fd, data, size, MSG_NOSIGNAL, nullptr, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// False on an error and also when the peer closes before `size` bytes came, so a frame cut in the
// middle counts as a lost connection.
bool readAll(int fd, uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::recvfrom(fd, data, size, 0, nullptr, nullptr);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A frame is the payload's size in four little-endian bytes, the channel, then the payload. The
// size leaves out the five head bytes: 512 bytes of payload start with 00 02 00 00 and the
// channel. Head and payload are sent separately, so two threads must not send on one socket at the
// same time.
bool sendFrame(int fd, Channel channel, const uint8_t* payload, size_t size) {
    uint8_t head[5] = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                       static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24),
                       channel};
    return sendAll(fd, head, sizeof head) && (size == 0 || sendAll(fd, payload, size));
}

// The payload of a control frame is five bytes, the request and a little-endian value;
// readCarrier() accepts control frames of just that size.
bool sendControl(int fd, Control request, uint32_t value) {
    uint8_t payload[5] = {request, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return sendFrame(fd, kControl, payload, sizeof payload);
}

int connectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused too, since the terminating zero has to fit; the
    // zeroed struct supplies it.
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.data(), path.size());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What the carrier tells of its camera in the hello. The copy taken at the plug answers descriptor
// requests, while heldElsewhere is read afresh at each claim.
struct Identity {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    bool manufacturerReadable = true;
    bool productReadable = true;
    bool heldElsewhere = false;
    std::string serial, manufacturer, product;
};

// Reads a text with a two-byte length before it and moves `at` past it. `at` must not lie beyond
// the end of `in`, or the unsigned subtraction wraps; greet() ensures this by asking for at least
// five bytes before it starts at 5.
bool readText(const std::vector<uint8_t>& in, size_t& at, std::string& out) {
    if (in.size() - at < 2)
        return false;
    const size_t n = getU16(in.data() + at);
    at += 2;
    if (in.size() - at < n)
        return false;
    out.assign(reinterpret_cast<const char*>(in.data() + at), n);
    at += n;
    return true;
}

// Connects and reads the hello; -1 when the carrier is not listening.
int greet(const std::string& path, Identity& id) {
    int fd = connectTo(path);
    if (fd < 0)
        return -1;
    uint8_t head[5];
    std::vector<uint8_t> hello;
    // The fixed part of a hello takes five bytes, two ids and a flag byte, so anything shorter is
    // refused. The upper bound keeps a wrong head from causing a huge allocation.
    bool ok = readAll(fd, head, sizeof head) && head[4] == kHello && getU32(head) >= 5 &&
              getU32(head) <= 4096;
    if (ok) {
        hello.resize(getU32(head));
        ok = readAll(fd, hello.data(), hello.size());
    }
    size_t at = 5;
    if (ok) {
        id.vendorId = getU16(hello.data());
        id.productId = getU16(hello.data() + 2);
        // The flag bits 1 and 2 mean that a text can't be read, hence the inverted tests, and bit
        // 4 that another program holds the camera. A flag byte of 5 gives an unreadable
        // manufacturer and a held interface.
        id.manufacturerReadable = (hello[4] & 1) == 0;
        id.productReadable = (hello[4] & 2) == 0;
        id.heldElsewhere = (hello[4] & 4) != 0;
        ok = readText(hello, at, id.serial) && readText(hello, at, id.manufacturer) &&
             readText(hello, at, id.product);
    }
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The device descriptor, then the one configuration: the still-image interface (class 6,
// subclass 1, protocol 1) with bulk-in, bulk-out and interrupt-in.
std::vector<uint8_t> deviceDescriptor(const Identity& id) {
    // 18 is the descriptor's own length and 1 its type, followed by USB 2.00. The zero class bytes
    // leave the class to the interface, and 64 is the packet size of endpoint 0.
    std::vector<uint8_t> d = {18, 1, 0x00, 0x02, 0, 0, 0, 64};
    putU16(d, id.vendorId);
    putU16(d, id.productId);
    putU16(d, 0x0100);
    // String indexes of manufacturer, product and serial, then the number of configurations.
    // control() answers the strings under these same indexes, so both places have to change
    // together.
    d.insert(d.end(), {1, 2, 3, 1});
    return d;
}

// An interrupt packet size of 0 makes a camera without the interrupt endpoint. The total length
// follows from the endpoints: 9 + 9 + 3 * 7 = 39 bytes with three of them, 32 with two.
std::vector<uint8_t> configDescriptor(uint16_t interruptPacket) {
    const uint8_t endpoints = interruptPacket != 0 ? 3 : 2;
    std::vector<uint8_t> c = {9, 2, static_cast<uint8_t>(18 + 7 * endpoints), 0, 1, 1, 0, 0xC0, 50};
    c.insert(c.end(), {9, 4, 0, 0, endpoints, 6, 1, 1, 0});
    auto endpoint = [&](uint8_t address, uint8_t type, uint16_t packet, uint8_t interval) {
        c.insert(c.end(), {7, 5, address, type});
        putU16(c, packet);
        c.push_back(interval);
    };
    endpoint(kEpBulkIn, 2, kBulkPacket, 0);
    endpoint(kEpBulkOut, 2, kBulkPacket, 0);
    if (interruptPacket != 0)
        endpoint(kEpInterrupt, 3, interruptPacket, 8);
    return c;
}

// Each byte becomes one UTF-16 unit, which is right for ASCII and Latin-1 text. The cut at 126
// characters keeps the total, 2 + 2 * 126 = 254, within the one length byte; "abc" gives a length
// of 8.
std::vector<uint8_t> stringDescriptor(const std::string& text) {
    std::vector<uint8_t> s = {0, 3};
    for (char ch : text.substr(0, 126))
        putU16(s, static_cast<uint8_t>(ch));
    s[0] = static_cast<uint8_t>(s.size());
    return s;
}

}  // namespace

// ---- one device ---------------------------------------------------------------------------------

class EmulatedDevice final : public EmulatedUsb::Device {
public:
    // The socket need not exist yet: the device stays off the bus until the watcher finds it. The
    // testbed, its lock and the address counter are borrowed and must outlive the device.
    EmulatedDevice(UMockdevTestbed* testbed, std::mutex& testbedLock, std::atomic<int>& addresses,
                   std::string socketPath, int port, uint16_t interruptPacket)
        : testbed_(testbed), testbedLock_(testbedLock), addresses_(addresses),
          socketPath_(std::move(socketPath)), port_(port), interruptPacket_(interruptPacket) {
        // Started in the body and not in the initializer list, because watch() uses the lock and
        // the flags that are declared after watcher_ and would not be constructed yet.
        watcher_ = std::thread([this] { watch(); });
    }

    ~EmulatedDevice() override {
        {
            std::lock_guard lock(lock_);
            stopping_ = true;
            changed_.notify_all();
        }
        // The watcher has to end before the removal, or it could find the socket still there and
        // plug the device in again. The removal then closes the bridge, and the handler goes last,
        // when nothing here uses it any more.
        watcher_.join();
        removeFromBus();
        if (handler_ != nullptr) {
            g_signal_handlers_disconnect_by_data(handler_, this);
            g_object_unref(handler_);
        }
    }

    // The stall becomes a halt when a bulk-in URB is next looked at. From then on bulk-in URBs
    // fail with EPIPE until the host clears the halt.
    void stallBulkIn() override {
        std::lock_guard lock(lock_);
        stallPending_ = true;
        changed_.notify_all();
    }
    // Used up by whichever comes first, a bulk-out URB being submitted or a bulk-in URB being
    // looked at in a reap. That one ends with EPROTO and the next runs as usual.
    void failNextTransfer() override {
        std::lock_guard lock(lock_);
        failNext_ = true;
    }
    // Concerns later claims, which get EBUSY; a claim already granted is kept.
    void setInterfaceBusy(bool busy) override {
        std::lock_guard lock(lock_);
        busy_ = busy;
    }
    // With a driver bound, a plain claim is refused with EBUSY. The host has to detach the driver
    // first or use the request that detaches and claims in one step.
    void bindKernelDriver() override {
        std::lock_guard lock(lock_);
        kernelDriver_ = true;
    }
    bool kernelDriverBound() const override {
        std::lock_guard lock(lock_);
        return kernelDriver_;
    }
    // Stays in force until it is called with false, unlike failNextTransfer(), and ends interrupt
    // URBs with EPROTO. The wake-up lets a waiting reap deliver the failure at once.
    void failInterrupt(bool fail) override {
        std::lock_guard lock(lock_);
        failInterrupt_ = fail;
        changed_.notify_all();
    }
    size_t interruptTransfers() const override { return counted(interruptTransfers_); }
    size_t cutContainers() const override { return counted(cutContainers_); }
    size_t resets() const override { return counted(resets_); }
    size_t clearHalts() const override { return counted(clearHalts_); }
    size_t detaches() const override { return counted(detaches_); }
    size_t reattaches() const override { return counted(reattaches_); }
    size_t claims() const override { return counted(claims_); }
    bool present() const override {
        std::lock_guard lock(lock_);
        return present_;
    }
    // True at once when the device is already in that state, false when the time runs out first.
    // Plugging and unplugging both notify changed_.
    bool waitPresent(bool state, int limitMs) const override {
        std::unique_lock lock(lock_);
        return changed_.wait_for(lock, std::chrono::milliseconds(limitMs),
                                 [&] { return present_ == state; });
    }

private:
    // Holds a reference on the client's URB and one on its buffer. Destroying the object does not
    // give them back, so release() must be called once before an entry is dropped.
    struct Urb {
        UMockdevIoctlData* data = nullptr;    // the client's struct usbdevfs_urb
        UMockdevIoctlData* buffer = nullptr;  // its buffer
        UMockdevIoctlClient* owner = nullptr;  // the open node that submitted it; only it reaps
        uint8_t type = 0;
        uint8_t endpoint = 0;
        size_t length = 0;
        size_t actual = 0;
        int status = 0;
    };

    // Takes the counter by reference so that it is read under the lock; passed by value, it would
    // be read at the call, before the lock is held.
    size_t counted(const size_t& n) const {
        std::lock_guard lock(lock_);
        return n;
    }

    // ---- the bus side: follows the carrier ----

    void watch() {
        // The lock is given up around removeFromBus() and addToBus(), as both take it themselves
        // and the removal waits for a reader thread that may need it.
        std::unique_lock lock(lock_);
        while (!stopping_) {
            struct stat st {};
            const bool listening = ::stat(socketPath_.c_str(), &st) == 0;
            if (present_ && (bridgeLost_ || !listening)) {
                // Gone, or gone and back before this look: either way it left the bus.
                bridgeLost_ = false;
                lock.unlock();
                removeFromBus();
                lock.lock();
                continue;
            }
            // After a removal the loop looks at the path afresh, so a carrier that restarted
            // quickly gives a removal followed by an add, and clients see both events.
            if (!present_ && listening) {
                lock.unlock();
                addToBus();
                lock.lock();
            }
            changed_.wait_for(lock, kWatchSlice);
        }
    }

    void addToBus() {
        Identity id;
        // Connects just to learn who the camera is, then hangs up; the lasting connection is made
        // at the claim. A socket file nobody listens on yet fails here, and the watcher tries
        // again on its next round.
        int fd = greet(socketPath_, id);
        if (fd < 0)
            return;
        ::close(fd);
        // Keeps the devices of one bus from changing the testbed at the same time. Where both
        // locks are held, this one is taken before lock_; removeFromBus() gives up lock_ before it
        // takes this one.
        std::lock_guard bus(testbedLock_);
        if (handler_ != nullptr) {
            // Back on the bus: the same node, with clients of before left unplugged.
            {
                std::lock_guard lock(lock_);
                dropUrbs();
                id_ = id;
                // Clients remember the plug they were opened in, so raising the number cuts off
                // the older ones. A node opened at plug 0 answers ENODEV once this is 1, while one
                // opened now gets 1 and works.
                ++generation_;
                present_ = true;
                gone_ = false;
                changed_.notify_all();
            }
            // Sent after the state is set: a listener may open the node as soon as it hears the
            // event, and onConnected() would mark it as unplugged if gone_ were still true.
            umockdev_testbed_uevent(testbed_, sysPath_.c_str(), "add");
            return;
        }
        char devname[40], sysname[16];
        // The number is taken before the increment, so the first device of the bus gets address 2
        // and the node 002. A later plug of the same device keeps its node and address.
        const int address = addresses_++;
        std::snprintf(devname, sizeof devname, "/dev/bus/usb/001/%03d", address);
        std::snprintf(sysname, sizeof sysname, "1-%d", port_);
        char vendor[8], product[8], devnum3[8], dev[16];
        std::snprintf(vendor, sizeof vendor, "%04x", id.vendorId);
        std::snprintf(product, sizeof product, "%04x", id.productId);
        std::snprintf(devnum3, sizeof devnum3, "%03d", address);
        // Linux numbers the nodes of bus 1 from minor 0 for address 1, hence the minus one:
        // address 2 gives 189:1.
        std::snprintf(dev, sizeof dev, "189:%d", address - 1);  // makes the /dev node
        // The record format, as it makes the /dev node too.
        char record[1024];
        // P is the sysfs path, N the node, E the udev properties and A the sysfs attributes, whose
        // line ends are written as an escaped \n. Port 3 at address 2 gives /devices/1-3 with the
        // node bus/usb/001/002.
        std::snprintf(record, sizeof record,
                      "P: /devices/%s\n"
                      "N: bus/usb/001/%s\n"
                      "E: DEVNAME=%s\nE: DEVTYPE=usb_device\nE: SUBSYSTEM=usb\n"
                      "E: BUSNUM=001\nE: DEVNUM=%s\nE: ID_VENDOR_ID=%s\nE: ID_MODEL_ID=%s\n"
                      "A: idVendor=%s\\n\nA: idProduct=%s\\n\nA: busnum=1\\n\n"
                      "A: devnum=%d\\n\nA: bConfigurationValue=1\\n\n"
                      "A: bNumConfigurations=1\\n\nA: speed=480\\n\nA: dev=%s\\n\n",
                      sysname, devnum3, devname, devnum3, vendor, product, vendor, product,
                      address, dev);
        // GLib wants a null error going into a call; the same variable serves the attach below
        // because this call left it null on success.
        GError* error = nullptr;
        if (!umockdev_testbed_add_from_string(testbed_, record, &error)) {
            std::fprintf(stderr, "emulated usb: add failed: %s\n", error->message);
            g_error_free(error);
            return;
        }
        const std::string sysPath = std::string("/sys/devices/") + sysname;
        const gchar* sys = sysPath.c_str();
        std::vector<uint8_t> descriptors = deviceDescriptor(id);
        const std::vector<uint8_t> config = configDescriptor(interruptPacket_);
        descriptors.insert(descriptors.end(), config.begin(), config.end());
        // libusb reads this attribute to learn the device and its endpoints without opening the
        // node. It is set as binary because the descriptors contain zero bytes, which would end a
        // text attribute.
        umockdev_testbed_set_attribute_binary(testbed_, sys, "descriptors", descriptors.data(),
                                              static_cast<gint>(descriptors.size()));
        UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
        // The handlers are connected before the node is attached, so that no open or request can
        // arrive without being noted in clients_.
        g_signal_connect(handler, "handle-ioctl", G_CALLBACK(&EmulatedDevice::onIoctl), this);
        g_signal_connect(handler, "client-connected", G_CALLBACK(&EmulatedDevice::onConnected),
                         this);
        g_signal_connect(handler, "client-vanished", G_CALLBACK(&EmulatedDevice::onVanished),
                         this);
        if (!umockdev_testbed_attach_ioctl(testbed_, devname, handler, &error)) {
            std::fprintf(stderr, "emulated usb: attach failed: %s\n", error->message);
            g_error_free(error);
        }
        {
            std::lock_guard lock(lock_);
            id_ = id;
            sysPath_ = sys;
            present_ = true;
            gone_ = false;
            changed_.notify_all();
        }
        // Needs no lock: the watcher thread sets it, and the destructor reads it after joining
        // that thread. Once set, later plugs take the shorter way above.
        handler_ = handler;
        umockdev_testbed_uevent(testbed_, sysPath_.c_str(), "add");
    }

    // Called by the watcher and, once that has ended, by the destructor. A device that is not on
    // the bus is left as it is.
    void removeFromBus() {
        std::string sys;
        {
            std::lock_guard lock(lock_);
            if (!present_)
                return;
            // The flags change and the waiting URBs end in one locked step. A submit that comes
            // later sees gone_ and ends its own URB, so none is left waiting for a camera that has
            // gone.
            present_ = false;
            gone_ = true;
            claimer_ = nullptr;
            sys = sysPath_;
            for (auto& urb : pending_)
                endUnplugged(std::move(urb));
            pending_.clear();
            changed_.notify_all();
        }
        if (kTrace)
            std::fprintf(stderr, "usbfs: unplugged\n");
        // Outside the lock, because it joins the reader, which takes lock_ before it can end.
        closeBridge();
        // The sysfs entry and the node stay: umockdev stops serving a node's open clients when
        // the device is removed, where the kernel answers them "no device".
        std::lock_guard bus(testbedLock_);
        umockdev_testbed_uevent(testbed_, sys.c_str(), "remove");
    }

    // ---- the bridge to the carrier, while the interface is claimed ----

    // 0, or the claim's errno: EBUSY when the camera says another program holds it.
    int openBridge() {
        // A repeated claim starts from a fresh connection, and the reader of the old one has ended
        // before the queues are reset below.
        closeBridge();
        Identity now;
        // The greeting is read again because the camera may have become held by another program
        // since it was plugged in.
        int fd = greet(socketPath_, now);
        if (fd >= 0 && now.heldElsewhere) {
            ::close(fd);
            return EBUSY;
        }
        // kOpen marks this connection as the one that will carry transfers; the short look in
        // addToBus() hangs up without sending it.
        if (fd < 0 || !sendControl(fd, kOpen, 0)) {
            if (fd >= 0)
                ::close(fd);
            return ENODEV;
        }
        // Nothing of an earlier claim may reach the new one: half-read transfers, events, a
        // held-back packet and an awaited acknowledgement are all forgotten before the reader
        // starts.
        std::lock_guard lock(lock_);
        bridgeFd_ = fd;
        bulkIn_.clear();
        bulkInOffset_ = 0;
        queued_ = 0;
        events_.clear();
        eventOffset_ = 0;
        outHeld_.clear();
        outInTransfer_ = false;
        outContainerLeft_ = 0;
        ackPending_ = 0;
        // The reader keeps its own copy of the descriptor and compares it with bridgeFd_ to learn
        // whether its connection is still the current one.
        bridge_ = std::thread([this, fd] { readCarrier(fd); });
        return 0;
    }

    // Can be called with no bridge open, and then does nothing but notify. Must be called without
    // lock_.
    void closeBridge() {
        std::thread bridge;
        int fd = -1;
        {
            std::lock_guard lock(lock_);
            // Taking thread and descriptor out under the lock leaves them to one caller. Setting
            // bridgeFd_ to -1 also frees a reader that waits for room in the queue and tells it
            // that the hang-up was wanted.
            bridge = std::move(bridge_);
            fd = bridgeFd_;
            bridgeFd_ = -1;
            changed_.notify_all();
        }
        // The shutdown wakes a reader blocked in recvfrom(). The close comes after the join, since
        // a descriptor closed earlier could be given out again while the reader still uses it.
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        if (bridge.joinable())
            bridge.join();
        if (fd >= 0)
            ::close(fd);
    }

    // The reader thread's loop. It reads from the socket without the lock and takes it for each
    // frame, so a silent camera blocks nobody else.
    void readCarrier(int fd) {
        for (;;) {
            uint8_t head[5];
            if (!readAll(fd, head, sizeof head))
                break;
            std::vector<uint8_t> payload(getU32(head));
            if (!payload.empty() && !readAll(fd, payload.data(), payload.size()))
                break;
            if (kTrace)
                std::fprintf(stderr, "usbfs: carrier frame %u of %zu\n", head[4], payload.size());
            std::unique_lock lock(lock_);
            if (head[4] == kBulk) {
                if (ackPending_ != 0)
                    continue;  // belongs to a transaction the host dropped
                // Holding back here leaves further data in the socket, which in time slows the
                // camera down. The limit is tested before the payload is added, so the queue can
                // exceed it by one payload. Events behind this frame wait too, as one socket
                // carries both.
                changed_.wait(lock, [&] {
                    return queued_ < kQueueLimit || bridgeFd_ != fd || stopping_;
                });
                queued_ += payload.size();
                bulkIn_.push_back(std::move(payload));
            } else if (head[4] == kInterrupt || head[4] == kInterruptGoesOn) {
                // A camera that sends its events in packets sends them of the endpoint's size:
                // each goes out as it came, whole or short.
                events_.push_back(std::move(payload));
            } else if (head[4] == kControl && payload.size() == 5) {
                // A stall sent by the camera acts like stallBulkIn(). An acknowledgement counts if
                // it names the latest cancel: after two resets, number 1 is ignored and number 2
                // lets bulk data through again.
                if (payload[0] == kStall)
                    stallPending_ = true;
                else if (payload[0] == kCancelAck && getU32(payload.data() + 1) == ackPending_)
                    ackPending_ = 0;
            }
            changed_.notify_all();
        }
        std::lock_guard lock(lock_);
        // After closeBridge() the descriptor no longer matches, so a hang-up from this side is not
        // taken for an unplug. Otherwise the watcher sees the flag and takes the device off the
        // bus.
        if (bridgeFd_ == fd && !stopping_) {
            // The camera hung up while the interface was claimed: it left the bus.
            bridgeLost_ = true;
        }
        changed_.notify_all();
    }

    // Copies the descriptor under the lock but sends without it: a send can block until the
    // carrier reads, and the reader needs the lock meanwhile. With no bridge open the data is
    // dropped.
    void sendToCarrier(Channel channel, const uint8_t* data, size_t size) {
        int fd = -1;
        {
            std::lock_guard lock(lock_);
            fd = bridgeFd_;
        }
        if (fd >= 0)
            sendFrame(fd, channel, data, size);
    }

    // ---- usbfs ----

    static gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client,
                            gpointer self) {
        return static_cast<EmulatedDevice*>(self)->handle(client);
    }

    static void onConnected(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
        auto* device = static_cast<EmulatedDevice*>(self);
        std::lock_guard lock(device->lock_);
        // -1 matches no plug, as the numbers start at 0, so a node opened while the device is away
        // stays unplugged even after it returns.
        device->clients_[client] = device->gone_ ? -1 : device->generation_;
    }

    // Runs when an open node goes away. Its URBs are dropped unreaped, since nobody is left to
    // reap them, and its claim ends; the bridge is closed after the lock is given up.
    static void onVanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
        auto* device = static_cast<EmulatedDevice*>(self);
        bool mine = false;
        {
            std::lock_guard lock(device->lock_);
            auto it = device->clients_.find(client);
            if (it != device->clients_.end())
                device->clients_.erase(it);
            device->dropUrbs(client);
            // Closing the node releases what it claimed.
            mine = device->claimer_ == client;
            if (mine)
                device->claimer_ = nullptr;
        }
        if (mine)
            device->closeBridge();
    }

    static void complete(UMockdevIoctlClient* client, long result, int error) {
        // An empty reap is left out of the trace, because a waiting libusb repeats it every few
        // milliseconds.
        if (kTrace && !(result == -1 && error == EAGAIN))
            std::fprintf(stderr, "usbfs %lx -> %ld/%d\n", umockdev_ioctl_client_get_request(client),
                         result, error);
        umockdev_ioctl_client_complete(client, result, error);
    }

    // Runs on umockdev's worker thread.
    gboolean handle(UMockdevIoctlClient* client) {
        // Each path must complete the client exactly once, here or in the method it hands over to,
        // since the caller's ioctl waits for that answer.
        const gulong request = umockdev_ioctl_client_get_request(client);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        {
            std::unique_lock lock(lock_);
            auto it = clients_.find(client);
            // False for a node opened before the latest plug and for one opened while the device
            // was away. Both get ENODEV even though the device is present again.
            const bool current = it != clients_.end() && it->second == generation_;
            if (gone_ || !current) {
                const bool reaping =
                    request == USBDEVFS_REAPURB || request == USBDEVFS_REAPURBNDELAY;
                if (reaping && current) {
                    // What the unplug ended is still reaped, as the kernel lets it be.
                    lock.unlock();
                    reap(client, arg);
                    return TRUE;
                }
                if (reaping)  // libusb reaps in a loop until it sees the node go
                    changed_.wait_for(lock, kReapWait);
                complete(client, -1, ENODEV);
                return TRUE;
            }
        }
        switch (request) {
            case USBDEVFS_GET_CAPABILITIES: {
                UMockdevIoctlData* caps = umockdev_ioctl_data_resolve(arg, 0, 4, nullptr);
                // With scatter-gather announced, libusb hands over a large bulk transfer as one
                // URB instead of cutting it into 16 KB pieces.
                const uint32_t value = USBDEVFS_CAP_ZERO_PACKET | USBDEVFS_CAP_BULK_CONTINUATION |
                                       USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                                       USBDEVFS_CAP_BULK_SCATTER_GATHER;
                umockdev_ioctl_data_update(caps, 0, (guint8*)&value, 4);
                umockdev_ioctl_data_unref(caps);
                complete(client, 0, 0);
                return TRUE;
            }
            case USBDEVFS_CLAIMINTERFACE:
            case USBDEVFS_DISCONNECT_CLAIM: {
                UMockdevIoctlData* what = umockdev_ioctl_data_resolve(
                    arg, 0,
                    request == USBDEVFS_CLAIMINTERFACE ? 4 : sizeof(usbdevfs_disconnect_claim),
                    nullptr);
                // Both requests carry the interface number in their first four bytes, so one read
                // serves them despite their different sizes.
                const uint32_t interface = getU32(what->data);
                umockdev_ioctl_data_unref(what);
                int error = 0;
                {
                    std::lock_guard lock(lock_);
                    // Counts attempts, including the refused ones.
                    ++claims_;
                    // The order decides which answer wins. An unknown interface gives EINVAL, then
                    // a holder gives EBUSY even if a driver is bound as well, and then a bound
                    // driver refuses the plain claim. What remains with a driver bound is the
                    // request that detaches it.
                    if (interface != 0)
                        error = EINVAL;
                    else if (busy_ || (claimer_ != nullptr && claimer_ != client))
                        error = EBUSY;  // another program holds the interface
                    else if (kernelDriver_ && request == USBDEVFS_CLAIMINTERFACE)
                        error = EBUSY;
                    else if (kernelDriver_) {
                        kernelDriver_ = false;
                        ++detaches_;
                        detachedByHost_ = true;
                    }
                }
                if (error == 0)
                    error = openBridge();
                if (error == 0) {
                    // The claimer is entered once the bridge is open, so a failed connection
                    // leaves the interface unclaimed. submit() accepts bulk and interrupt URBs
                    // from this client alone.
                    std::lock_guard lock(lock_);
                    claimer_ = client;
                }
                complete(client, error == 0 ? 0 : -1, error);
                return TRUE;
            }
            case USBDEVFS_RELEASEINTERFACE: {
                bool mine = false;
                {
                    std::lock_guard lock(lock_);
                    // The kernel kills the transfers under way; they are reaped as killed.
                    for (auto it = pending_.begin(); it != pending_.end();) {
                        if ((*it)->owner != client) {
                            ++it;
                            continue;
                        }
                        (*it)->status = -ENOENT;
                        completed_.push_back(std::move(*it));
                        it = pending_.erase(it);
                    }
                    changed_.notify_all();
                    // Releasing an interface that the client does not hold is answered with
                    // success as well, but leaves the bridge of the real holder open.
                    mine = claimer_ == client;
                    if (mine)
                        claimer_ = nullptr;
                }
                if (mine)
                    closeBridge();
                complete(client, 0, 0);
                return TRUE;
            }
            case USBDEVFS_IOCTL: {
                // Kernel driver requests: GETDRIVER-like queries and connect/disconnect.
                UMockdevIoctlData* cmd =
                    umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_ioctl), nullptr);
                usbdevfs_ioctl io{};
                std::memcpy(&io, cmd->data, sizeof io);
                umockdev_ioctl_data_unref(cmd);
                std::lock_guard lock(lock_);
                // Connect brings back a driver that the host itself detached; with none detached
                // it succeeds and changes nothing. Disconnect without a driver gives ENODATA,
                // which libusb reports as not found.
                if (io.ioctl_code == static_cast<int>(USBDEVFS_CONNECT)) {
                    if (detachedByHost_) {
                        detachedByHost_ = false;
                        kernelDriver_ = true;
                        ++reattaches_;
                    }
                    complete(client, 0, 0);
                } else if (io.ioctl_code == static_cast<int>(USBDEVFS_DISCONNECT)) {
                    if (kernelDriver_) {
                        kernelDriver_ = false;
                        detachedByHost_ = true;
                        ++detaches_;
                        complete(client, 0, 0);
                    } else {
                        complete(client, -1, ENODATA);
                    }
                } else {
                    complete(client, -1, ENOTTY);
                }
                return TRUE;
            }
            case USBDEVFS_GETDRIVER: {
                UMockdevIoctlData* drv =
                    umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_getdriver), nullptr);
                bool bound = false;
                {
                    std::lock_guard lock(lock_);
                    bound = kernelDriver_;
                }
                if (bound) {
                    usbdevfs_getdriver d{};
                    std::memcpy(&d, drv->data, sizeof d);
                    // libusb takes a name other than "usbfs" as a sign that a kernel driver is
                    // active, so the exact name does not matter to it.
                    std::snprintf(d.driver, sizeof d.driver, "%s", "usb-storage");
                    umockdev_ioctl_data_update(drv, 0, (guint8*)&d, sizeof d);
                }
                umockdev_ioctl_data_unref(drv);
                complete(client, bound ? 0 : -1, bound ? 0 : ENODATA);
                return TRUE;
            }
            case USBDEVFS_CLEAR_HALT:
            case USBDEVFS_RESETEP: {
                UMockdevIoctlData* ep = umockdev_ioctl_data_resolve(arg, 0, 4, nullptr);
                const uint8_t endpoint = static_cast<uint8_t>(getU32(ep->data));
                umockdev_ioctl_data_unref(ep);
                std::lock_guard lock(lock_);
                // Both requests succeed, but just the clear is counted and ends a halt; a halt is
                // tracked for bulk-in alone.
                if (request == USBDEVFS_CLEAR_HALT) {
                    ++clearHalts_;
                    if (endpoint == kEpBulkIn)
                        bulkInHalted_ = false;
                }
                complete(client, 0, 0);
                return TRUE;
            }
            // Accepted without effect. The count that resets() gives is of the still-image class
            // reset, which arrives as a control transfer.
            case USBDEVFS_RESET:
            case USBDEVFS_SETCONFIGURATION:
                complete(client, 0, 0);
                return TRUE;
            case USBDEVFS_SUBMITURB:
                submit(client, arg);
                return TRUE;
            case USBDEVFS_DISCARDURB:
                discard(client, arg);
                return TRUE;
            case USBDEVFS_REAPURB:
            case USBDEVFS_REAPURBNDELAY:
                reap(client, arg);
                return TRUE;
            default:
                complete(client, -1, ENOTTY);
                return TRUE;
        }
    }

    // The kernel ends a transfer under way when the device leaves. Under lock_.
    void endUnplugged(std::unique_ptr<Urb> urb) {
        // The URB stays in completed_ with this status, so the client can still reap it before its
        // reaps turn to ENODEV.
        urb->status = -ESHUTDOWN;
        completed_.push_back(std::move(urb));
    }

    // Answers the ioctl in each case; a URB that fails later tells so in its own status when it is
    // reaped.
    void submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
        // This reference goes over to the URB and lives until release(). The early refusals below
        // give it back themselves.
        UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
        usbdevfs_urb header{};
        std::memcpy(&header, data->data, sizeof header);
        auto urb = std::make_unique<Urb>();
        urb->data = data;
        urb->owner = client;
        urb->type = header.type;
        urb->endpoint = header.endpoint;
        urb->length = header.buffer_length > 0 ? static_cast<size_t>(header.buffer_length) : 0;
        {
            std::lock_guard lock(lock_);
            // As in usbfs, control transfers work without a claim, so descriptors can be read
            // before one; other URBs from a client that does not hold the interface are refused.
            if (claimer_ != client && header.type != USBDEVFS_URB_TYPE_CONTROL) {
                umockdev_ioctl_data_unref(data);
                complete(client, -1, EINVAL);
                return;
            }
            // A sum of exactly 16 MB still passes. With 15 MB in flight a 2 MB URB gets ENOMEM,
            // and it stays so until a reap lowers the sum, since finished URBs count until they
            // are reaped.
            if (inFlight_ + urb->length > kUrbMemoryLimit) {
                umockdev_ioctl_data_unref(data);
                complete(client, -1, ENOMEM);
                return;
            }
        }
        if (urb->length != 0) {
            urb->buffer = umockdev_ioctl_data_resolve(
                data, offsetof(usbdevfs_urb, buffer), urb->length, nullptr);
        }
        // Both kinds are carried out right here and without the lock, because they may send to the
        // carrier and a send can block.
        if (header.type == USBDEVFS_URB_TYPE_CONTROL) {
            control(*urb);
        } else if (header.type == USBDEVFS_URB_TYPE_BULK && (header.endpoint & 0x80) == 0) {
            bool fail = false;
            {
                std::lock_guard lock(lock_);
                fail = failNext_;
                failNext_ = false;
            }
            if (fail) {
                // A failed transfer never reaches the camera: nothing is sent, the length done
                // stays 0 and the container count in bulkOut() does not move.
                urb->status = -EPROTO;
            } else {
                bulkOut(urb->length != 0 ? urb->buffer->data : nullptr, urb->length);
                urb->actual = urb->length;
            }
        }
        std::lock_guard lock(lock_);
        if (header.endpoint == kEpInterrupt)
            ++interruptTransfers_;
        inFlight_ += urb->length;
        // Control and host-to-device URBs have their result by now. The others wait in pending_
        // until a reap finds data for them.
        const bool done = header.type == USBDEVFS_URB_TYPE_CONTROL ||
                          (header.endpoint & 0x80) == 0;
        if (done)
            completed_.push_back(std::move(urb));
        else if (gone_)
            // Unplugged since handle() looked. Left pending, it would never complete, and libusb
            // (which never sees the node fail a poll here) would wait for it for good: the unplug
            // went unreported.
            endUnplugged(std::move(urb));
        else
            pending_.push_back(std::move(urb));
        changed_.notify_all();
        complete(client, 0, 0);
    }

    // The bytes of one bulk-out URB. The transfer ends with a short or zero-length packet;
    // until then its last packet is held back, as a device reads no container as whole before
    // the transfer ends. A transfer that ends before its container is whole is counted.
    void bulkOut(const uint8_t* data, size_t size) {
        std::vector<uint8_t> ready;
        {
            std::lock_guard lock(lock_);
            // At the start of a container its first four bytes give the whole length, which is
            // then counted down over the URBs. A container of 1000 bytes sent as 600 leaves 400;
            // 600 is no multiple of 512, so the transfer ends there and is counted as cut.
            if (!outInTransfer_ && outContainerLeft_ == 0 && size >= 4)
                outContainerLeft_ = getU32(data);
            outInTransfer_ = true;
            // Limited to what is left, because the unsigned count would wrap if a URB brought more
            // than the container still lacks.
            outContainerLeft_ -= std::min<size_t>(outContainerLeft_, size);
            // The packet held back from the last URB goes ahead of the new bytes. After a
            // 1024-byte URB 512 bytes were sent and 512 held; an empty URB then brings no data,
            // releases those 512 and ends the transfer.
            ready = std::move(outHeld_);
            outHeld_.clear();
            ready.insert(ready.end(), data, data + size);
            if (size != 0 && size % kBulkPacket == 0) {
                // Copied before the resize cuts it off. `ready` holds at least one packet here, as
                // the size is a nonzero multiple of 512.
                outHeld_.assign(ready.end() - kBulkPacket, ready.end());
                ready.resize(ready.size() - kBulkPacket);
            } else {
                outInTransfer_ = false;
                if (outContainerLeft_ != 0)
                    ++cutContainers_;
            }
        }
        if (!ready.empty())
            sendToCarrier(kBulk, ready.data(), ready.size());
    }

    // A control transfer: the descriptors, and the still-image class requests.
    void control(Urb& urb) {
        // The setup packet takes the first eight bytes. This test has to come before the buffer is
        // touched, since a URB of length 0 has none.
        if (urb.length < 8) {
            urb.status = -EINVAL;
            return;
        }
        const uint8_t* setup = urb.buffer->data;
        const uint8_t type = setup[0];
        const uint8_t request = setup[1];
        // For a descriptor request the high byte is the kind and the low byte the index: 0x0303
        // asks for string 3, the serial.
        const uint16_t value = getU16(setup + 2);
        const uint16_t length = getU16(setup + 6);
        std::vector<uint8_t> answer;
        std::unique_lock lock(lock_);
        if (type == 0x80 && request == 6) {  // GET_DESCRIPTOR
            const uint8_t kind = static_cast<uint8_t>(value >> 8);
            const uint8_t index = static_cast<uint8_t>(value);
            if (kind == 1) {
                answer = deviceDescriptor(id_);
            } else if (kind == 2) {
                answer = configDescriptor(interruptPacket_);
            } else if (kind == 3 && index == 0) {
                // String 0 lists the languages, here the one code 0x0409, US English, which a host
                // uses to ask for the other strings.
                answer = {4, 3, 0x09, 0x04};
            } else if (kind == 3 && index == 1 && id_.manufacturerReadable) {
                answer = stringDescriptor(id_.manufacturer);
            } else if (kind == 3 && index == 2 && id_.productReadable) {
                answer = stringDescriptor(id_.product);
            } else if (kind == 3 && index == 3) {
                answer = stringDescriptor(id_.serial);
            } else {
                // EPIPE is how a stalled control request looks to the host. A manufacturer or
                // product marked as unreadable ends here as well.
                urb.status = -EPIPE;
                return;
            }
        } else if ((type & 0x80) != 0 && request == 0) {  // GET_STATUS
            answer = {static_cast<uint8_t>(bulkInHalted_ && type == 0x82 ? 1 : 0), 0};
        } else if (type == 0x21 && request == kRequestDeviceReset) {
            ++resets_;
            // Everything of the dropped transaction is discarded until the camera says it
            // is done with it.
            bulkIn_.clear();
            bulkInOffset_ = 0;
            queued_ = 0;
            // Set in the same locked step that empties the queue and before the cancel is sent, so
            // data still on its way is discarded by the reader. The increment comes first, which
            // makes the first number 1 and keeps 0 for "nothing awaited".
            ackPending_ = ++cancelSeq_;
            const uint32_t seq = ackPending_;
            changed_.notify_all();
            // The sender takes lock_ itself, so it has to be free by now.
            lock.unlock();
            sendControlToCarrier(kCancel, seq);
            return;
        } else if (type == 0xA1 && request == kRequestGetDeviceStatus) {
            // The answer starts with its own length, 4, followed by the code: 04 00 01 20 when
            // ready. A host asks again until the busy code is gone.
            answer = {4, 0};
            putU16(answer, ackPending_ != 0 ? kStatusBusy : kStatusOk);
        } else {
            urb.status = -EPIPE;
            return;
        }
        // Three limits apply: what there is, what the host asked for, and the room behind the
        // setup packet. An 8-byte string asked for with 255 gives 8; asked for with 2 it gives the
        // first 2. The setup bytes do not count in the actual length.
        const size_t n = std::min<size_t>({answer.size(), length, urb.length - 8});
        std::memcpy(urb.buffer->data + 8, answer.data(), n);
        urb.actual = n;
    }

    void sendControlToCarrier(Control request, uint32_t value) {
        int fd = -1;
        {
            std::lock_guard lock(lock_);
            fd = bridgeFd_;
        }
        if (fd >= 0)
            sendControl(fd, request, value);
    }

    // Completes what can complete now, first come first served per endpoint. Holds lock_.
    void progress() {
        // At most one URB per endpoint is tried in a pass. An earlier one that stays open blocks
        // those behind it; otherwise a later URB could receive bytes that belong in front.
        bool bulkInTaken = false;
        bool interruptTaken = false;
        for (auto it = pending_.begin(); it != pending_.end();) {
            Urb& urb = **it;
            bool done = false;
            if (urb.endpoint == kEpBulkIn && !bulkInTaken) {
                bulkInTaken = true;
                done = fillBulkIn(urb);
            } else if (urb.endpoint == kEpInterrupt && !interruptTaken) {
                interruptTaken = true;
                done = fillInterrupt(urb);
            }
            if (done) {
                completed_.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // An event goes out in packets of the endpoint's size; a transfer ends when its buffer is
    // full or at a short packet, so an event of whole packets leaves it open and the next
    // event's packets go on in it.
    bool fillInterrupt(Urb& urb) {
        // Comes before the queue is looked at, so the failed URB takes no event and those waiting
        // remain for later.
        if (failInterrupt_) {
            urb.status = -EPROTO;
            return true;
        }
        while (!events_.empty() && urb.actual < urb.length) {
            const std::vector<uint8_t>& e = events_.front();
            // With packets of 8, an event of 28 bytes goes as 8, 8, 8 and 4, and the short one
            // ends the transfer. One of 24 bytes fills three packets and leaves a 64-byte URB open
            // at 24. An empty event counts as an empty packet and ends it too.
            const size_t packet = std::min<size_t>(interruptPacket_, e.size() - eventOffset_);
            // A packet is never split between two URBs. One that does not fit fails the URB and
            // stays in the queue, as the offset has not moved.
            if (packet > urb.length - urb.actual) {
                urb.status = -EOVERFLOW;
                return true;
            }
            std::memcpy(urb.buffer->data + urb.actual, e.data() + eventOffset_, packet);
            urb.actual += packet;
            eventOffset_ += packet;
            // Worked out before the event is popped, because `e` refers to the queue's front and
            // is gone afterwards.
            const bool last = eventOffset_ == e.size();
            if (last) {
                events_.pop_front();
                eventOffset_ = 0;
            }
            if (packet < interruptPacket_)
                return true;  // a short packet
        }
        // A URB of length 0 would count as full from the start; the first test keeps it waiting
        // instead.
        return urb.length != 0 && urb.actual == urb.length;
    }

    // A bulk-in transfer ends when its buffer is full or the camera's transfer ends (a short
    // packet). A buffer that is not a whole number of packets overflows when more comes.
    bool fillBulkIn(Urb& urb) {
        // A stall asked for while no bulk-in URB was waiting takes effect here, on the first one
        // that is looked at. Data already queued is kept and can be read after the halt is
        // cleared.
        if (stallPending_ && urb.actual == 0) {
            stallPending_ = false;
            bulkInHalted_ = true;
        }
        if (bulkInHalted_) {
            urb.status = -EPIPE;
            return true;
        }
        if (failNext_) {
            failNext_ = false;
            urb.status = -EPROTO;
            return true;
        }
        // Each queue entry is one transfer of the camera and is never joined with the next. An
        // empty entry ends the URB with what it has, as a zero-length packet does.
        while (!bulkIn_.empty() && urb.actual < urb.length) {
            std::vector<uint8_t>& front = bulkIn_.front();
            const size_t left = front.size() - bulkInOffset_;
            const size_t room = urb.length - urb.actual;
            // With 3000 bytes left and room for 1024, two whole packets are copied and the rest
            // goes to the next URB. With room for 100 the next packet can't fit, so the URB
            // overflows and the data stays queued.
            if (left > room && room % kBulkPacket != 0) {
                urb.status = -EOVERFLOW;
                return true;
            }
            const size_t n = std::min(left, room);
            std::memcpy(urb.buffer->data + urb.actual, front.data() + bulkInOffset_, n);
            urb.actual += n;
            bulkInOffset_ += n;
            if (bulkInOffset_ == front.size()) {
                // The bytes leave the count when the entry is used up, not piece by piece. The
                // wake-up below lets a reader that waits at the limit go on.
                queued_ -= front.size();
                bulkIn_.pop_front();
                bulkInOffset_ = 0;
                changed_.notify_all();
                return true;  // the transfer ended
            }
        }
        return urb.length != 0 && urb.actual == urb.length;
    }

    // The argument is the address of the client's own URB, which is compared with the address
    // noted at submit. A URB already completed or unknown gives EINVAL; a completed one can still
    // be reaped as usual.
    void discard(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
        uint64_t address = 0;
        std::memcpy(&address, arg->data, std::min<size_t>(sizeof address, arg->data_len));
        std::lock_guard lock(lock_);
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if ((*it)->owner == client && (*it)->data->client_addr == address) {
                (*it)->status = -ENOENT;
                // Cancelled is not finished: the client gets this URB back by a reap, with ENOENT
                // as its status.
                completed_.push_back(std::move(*it));
                pending_.erase(it);
                changed_.notify_all();
                complete(client, 0, 0);
                return;
            }
        }
        complete(client, -1, EINVAL);
    }

    // Serves the blocking and the non-blocking request alike: both wait for a short time at most
    // and then get EAGAIN.
    void reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
        std::unique_ptr<Urb> urb;
        bool gone = false;
        {
            std::unique_lock lock(lock_);
            gone = gone_;
            // One fixed end for the whole wait, so frequent notifications can't keep the caller
            // here longer.
            const auto until = std::chrono::steady_clock::now() + kReapWait;
            for (;;) {
                progress();
                if (reapable(client) != completed_.end() || gone_)
                    break;
                // usbfs nodes are always writable under umockdev, so libusb polls by reaping:
                // a short wait here keeps that from spinning.
                if (changed_.wait_until(lock, until) == std::cv_status::timeout) {
                    // A last try, for data that arrived just as the time ran out.
                    progress();
                    break;
                }
            }
            if (auto it = reapable(client); it != completed_.end()) {
                urb = std::move(*it);
                completed_.erase(it);
                // The place in the memory limit is given back here and not at completion.
                inFlight_ -= urb->length;
            }
        }
        if (!urb) {
            // ENODEV comes once this client has nothing left to reap, so what the unplug ended is
            // handed out first. An unplug during the wait is found by the loop, which stops at
            // once.
            complete(client, -1, gone ? ENODEV : EAGAIN);
            return;
        }
        finish(*urb);
        if (kTrace && (urb->status != 0 || urb->endpoint == kEpBulkIn))
            std::fprintf(stderr, "usbfs: urb ep %02x length %zu actual %zu status %d\n",
                         urb->endpoint, urb->length, urb->actual, urb->status);
        UMockdevIoctlData* slot = umockdev_ioctl_data_resolve(arg, 0, sizeof(void*), nullptr);
        // The client gets back the address of the URB it submitted, by which libusb finds the
        // transfer it belongs to. Status and length are written before that, by finish().
        umockdev_ioctl_data_set_ptr(slot, 0, urb->data);
        complete(client, 0, 0);
        umockdev_ioctl_data_unref(slot);
        // Comes after the call is answered, since the answer refers to the URB's data.
        release(*urb);
    }

    // The first completed URB of `client`. Holds lock_.
    std::deque<std::unique_ptr<Urb>>::iterator reapable(UMockdevIoctlClient* client) {
        // Searches from the front, so a client gets its URBs in the order they completed, and
        // those of other clients stay in place.
        return std::find_if(completed_.begin(), completed_.end(),
                            [&](const auto& urb) { return urb->owner == client; });
    }

    // Writes status and length into the client's URB.
    static void finish(Urb& urb) {
        auto* header = reinterpret_cast<usbdevfs_urb*>(urb.data->data);
        header->status = urb.status;
        header->actual_length = static_cast<int>(urb.actual);
    }

    // The buffer is null for a URB of length 0. The pointers are cleared, but the URB's own
    // reference is not tested, so a second call is not allowed.
    static void release(Urb& urb) {
        if (urb.buffer != nullptr)
            umockdev_ioctl_data_unref(urb.buffer);
        umockdev_ioctl_data_unref(urb.data);
        urb.buffer = urb.data = nullptr;
    }

    // After a release or close: the URBs of that client (all with null) are gone. Holds lock_.
    void dropUrbs(UMockdevIoctlClient* client = nullptr) {
        auto drop = [&](auto& queue) {
            for (auto it = queue.begin(); it != queue.end();) {
                if (client != nullptr && (*it)->owner != client) {
                    ++it;
                    continue;
                }
                // Applies to both queues, because a completed URB still counts against the memory
                // limit until it is reaped or dropped here.
                inFlight_ -= (*it)->length;
                release(**it);
                it = queue.erase(it);
            }
        };
        drop(pending_);
        drop(completed_);
    }

    UMockdevTestbed* const testbed_;
    // Shared by the devices of one bus; guards calls into the testbed, not this object's state.
    std::mutex& testbedLock_;
    std::atomic<int>& addresses_;  // device addresses on the bus, each used once
    const std::string socketPath_;
    const int port_;
    const uint16_t interruptPacket_;
    std::thread watcher_;
    UMockdevIoctlBase* handler_ = nullptr;  // the node's, made at the first plug

    mutable std::mutex lock_;  // guards everything below
    // One condition for the watcher, the reader, waiting reaps and waitPresent(). They wait for
    // different things, hence notify_all and a fresh test after each wake-up.
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    bool present_ = false;
    bool gone_ = false;        // removed: every request fails as on an unplugged device
    bool bridgeLost_ = false;  // the carrier hung up on a claimed interface
    int generation_ = 0;  // counts the plugs; a client of an earlier one is unplugged
    std::map<UMockdevIoctlClient*, int> clients_;  // open clients and their plug
    std::string sysPath_;
    Identity id_;
    std::thread bridge_;
    // -1 while no bridge is open. Also tells a reader whether it still serves the current
    // connection.
    int bridgeFd_ = -1;
    UMockdevIoctlClient* claimer_ = nullptr;  // the open node that claimed the interface
    bool busy_ = false;
    bool kernelDriver_ = false;
    // Set when the host detached the driver, so that a connect request brings back that driver and
    // never invents one.
    bool detachedByHost_ = false;
    bool failNext_ = false;
    bool stallPending_ = false;
    bool bulkInHalted_ = false;
    uint32_t cancelSeq_ = 0;
    // The number of the cancel whose acknowledgement is awaited, 0 for none. While it is set, bulk
    // data from the camera is discarded.
    uint32_t ackPending_ = 0;
    std::deque<std::vector<uint8_t>> bulkIn_;
    size_t bulkInOffset_ = 0;
    // The sum of the sizes in bulkIn_, with the first entry counted whole until its last byte is
    // taken.
    size_t queued_ = 0;
    std::deque<std::vector<uint8_t>> events_;
    size_t eventOffset_ = 0;  // of the first event, sent already
    bool failInterrupt_ = false;
    std::vector<uint8_t> outHeld_;  // the last packet of a bulk-out transfer not ended yet
    bool outInTransfer_ = false;
    size_t outContainerLeft_ = 0;  // bytes of the bulk-out container still to come
    size_t interruptTransfers_ = 0, cutContainers_ = 0;
    // In the order of submission, which progress() relies on to serve the oldest URB of an
    // endpoint first.
    std::list<std::unique_ptr<Urb>> pending_;
    std::deque<std::unique_ptr<Urb>> completed_;
    // Bytes of the URBs submitted and not yet reaped or dropped, in both queues.
    size_t inFlight_ = 0;
    size_t resets_ = 0, clearHalts_ = 0, detaches_ = 0, reattaches_ = 0, claims_ = 0;
};

// ---- the bus --------------------------------------------------------------------------------

struct EmulatedUsb::Impl {
    UMockdevTestbed* testbed = nullptr;
    std::mutex testbedLock;
    // Starts at 2 because address 1 belongs to the root hub on a Linux bus.
    std::atomic<int> addresses{2};
    // Held by pointer, so that the references add() gave out stay valid when the vector grows.
    std::vector<std::unique_ptr<EmulatedDevice>> devices;
};

// Looks for the preload library among the files mapped into this process; false also when the list
// can't be opened.
bool EmulatedUsb::available() {
    // umockdev_in_mock_environment() answers only once a testbed exists.
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr)
        return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, maps) != nullptr)
        found = std::strstr(line, "libumockdev-preload") != nullptr;
    std::fclose(maps);
    return found;
}

EmulatedUsb::EmulatedUsb() : impl_(std::make_unique<Impl>()) {
    impl_->testbed = umockdev_testbed_new();
}

EmulatedUsb::~EmulatedUsb() {
    // The devices go first: their destructors stop threads that use the testbed and send it their
    // remove events.
    impl_->devices.clear();
    g_object_unref(impl_->testbed);
}

// Returns before the device is on the bus, which happens once the carrier's socket answers;
// waitPresent(true, ...) waits for that. The reference is valid as long as this bus exists.
EmulatedUsb::Device& EmulatedUsb::add(const std::string& socketPath, int port,
                                      uint16_t interruptPacket) {
    impl_->devices.push_back(
        std::make_unique<EmulatedDevice>(impl_->testbed, impl_->testbedLock, impl_->addresses,
                                         socketPath, port, interruptPacket));
    return *impl_->devices.back();
}

}  // namespace krv::test
