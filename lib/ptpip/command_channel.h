// The PTP/IP command connection of a connected LAN camera: opening it (Init_Command_Request),
// running the dispatcher's operations on it under the camera's command lock, and closing the
// camera's network side. The operations themselves are declared with the core's services.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "ptpip/core_services.h"
#include "ptpip/lan_devices.h"
#include "ptpip/ptpip_transfer.h"

namespace krv::ptpip {

// The byte stream of a connection state: its TLS socket when it has one, else its socket.
class SocketStateChannel : public PacketChannel {
public:
    explicit SocketStateChannel(PtpipSocketState& state) : state_(state) {}
    size_t receiveExact(uint8_t* buffer, size_t count, uint8_t& code) override;
    bool sendAll(const uint8_t* data, size_t length) override;
    bool secure() const override;

private:
    PtpipSocketState& state_;
};

// Opens a connection to the camera's PTP/IP port with the send-command time-out T: over TLS
// (connect within T, then T for sends and receives) or plain (receive time-out T, connect
// within 5000 ms). False when it could not be made.
bool openPtpipConnection(const PtpipDeviceInfo& camera, PtpipSocketParams& params,
                         PtpipSocketState& state, uint32_t connectMs);

// The camera's command lock, taken and released by device_uuid; false when it has none.
bool Krv_lib_ptpip_Lock_Command(const char* device_uuid);
bool Krv_lib_ptpip_Unlock_Command(const char* device_uuid);

// The dotted text of an address in network order.
std::string dottedAddress(uint32_t address);

}  // namespace krv::ptpip
