// Portable devices, in place of the operating system's portable-device service: a manager
// that lists the cameras, and a device opened with the client's information that runs the
// MTP-extension command set (vendor PTP operations with or without a data phase), resets,
// and reports its events to advised callbacks.
//
// Device paths read "<instance>#vid_xxxx&pid_xxxx#<serial>"; the instance is "usb:<bus>-<ports>"
// for a real camera and "sim:<socket path>" for a simulated one. The part after the first '#'
// (devicePathKey) names the camera whatever port it is plugged into.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/recursive_timed_lock.h"
#include "platform/usb_pipe.h"

namespace krv::platform {

class PtpUsbTransport;

// Transport status of a device call, in the HRESULT form the callers log: 0 is success; only
// the low 16 bits tell the cause.
enum : uint32_t {
    kStatusOk = 0,
    kStatusCancelled = 0x800704C7,     // the caller gave up on the call
    kStatusDisconnected = 0x8007048F,  // the device is gone
    kStatusFailed = 0x8007001F,        // the device did not take the transfer
    kStatusInvalidData = 0x8007000D,   // a malformed container arrived
    kStatusNotOpen = 0x80070015,       // the device is not open
    kStatusBadContext = 0x80070057,    // a transfer step out of order
    kStatusInUse = 0x800700AA,         // another program holds the device's interface
};
uint32_t statusOf(PipeStatus status);

struct ClientInfo {
    std::string name;
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t revision = 0;
    uint32_t securityQualityOfService = 0;
};

// One event of a device as the event callback sees it.
struct PortableEvent {
    enum class Kind { ObjectAdded, TransferRequested, Removed, Reset, Vendor, Other };
    Kind kind = Kind::Other;
    std::u16string pnpId;   // the device path
    uint32_t objectId = 0;  // ObjectAdded and TransferRequested: the object handle
    uint16_t code = 0;      // the PTP event code
    std::vector<uint32_t> params;
};

// Reference-counted like the callbacks of the system service: the device takes a reference
// for the duration of each OnEvent call only; the owner keeps the first one. OnEvent runs on
// the device's event thread.
class PortableDeviceEventCallback {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual uint32_t OnEvent(const PortableEvent& event) = 0;

protected:
    virtual ~PortableDeviceEventCallback() = default;
};

class PortableDeviceManager {
public:
    virtual ~PortableDeviceManager() = default;
    // Paths of every present camera interface; false when the list cannot be read.
    virtual bool getDevices(std::vector<std::u16string>& paths) = 0;
    // The device's manufacturer and friendly name; false when they cannot be read.
    virtual bool getManufacturer(const std::u16string& path, std::u16string& text) = 0;
    virtual bool getFriendlyName(const std::u16string& path, std::u16string& text) = 0;
};

// A manager that learns every device's names when it lists the devices.
class ListingManager : public PortableDeviceManager {
public:
    bool getManufacturer(const std::u16string& path, std::u16string& text) override;
    bool getFriendlyName(const std::u16string& path, std::u16string& text) override;

protected:
    void forget() { known_.clear(); }
    void remember(const std::u16string& path, const UsbIdentity& identity) {
        known_[path] = identity;
    }

private:
    std::map<std::u16string, UsbIdentity> known_;
};

// The simulator's manager when KRVPTPIF_SIMULATED_USB is set, else the libusb one.
std::unique_ptr<PortableDeviceManager> createPortableDeviceManager();

// The result of an MTP-extension command that reached its response.
struct CommandResult {
    uint16_t responseCode = 0;
    std::vector<uint32_t> responseParams;
};

// Ties the steps of one data phase together. Holds the device's transaction lock from the
// execute step until endDataTransfer or its destruction.
class TransferContext;
struct TransferContextDeleter {
    void operator()(TransferContext* context) const;
};
using TransferContextPtr = std::unique_ptr<TransferContext, TransferContextDeleter>;

class PortableDevice : public std::enable_shared_from_this<PortableDevice> {
public:
    static std::shared_ptr<PortableDevice> create();
    ~PortableDevice();
    PortableDevice(const PortableDevice&) = delete;
    PortableDevice& operator=(const PortableDevice&) = delete;

    // Opens the device at `path` and its PTP session. 0 on success, else a transport status
    // (also when the camera refuses the session). Blocks for at most the open time-out.
    uint32_t open(const std::u16string& path, const ClientInfo& client);
    // False once closed or unplugged.
    bool isOpen() const;
    const std::u16string& path() const { return path_; }

    // Registers an event callback; the cookie names the registration. False when not open.
    bool advise(PortableDeviceEventCallback* callback, std::u16string& cookie);
    bool unadvise(const std::u16string& cookie);

    // The MTP-extension command set. Each blocks until the camera answers, the device is gone
    // or `cancel` is set, and returns a transport status. Calls of one transaction come from
    // one thread; transactions of several threads are serialised.
    uint32_t executeWithoutDataPhase(uint16_t op, const std::vector<uint32_t>& params,
                                     CommandResult& result, const CancelFlag& cancel);
    uint32_t executeWithDataToRead(uint16_t op, const std::vector<uint32_t>& params,
                                   TransferContextPtr& context, uint64_t& totalSize,
                                   const CancelFlag& cancel);
    uint32_t executeWithDataToWrite(uint16_t op, const std::vector<uint32_t>& params,
                                    uint64_t totalSize, TransferContextPtr& context,
                                    const CancelFlag& cancel);
    // Reads at most `capacity` bytes of the data phase.
    uint32_t readData(TransferContext& context, uint8_t* buffer, size_t capacity, size_t& got,
                      const CancelFlag& cancel);
    // Writes the whole data phase of the context's total size.
    uint32_t writeData(TransferContext& context, const uint8_t* data, size_t size, size_t& written,
                       const CancelFlag& cancel);
    // Ends the data phase (unread data is discarded and counted in `discarded`) and reads the
    // response. Releases the transaction.
    uint32_t endDataTransfer(TransferContextPtr context, CommandResult& result, uint64_t& discarded,
                             const CancelFlag& cancel);

    // Resets the device (PTP ResetDevice) and opens a new session; bounded like open.
    uint32_t reset();

    // Closes the session and the pipe. Waits at most the close time-out for the session close;
    // never waits for the event thread, which ends by itself.
    void close();

private:
    struct Shared;
    PortableDevice();
    uint32_t beginTransaction(std::unique_lock<RecursiveTimedLock>& lock, uint32_t& tid,
                              const CancelFlag& cancel);
    uint32_t openSession(const CancelFlag& cancel);
    uint32_t runNoData(uint16_t op, const std::vector<uint32_t>& params, CommandResult& result,
                       const CancelFlag& cancel);
    static void eventLoop(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::u16string path_;
    std::atomic<bool> open_{false};
};

// Pipe factories by path instance ("usb:" → libusb, "sim:" → socket). Null when the device
// cannot be reached; `identity` is what it told about itself, `failure` why it is null.
std::unique_ptr<UsbPipe> openLibusbPipe(const std::string& instance, UsbIdentity& identity,
                                        PipeStatus& failure);
std::unique_ptr<UsbPipe> openSocketPipe(const std::string& socketPath, UsbIdentity& identity,
                                        PipeStatus& failure);
std::unique_ptr<PortableDeviceManager> createLibusbManager();
std::unique_ptr<PortableDeviceManager> createSocketManager(const std::string& socketPaths);

}  // namespace krv::platform
