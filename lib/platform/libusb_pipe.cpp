// The pipe to a real camera: the still-image interface (class 6, subclass 1, protocol 1) of
// any USB device, through libusb-1.0. Paths read "usb:<bus>-<port>[.<port>...]#vid_xxxx&
// pid_xxxx#<serial>". An unplugged device is seen by libusb's hot-plug event where libusb
// offers one, else as LIBUSB_ERROR_NO_DEVICE on its transfers; either way the pipe then answers
// Disconnected, which the device reports as removed.
#include <libusb.h>

#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "platform/device_path.h"
#include "platform/portable_device.h"

namespace krv::platform {
namespace {

constexpr unsigned kSliceMs = 100;  // real ms per blocking libusb call, so cancels are seen
// At most this much per libusb call: the kernel refuses a transfer buffer beyond its usbfs
// memory limit (16 MiB by default for all of a device's transfers). A whole number of packets,
// so that a device transfer that goes on fills the next call.
constexpr size_t kMaxTransfer = 1u << 20;
constexpr uint8_t kClassStillImage = 6;
constexpr uint8_t kRequestDeviceReset = 0x66;
constexpr uint8_t kRequestGetDeviceStatus = 0x67;
constexpr uint16_t kStatusDeviceBusy = 0x2019;
constexpr uint32_t kResyncLimitMs = 10000;  // library ms for the camera to drop a transaction
constexpr auto kStatusPoll = std::chrono::milliseconds(5);  // real time between status polls
// Class requests to the interface, host to device and device to host.
constexpr uint8_t kClassOut = 0x21;
constexpr uint8_t kClassIn = 0xA1;

libusb_context* context() {
    static libusb_context* ctx = [] {
        libusb_context* made = nullptr;
        return libusb_init(&made) == 0 ? made : nullptr;
    }();
    return ctx;
}

struct Endpoints {
    int interface = -1;
    uint8_t bulkIn = 0;
    uint8_t bulkOut = 0;
    uint8_t interruptIn = 0;
    uint16_t maxPacket = 512;     // of bulk-in
    uint16_t outPacket = 512;     // of bulk-out
};

bool findStillImage(libusb_device* device, Endpoints& found) {
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != 0)
        return false;
    bool ok = false;
    for (int i = 0; i < config->bNumInterfaces && !ok; ++i) {
        const libusb_interface& itf = config->interface[i];
        for (int a = 0; a < itf.num_altsetting && !ok; ++a) {
            const libusb_interface_descriptor& d = itf.altsetting[a];
            if (d.bInterfaceClass != kClassStillImage)
                continue;
            Endpoints e;
            e.interface = d.bInterfaceNumber;
            for (int k = 0; k < d.bNumEndpoints; ++k) {
                const libusb_endpoint_descriptor& ep = d.endpoint[k];
                const int type = ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
                const bool in = (ep.bEndpointAddress & LIBUSB_ENDPOINT_IN) != 0;
                if (type == LIBUSB_TRANSFER_TYPE_BULK && in) {
                    e.bulkIn = ep.bEndpointAddress;
                    e.maxPacket = ep.wMaxPacketSize != 0 ? ep.wMaxPacketSize : 512;
                } else if (type == LIBUSB_TRANSFER_TYPE_BULK) {
                    e.bulkOut = ep.bEndpointAddress;
                    e.outPacket = ep.wMaxPacketSize != 0 ? ep.wMaxPacketSize : 512;
                } else if (type == LIBUSB_TRANSFER_TYPE_INTERRUPT && in) {
                    e.interruptIn = ep.bEndpointAddress;
                }
            }
            if (e.bulkIn != 0 && e.bulkOut != 0) {
                found = e;
                ok = true;
            }
        }
    }
    libusb_free_config_descriptor(config);
    return ok;
}

std::string instanceOf(libusb_device* device) {
    uint8_t ports[8];
    int count = libusb_get_port_numbers(device, ports, sizeof ports);
    std::string text = "usb:" + std::to_string(libusb_get_bus_number(device)) + "-";
    for (int i = 0; i < count; ++i)
        text += (i ? "." : "") + std::to_string(ports[i]);
    return text;
}

std::string stringDescriptor(libusb_device_handle* handle, uint8_t index, bool& ok) {
    unsigned char text[256] = {};
    int n = index == 0 ? -1 : libusb_get_string_descriptor_ascii(handle, index, text, sizeof text);
    ok = n >= 0;
    return ok ? std::string(reinterpret_cast<char*>(text), static_cast<size_t>(n)) : std::string();
}

// Opens `device` and reads its identity; null when it cannot be opened.
libusb_device_handle* openWithIdentity(libusb_device* device, UsbIdentity& identity) {
    libusb_device_descriptor desc{};
    if (libusb_get_device_descriptor(device, &desc) != 0)
        return nullptr;
    libusb_device_handle* handle = nullptr;
    if (libusb_open(device, &handle) != 0)
        return nullptr;
    identity.vendorId = desc.idVendor;
    identity.productId = desc.idProduct;
    bool ok = false;
    identity.serial = stringDescriptor(handle, desc.iSerialNumber, ok);
    identity.manufacturer =
        stringDescriptor(handle, desc.iManufacturer, identity.manufacturerReadable);
    identity.friendlyName = stringDescriptor(handle, desc.iProduct, identity.friendlyNameReadable);
    return handle;
}

PipeStatus statusOfLibusb(int rc) {
    switch (rc) {
        case LIBUSB_SUCCESS:
            return PipeStatus::Ok;
        case LIBUSB_ERROR_TIMEOUT:
            return PipeStatus::Timeout;
        case LIBUSB_ERROR_NO_DEVICE:
            return PipeStatus::Disconnected;
        default:
            return PipeStatus::Error;
    }
}

class LibusbPipe final : public UsbPipe {
public:
    LibusbPipe(libusb_device_handle* handle, Endpoints endpoints)
        : handle_(handle), ep_(endpoints) {
        if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0) {
            libusb_device_descriptor desc{};
            libusb_get_device_descriptor(libusb_get_device(handle_), &desc);
            if (libusb_hotplug_register_callback(
                    context(), LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, LIBUSB_HOTPLUG_NO_FLAGS,
                    desc.idVendor, desc.idProduct, LIBUSB_HOTPLUG_MATCH_ANY, &LibusbPipe::left,
                    this, &hotplug_) == LIBUSB_SUCCESS) {
                watching_ = true;
            }
        }
    }

    ~LibusbPipe() override {
        if (watching_)
            libusb_hotplug_deregister_callback(context(), hotplug_);
        release();
        libusb_close(handle_);
    }

    PipeStatus bulkOut(const uint8_t* data, size_t size, const CancelFlag& cancel,
                       bool ends) override {
        PipeStatus status = transfer(ep_.bulkOut, const_cast<uint8_t*>(data), size, cancel);
        // A transfer of whole packets ends with a zero-length packet: the camera reads no
        // container as whole before its transfer ends.
        if (status == PipeStatus::Ok && ends && size % ep_.outPacket == 0) {
            status = transfer(ep_.bulkOut, nullptr, 0, cancel);
        }
        return status;
    }

    PipeStatus bulkIn(uint8_t* buffer, size_t capacity, size_t& received,
                      const CancelFlag& cancel) override {
        received = 0;
        for (;;) {
            if (closed_ || gone_)
                return PipeStatus::Disconnected;
            if (cancel.due())
                return PipeStatus::Cancelled;
            int got = 0;
            const size_t ask = capacity < kMaxTransfer ? capacity : kMaxTransfer;
            int rc = libusb_bulk_transfer(handle_, ep_.bulkIn, buffer, static_cast<int>(ask),
                                          &got, kSliceMs);
            if (rc == LIBUSB_ERROR_TIMEOUT && got == 0)
                continue;
            received = static_cast<size_t>(got);
            return rc == LIBUSB_ERROR_TIMEOUT ? PipeStatus::Ok : statusOfLibusb(rc);
        }
    }

    PipeStatus interruptIn(uint8_t* buffer, size_t capacity, size_t& received,
                           uint32_t timeoutMs) override {
        received = 0;
        if (closed_ || gone_)
            return PipeStatus::Disconnected;
        if (ep_.interruptIn == 0) {
            // No event pipe to wait on: libusb's events are handled here all the same, so that
            // the hot-plug event of an unplug reaches an idle camera.
            const auto real = realDuration(timeoutMs);
            timeval slice{static_cast<time_t>(real.count() / 1000000),
                          static_cast<suseconds_t>(real.count() % 1000000)};
            libusb_handle_events_timeout_completed(context(), &slice, nullptr);
            return gone_ ? PipeStatus::Disconnected : PipeStatus::Timeout;
        }
        int got = 0;
        auto real = realDuration(timeoutMs);
        unsigned ms = static_cast<unsigned>(real.count() / 1000) + 1;
        int rc = libusb_interrupt_transfer(handle_, ep_.interruptIn, buffer,
                                           static_cast<int>(capacity), &got, ms);
        // A time-out keeps what came: on a small packet size an event fills whole packets and
        // no short packet ends the transfer.
        received = static_cast<size_t>(got);
        return gone_ ? PipeStatus::Disconnected : statusOfLibusb(rc);
    }

    PipeStatus resync(const CancelFlag& cancel) override {
        // Device Reset Request of the still-image class, then whatever is left is drained.
        int rc = libusb_control_transfer(handle_, kClassOut, kRequestDeviceReset, 0,
                                         static_cast<uint16_t>(ep_.interface), nullptr, 0, 1000);
        if (rc == LIBUSB_ERROR_NO_DEVICE)
            return PipeStatus::Disconnected;
        // The camera answers Device Busy until it has dropped the transaction; what it sends
        // before that still belongs to the dropped one.
        const uint32_t start = tickCount();
        for (;;) {
            uint8_t status[32];
            rc = libusb_control_transfer(handle_, kClassIn, kRequestGetDeviceStatus, 0,
                                         static_cast<uint16_t>(ep_.interface), status,
                                         sizeof status, 1000);
            if (rc == LIBUSB_ERROR_NO_DEVICE)
                return PipeStatus::Disconnected;
            if (rc < 4 || (status[2] | status[3] << 8) != kStatusDeviceBusy)
                break;  // ready, or a device that does not tell
            if (cancel.due())
                return PipeStatus::Cancelled;
            if (elapsedSince(start) >= kResyncLimitMs)
                return PipeStatus::Error;
            std::this_thread::sleep_for(kStatusPoll);
        }
        libusb_clear_halt(handle_, ep_.bulkIn);
        libusb_clear_halt(handle_, ep_.bulkOut);
        uint8_t drain[16384];
        int got = 0;
        while (!cancel.due() &&
               libusb_bulk_transfer(handle_, ep_.bulkIn, drain, sizeof drain, &got, 50) == 0) {
        }
        return cancel ? PipeStatus::Cancelled : PipeStatus::Ok;
    }

    // The interface goes back at once (with the kernel driver it was taken from): another
    // program may use the camera while the device object lives on. Transfers still under way
    // end as cancelled.
    void close() override {
        closed_ = true;
        release();
    }

private:
    // Runs in whichever thread handles libusb's events.
    static int left(libusb_context*, libusb_device* device, libusb_hotplug_event, void* self) {
        auto* pipe = static_cast<LibusbPipe*>(self);
        if (device == libusb_get_device(pipe->handle_))
            pipe->gone_ = true;
        return 0;
    }

    void release() {
        if (!released_.exchange(true))
            libusb_release_interface(handle_, ep_.interface);
    }

    PipeStatus transfer(uint8_t endpoint, uint8_t* data, size_t size, const CancelFlag& cancel) {
        size_t done = 0;
        do {
            if (closed_ || gone_)
                return PipeStatus::Disconnected;
            if (cancel.due())
                return PipeStatus::Cancelled;
            int got = 0;
            const size_t ask = size - done < kMaxTransfer ? size - done : kMaxTransfer;
            int rc = libusb_bulk_transfer(handle_, endpoint, data + done, static_cast<int>(ask),
                                          &got, kSliceMs);
            done += static_cast<size_t>(got);
            if (rc != LIBUSB_SUCCESS && rc != LIBUSB_ERROR_TIMEOUT)
                return statusOfLibusb(rc);
        } while (done < size);
        return PipeStatus::Ok;
    }

    libusb_device_handle* const handle_;
    const Endpoints ep_;
    std::atomic<bool> closed_{false};
    std::atomic<bool> released_{false};
    std::atomic<bool> gone_{false};  // the device left the bus
    libusb_hotplug_callback_handle hotplug_{};
    bool watching_ = false;
};

class LibusbManager final : public ListingManager {
public:
    bool getDevices(std::vector<std::u16string>& paths) override {
        paths.clear();
        forget();
        if (context() == nullptr)
            return false;
        libusb_device** list = nullptr;
        ssize_t count = libusb_get_device_list(context(), &list);
        if (count < 0)
            return false;
        for (ssize_t i = 0; i < count; ++i) {
            Endpoints ep;
            if (!findStillImage(list[i], ep))
                continue;
            UsbIdentity identity;
            libusb_device_handle* handle = openWithIdentity(list[i], identity);
            if (handle == nullptr)
                continue;  // no permission: not ours to use
            libusb_close(handle);
            std::u16string path = makeDevicePath(instanceOf(list[i]), identity.vendorId,
                                                 identity.productId, identity.serial);
            remember(path, identity);
            paths.push_back(path);
        }
        libusb_free_device_list(list, 1);
        return true;
    }
};

}  // namespace

std::unique_ptr<UsbPipe> openLibusbPipe(const std::string& instance, UsbIdentity& identity,
                                        PipeStatus& failure) {
    failure = PipeStatus::Disconnected;
    if (context() == nullptr)
        return nullptr;
    libusb_device** list = nullptr;
    ssize_t count = libusb_get_device_list(context(), &list);
    if (count < 0)
        return nullptr;
    std::unique_ptr<UsbPipe> pipe;
    for (ssize_t i = 0; i < count && !pipe; ++i) {
        Endpoints ep;
        if (instanceOf(list[i]) != instance || !findStillImage(list[i], ep))
            continue;
        libusb_device_handle* handle = openWithIdentity(list[i], identity);
        if (handle == nullptr)
            break;
        // A kernel driver bound to the interface lets go for the session; releasing the
        // interface at close gives it back.
        libusb_set_auto_detach_kernel_driver(handle, 1);
        const int rc = libusb_claim_interface(handle, ep.interface);
        if (rc != 0) {
            if (rc == LIBUSB_ERROR_BUSY)
                failure = PipeStatus::Busy;
            libusb_close(handle);
            break;
        }
        pipe = std::make_unique<LibusbPipe>(handle, ep);
    }
    libusb_free_device_list(list, 1);
    return pipe;
}

std::unique_ptr<PortableDeviceManager> createLibusbManager() {
    return std::make_unique<LibusbManager>();
}

}  // namespace krv::platform
