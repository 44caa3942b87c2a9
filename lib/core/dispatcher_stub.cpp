// No transport yet: every command fails as if no camera were connected.
#include "core/command.h"
#include "core/errors.h"

uint32_t Krv_lib_wpdif_SendCommand(const krv::core::SendCmdRecord&, uint32_t, const uint8_t*,
                                   krv::core::SendCmdResponse&, uint32_t, uint8_t*,
                                   uint32_t* inReceived, const char*) {
    if (inReceived != nullptr) *inReceived = 0;
    krv::core::setError(KRV_ERR_NO_DEVICE_OBJECT);
    return 0;
}
