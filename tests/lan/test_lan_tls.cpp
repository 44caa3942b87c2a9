// Secure cameras: the certificate fetch, verification against the pinned file only, bounded
// handshakes, and DTLS.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "krvptpif.h"
#include "lan/dtls_peer.h"
#include "model/profile.h"
#include "lan_fixture.h"
#include "platform/clock.h"
#include "ptpip/device_table.h"
#include "ptpip/http_text.h"
#include "ptpip/socket.h"
#include "ptpip/tls_socket.h"
#include "support/temp_dir.h"
#include "support/time_scale.h"

using namespace krv;
using namespace krv::ptpip;
using sim::CertificateValidity;
using sim::ChainMode;

namespace {

// The library's limits for a fetch and a handshake are fractions of a second of real time at the
// tests' scale, which a loaded machine missed: the library runs unhurried here.
class LanTls : public test::LanCameraTest {
protected:
    // As a member it is in place before SetUp starts the camera and lasts until the fixture is
    // destroyed.
    test::CaseTimeScale scale_{test::kUnhurriedScale};

    void SetUp() override {
        startCamera(true);
        // A skip inside startCamera returns only from that helper, so SetUp has to stop here
        // itself before it uses the camera's addresses.
        if (IsSkipped())
            return;
        KRV_func_api_Init();
        KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
        // The camera is entered in the table by hand, in place of a search. Clearing first removes
        // entries of earlier tests, and the index kept below is what the exported calls take.
        clearFoundCameras();
        PtpipDeviceInfo info{};
        info.secure = 1;
        info.cameraAddress.family = AF_INET;
        inet_pton(AF_INET, ns.cameraAddresses[0].c_str(), &info.cameraAddress.addr);
        inet_pton(AF_INET, ns.libraryAddress.c_str(), &info.localAddress.addr);
        index = *appendFoundCamera(info);
    }

    // Maps a null result to an empty string, since a std::string must not be built from null.
    // Empty therefore means that no certificate is stored.
    std::string fetched() const {
        const char* pem = KRV_func_api_ptpip_GetCertPEM(index, nullptr);
        return pem == nullptr ? "" : pem;
    }

    // One cam.cgi exchange over TLS verified against `caFile`: {result, verification result}.
    std::pair<int, int32_t> verifiedExchange(const std::string& caFile, std::string* reply) {
        const std::string request = camCgi("accctrl&type=req_acc");
        auto p = params(443, true, caFile);
        test::ReplyBuffer buffer(kHttpBufferSize);
        auto buffers = buffer.buffers(request);
        PtpipSocketState state;
        // 0 equals X509_V_OK, so a returned 0 says that no certificate error was reported, not
        // that a certificate was seen.
        int32_t verify = 0;
        int result = Krv_lib_ptpip_Send_Http_Verify(&p, &state, &buffers, &verify, nullptr);
        // Copied out because the buffer ends with this call; callers that need only the codes pass
        // null.
        if (reply != nullptr)
            *reply = buffer.text();
        return {result, verify};
    }

    uint32_t index = 0;
};

}  // namespace

TEST_F(LanTls, FetchStoresTheSelfIssuedCertificateWithoutSendingARequest) {
    EXPECT_EQ(fetched(), "");
    int err = -1;
    // The exported calls return 1 for success and put 0 in the error, while the Krv_lib_ptpip
    // exchanges return 0 for success.
    ASSERT_EQ(KRV_func_api_ptpip_UpdateCer(index, &err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(fetched(), camera->certificate().pinnedPem);
    // The camera finishes its side of the handshake on its own thread, after the client did.
    for (int i = 0; i < 200 && camera->tlsHandshakes() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above lasts at most 200 x 10 ms = 2 s. Waiting for the count also gives the check
    // for requests below a finished handshake to look behind.
    EXPECT_EQ(camera->tlsHandshakes(), 1);
    EXPECT_TRUE(camera->requests().empty()) << "the fetch ends right after the handshake";
}

TEST_F(LanTls, FetchTakesTheLastSelfIssuedCertificateOfTheChain) {
    // Changes what the running camera presents, so the next fetch meets the new chain without a
    // restart.
    camera->setCertificate(CertificateValidity::Valid, ChainMode::SelfSignedWithCa);
    ASSERT_EQ(KRV_func_api_ptpip_UpdateCer(index, nullptr), 1);
    EXPECT_EQ(fetched(), camera->certificate().caPem) << "the CA, not the leaf";

    // A chain with nothing self-issued: the connect works, nothing is stored, the old stays.
    const std::string before = fetched();
    camera->setCertificate(CertificateValidity::Valid, ChainMode::Untrusted);
    // A fetch that finds nothing returns 0 and must not clear the entry, or one bad answer would
    // lose the certificate already held.
    EXPECT_EQ(KRV_func_api_ptpip_UpdateCer(index, nullptr), 0);
    EXPECT_EQ(fetched(), before);
}

// The pinned file is the only trust anchor: everything else is refused with the reason.
TEST_F(LanTls, VerifiedConnectionsAcceptOnlyThePinnedCertificate) {
    struct Case {
        const char* what;
        CertificateValidity validity;
        // Swaps the camera's certificate once the file is written, so that the file holds the
        // earlier one.
        bool replaceAfterPinning;
        int result;
        int32_t verify;
    };
    // In the two date rows the pin matches and the dates alone cause the refusal, so pinning does
    // not waive validity. In the last row the dates are good, but the new self-signed certificate
    // is not in the file.
    const Case cases[] = {
        {"pinned and valid", CertificateValidity::Valid, false, 0, 0},
        {"not yet valid", CertificateValidity::NotYetValid, false, 6,
         X509_V_ERR_CERT_NOT_YET_VALID},
        {"expired", CertificateValidity::Expired, false, 6, X509_V_ERR_CERT_HAS_EXPIRED},
        {"replaced by the camera", CertificateValidity::Valid, true, 6,
         X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT},
    };
    for (const auto& c : cases) {
        camera->setCertificate(c.validity);
        // Must follow setCertificate and precede the replacement: the file has to hold the
        // certificate of this row, not that of the row before or the one that replaces it.
        const std::string file = pin(camera->certificate().pinnedPem);
        if (c.replaceAfterPinning)
            camera->replaceCertificate();
        std::string reply;
        auto [result, verify] = verifiedExchange(file, &reply);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(verify, c.verify) << c.what;
        // Ties the reply to the verdict: a refused connection must not deliver an ok answer.
        EXPECT_EQ(Krv_lib_ptpip_Check_Result_Ok(reply), c.result == 0) << c.what;
    }
}

TEST_F(LanTls, NoPinnedFileMeansNoTrust) {
    // No default verify paths: the system's store never vouches for a camera.
    EXPECT_EQ(verifiedExchange("", nullptr),
              (std::pair<int, int32_t>{6, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT}));
    // A path that cannot be loaded must refuse just as an empty one does, instead of falling back
    // to no check.
    EXPECT_EQ(verifiedExchange((dir.path() / "missing.pem").string(), nullptr).first, 6);
    // This file loads and holds a proper certificate, only not the camera's, so having some
    // trusted certificate is not enough.
    const std::string other = pin(sim::makeSelfSignedCertificate("other").certificatePem, "o.pem");
    EXPECT_EQ(verifiedExchange(other, nullptr).first, 6);
    EXPECT_TRUE(camera->requests().empty()) << "nothing is sent to an unverified camera";
}

TEST_F(LanTls, PinnedCertificateFileFromTheFetch) {
    ASSERT_EQ(KRV_func_api_ptpip_UpdateCer(index, nullptr), 1);
    const std::string file = pin(fetched());
    ASSERT_EQ(KRV_func_api_ptpip_SetCerFilePath(index, file.c_str(), nullptr), 1);
    // This local hides the fixture's camera: from here on the name means the table entry, whose
    // caFile is the path set above.
    auto camera = foundCamera(index);
    ASSERT_TRUE(camera);
    EXPECT_EQ(verifiedExchange(camera->caFile, nullptr).first, 0);

    // The quick and keep-alive exchanges over TLS use the same pin.
    const std::string request = camCgi("getstate");
    auto p = params(443, true, camera->caFile);
    test::ReplyBuffer reply(kHttpBufferSize);
    auto buffers = reply.buffers(request);
    EXPECT_EQ(Krv_lib_ptpip_Send_Quick(&p, &buffers, 0), 0);
    EXPECT_TRUE(Krv_lib_ptpip_Check_Result_Ok(reply.text())) << reply.text();
    PtpipSocketState state;
    EXPECT_EQ(Krv_lib_ptpip_Send_Get_State(&p, &state, &buffers), 0);
    EXPECT_TRUE(Krv_lib_ptpip_Check_Result_Ok(reply.text()));
}

// A camera that accepts the TCP connection and never speaks TLS: every handshake gives up at
// its time-out instead of hanging the caller (and with it a search, a connection or Finish).
TEST_F(LanTls, ASilentPeerEndsTheHandshakeAtItsTimeOut) {
    camera->setSilent(true);
    EXPECT_EQ(KRV_func_api_ptpip_UpdateCer(index, nullptr), 0);

    PtpipTlsSocket socket;
    ASSERT_TRUE(socket.Init(ns.libraryAddress, "", false));
    // Starts at -1 so that the X509_V_OK below must have been written by Connect. The closed-port
    // test shows the other case, where TCP fails and the value stays.
    int32_t verify = -1;
    EXPECT_FALSE(socket.Connect(ns.cameraAddresses[0], 443, "", 0, &verify)) << "0: 10 s";
    EXPECT_EQ(verify, X509_V_OK) << "no certificate was seen";

    // The pin is the right one, so only the silence can make this exchange fail.
    auto [result, code] = verifiedExchange(pin(camera->certificate().pinnedPem), nullptr);
    // 6 covers both a refused certificate and a handshake that never finished; the verification
    // result tells them apart.
    EXPECT_EQ(result, 6);
    EXPECT_EQ(code, X509_V_OK);
}

TEST_F(LanTls, TlsToAClosedPortFailsWithoutAVerificationResult) {
    PtpipTlsSocket socket;
    ASSERT_TRUE(socket.Init("", "", true));
    int32_t verify = 77;
    EXPECT_FALSE(socket.Connect(ns.cameraAddresses[0], 444, "", 0, &verify));
    EXPECT_EQ(verify, 77) << "left as it was when TCP itself failed";
}

namespace {

// DTLS handshakes against the camera's live-view peer.
class LanDtls : public LanTls {
protected:
    // Takes the camera's certificate as it is at this moment, so a test must call this after any
    // change to it. Port 0 lets the system choose, and tests read the real one from port().
    void startPeer() {
        peer = std::make_unique<sim::DtlsPeer>(ns.cameraAddresses[0], 0, camera->certificate());
        peer->start();
    }

    // Returns the first data received, or an empty string after 400 reads of 5 ms, about 2 s.
    // Results of 0 or less count as nothing yet and are retried, and the text is cut at n because
    // the buffer is not terminated there.
    std::string greeting(PtpipDtlsSocket& socket) {
        std::vector<char> buffer(kDtlsReceiveBuffer);
        for (int i = 0; i < 400; ++i) {  // 5 ms reads
            int n = socket.Receive(buffer.data());
            if (n > 0)
                return std::string(buffer.data(), n);
        }
        return "";
    }

    // Destroyed before the members of the base fixtures, as derived members are.
    std::unique_ptr<sim::DtlsPeer> peer;
};

}  // namespace

TEST_F(LanDtls, HandshakeWithThePinnedCertificate) {
    startPeer();
    PtpipDtlsSocket socket;
    ASSERT_TRUE(socket.Init(ns.libraryAddress, pin(camera->certificate().pinnedPem)));
    ASSERT_TRUE(socket.Connect(ns.cameraAddresses[0], peer->port(), ""));
    EXPECT_EQ(socket.peerCertificate(), camera->certificate().pinnedPem);
    EXPECT_EQ(greeting(socket), sim::kDtlsGreeting);
    // 6 is the length of the text without its terminator.
    EXPECT_GT(socket.Send("frame?", 6), 0);
    EXPECT_TRUE(socket.Close());
    EXPECT_EQ(peer->handshakes(), 1);
    EXPECT_EQ(peer->verifiedHellos(), 1) << "the library returned the camera's cookie";
}

TEST_F(LanDtls, HandshakeRefusedWithoutTheRightPin) {
    startPeer();
    // The empty path gives no trust anchor at all, the other file a wrong one; both must fail.
    for (const std::string& file :
         {std::string(), pin(sim::makeSelfSignedCertificate("other").certificatePem)}) {
        // A new socket for each pass, so that nothing of the first failed handshake carries over.
        PtpipDtlsSocket socket;
        ASSERT_TRUE(socket.Init(ns.libraryAddress, file));
        EXPECT_FALSE(socket.Connect(ns.cameraAddresses[0], peer->port(), "")) << file;
    }
    EXPECT_EQ(peer->handshakes(), 0);
}

// DTLS's own retransmission would take about a minute; the handshake is bounded, and a stop
// flag ends it at once.
TEST_F(LanDtls, ASilentPeerEndsTheHandshake) {
    startPeer();
    peer->setSilent(true);
    PtpipDtlsSocket socket;
    // The right pin is given so that the failure below comes from the silence and not from trust.
    ASSERT_TRUE(socket.Init(ns.libraryAddress, pin(camera->certificate().pinnedPem)));
    EXPECT_FALSE(socket.Connect(ns.cameraAddresses[0], peer->port(), ""));

    PtpipDtlsSocket stopped;
    ASSERT_TRUE(stopped.Init(ns.libraryAddress, ""));
    // Already set when Connect is called, so the handshake is told to stop before it could succeed
    // or reach its limit.
    std::atomic<bool> stop{true};
    EXPECT_FALSE(stopped.Connect(ns.cameraAddresses[0], peer->port(), "", &stop));
}

TEST_F(LanDtls, SocketLayerOpensDtlsForSecureDatagrams) {
    startPeer();
    // A copy of the entry made in SetUp; its localAddress is the one the socket gets bound to.
    PtpipDeviceInfo info = *foundCamera(index);
    auto p = params(peer->port(), true, pin(camera->certificate().pinnedPem));
    p.socketType = kSocketDatagram;
    p.protocol = 17;
    PtpipSocketState state;
    // For a secure datagram socket the open fills state.dtls and leaves the plain descriptor at
    // -1. It does no handshake: that is the separate Connect below.
    ASSERT_EQ(Krv_lib_ptpip_Socket_Open_Local(&info, &p, &state), 0);
    ASSERT_TRUE(state.dtls);
    EXPECT_EQ(state.socket, -1);
    char local[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &state.dtls->localAddress().sin_addr, local, sizeof local);
    EXPECT_EQ(std::string(local), ns.libraryAddress);
    ASSERT_TRUE(state.dtls->Connect(ns.cameraAddresses[0], peer->port(), ""));
    EXPECT_EQ(greeting(*state.dtls), sim::kDtlsGreeting);
    // Here 1 is no failure: it only says there was no plain descriptor, and the DTLS object is
    // released all the same.
    EXPECT_EQ(Krv_lib_ptpip_Socket_Close(&state), 1) << "no plain socket";
    EXPECT_FALSE(state.dtls);
}

// The camera's key and certificate across restarts: the same pair from the same state folder,
// a new one when the profile asks for it (kept from then on), per serial.
TEST(LanCameraState, TheCertificateIsKeptAcrossStartsPerSerial) {
    const auto found = test::lanNamespace();
    if (!found)
        GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
    test::TempDir state;
    const std::string folder = (state.path() / "cameras").string();  // made when missing
    // Runs one whole start and stop and returns the certificate shown. The stop must come before
    // the next call, because every run uses the same address.
    auto presented = [&](const sim::CameraProfile& profile, const std::string& stateFolder) {
        sim::LanCameraOptions options;
        options.address = found->cameraAddresses[0];
        options.stateFolder = stateFolder;
        sim::LanCameraServer camera(profile, options);
        camera.start();
        const std::string pem = camera.certificate().leaf.certificatePem;
        camera.stop();
        return pem;
    };
    sim::CameraProfile profile = sim::loadProfile(sim::builtinProfilePath("default"));
    // Each character of "/../" becomes an underscore, which gives SER____A. Used as it stands, the
    // serial would act as a path and the file would land under another name.
    profile.identity.serial = "SER/../A";
    const std::string first = presented(profile, folder);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(presented(profile, folder), first) << "the same pair after a restart";
    EXPECT_NE(presented(profile, ""), first) << "without a state folder: a new pair each start";
    const auto kept = std::filesystem::path(folder) / "SER____A.pem";
    ASSERT_TRUE(std::filesystem::exists(kept)) << "one file of a safe name per serial";
    // The mask drops special bits such as set-user-ID, so the comparison covers just the read,
    // write and execute bits: owner read and write, nothing for group or others.
    EXPECT_EQ(std::filesystem::status(kept).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the key is the owner's alone";

    sim::CameraProfile other = profile;
    other.identity.serial = "SER-B";
    EXPECT_NE(presented(other, folder), first) << "another camera, another pair";

    // Keeps the serial of the first profile, so the new pair takes the place of the old one in the
    // same file. The last check runs the first profile again, without the flag, and must load that
    // new pair.
    sim::CameraProfile renewed = profile;
    renewed.document["lan"]["newCertificate"] = true;
    const std::string fresh = presented(renewed, folder);
    EXPECT_NE(fresh, first) << "the profile asks for a new pair";
    EXPECT_EQ(presented(profile, folder), fresh) << "which is kept from then on";
}
