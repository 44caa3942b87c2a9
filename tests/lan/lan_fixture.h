// A simulated camera's web interface at the first camera address of the namespace, and the
// helpers the LAN tests share.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lan/lan_camera.h"
#include "model/profile.h"
#include "ptpip/socket.h"
#include "support/lan_env.h"
#include "support/temp_dir.h"

namespace krv::test {

// Runs a simulated camera web server for a test and supplies what is needed to talk to it.
// startCamera has to come first, since params and camCgi take the address from the namespace it
// stores. ReplyBuffer lends its bytes to an exchange, and afterwards the test reads the text and
// checks the guard.
class LanCameraTest : public ::testing::Test {
protected:
    void startCamera(bool secure) {
        // Outside the namespace this returns early, leaving ns unfilled and camera null.
        auto found = lanNamespace();
        if (!found)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        ns = *found;
        sim::LanCameraOptions options;
        options.address = ns.cameraAddresses[0];
        options.secure = secure;
        camera = std::make_unique<sim::LanCameraServer>(
            sim::loadProfile(sim::builtinProfilePath("default")), options);
        camera->start();
    }

    ptpip::PtpipSocketParams params(uint16_t port, bool secure = false,
                                    const std::string& caFile = "") const {
        ptpip::PtpipSocketParams p;
        std::snprintf(p.ip, sizeof p.ip, "%s", ns.cameraAddresses[0].c_str());
        p.port = port;
        p.secure = secure ? 1 : 0;
        p.caFile = caFile;
        return p;
    }

    std::string camCgi(const std::string& mode) const {
        // The mode is inserted as it is, so it can bring further parameters with it. The empty
        // line at the end closes the headers.
        return "GET /cam.cgi?mode=" + mode + " HTTP/1.1\r\nHOST: " + ns.cameraAddresses[0] +
               "\r\nCONNECTION: Close\r\nUSER-AGENT: Apache-HttpClient\r\n\r\n";
    }

    // A pinned certificate file, readable by the owner only.
    std::string pin(const std::string& pem, const std::string& name = "camera.pem") const {
        std::string path = (dir.path() / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << pem;
        chmod(path.c_str(), 0600);
        return path;
    }

    LanNamespace ns;
    std::unique_ptr<sim::LanCameraServer> camera;
    TempDir dir;
};

// A reply buffer with a guard behind it.
struct ReplyBuffer {
    // A size of 16 allocates 80 bytes, 16 to 79 being guard. The sum uses the parameter, as the
    // member is initialized after bytes.
    explicit ReplyBuffer(size_t size) : bytes(size + kGuard, '#'), size(size) {}
    ptpip::HttpExchangeBuffers buffers(const std::string& request) {
        return {request.c_str(), bytes.data(), size};
    }
    // Reads up to the first zero byte, which the exchange must have written, as the fill is '#'.
    std::string text() const { return std::string(bytes.data()); }
    bool guardIntact() const {
        for (size_t i = size; i < bytes.size(); ++i)
            if (bytes[i] != '#')
                return false;
        return true;
    }
    static constexpr size_t kGuard = 64;
    std::vector<char> bytes;
    size_t size;
};

}  // namespace krv::test
