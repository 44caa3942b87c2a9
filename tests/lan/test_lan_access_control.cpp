// Camera access control against the simulated camera's cam.cgi: every answer and what the
// application hears of it, the request by mode, values that may not be sent, secure cameras
// with and without the right pinned certificate, and the log that keeps the values out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/debug_log.h"
#include "core/library_state.h"
#include "network_fixture.h"
#include "ptpip/access_control.h"
#include "ptpip/device_table.h"

using namespace krv;
using sim::AccessAnswer;

namespace {

// Finds a simulated camera by a real search, sends it access requests and compares three views of
// each: the returned code, the events with id 5 and the requests the camera recorded. find comes
// first, because ask needs the table entry with the camera's key and index. That entry is a copy,
// so a test that changes the table has to fetch it again.
class LanAccessControl : public test::UnhurriedNetworkTest {
protected:
    // Finds the camera and returns its table entry.
    PtpipDeviceInfo find(size_t n, bool secure = false) {
        addCamera(n, "SIM-" + std::to_string(n), secure);
        search(4000, 4000);
        for (const auto& e : events.of(1)) {
            if (std::string(e.info.friendlyName) == "SIM-" + std::to_string(n)) {
                return *ptpip::foundCamera(e.info.index);
            }
        }
        // Not fatal: the test goes on with an empty entry, and its later checks fail as well.
        ADD_FAILURE() << "camera " << n << " not found";
        return {};
    }
    uint32_t ask(PtpipDeviceInfo& info, const char* value2 = nullptr, const char* value3 = nullptr,
                 uint16_t mode = 1) {
        return Krv_lib_ptpip_Req_Access_Control(&info, core::pcName(), value2, value3, mode);
    }
};

}  // namespace

TEST_F(LanAccessControl, EachAnswerAndItsCallback) {
    PtpipDeviceInfo camera = find(0);
    struct Case {
        AccessAnswer answer;
        uint32_t result;
        bool callback;
        uint32_t value;
    };
    // A result of 1 does not tell whether a callback comes: NoData and Refuse report 2 and 3,
    // while four other answers report nothing.
    const Case cases[] = {
        {AccessAnswer::Accept, 0, true, 0}, {AccessAnswer::NoData, 1, true, 2},
        {AccessAnswer::Refuse, 1, true, 3}, {AccessAnswer::UnderResearch, 1, false, 0},
        {AccessAnswer::Empty, 1, false, 0}, {AccessAnswer::Silent, 1, false, 0},
        {AccessAnswer::TextOk, 0, true, 0}, {AccessAnswer::OkInHeaderOnly, 1, false, 0},
    };
    for (const Case& c : cases) {
        cameras[0]->cgi().setAccessAnswer(c.answer);
        // Events pile up over the cases, so each case is judged by the increase alone.
        const size_t before = events.count(5);
        EXPECT_EQ(ask(camera), c.result) << static_cast<int>(c.answer);
        // Has to stop the test on a mismatch, since back() below needs at least one event.
        ASSERT_EQ(events.count(5), before + (c.callback ? 1 : 0)) << static_cast<int>(c.answer);
        if (c.callback) {
            const auto e = events.of(5).back();
            EXPECT_EQ(e.value, c.value);
            EXPECT_STREQ(e.info.key, camera.key);
        }
    }
    const auto requests = cameras[0]->cgi().accessRequests();
    // Each case reached the camera exactly once, including those that ended without a callback.
    ASSERT_EQ(requests.size(), std::size(cases));
    // Compared byte by byte. With a null value2 the PC name is sent, its spaces as %20, and a null
    // value3 leaves that parameter out.
    EXPECT_EQ(requests[0].raw,
              "GET /cam.cgi?mode=accctrl&type=req_acc_a&value=" + std::string(camera.key) +
                  "&value2=KARVO%20Zareru%20SDK HTTP/1.1\r\nHOST: " + ns.cameraAddresses[0] +
                  "\r\nCONNECTION: Close\r\nUSER-AGENT: Apache-HttpClient\r\n\r\n");
    EXPECT_TRUE(cameras[0]->cgi().violations().empty());
}

TEST_F(LanAccessControl, ValuesByMode) {
    PtpipDeviceInfo camera = find(0);
    struct Case {
        uint16_t mode;
        const char* value2;
        const char* value3;
        const char* type;
        std::optional<std::string> sent2, sent3;
    };
    // nullopt means the parameter is absent from the request. Mode 3 sends neither value, although
    // A1B2 is given, and mode 2 puts the PC name in place of its null value2.
    const Case cases[] = {
        {1, "A1B2", "C3D4", "req_acc_a", "A1B2", "C3D4"},
        {2, nullptr, "C3D4", "req_acc_c", "KARVO%20Zareru%20SDK", "C3D4"},
        {3, "A1B2", nullptr, "req_acc_c", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(camera, c.value2, c.value3, c.mode), 0u);
        const auto r = cameras[0]->cgi().accessRequests().back();
        EXPECT_EQ(r.value("type"), c.type);
        EXPECT_EQ(r.value("value"), std::string(camera.key));
        EXPECT_EQ(r.value("value2"), c.sent2);
        EXPECT_EQ(r.value("value3"), c.sent3);
    }
}

TEST_F(LanAccessControl, ValuesThatWouldChangeTheRequestAreNotSent) {
    PtpipDeviceInfo camera = find(0);
    // A space would end the request target, a line break would start another header and an
    // ampersand another parameter. The result is 1, as for a refusal, but nothing reaches the
    // camera.
    EXPECT_EQ(ask(camera, "AB CD"), 1u);
    EXPECT_EQ(ask(camera, "AB", "x\r\nHOST: elsewhere"), 1u);
    EXPECT_EQ(ask(camera, "AB&value4=1"), 1u);
    EXPECT_TRUE(cameras[0]->cgi().accessRequests().empty());
    EXPECT_EQ(events.count(5), 0u);
}

TEST_F(LanAccessControl, TheLogLeavesTheValuesOut) {
    core::dbg::setLogFolder(dir.str());
    ASSERT_EQ(KRV_func_api_DbgLog_Config(1, nullptr), 1);
    PtpipDeviceInfo camera = find(0);
    EXPECT_EQ(ask(camera, "SECRETVALUE2", "SECRETVALUE3"), 0u);
    KRV_func_api_DbgLog_Config(0, nullptr);
    const std::string log = test::TempDir::read(core::dbg::currentLogFile());
    // Shows that the request was logged at all; without this, an empty log would pass the next
    // check.
    EXPECT_NE(log.find("mode=accctrl"), std::string::npos);
    // The shared beginning of both values catches either one.
    EXPECT_EQ(log.find("SECRETVALUE"), std::string::npos);
    EXPECT_EQ(cameras[0]->cgi().accessRequests().back().value("value2"), "SECRETVALUE2");
}

TEST_F(LanAccessControl, SecureCamerasAreAskedOverTlsWithThePinnedCertificate) {
    PtpipDeviceInfo camera = find(0, true);
    ASSERT_EQ(camera.secure, 1);
    // No pinned file: the handshake cannot verify.
    const uint32_t unpinned = ask(camera);
    // The code has two parts: 0x100000 marks the kind of failure and the low 20 bits hold the
    // detail. 0x100012, for example, splits into 0x100000 and 0x12.
    EXPECT_EQ(unpinned & 0xFFF00000u, 0x100000u);
    EXPECT_NE(unpinned & 0xFFFFFu, 0u) << "the verification result";
    EXPECT_EQ(events.count(5), 0u);

    // The certificate fetched at discovery, pinned.
    const char* pem = KRV_func_api_ptpip_GetCertPEM(camera.index, nullptr);
    ASSERT_NE(pem, nullptr);
    ASSERT_NE(*pem, '\0') << "no certificate fetched at discovery";
    const std::string path = (dir.path() / "camera.pem").string();
    std::ofstream(path) << pem;
    ASSERT_EQ(KRV_func_api_ptpip_SetCerFilePath(camera.index, path.c_str(), nullptr), 1);
    // The pin was set in the table, not in this copy, so asking with the old entry would still go
    // without it.
    camera = *ptpip::foundCamera(camera.index);
    EXPECT_EQ(ask(camera), 0u);
    ASSERT_EQ(events.count(5), 1u);
    EXPECT_EQ(cameras[0]->cgi().accessRequests().size(), 1u);
    // A lower bound, so the check does not depend on whether failed handshakes are counted.
    EXPECT_GE(cameras[0]->web().tlsHandshakes(), 2);

    // The camera made a new certificate: the pin no longer matches.
    cameras[0]->web().replaceCertificate();
    const uint32_t replaced = ask(camera);
    EXPECT_EQ(replaced & 0xFFF00000u, 0x100000u);
    EXPECT_NE(replaced & 0xFFFFFu, 0u);
    // Still the one request from before: verification fails before the values are sent.
    EXPECT_EQ(cameras[0]->cgi().accessRequests().size(), 1u);
}
