// Any bytes as an answer datagram to the library's M-SEARCH: whether it is a media server's,
// and the LOCATION it names.
#include <string>

#include "ptpip/ssdp_messages.h"

using namespace krv::ptpip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    isMediaServerAnswer(answer);
    if (const auto location = parseLocation(answer))
        locationKey(*location);
    return 0;
}
