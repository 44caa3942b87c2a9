// karvo-camsim run as a program inside the namespace harness, met by a client written from
// the standards alone (tests/support/ptpip_client.h) as a new user's client would meet it:
// discovery, a session with storages, objects, a download and an event, probes, the cameras'
// own addresses, UUIDs and GUIDs, a DeviceInfo that lists exactly what the camera answers, data
// phases that do not wait for the vendor's acknowledgements, several commands in one write,
// and the DTLS end of a secure camera's live view.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "lan/dtls_peer.h"
#include "model/object_store.h"
#include "support/camsim_process.h"
#include "support/lan_env.h"
#include "support/ptpip_client.h"
#include "support/temp_dir.h"

using namespace krv;
using test::PtpIpClient;
using test::PtpIpResponse;

namespace {

// Goes into the profile as the first object's size and is compared with the ObjectInfo and with
// the downloaded byte count, so a change here changes both sides of the test.
constexpr uint64_t kPictureSize = 300000;
// The simulator's default wait for a vendor acknowledgement: a standard client's answers come
// before it would have ended.
constexpr auto kAckWait = std::chrono::milliseconds(2000);

// SetUp only prepares the profile. Each test then calls start() with its own options, and the
// cameras can be reached once start() has read their ready lines.
class ProgramOnTheLan : public ::testing::Test {
protected:
    void SetUp() override {
        auto found = test::lanNamespace();
        // GTEST_SKIP returns from SetUp at once, so the empty optional is never dereferenced, and
        // the test body does not run.
        if (!found)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        ns = *found;
        // The program keeps the camera's own time: its waits are as long as a camera's.
        ::setenv("KRVPTPIF_TIME_SCALE", "1", 1);
        // The stream that writes the profile is a temporary: it is closed at the end of its
        // statement, so the file is complete before start() hands it to the program. Format 14336
        // is 0x3800, which keeps the second object out of the 0x3801 listing below.
        profile = (dir.path() / "camera.json").string();
        // A card with a JPEG, a RAW and a small JPEG.
        std::ofstream(profile) << R"({"identity": {"model": "KV-S1", "serial": "KVSTD0001"},
            "storages": [{"description": "SD1", "volumeLabel": "KARVO"}],
            "objects": [{"size": )"
                               << kPictureSize
                               << R"(}, {"size": 4000, "format": 14336}, {"size": 1200}]})";
    }

    // Starts the program with `arguments` and waits for its `cameras` ready lines.
    void start(std::vector<std::string> arguments, int cameras = 1) {
        arguments.insert(arguments.begin(), {"--profile", profile});
        program = std::make_unique<test::Camsim>(arguments);
        // `cameras` has to match the number of --lan options: a ready line left unread would stand
        // before the answers to later commands.
        for (int i = 0; i < cameras; ++i) {
            const std::string line = program->line();
            ASSERT_NE(line.find("ready"), std::string::npos) << line;
        }
    }

    // A client with its command and event connections to camera `n`.
    std::unique_ptr<PtpIpClient> client(size_t n = 0) {
        auto c = std::make_unique<PtpIpClient>();
        // The command connection comes first, since its acknowledgement carries the connection
        // number that the event connection must name. A failure of either gives null, which the
        // tests assert on.
        if (!c->connect(ns.cameraAddresses.at(n)) || !c->connectEvents())
            return nullptr;
        return c;
    }

    test::LanNamespace ns;
    test::TempDir dir;
    std::string profile;
    // Declared last and so destroyed first: the program goes before the folder that holds its
    // profile.
    std::unique_ptr<test::Camsim> program;
};

// The caller makes sure that four bytes lie at `at`; nothing is checked here.
uint32_t u32(const std::vector<uint8_t>& d, size_t at) {
    return test::PacketBytes::get32(d.data() + at);
}

// A 32-bit count, then the elements. The size is tested before the count is read, so empty data
// gives an empty vector, and a count larger than the data yields only the elements present. With
// 12 bytes and a count of 2, `at` takes 4 and 8.
std::vector<uint32_t> u32Array(const std::vector<uint8_t>& d) {
    std::vector<uint32_t> out;
    for (size_t at = 4; at + 4 <= d.size() && out.size() < u32(d, 0); at += 4)
        out.push_back(u32(d, at));
    return out;
}

// A PTP string at `at`: its count byte, then UTF-16 units; `at` moves past it.
std::string ptpString(const std::vector<uint8_t>& d, size_t& at) {
    // The count includes the closing null, which is consumed but not added: "SD1" has count 4 and
    // moves `at` by 1 + 4 * 2 = 9. An empty string is a single zero byte. Units are cut to a char,
    // enough for the ASCII names used here.
    const size_t count = d.at(at++);
    std::string text;
    for (size_t i = 0; i < count; ++i, at += 2) {
        const uint16_t unit = test::PacketBytes::get16(d.data() + at);
        if (unit != 0)
            text += static_cast<char>(unit);
    }
    return text;
}

// The operations a DeviceInfo dataset lists.
std::set<uint16_t> listedOperations(const std::vector<uint8_t>& d) {
    // Skips the fixed head of the dataset: standard version (2 bytes), vendor extension ID (4) and
    // vendor extension version (2).
    size_t at = 8;
    ptpString(d, at);  // the vendor extension's description
    at += 2;           // the functional mode
    std::set<uint16_t> codes;
    // `at` stays on the 32-bit count while the codes are read, hence the 4 added before each
    // 2-byte step.
    const uint32_t n = u32(d, at);
    for (uint32_t i = 0; i < n; ++i)
        codes.insert(test::PacketBytes::get16(d.data() + at + 4 + 2 * i));
    return codes;
}

// "xxxxxxxx-xxxx-Mxxx-Nxxx-xxxxxxxxxxxx" with a known version M and the standard variant N;
// its 16 bytes, or nothing.
std::optional<std::array<uint8_t, 16>> validUuid(const std::string& text) {
    // 36 characters less the four dashes leave exactly 32 digits once the loop has passed, so the
    // substr and stoul calls below cannot throw.
    if (text.size() != 36)
        return std::nullopt;
    std::array<uint8_t, 16> bytes{};
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (text[i] == '-') ||
            (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))))
            return std::nullopt;
        if (!dash)
            digits += text[i];
    }
    for (size_t i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>(std::stoul(digits.substr(2 * i, 2), nullptr, 16));
    // The version is the high half of byte 6. The variant is the top two bits of byte 8, which
    // must be 10, so N is 8, 9, a or b.
    const int version = bytes[6] >> 4;
    if (version < 1 || version > 5 || (bytes[8] & 0xC0) != 0x80)
        return std::nullopt;
    return bytes;
}

// The value of header `name` in an HTTP-like text ("" when absent).
std::string header(const std::string& text, const std::string& name) {
    // The leading line break keeps the name from matching inside another line. The match is
    // case-sensitive and expects one space after the colon.
    const size_t at = text.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return "";
    // The 4 covers the line break before the name and the ": " after it. For "USN" the value
    // starts 7 characters after `at`. A last line without a line break is taken to the end of the
    // text.
    const size_t from = at + 4 + name.size();
    return text.substr(from, text.find("\r\n", from) - from);
}

// One M-SEARCH from the library's address; the answers that come within `ms`, by source.
std::map<std::string, std::string> search(const std::string& from, size_t expected, int ms) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one. The address serves twice: bind makes it
    // the source that the cameras answer to, and IP_MULTICAST_IF sends the request out of its
    // interface.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &local.sin_addr, sizeof local.sin_addr);
    // MX lets a device delay its answer by up to 2 seconds, so `ms` has to be longer than that;
    // the caller passes 3000.
    const std::string request =
        "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\n"
        "ST: urn:schemas-upnp-org:device:MediaServer:1\r\nMX: 2\r\n\r\n";
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(1900);
    ::inet_pton(AF_INET, "239.255.255.250", &group.sin_addr);
    ::sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&group),
             sizeof group);
    std::map<std::string, std::string> answers;
    pollfd p{fd, POLLIN, 0};
    // `ms` limits each wait, not the whole search: every datagram starts a new one. A second
    // answer from the same address replaces the first and does not count towards `expected`.
    while (answers.size() < expected && ::poll(&p, 1, ms) == 1) {
        char buffer[2048];
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t n =
            ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (n <= 0)
            break;
        char source[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &sender.sin_addr, source, sizeof source);
        answers[source] = std::string(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return answers;
}

// A TLS or DTLS handshake with address:port, no verification; the peer's certificate as PEM
// and the first record it sends.
struct Handshake {
    // Stays false when either the connect or the handshake fails; the strings are then empty.
    bool done = false;
    std::string certificatePem;
    // Filled for DTLS only.
    std::string firstRecord;
};

Handshake handshake(bool datagram, const std::string& address, uint16_t port) {
    Handshake result;
    const int fd = ::socket(AF_INET, (datagram ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &to.sin_addr);
    // Without a limit, a peer that accepts the connection and then stays silent would block the
    // handshake for good.
    timeval timeout{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    // For a datagram socket this only fixes the peer's address and sends nothing, so a port where
    // nobody listens shows up later, in the handshake.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return result;
    }
    SSL_CTX* context = SSL_CTX_new(datagram ? DTLS_client_method() : TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    SSL* ssl = SSL_new(context);
    if (datagram) {
        // BIO_NOCLOSE leaves the descriptor to this function, which closes it at the end.
        BIO* bio = BIO_new_dgram(fd, BIO_NOCLOSE);
        BIO_ADDR* peer = BIO_ADDR_new();
        // The port is expected in network byte order, which sin_port already has.
        BIO_ADDR_rawmake(peer, AF_INET, &to.sin_addr, sizeof to.sin_addr, to.sin_port);
        BIO_ctrl(bio, BIO_CTRL_DGRAM_SET_CONNECTED, 0, peer);
        BIO_ADDR_free(peer);
        // The same BIO serves reading and writing; ssl now owns it, and SSL_free releases it.
        SSL_set_bio(ssl, bio, bio);
    } else {
        SSL_set_fd(ssl, fd);
    }
    const int connected = SSL_connect(ssl);
    // A fatal assertion cannot be used in a function that returns a value. ADD_FAILURE records the
    // error and lets the clean-up below run.
    if (connected != 1) {
        ADD_FAILURE() << (datagram ? "DTLS" : "TLS") << " handshake with port " << port
                      << " failed: " << std::strerror(errno);
    } else {
        result.done = true;
        // The call returns a reference of its own, hence the X509_free.
        if (X509* peer = SSL_get_peer_certificate(ssl)) {
            BIO* pem = BIO_new(BIO_s_mem());
            PEM_write_bio_X509(pem, peer);
            char* text = nullptr;
            // `text` points into the BIO's own memory, so it is copied before BIO_free.
            const long n = BIO_get_mem_data(pem, &text);
            result.certificatePem.assign(text, static_cast<size_t>(n));
            BIO_free(pem);
            X509_free(peer);
        }
        // Only the DTLS end is expected to speak first; a read on the TLS connection, where no
        // request was sent, could just run into the timeout.
        if (datagram) {
            char buffer[256];
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n > 0)
                result.firstRecord.assign(buffer, static_cast<size_t>(n));
        }
        SSL_shutdown(ssl);
    }
    // OpenSSL's error queue belongs to the thread: entries left from this handshake could be
    // mistaken for errors of the next one.
    ERR_clear_error();
    SSL_free(ssl);
    SSL_CTX_free(context);
    ::close(fd);
    return result;
}

}  // namespace

TEST_F(ProgramOnTheLan, AStandardClientOpensASessionAndDownloadsAPicture) {
    start({"--lan", ns.cameraAddresses[0]});
    PtpIpClient client;
    const auto ack = client.connect(ns.cameraAddresses[0]);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->name, "KV-S1");
    ASSERT_TRUE(client.connectEvents());
    EXPECT_TRUE(client.probe());
    EXPECT_TRUE(client.probe(true));

    std::vector<PtpIpResponse> dataPhases;
    // Runs one transaction and keeps each response that had a data phase, for the timing check at
    // the end. A missing answer is recorded without ending the test.
    auto run = [&](uint16_t code, const std::vector<uint32_t>& params = {}) {
        PtpIpResponse r = client.transaction(code, params);
        EXPECT_TRUE(r.answered) << std::hex << code;
        if (r.dataPhase)
            dataPhases.push_back(r);
        return r;
    };
    const PtpIpResponse info = run(0x1001);  // outside a session: 18 bytes, transaction 0
    ASSERT_EQ(info.code, 0x2001);
    EXPECT_TRUE(listedOperations(info.data).count(0x1009));
    EXPECT_EQ(run(0x1002, {0x4B}).code, 0x2001) << "OpenSession in 22 bytes";
    EXPECT_EQ(run(0x1002, {0x4B}).code, 0x201E) << "the session is open";

    const PtpIpResponse storages = run(0x1004);
    ASSERT_EQ(storages.code, 0x2001);
    const std::vector<uint32_t> ids = u32Array(storages.data);
    ASSERT_EQ(ids.size(), 1u);
    const PtpIpResponse storage = run(0x1005, {ids[0]});
    ASSERT_EQ(storage.code, 0x2001);
    // StorageInfo's fixed fields: storage type, file system type and access capability (2 bytes
    // each), maximum capacity and free space (8 each), free space in images (4). The string at 26
    // is the description, not the volume label.
    size_t label = 2 + 2 + 2 + 8 + 8 + 4;
    EXPECT_EQ(ptpString(storage.data, label), "SD1");

    const PtpIpResponse jpegs = run(0x1007, {ids[0], 0x3801});  // 30 bytes
    ASSERT_EQ(jpegs.code, 0x2001);
    const std::vector<uint32_t> handles = u32Array(jpegs.data);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(run(0x1006, {ids[0], 0x3801}).params, std::vector<uint32_t>{2});
    // 0xFFFFFFFF stands for all storages and format 0 for any format, so the RAW is counted too: 3
    // instead of 2.
    EXPECT_EQ(run(0x1006, {0xFFFFFFFF, 0}).params, std::vector<uint32_t>{3});
    const uint32_t picture = handles[0];

    const PtpIpResponse objectInfo = run(0x1008, {picture});
    ASSERT_EQ(objectInfo.code, 0x2001);
    EXPECT_EQ(u32(objectInfo.data, 0), ids[0]);
    EXPECT_EQ(test::PacketBytes::get16(objectInfo.data.data() + 4), 0x3801);
    EXPECT_EQ(u32(objectInfo.data, 8), kPictureSize);
    // The file name follows 52 bytes of fixed ObjectInfo fields, the last of them the sequence
    // number.
    size_t name = 52;
    EXPECT_EQ(ptpString(objectInfo.data, name), "P1000001.JPG");

    const PtpIpResponse object = run(0x1009, {picture});
    ASSERT_EQ(object.code, 0x2001);
    ASSERT_EQ(object.data.size(), kPictureSize);
    // Counting the wrong bytes gives one failure message instead of up to 300000.
    size_t wrong = 0;
    for (size_t i = 0; i < object.data.size(); ++i)
        wrong += object.data[i] != sim::ObjectStore::contentAt(picture, i) ? 1 : 0;
    EXPECT_EQ(wrong, 0u) << "the picture's content";
    // Offset 1000, length 500. The response parameter is the number of bytes actually sent, and
    // the data must equal bytes 1000 to 1499 of the full download.
    const PtpIpResponse part = run(0x101B, {picture, 1000, 500});
    ASSERT_EQ(part.code, 0x2001);
    EXPECT_EQ(part.params, std::vector<uint32_t>{500});
    EXPECT_EQ(std::vector<uint8_t>(object.data.begin() + 1000, object.data.begin() + 1500),
              part.data);
    EXPECT_EQ(run(0x100A, {picture}).code, 0x2001);

    EXPECT_EQ(program->command("event 0 0x4002 " + std::to_string(picture)), "ok\n");
    const auto event = client.event(3000);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->code, 0x4002);
    EXPECT_EQ(event->params, std::vector<uint32_t>{picture});

    EXPECT_TRUE(client.probe()) << "inside the session too";
    EXPECT_EQ(run(0x1003).code, 0x2001);
    EXPECT_FALSE(client.sessionOpen());

    // Without the vendor's acknowledgements no data phase waits for them: each answer came
    // before such a wait would have ended.
    ASSERT_GE(dataPhases.size(), 8u);
    for (const PtpIpResponse& r : dataPhases)
        EXPECT_LT(r.received, r.sent + kAckWait) << r.data.size() << " bytes";
}

TEST_F(ProgramOnTheLan, EachCameraAnswersFromItsAddressWithItsOwnUuidAndGuid) {
    start({"--lan", ns.cameraAddresses[0], "--lan", ns.cameraAddresses[1]}, 2);
    const auto answers = search(ns.libraryAddress, 2, 3000);
    ASSERT_EQ(answers.size(), 2u);
    std::set<std::array<uint8_t, 16>> guids;
    for (size_t n = 0; n < 2; ++n) {
        const std::string& address = ns.cameraAddresses[n];
        ASSERT_TRUE(answers.count(address)) << "an answer from " << address;
        const std::string& text = answers.at(address);
        EXPECT_EQ(header(text, "LOCATION").rfind("http://" + address + ":80/", 0), 0u) << text;
        const std::string usn = header(text, "USN");
        ASSERT_EQ(usn.rfind("uuid:", 0), 0u) << usn;
        // 5 is the length of "uuid:"; the UUID ends at the "::" that introduces the service type.
        const std::string uuid = usn.substr(5, usn.find("::") - 5);
        const auto bytes = validUuid(uuid);
        ASSERT_TRUE(bytes) << uuid;

        const std::string location = header(text, "LOCATION");
        test::PacketConnection web;
        ASSERT_TRUE(web.connect(address, 80, 3000));
        const std::string path = location.substr(location.find('/', 7));
        const std::string get =
            "GET " + path + " HTTP/1.1\r\nHOST: " + address + "\r\nCONNECTION: Close\r\n\r\n";
        ASSERT_TRUE(web.send(std::vector<uint8_t>(get.begin(), get.end())));
        // The request asks for CONNECTION: Close, so the end of the connection marks the end of
        // the description.
        const std::string description = web.readUntilClosed(3000);
        EXPECT_NE(description.find("<UDN>uuid:" + uuid + "</UDN>"), std::string::npos)
            << "the description names the same UUID";

        PtpIpClient client;
        const auto ack = client.connect(address);
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->guid, *bytes) << "the GUID is the camera's UUID";
        guids.insert(ack->guid);
    }
    EXPECT_EQ(guids.size(), 2u);
}

TEST_F(ProgramOnTheLan, DeviceInfoListsExactlyTheOperationsTheCameraAnswers) {
    start({"--lan", ns.cameraAddresses[0]});
    // this-> is needed: the new variable already hides the fixture's method of the same name in
    // its own initializer.
    auto client = this->client();
    ASSERT_TRUE(client);
    const PtpIpResponse info = client->transaction(0x1001);
    ASSERT_EQ(info.code, 0x2001);
    const std::set<uint16_t> listed = listedOperations(info.data);
    for (uint16_t code : {0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008, 0x1009,
                          0x100A, 0x100B, 0x101B})
        EXPECT_TRUE(listed.count(code)) << std::hex << code << " is a standard one it answers";
    // The session is opened before the sweep so that a refusal speaks of the operation and not of
    // a missing session.
    ASSERT_EQ(client->transaction(0x1002, {1}).code, 0x2001);
    // The standard range and the vendor's: what is not listed is not answered ...
    for (uint32_t code = 0x1000; code <= 0x9FFF; code = code == 0x10FF ? 0x9000 : code + 1) {
        if (listed.count(uint16_t(code)))
            continue;
        const PtpIpResponse r = client->transaction(uint16_t(code));
        ASSERT_TRUE(r.answered) << std::hex << code;
        ASSERT_EQ(r.code, 0x2005) << std::hex << code << " answered but not listed";
    }
    // ... and what is listed is never refused as unknown.
    for (uint16_t code : listed) {
        const PtpIpResponse r = client->transaction(code);
        ASSERT_TRUE(r.answered) << std::hex << code;
        // Any other refusal passes. The codes are sent in ascending order without parameters, so
        // 0x1002 meets an open session and 0x1003 closes it before the later ones.
        EXPECT_NE(r.code, 0x2005) << std::hex << code << " listed but refused";
    }
}

TEST_F(ProgramOnTheLan, CommandsInOneWriteAreAllCarriedOut) {
    start({"--lan", ns.cameraAddresses[0]});
    auto client = this->client();
    ASSERT_TRUE(client);
    // Both lines go out in a single write, so a program that handled just one line per read would
    // leave the second "ok" and the second event missing.
    ASSERT_TRUE(program->write("event 0 0x4002 1\nevent 0 0xC108 2\n"));
    EXPECT_EQ(program->line(), "ok\n");
    EXPECT_EQ(program->line(), "ok\n");
    for (uint16_t code : {0x4002, 0xC108}) {
        const auto event = client->event(3000);
        ASSERT_TRUE(event) << std::hex << code;
        EXPECT_EQ(event->code, code);
    }
}

TEST_F(ProgramOnTheLan, ASecureCameraServesItsLiveViewOverDtls) {
    start({"--lan", ns.cameraAddresses[0], "--secure"});
    const Handshake web = handshake(false, ns.cameraAddresses[0], 443);
    ASSERT_TRUE(web.done);
    const Handshake liveView = handshake(true, ns.cameraAddresses[0], 49152);
    ASSERT_TRUE(liveView.done);
    EXPECT_EQ(liveView.firstRecord, sim::kDtlsGreeting);
    // Equal PEM texts mean the same certificate, so both ports present one identity.
    EXPECT_EQ(liveView.certificatePem, web.certificatePem) << "the same camera";
}
