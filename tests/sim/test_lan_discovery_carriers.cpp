// The simulator's discovery side on its own: SSDP answers over loopback, the description text
// and its variants, and the cam.cgi access and keep-alive modes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "lan/access_keepalive_cgi.h"
#include "lan/device_description.h"
#include "lan/ssdp_responder.h"

using namespace krv::sim;

namespace {

const std::string kSearch =
    "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\n"
    "ST: urn:schemas-upnp-org:device:MediaServer:1\r\nMX: 2\r\n\r\n";

// Sends `text` to the responder from a fresh socket and collects what comes back.
std::vector<std::string> ask(uint16_t port, const std::string& text, int waitMs = 300) {
    // The socket is neither bound nor connected: sendto gives it a free port, and answers may come
    // from any address.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    std::vector<std::string> answers;
    char buffer[2048];
    pollfd p{fd, POLLIN, 0};
    // The wait starts anew after each datagram, so the loop ends once waitMs has passed in
    // silence. A call therefore takes at least that long even when all answers came at once, which
    // is why tests expecting nothing pass a shorter wait.
    while (::poll(&p, 1, waitMs) > 0) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        // The length is passed because recv does not put a zero byte after the datagram.
        answers.emplace_back(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return answers;
}

}  // namespace

TEST(SimSsdp, AnswersEachSearchUnicastOncePerCopy) {
    // Port 0 lets the system choose a free port, so port() is read only after start() has
    // succeeded.
    SsdpResponder responder(SsdpResponderOptions{"127.0.0.1", "239.255.255.250", 0});
    ASSERT_TRUE(responder.start());
    // The 2 asks for two copies of the first answer; the second entry leaves the number out and is
    // sent once. One search thus brings 2 + 1 = 3 datagrams, in the order of the entries.
    responder.setAnswers({{"http://10.77.0.2:49152/desc.xml", "a", SsdpStyle::Ok, 2},
                          {"http://10.77.0.3:49152/desc.xml", "b", SsdpStyle::NotFound}});
    const auto answers = ask(responder.port(), kSearch);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0].rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_NE(answers[0].find("\r\nLOCATION: http://10.77.0.2:49152/desc.xml\r\n"),
              std::string::npos);
    EXPECT_EQ(answers[2].rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
    // Another search target, and anything that is no M-SEARCH, get nothing.
    std::string renderer = kSearch;
    // 11 is the length of MediaServer, which occurs only in the ST line, so the rest of the search
    // stays valid and the target alone decides.
    renderer.replace(renderer.find("MediaServer"), 11, "MediaRenderer");
    EXPECT_TRUE(ask(responder.port(), renderer, 100).empty());
    EXPECT_TRUE(ask(responder.port(), "NOTIFY * HTTP/1.1\r\n\r\n", 100).empty());
    // Three texts were sent and two are kept: a search for a foreign target is recorded although
    // it gets no answer, while the NOTIFY is not.
    const auto searches = responder.searches();
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[0].text, kSearch);
    // The sender's port is chosen by the system, so only the address and the colon are compared.
    EXPECT_EQ(searches[0].sender.rfind("127.0.0.1:", 0), 0u);
}

// Several cameras of one host listen on one port; each answers from its own address.
TEST(SimSsdp, AnswersLeaveFromTheCamerasAddress) {
    SsdpResponder responder(SsdpResponderOptions{"127.0.0.2", "239.255.255.250", 0});
    ASSERT_TRUE(responder.start());
    responder.setAnswers({{"http://127.0.0.2:80/desc.xml", "a"}});
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(responder.port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, kSearch.data(), kSearch.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    char buffer[2048];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    ASSERT_GT(::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length),
              0);
    ::close(fd);
    char source[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &from.sin_addr, source, sizeof source);
    EXPECT_STREQ(source, "127.0.0.2") << "not the address the search was sent to";
}

// The text is built directly, without a responder or socket. The style changes the spelling of the
// LOCATION header's name only as far as checked here; the USN still joins the uuid and the device
// type with two colons.
TEST(SimSsdp, AnswerStyles) {
    SsdpAnswer answer{"http://10.77.0.2/desc.xml", "u", SsdpStyle::MixedCaseLocation};
    const std::string text = ssdpAnswerText(answer);
    EXPECT_NE(text.find("\r\nLocation: http://10.77.0.2/desc.xml\r\n"), std::string::npos);
    EXPECT_NE(text.find("USN: uuid:u::urn:schemas-upnp-org:device:MediaServer:1\r\n"),
              std::string::npos);
    // The empty line that ends the headers must be there, since no body follows to mark the end.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

// What a UPnP control point may search for, and how it may spell the header: each search target
// is answered with its own ST and USN, ssdp:all with one datagram per target.
TEST(SimSsdp, SearchTargetsAndHeaderSpellings) {
    SsdpResponder responder(SsdpResponderOptions{"127.0.0.1", "239.255.255.250", 0});
    ASSERT_TRUE(responder.start());
    // Kept in small letters on purpose: a search spelling the same UDN in capitals must match, and
    // its answer carries this spelling, not that of the search.
    const std::string uuid = "4d454930-0100-1000-8001-a0b1c2d3e4f5";
    responder.setAnswers({{"http://127.0.0.1/desc.xml", uuid}});
    const std::string urn = "urn:schemas-upnp-org:device:MediaServer:1";
    struct Case {
        const char* what;
        std::string header;  // the ST line
        // The order counts, because answers are compared by index: for ssdp:all the root device
        // comes first, then the UDN, then the device type.
        std::vector<std::pair<std::string, std::string>> answers;  // ST and USN of each
    };
    const std::string usn = "uuid:" + uuid;
    // The value is trimmed before it is compared, and the header's name is matched in any case but
    // as a whole: X-ST ends in ST and must not be taken for it.
    const Case cases[] = {
        {"media server", "ST: " + urn, {{urn, usn + "::" + urn}}},
        {"root device", "ST: upnp:rootdevice", {{"upnp:rootdevice", usn + "::upnp:rootdevice"}}},
        {"its UDN", "ST: uuid:" + uuid, {{usn, usn}}},
        {"its UDN in capitals", "ST: uuid:4D454930-0100-1000-8001-A0B1C2D3E4F5", {{usn, usn}}},
        {"everything",
         "ST: ssdp:all",
         {{"upnp:rootdevice", usn + "::upnp:rootdevice"}, {usn, usn}, {urn, usn + "::" + urn}}},
        {"name in lower case", "st: " + urn, {{urn, usn + "::" + urn}}},
        {"name in mixed case", "St: ssdp:all", {{"upnp:rootdevice", usn + "::upnp:rootdevice"},
                                                 {usn, usn},
                                                 {urn, usn + "::" + urn}}},
        {"no space after the colon", "ST:" + urn, {{urn, usn + "::" + urn}}},
        {"spaces around the value", "ST:   upnp:rootdevice  ",
         {{"upnp:rootdevice", usn + "::upnp:rootdevice"}}},
        {"another device type", "ST: urn:schemas-upnp-org:device:MediaRenderer:1", {}},
        {"another UDN", "ST: uuid:00000000-0000-0000-0000-000000000000", {}},
        {"no ST", "X-ST: ssdp:all", {}},
    };
    for (const Case& c : cases) {
        const std::string search = "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\n"
                                   "MAN: \"ssdp:discover\"\r\n" +
                                   c.header + "\r\nMX: 1\r\n\r\n";
        const auto answers = ask(responder.port(), search, c.answers.empty() ? 100 : 300);
        // The loop below indexes both lists by the same i, so differing counts have to end the
        // test here.
        ASSERT_EQ(answers.size(), c.answers.size()) << c.what;
        for (size_t i = 0; i < answers.size(); ++i) {
            // The line breaks on both sides pin the whole line: a longer target such as the URN
            // with something appended, or a USN line, would not match.
            EXPECT_NE(answers[i].find("\r\nST: " + c.answers[i].first + "\r\n"),
                      std::string::npos)
                << c.what << ": " << answers[i];
            EXPECT_NE(answers[i].find("\r\nUSN: " + c.answers[i].second + "\r\n"),
                      std::string::npos)
                << c.what << ": " << answers[i];
            EXPECT_NE(answers[i].find("\r\nLOCATION: http://127.0.0.1/desc.xml\r\n"),
                      std::string::npos)
                << c.what;
        }
    }
}

// The elements UPnP requires of a device, each present once and filled.
TEST(SimDescription, CarriesEveryRequiredDeviceField) {
    CameraIdentity identity;
    identity.friendlyName = "SIM-A";
    identity.manufacturer = "KARVO";
    identity.model = "KV-S1";
    identity.serial = "SER0";
    const std::string xml = descriptionXml(describe(identity, 15740, false));
    for (const char* field : {"deviceType", "friendlyName", "manufacturer", "modelName", "UDN"}) {
        // With the closing bracket included, an element whose name merely begins the same way is
        // not counted.
        const std::string open = std::string("<") + field + ">";
        const size_t at = xml.find(open);
        ASSERT_NE(at, std::string::npos) << field;
        EXPECT_EQ(xml.find(open, at + 1), std::string::npos) << field << " once";
        const size_t close = xml.find(std::string("</") + field + ">", at);
        ASSERT_NE(close, std::string::npos) << field;
        // The end tag must lie beyond the end of the start tag. If <UDN> starts at 100 its text
        // starts at 105, so an end tag at exactly 105 means an empty element.
        EXPECT_GT(close, at + open.size()) << field << " is not empty";
    }
    EXPECT_NE(xml.find("<modelName>KV-S1</modelName>"), std::string::npos);
    EXPECT_NE(xml.find("<UDN>uuid:"), std::string::npos);
}

TEST(SimDescription, VendorElementsAndVariants) {
    // Only two fields are set here; the port 15740 and the MAC address expected below are the
    // defaults of the options.
    DescriptionOptions o;
    o.friendlyName = "SIM<A>";
    o.camCapability = 2;
    const std::string reply = descriptionReply(o);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\nDATE: ", 0), 0u);
    for (const char* piece :
         {"<friendlyName>SIM&lt;A&gt;</friendlyName>", "<vemo:X_PTPPortNo>15740</vemo:X_PTPPortNo>",
          "<vemo:X_CamCapability>2</vemo:X_CamCapability>",
          "<vemo:X_AdditionalFunction>PTPRemoteView</vemo:X_AdditionalFunction>",
          "<vemo:X_MacAddress>02:00:00:00:00:01</vemo:X_MacAddress>"}) {
        EXPECT_NE(reply.find(piece), std::string::npos) << piece;
    }
    // Without a port the whole element is left out rather than sent empty. The same options object
    // is reused, so the other settings carry over into the variant.
    o.ptpPort.reset();
    o.friendlyNameInCapitals = true;
    o.mixedCaseDate = true;
    const std::string variant = descriptionReply(o);
    EXPECT_EQ(variant.find("X_PTPPortNo"), std::string::npos);
    EXPECT_NE(variant.find("<FRIENDLYNAME>"), std::string::npos);
    EXPECT_NE(variant.find("\r\nDate: "), std::string::npos);
}

TEST(SimCamCgi, AccessAnswersAndTheRequestsKept) {
    const std::string request =
        "GET /cam.cgi?mode=accctrl&type=req_acc_a&value=6F1A2B3C-0000-4000-8000-00000000ABCD"
        "&value2=KARVO%20Zareru%20SDK HTTP/1.1\r\nHOST: 10.77.0.2\r\nCONNECTION: Close\r\n"
        "USER-AGENT: Apache-HttpClient\r\n\r\n";
    const auto parsed = parseCgiRequest(request);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->mode, "accctrl");
    // Values stay as they stood in the URL: %20 is not turned into a space, so whoever compares
    // names has to use the escaped form.
    EXPECT_EQ(parsed->value("value2"), "KARVO%20Zareru%20SDK");
    EXPECT_FALSE(parsed->value("value3"));
    EXPECT_EQ(parsed->host, "10.77.0.2");
    EXPECT_EQ(parsed->userAgent, "Apache-HttpClient");

    struct Case {
        AccessAnswer answer;
        CgiReply::Kind kind;
        const char* result;
    };
    const Case cases[] = {
        {AccessAnswer::Accept, CgiReply::Kind::Answer, "<result>ok</result>"},
        {AccessAnswer::NoData, CgiReply::Kind::Answer, "<result>err_no_data</result>"},
        {AccessAnswer::Refuse, CgiReply::Kind::Answer, "<result>err_acc</result>"},
        {AccessAnswer::UnderResearch, CgiReply::Kind::Answer, "ok_under_research"},
        {AccessAnswer::Empty, CgiReply::Kind::Answer, ""},
        {AccessAnswer::Silent, CgiReply::Kind::Silent, ""},
    };
    // One handler serves all rows, and each answer set holds for the request that follows. That
    // makes the number of kept requests equal to the number of rows, the silent one included.
    AccessKeepaliveCgi cgi;
    for (const Case& c : cases) {
        cgi.setAccessAnswer(c.answer);
        const auto reply = cgi.handle(*parsed);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->kind, c.kind);
        EXPECT_NE(reply->text.find(c.result), std::string::npos) << c.result;
        if (c.answer == AccessAnswer::Refuse) {
            // The text is cut at the empty line so that the body is not searched. The search is
            // case-sensitive, so an OK in capitals would not count.
            const std::string head = reply->text.substr(0, reply->text.find("\r\n\r\n"));
            EXPECT_EQ(head.find("ok"), std::string::npos) << "no \"ok\" in the headers";
        }
    }
    EXPECT_EQ(cgi.accessRequests().size(), std::size(cases));
    EXPECT_TRUE(cgi.violations().empty());

    auto bad = parseCgiRequest(
        "GET /cam.cgi?mode=accctrl&type=req_acc_x&value=abc HTTP/1.1\r\nHOST: h\r\n\r\n");
    ASSERT_TRUE(bad);
    cgi.handle(*bad);
    // The list was empty before, so both entries come from this one request: violations are
    // counted by finding, not by request.
    EXPECT_EQ(cgi.violations().size(), 2u);
    // A mode this handler does not serve gives no reply object at all, unlike Silent, which is a
    // reply whose kind says to send nothing. The line still has to parse, as the result is
    // dereferenced at once.
    EXPECT_FALSE(cgi.handle(*parseCgiRequest("GET /cam.cgi?mode=camcmd HTTP/1.1\r\n\r\n")));
    EXPECT_FALSE(parseCgiRequest("POST /cam.cgi HTTP/1.1\r\n\r\n"));
}

TEST(SimCamCgi, KeepAliveAnswers) {
    AccessKeepaliveCgi cgi;
    const auto request = parseCgiRequest(
        "GET /cam.cgi?mode=getstate HTTP/1.1\r\nHOST: 10.77.0.2\r\nCONNECTION: Close\r\n"
        "USER-AGENT: Apache-HttpClient\r\n\r\n");
    ASSERT_TRUE(request);
    // No state answer has been set yet, so this is the default one.
    auto reply = cgi.handle(*request);
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->text.find("<camrply><result>ok</result><state>"), std::string::npos);
    EXPECT_LE(reply->text.size(), 2048u);
    cgi.setStateAnswer(StateAnswer::Error);
    EXPECT_NE(cgi.handle(*request)->text.find("err_"), std::string::npos);
    cgi.setStateAnswer(StateAnswer::Silent);
    EXPECT_EQ(cgi.handle(*request)->kind, CgiReply::Kind::Silent);
    cgi.setStateAnswer(StateAnswer::Close);
    EXPECT_EQ(cgi.handle(*request)->kind, CgiReply::Kind::Close);
    // One request for each of the default, Error, Silent and Close answers: a request is kept even
    // when nothing is sent back for it.
    EXPECT_EQ(cgi.stateRequests().size(), 4u);
}
