// Any bytes as the HTTP reply carrying a camera's device description: the XML parse and the
// fields taken into the found-camera record, which must stay inside their arrays.
#include <string>

#include "krvptpif.h"
#include "ptpip/camera_description.h"

using namespace krv::ptpip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    PtpipDeviceInfo info{};
    Krv_lib_ptpip_Parse_DDD(reply, &info, 0);
    return 0;
}
