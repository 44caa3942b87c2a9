// What both PTP/IP connections of a camera (command and event) need: opening the connection to
// the camera's PTP/IP port, the byte stream over a connection's socket state, and the dotted
// text of an address.
#pragma once

#include <cstdint>
#include <string>

#include "krvptpif.h"
#include "ptpip/ptpip_transfer.h"
#include "ptpip/socket.h"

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
// (connect within T, then T for sends and receives) or plain (T for receives and sends,
// connect within 5000 ms). False when it could not be made.
bool openPtpipConnection(const PtpipDeviceInfo& camera, PtpipSocketParams& params,
                         PtpipSocketState& state, uint32_t connectMs);

// The dotted text of an address in network order.
std::string dottedAddress(uint32_t address);

}  // namespace krv::ptpip
