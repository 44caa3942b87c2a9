// Any bytes as what a camera sends on the PTP/IP command connection: the Init answer, then
// the answers to two operations of any data phase, a late transaction among them. The
// exchanges must stay inside their buffers (ASan), never hang and never take an answer of
// another transaction as their own.
#include <cstring>
#include <vector>

#include "fuzz_input.h"
#include "ptpip/ptpip_packets.h"
#include "ptpip/ptpip_transfer.h"

using namespace krv::ptpip;

namespace {

// The camera's side of the stream; what the library sends is dropped. Once the input is used
// up a read ends as the choice said: a time-out or a closed connection.
class FuzzChannel : public PacketChannel {
public:
    FuzzChannel(krv::fuzz::Input& input, bool endsInTimeout)
        : input_(input), endsInTimeout_(endsInTimeout) {}
    size_t receiveExact(uint8_t* buffer, size_t count, uint8_t& code) override {
        const size_t got = input_.take(buffer, count);
        code = got == count ? kConnOk : (endsInTimeout_ ? kConnTimeout : kConnFail);
        return got;
    }
    bool sendAll(const uint8_t*, size_t) override { return true; }
    bool secure() const override { return secure_; }
    bool secure_ = false;

private:
    krv::fuzz::Input& input_;
    bool endsInTimeout_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krv::fuzz::Input input(data, size);
    const uint8_t mode = input.choice();
    FuzzChannel channel(input, (mode & 0x80) != 0);
    channel.secure_ = (mode & 0x40) != 0;
    if ((mode & 0x03) == 0x03) {
        int32_t status = -1;
        uint32_t number = 0;
        exchangeInitCommand(channel, "KARVO Zareru SDK", status, number);
        int32_t eventStatus = -1;
        exchangeInitEvent(channel, number, eventStatus);
        return 0;
    }
    CommandStream stream;
    if ((mode & 0x04) != 0) {
        stream.late = true;  // a command before this one gave up waiting
        stream.lateId = input.choice();
    }
    for (int op = 0; op < 2; ++op) {
        const uint8_t phase = (mode >> (3 + 2 * op)) & 0x03;
        const uint32_t params[5] = {};
        auto request = buildOperationRequest(
            phase == 2 ? kDataPhaseInfoOut : kDataPhaseInfoNoneOrIn, 0x9402, 1, params);
        uint8_t response[kResponseMaxSize] = {};
        if (phase == 1) {
            // An exact-size buffer, so that a write past it is caught.
            std::vector<uint8_t> in(input.choice() * 16u);
            uint32_t received = 0;
            runOperationDataIn(channel, request.data(), stream, response, in.data(), in.size(),
                               received);
        } else if (phase == 2) {
            const std::vector<uint8_t> out(input.choice() * 7u, 0x5A);
            runOperationDataOut(channel, request.data(), stream, response, out.data(), out.size());
        } else {
            runOperationNoData(channel, request.data(), stream, response);
        }
    }
    return 0;
}
