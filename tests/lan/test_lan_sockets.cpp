// The socket layer against the simulated camera's web interface.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lan_fixture.h"
#include "ptpip/http_text.h"
#include "ptpip/socket.h"
#include "ptpip/xml_document.h"

using namespace krv;
using namespace krv::ptpip;

namespace {

// Runs the library's open, connect, exchange and counted-receive calls over plain TCP against a
// camera server that SetUp starts for each test. The exchange tests follow one path: params(port)
// names the camera, a ReplyBuffer ties the request to the reply memory, and the return code is
// checked apart from the reply text, because an exchange can return 0 with an empty or cut reply.
// Switches such as setSplitReplies and setSilent change the running camera, so they must come
// before the exchange they are to affect. Tests that drive a PtpipSocketState themselves must open
// it, then connect, and only then send or receive.
class LanSockets : public test::LanCameraTest {
protected:
    void SetUp() override { startCamera(false); }

    // Returns the connect code: 0 connected, 1 refused, 2 timed out. The open comes first because
    // it supplies both the socket and the address that the connect uses.
    int connectTo(const std::string& address, uint16_t port, uint32_t ms) {
        PtpipSocketParams p;
        std::snprintf(p.ip, sizeof p.ip, "%s", address.c_str());
        p.port = port;
        PtpipSocketState state;
        EXPECT_EQ(Krv_lib_ptpip_Socket_Open(&p, &state), 0);
        return Krv_lib_ptpip_Connect_TimeOut(state.socket,
                                             reinterpret_cast<sockaddr*>(&state.address), ms);
    }
};

}  // namespace

// A refused connect is "writable" on Linux too: only SO_ERROR tells it from a connection.
TEST_F(LanSockets, ConnectReportsConnectedRefusedAndTimedOut) {
    // A limit of 0 stands for the default time, not for a poll that gives up at once, so this
    // connect still succeeds.
    EXPECT_EQ(connectTo(ns.cameraAddresses[0], 80, 0), 0);
    EXPECT_EQ(connectTo(ns.cameraAddresses[0], 81, 0), 1) << "closed port";
    EXPECT_EQ(connectTo(ns.silentAddress, 80, 0), 2) << "nobody answers: 5 s default";
    EXPECT_EQ(connectTo(ns.silentAddress, 80, 1000), 2);
}

TEST_F(LanSockets, HttpExchangeReadsTheWholeReplyUntilTheCameraCloses) {
    // CONNECTION: Close makes the server close after its reply, and that close is what ends the
    // read.
    const std::string request =
        "GET /PTPRemote/Server0/ddd HTTP/1.1\r\nHOST: " + ns.cameraAddresses[0] +
        ":80\r\nCONNECTION: Close\r\n\r\n";
    // The this-> is needed: the new local is already in scope in its own initialiser, so a bare
    // params(80) would name the variable instead of the fixture's method.
    auto params = this->params(80);
    test::ReplyBuffer reply(kHttpBufferSize);
    auto buffers = reply.buffers(request);
    ASSERT_EQ(Krv_lib_ptpip_Send_Http(&params, &buffers), 0);

    EXPECT_EQ(camera->requests(), std::vector<std::string>{request}) << "sent byte for byte";
    EXPECT_FALSE(Krv_lib_ptpip_Get_Http_Date(reply.text()).empty());
    DeviceDescriptionDocument description;
    // Parse reports success as 1, while the exchange calls report it as 0.
    ASSERT_EQ(description.Parse(Krv_lib_ptpip_Get_Http_Body(reply.text())), 1);
    ASSERT_EQ(description.devices().size(), 1u);
    EXPECT_EQ(description.lastChildText("serialNumber"), "KV0000000001");
}

TEST_F(LanSockets, AReplyLongerThanTheBufferIsCutInsideIt) {
    // The body alone is 6038 characters, more than the largest buffer tried below, so every pass
    // has to cut the reply.
    camera->setCamCgiReply("big",
                           "<camrply><result>ok</result>" + std::string(6000, 'x') + "</camrply>");
    const std::string request = camCgi("big");
    // One byte is kept for the terminator: size 1 gives an empty text, 100 gives 99 characters and
    // 1501 gives 1500. At 1501 the quick exchange's own limit of 1500 meets the buffer's.
    for (size_t size : {size_t{1}, size_t{100}, size_t{1024}, size_t{1501}}) {
        auto params = this->params(80);
        test::ReplyBuffer reply(size);
        auto buffers = reply.buffers(request);
        ASSERT_EQ(Krv_lib_ptpip_Send_Http(&params, &buffers), 0);
        EXPECT_EQ(reply.text().size(), size - 1) << size;
        EXPECT_TRUE(reply.guardIntact()) << size;

        // A second buffer, so that text left by the first exchange cannot pass for the quick one's
        // result.
        test::ReplyBuffer quick(size);
        auto quickBuffers = quick.buffers(request);
        ASSERT_EQ(Krv_lib_ptpip_Send_Quick(&params, &quickBuffers, 0), 0);
        EXPECT_EQ(quick.text().size(), std::min<size_t>(size - 1, 1500)) << size;
        EXPECT_TRUE(quick.guardIntact()) << size;
    }
}

// The quick exchange reads once: a reply written in two pieces loses its body. The simulator
// writes each reply in one piece for that reason.
TEST_F(LanSockets, QuickExchangeReadsOnce) {
    const std::string request = camCgi("camcmd&value=recmode");
    auto params = this->params(80);
    test::ReplyBuffer reply(kLiveViewControlBufferSize);
    auto buffers = reply.buffers(request);
    ASSERT_EQ(Krv_lib_ptpip_Send_Quick(&params, &buffers, 0), 0);
    EXPECT_TRUE(Krv_lib_ptpip_Check_Result_Ok(reply.text())) << reply.text();

    camera->setSplitReplies(true);
    // The buffer still holds the complete first reply, so the empty body below also shows that
    // this exchange replaced the old text.
    ASSERT_EQ(Krv_lib_ptpip_Send_Quick(&params, &buffers, 1000), 0);
    EXPECT_NE(reply.text().find("HTTP/1.1 200 OK"), std::string::npos);
    EXPECT_EQ(Krv_lib_ptpip_Get_Http_Body(reply.text()), "") << "the body came in a second write";
    EXPECT_FALSE(Krv_lib_ptpip_Check_Result_Ok(reply.text()));
}

TEST_F(LanSockets, QuickExchangeToAClosedPortGivesAnEmptyReply) {
    const std::string request = camCgi("getlvsrcport");
    auto params = this->params(81);
    test::ReplyBuffer reply(kLiveViewControlBufferSize);
    auto buffers = reply.buffers(request);
    // The refused connect does not show in the return code; a caller has to look at the reply to
    // notice it.
    EXPECT_EQ(Krv_lib_ptpip_Send_Quick(&params, &buffers, 0), 0);
    EXPECT_EQ(reply.text(), "");
}

// A camera that accepts and never answers ends every exchange with an empty reply; without a
// bound these calls would never return.
TEST_F(LanSockets, ASilentCameraNeverHangsAnExchange) {
    camera->setSilent(true);
    const std::string request = camCgi("getstate");
    auto params = this->params(80);
    test::ReplyBuffer reply(kHttpBufferSize);
    auto buffers = reply.buffers(request);

    EXPECT_EQ(Krv_lib_ptpip_Send_Http(&params, &buffers), 0);
    EXPECT_EQ(reply.text(), "");
    EXPECT_EQ(Krv_lib_ptpip_Send_Quick(&params, &buffers, 0), 0);
    EXPECT_EQ(reply.text(), "");
    PtpipSocketState state;
    int32_t verify = -1;
    EXPECT_EQ(Krv_lib_ptpip_Send_Http_Verify(&params, &state, &buffers, &verify, nullptr), 0);
    EXPECT_EQ(reply.text(), "");
    EXPECT_EQ(verify, -1) << "plain exchanges leave the verification result alone";
    // Unlike the three exchanges above, this one reports the silence in its code: 2 where they
    // return 0.
    EXPECT_EQ(Krv_lib_ptpip_Send_Get_State(&params, &state, &buffers), 2);
    Krv_lib_ptpip_Socket_Close(&state);
}

TEST_F(LanSockets, GetStateAndVerifyExchanges) {
    camera->setCamCgiReply("getstate",
                           "<camrply><result>ok</result><state><batt>3/3</batt>"
                           "</state></camrply>");
    const std::string request = camCgi("getstate");
    auto params = this->params(80);
    test::ReplyBuffer reply(kHttpBufferSize);
    auto buffers = reply.buffers(request);
    PtpipSocketState state;
    ASSERT_EQ(Krv_lib_ptpip_Send_Get_State(&params, &state, &buffers), 0);
    EXPECT_TRUE(Krv_lib_ptpip_Check_Result_Ok(reply.text()));
    // A result of 0 means there was an open socket to close: the get-state exchange leaves its
    // connection in the state, and the caller must close it. The verify exchange below closes its
    // own.
    EXPECT_EQ(Krv_lib_ptpip_Socket_Close(&state), 0);

    const std::string access = camCgi("accctrl&type=req_acc&value=1");
    auto accessBuffers = reply.buffers(access);
    int32_t verify = 0;
    EXPECT_EQ(Krv_lib_ptpip_Send_Http_Verify(&params, &state, &accessBuffers, &verify,
                                             "accctrl (values left out)"),
              0);
    EXPECT_TRUE(Krv_lib_ptpip_Check_Result_Ok(reply.text()));
    EXPECT_EQ(state.socket, -1) << "closed at the end";
}

TEST_F(LanSockets, ReceiveExactCountsAndTheirCodes) {
    auto params = this->params(80);
    PtpipSocketState state;
    ASSERT_EQ(Krv_lib_ptpip_Socket_Open(&params, &state), 0);
    ASSERT_EQ(
        Krv_lib_ptpip_Connect_TimeOut(state.socket, reinterpret_cast<sockaddr*>(&state.address), 0),
        0);
    const std::string request = camCgi("getstate");
    ASSERT_EQ(Krv_lib_ptpip_Send_Packet(&state, request.data(), int32_t(request.size())), 0);
    // Exactly the length of "HTTP/1.1 200 OK", with no room for a terminator, so the string below
    // is built with an explicit length.
    char head[15];
    uint8_t code = 9;
    EXPECT_EQ(Receive_nBytes(&state, head, 15, &code), 15);
    EXPECT_EQ(code, kReceiveOk);
    EXPECT_EQ(std::string(head, 15), "HTTP/1.1 200 OK");
    // Far more than the rest of the reply, so only the camera's close can end the call. The bytes
    // that did arrive are still counted in the result, so the code must be read along with it.
    std::vector<char> rest(100000);
    int got = Receive_nBytes(&state, rest.data(), int32_t(rest.size()), &code);
    EXPECT_GT(got, 0);
    EXPECT_LT(got, 100000);
    EXPECT_EQ(code, kReceiveError) << "the camera closed before the count";
    EXPECT_EQ(Krv_lib_ptpip_Socket_Close(&state), 0);
    EXPECT_EQ(Krv_lib_ptpip_Socket_Close(&state), 1) << "nothing left to close";

    // A receive time-out shows as EAGAIN on Linux: it must read as "timed out".
    camera->setSilent(true);
    ASSERT_EQ(Krv_lib_ptpip_Socket_Open(&params, &state), 0);
    ASSERT_EQ(
        Krv_lib_ptpip_Connect_TimeOut(state.socket, reinterpret_cast<sockaddr*>(&state.address), 0),
        0);
    // 0 s plus 50000 microseconds is 50 ms. An all-zero value would switch the time-out off and
    // let the receive block.
    timeval tv{0, 50000};
    setsockopt(state.socket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    EXPECT_EQ(Receive_nBytes(&state, head, 15, &code), 0);
    EXPECT_EQ(code, kReceiveTimedOut);
}

TEST_F(LanSockets, LocalSocketIsBoundToTheInterfaceAddress) {
    PtpipDeviceInfo camera{};
    inet_pton(AF_INET, ns.libraryAddress.c_str(), &camera.localAddress.addr);
    // Port 0 leaves the choice to the system when the socket is bound.
    PtpipSocketParams p = params(0);
    p.socketType = kSocketDatagram;
    p.protocol = 17;
    PtpipSocketState state;
    ASSERT_EQ(Krv_lib_ptpip_Socket_Open_Local(&camera, &p, &state), 0);
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &state.address.sin_addr, text, sizeof text);
    EXPECT_EQ(std::string(text), ns.libraryAddress);
    // The port is in network byte order, but zero is the same in either order, so no conversion is
    // needed.
    EXPECT_NE(state.address.sin_port, 0) << "the system's choice, read back";

    inet_pton(AF_INET, "10.99.0.1", &camera.localAddress.addr);  // on no interface
    EXPECT_EQ(Krv_lib_ptpip_Socket_Open_Local(&camera, &p, &state), 1);
    EXPECT_EQ(state.socket, -1);
}
