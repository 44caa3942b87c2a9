// An emulated USB bus for the library's libusb pipe: umockdev makes sysfs, udev and the
// /dev/bus/usb nodes of each device for this process (which must run under umockdev's preload,
// see krv_add_usb_gtest), and the usbfs requests libusb sends to a node are answered here. A
// device's descriptors come from the simulated camera's hello; its bulk and interrupt
// endpoints carry the same frames the socket pipe carries, to and from that camera's carrier
// socket. A device is on the bus while its carrier listens: an unplug of the camera removes it
// (with its uevent), a re-plug adds it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace krv::test {

class EmulatedUsb {
public:
    // True when the process runs under umockdev's preload.
    static bool available();

    EmulatedUsb();
    ~EmulatedUsb();
    EmulatedUsb(const EmulatedUsb&) = delete;
    EmulatedUsb& operator=(const EmulatedUsb&) = delete;

    class Device {
    public:
        virtual ~Device() = default;
        // The camera's next bulk-in transfer fails with a stall; the endpoint stays halted
        // until the host clears it.
        virtual void stallBulkIn() = 0;
        // The next bulk transfer (either way) fails as a broken transfer does.
        virtual void failNextTransfer() = 0;
        // Claims of the still-image interface are refused as when another program holds it.
        virtual void setInterfaceBusy(bool busy) = 0;
        // A kernel driver holds the interface until the host detaches it.
        virtual void bindKernelDriver() = 0;
        virtual bool kernelDriverBound() const = 0;
        // Every interrupt-in transfer fails (as a broken transfer does) while `fail` is set.
        virtual void failInterrupt(bool fail) = 0;
        // Interrupt-in transfers the host submitted.
        virtual size_t interruptTransfers() const = 0;
        // Bulk-out transfers that ended (a short or zero-length packet) before the container
        // they carried was whole: a device takes such a container as cut short.
        virtual size_t cutContainers() const = 0;
        // What the host did: still-image Device Reset requests, endpoint clear-halts, kernel
        // driver detaches and re-attaches, claims.
        virtual size_t resets() const = 0;
        virtual size_t clearHalts() const = 0;
        virtual size_t detaches() const = 0;
        virtual size_t reattaches() const = 0;
        virtual size_t claims() const = 0;
        // On the bus now (the carrier listens and the emulation followed it).
        virtual bool present() const = 0;
        // Waits (real time) until present() is `state`; false after `limitMs`.
        virtual bool waitPresent(bool state, int limitMs = 5000) const = 0;
    };

    // A device on port `port` of bus 1 bridged to the carrier listening at `socketPath`;
    // plugged at once when the carrier listens. Its interrupt-in endpoint takes packets of
    // `interruptPacket` bytes (0: the device has none). Like a device, it sends an event as
    // packets and ends the transfer only with a short one, and it takes a bulk-out transfer as
    // ended only at a short or zero-length packet: until then its last packet stays unread.
    Device& add(const std::string& socketPath, int port, uint16_t interruptPacket = 64);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace krv::test
