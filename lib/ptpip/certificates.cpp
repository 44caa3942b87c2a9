// The certificate fetch of a found secure camera (discovery and UpdateCer).
#include <arpa/inet.h>

#include "core/debug_log.h"
#include "ptpip/device_table.h"
#include "ptpip/tls_socket.h"

namespace krv::ptpip {

constexpr uint16_t kHttpsPort = 443;
constexpr uint32_t kCertificateFetchMs = 1000;

bool Krv_lib_ptpip_Update_Cert(uint32_t index) {
    std::string address;
    std::string local;
    {
        // Copy what the connect needs; the table is not held while talking to the camera.
        std::lock_guard lock(deviceTableMutex());
        PtpipDeviceTable& table = deviceTableLocked();
        if (index >= table.count)
            return false;
        const PtpipDeviceInfo& camera = table.entries[index];
        if (camera.secure == 0)
            return false;
        char text[INET_ADDRSTRLEN] = {};
        in_addr a{camera.cameraAddress.addr};
        inet_ntop(AF_INET, &a, text, sizeof text);
        address = text;
        if (camera.localAddress.addr != 0) {
            in_addr l{camera.localAddress.addr};
            inet_ntop(AF_INET, &l, text, sizeof text);
            local = text;
        }
    }
    std::string pem;
    {
        PtpipTlsSocket socket;
        if (socket.Init(local, "", true) &&
            socket.Connect(address, kHttpsPort, "", kCertificateFetchMs, nullptr))
            pem = socket.peerCertificate();
        socket.Close();
    }
    if (pem.empty()) {
        Krv_lib_dbg_Printf("Krv_lib_ptpip_Update_Cert: no self-issued certificate from %s\n",
                           address.c_str());
        return false;
    }
    std::lock_guard lock(deviceTableMutex());
    if (index >= deviceTableLocked().count)
        return false;  // cleared while we were away
    storeCertificatePemLocked(index, pem);
    return true;
}

}  // namespace krv::ptpip
