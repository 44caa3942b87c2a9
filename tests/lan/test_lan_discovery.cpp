// Discovery against simulated cameras in the namespace: the search cycles and their end
// callbacks, the answers that count, the description read into the found-camera table, and
// the table's rules.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/library_state.h"
#include "network_fixture.h"
#include "ptpip/device_table.h"
#include "ptpip/ssdp_messages.h"

using namespace krv;
using test::NetworkEvents;

namespace {

std::string dotted(uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{address};
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

std::u16string wide(const char16_t* text, uint32_t length) {
    return std::u16string(text, length);
}

class LanDiscovery : public test::UnhurriedNetworkTest {};

}  // namespace

TEST_F(LanDiscovery, FindsEachCameraAndEndsWithTheTimeOut) {
    addCamera(0, "SIM-A");
    addCamera(1, "SIM-B", true);
    addCamera(2, "SIM-C");
    search(4000, 4000);
    EXPECT_EQ(events.count(2), 1u) << "one end per search";
    EXPECT_EQ(events.count(3), 0u);
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 3u);
    std::set<uint32_t> indices;
    for (const NetworkEvents::Event& e : found) {
        const PtpipDeviceInfo& info = e.info;
        const size_t n = static_cast<size_t>(info.friendlyName[4] - 'A');
        ASSERT_LT(n, 3u) << info.friendlyName;
        const bool a = n != 1;  // SIM-B is the secure one
        indices.insert(info.index);
        EXPECT_EQ(dotted(info.cameraAddress.addr), ns.cameraAddresses[n]);
        EXPECT_EQ(std::string(info.ipText), ns.cameraAddresses[n]);
        EXPECT_EQ(ntohs(info.cameraAddress.port), 15740) << "the PTP/IP port, not the LOCATION's";
        EXPECT_EQ(info.secure, a ? 0 : 1);
        EXPECT_EQ(wide(info.maker, info.makerLength), u"KARVO");
        EXPECT_EQ(wide(info.model, info.modelLength), u"KV-S1");
        EXPECT_EQ(std::string(info.serial), "SER" + std::to_string(n));
        EXPECT_EQ(info.serialLength, 4u);
        EXPECT_EQ(std::string(info.mac), "02:00:00:00:00:1" + std::to_string(n));
        EXPECT_EQ(std::string(info.date), "Mon, 01 Jan 2024 00:00:00 GMT");
        EXPECT_EQ(std::string(info.additionalFunction), "PTPRemoteView");
        EXPECT_EQ(std::string(info.descriptionPath), "/PTPRemote/Server0/ddd");
        EXPECT_TRUE(std::regex_match(std::string(info.key),
                                     std::regex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")));
        EXPECT_EQ(dotted(info.localAddress.addr), ns.libraryAddress);
        EXPECT_EQ(info.wireless, 0u);
        auto stored = ptpip::foundCamera(info.index);
        ASSERT_TRUE(stored);
        EXPECT_STREQ(stored->friendlyName, info.friendlyName);
        EXPECT_STREQ(stored->key, info.key);
    }
    EXPECT_EQ(indices, (std::set<uint32_t>{0, 1, 2}));
    EXPECT_EQ(cameras[0]->descriptionFetches(), 1);
    // The secure camera's certificate was fetched on 443 without a request.
    uint32_t secureIndex = 0;
    for (const NetworkEvents::Event& e : found) {
        if (std::string(e.info.friendlyName) == "SIM-B")
            secureIndex = e.info.index;
    }
    const char* pem = KRV_func_api_ptpip_GetCertPEM(secureIndex, nullptr);
    ASSERT_NE(pem, nullptr);
    EXPECT_EQ(std::string(pem), cameras[1]->web().certificate().pinnedPem);
}

TEST_F(LanDiscovery, SendsOneSearchPerCycle) {
    auto& camera = addCamera(0, "SIM-A");
    search(2000, 6000);
    const auto searches = camera.ssdp()->searches();
    ASSERT_EQ(searches.size(), 3u);
    for (const auto& s : searches) {
        EXPECT_EQ(s.text,
                  "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\n"
                  "ST: urn:schemas-upnp-org:device:MediaServer:1\r\nMX: 2\r\n\r\n");
        EXPECT_EQ(s.sender.substr(0, s.sender.find(':')), ns.libraryAddress);
    }
    EXPECT_EQ(camera.descriptionFetches(), 1) << "one LOCATION is fetched once per search";
    EXPECT_EQ(events.count(1), 1u);
}

TEST_F(LanDiscovery, AnIntervalOrTotalOfZeroIsOneCycle) {
    auto& camera = addCamera(0, "SIM-A");
    search(0, 4000);
    EXPECT_EQ(camera.ssdp()->searches().size(), 1u);
    EXPECT_EQ(events.count(1), 1u);
    search(4000, 0);
    EXPECT_EQ(events.count(2), 2u) << "a total of 0 ends at once";
}

TEST_F(LanDiscovery, AnswersThatAreIgnored) {
    struct Case {
        const char* what;
        std::string location;
        sim::SsdpStyle style;
        int copies;
        int fetches;
    };
    const std::string address = ns.cameraAddresses[0];
    const Case cases[] = {
        {"repeated answers", "http://" + address + ":80/PTPRemote/Server0/ddd", sim::SsdpStyle::Ok,
         3, 1},
        {"no port", "http://" + address + "/PTPRemote/Server0/ddd", sim::SsdpStyle::Ok, 1, 0},
        {"Location: in mixed case", "http://" + address + ":80/PTPRemote/Server0/ddd",
         sim::SsdpStyle::MixedCaseLocation, 1, 0},
        {"404", "http://" + address + ":80/PTPRemote/Server0/ddd", sim::SsdpStyle::NotFound, 1, 0},
    };
    auto& camera = addCamera(0, "SIM-A");
    int fetches = 0;
    for (const Case& c : cases) {
        camera.setSsdpAnswer({c.location, "u", c.style, c.copies});
        search(4000, 4000);
        fetches += c.fetches;
        EXPECT_EQ(camera.descriptionFetches(), fetches) << c.what;
    }
    EXPECT_EQ(events.count(1), 1u);
    EXPECT_EQ(events.count(2), std::size(cases));
}

TEST_F(LanDiscovery, AStartWhileSearchingIsRefusedAndACancelEndsTheSearch) {
    addCamera(0, "SIM-A");
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(20000, 20000, nullptr);
    ASSERT_EQ(Krv_lib_ptpip_Start_MSearch_Threads(), 1);
    EXPECT_EQ(Krv_lib_ptpip_Start_MSearch_Threads(), 0);
    ASSERT_TRUE(events.waitFor(3, 1));
    EXPECT_TRUE(events.waitFor(1, 1));
    EXPECT_EQ(events.count(2), 0u) << "the running search goes on";
    KRV_func_api_ptpip_StopGetDeviceInfo(nullptr);
    ASSERT_TRUE(events.waitFor(3, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(events.count(2), 0u) << "a cancelled search raises no time-out";
    EXPECT_EQ(events.count(3), 2u);
}

// A stop issued as the search starts, before its threads run, ends it: no thread may take
// it back when it begins.
TEST_F(LanDiscovery, AStopRightAfterTheStartIsNotLost) {
    searchOn({"krvlib", "krvcam"});
    addCamera(1, "SIM-B");
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(2000, 2000, nullptr);
    for (size_t round = 1; round <= 10; ++round) {
        ASSERT_EQ(Krv_lib_ptpip_Start_MSearch_Threads(), 1);
        KRV_func_api_ptpip_StopGetDeviceInfo(nullptr);
        ASSERT_TRUE(events.waitForSearchEnds(round));
        ASSERT_EQ(events.count(2), 0u) << "round " << round << ": a stopped search timed out";
    }
}

// The end report is the end of the whole discovery: a discovery started on it is taken, and
// the reports counted once the library has finished (which waits for all its threads) are that
// one and the later discovery's own, cancelled by the finish.
TEST_F(LanDiscovery, EverySearchThreadSearchesOnItsOwnAndTheSearchEndsOnce) {
    searchOn({"krvlib", "krvcam"});
    auto& camera = addCamera(1, "SIM-B");
    search(4000, 4000);
    const size_t searches = camera.ssdp()->searches().size();
    const int fetches = camera.descriptionFetches();
    const size_t finds = events.count(1);
    uint32_t entries = 0;
    {
        std::lock_guard lock(ptpip::deviceTableMutex());
        entries = ptpip::deviceTableLocked().count;
    }
    EXPECT_EQ(int(Krv_lib_ptpip_Start_MSearch_Threads()), 1)
        << "the discovery ran on after its end";
    KRV_func_api_Finish();
    std::vector<uint32_t> ends;
    for (const NetworkEvents::Event& e : events.all()) {
        if (e.id == 2 || e.id == 3)
            ends.push_back(e.id);
    }
    EXPECT_EQ(ends, (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(searches, 2u);
    EXPECT_EQ(fetches, 2) << "each search thread fetches on its own";
    EXPECT_EQ(finds, 2u);
    EXPECT_EQ(entries, 1u) << "one entry per friendly name";
}

TEST_F(LanDiscovery, TheSystemsInterfacesAreSearchedButLoopback) {
    ptpip::setLocalInterfaceSource(nullptr);
    addCamera(0, "SIM-A");
    const size_t addresses = 1 + ns.cameraAddresses.size();  // krvlib and krvcam's
    search(4000, 4000);
    EXPECT_EQ(cameras[0]->ssdp()->searches().size(), addresses);
    EXPECT_EQ(events.count(2), 1u);
}

TEST_F(LanDiscovery, DescriptionVariants) {
    auto& camera = addCamera(0, "SIM-A");
    struct Case {
        const char* what;
        std::function<void(sim::DescriptionOptions&)> change;
        const char* filter;
        bool reported;
        bool entered;
        std::function<void(const PtpipDeviceInfo&)> check;
    };
    const Case cases[] = {
        {"no port element", [](auto& d) { d.ptpPort.reset(); }, nullptr, true, true,
         [](const PtpipDeviceInfo& i) { EXPECT_EQ(ntohs(i.cameraAddress.port), 15740); }},
        {"another port", [](auto& d) { d.ptpPort = 15800; }, nullptr, true, true,
         [](const PtpipDeviceInfo& i) { EXPECT_EQ(ntohs(i.cameraAddress.port), 15800); }},
        {"FRIENDLYNAME", [](auto& d) { d.friendlyNameInCapitals = true; }, nullptr, true, true,
         [](const PtpipDeviceInfo& i) { EXPECT_STREQ(i.friendlyName, "CAM FRIENDLYNAME"); }},
        {"Date: in mixed case", [](auto& d) { d.mixedCaseDate = true; }, nullptr, true, true,
         [](const PtpipDeviceInfo& i) { EXPECT_STREQ(i.date, ""); }},
        {"capability 5", [](auto& d) { d.camCapability = 5; }, nullptr, true, true,
         [](const PtpipDeviceInfo& i) { EXPECT_EQ(i.secure, 0); }},
        {"another function", [](auto& d) { d.additionalFunction = "Other"; }, nullptr, false, true,
         nullptr},
        {"model filter matches", [](auto&) {}, "S1", true, true, nullptr},
        {"model filter does not", [](auto&) {}, "XY", false, false, nullptr},
    };
    const sim::DescriptionOptions base = camera.description();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::DescriptionOptions d = base;
        d.friendlyName = std::string("CAM ") + c.what;
        c.change(d);
        camera.setDescription(d);
        core::SearchCondition condition = core::searchCondition();
        condition.modelFilter =
            c.filter == nullptr ? u"" : std::u16string(c.filter, c.filter + std::strlen(c.filter));
        core::setSearchCondition(condition);
        const size_t before = events.count(1);
        search(4000, 4000);
        EXPECT_EQ(events.count(1), before + (c.reported ? 1 : 0));
        bool entered = false;
        PtpipDeviceInfo info{};
        {
            std::lock_guard lock(ptpip::deviceTableMutex());
            const auto& table = ptpip::deviceTableLocked();
            for (uint32_t i = 0; i < table.count; ++i) {
                if (std::string(table.entries[i].friendlyName) == std::string("CAM ") + c.what) {
                    entered = true;
                    info = table.entries[i];
                }
            }
        }
        EXPECT_EQ(entered, c.entered);
        if (entered && c.check)
            c.check(info);
    }
}

// A camera found again under the same friendly name at another address: the camera itself,
// moved, or another host that took its name. The entry keeps its index and key; a plain camera
// is followed, a paired secure one only to a host that passes a handshake against its pin, and
// nothing lowers its security or drops its certificate: a plain answer gets an entry of its own.
struct FoundAgainCase {
    const char* name;
    bool secure;       // the camera as first found
    bool paired;       // its certificate pinned in a file (else only the one fetched is held)
    bool sameCamera;   // the other address is the camera itself (same serial and key pair)
    bool otherSecure;  // what the other address announces
    bool follows;      // the entry takes the other address
    bool ownEntry;     // the other address is entered and reported apart
};

void PrintTo(const FoundAgainCase& c, std::ostream* out) {
    *out << c.name;
}

class LanDiscoveryFoundAgain : public test::UnhurriedNetworkTest,
                               public ::testing::WithParamInterface<FoundAgainCase> {
protected:
    // "SIM-A" at camera address n; a camera keeps its key pair per serial in one state folder.
    sim::LanCarrier& start(size_t n, const std::string& serial, bool secure) {
        auto profile = sim::loadProfile(sim::builtinProfilePath("default"));
        profile.identity.friendlyName = "SIM-A";
        profile.identity.serial = serial;
        sim::LanCarrierOptions options;
        options.address = ns.cameraAddresses.at(n);
        options.secure = secure;
        options.stateFolder = (dir.path() / "camera-state").string();
        cameras.push_back(std::make_unique<sim::LanCarrier>(sim::makeCamera(profile), options));
        cameras.back()->start();
        return *cameras.back();
    }
};

TEST_P(LanDiscoveryFoundAgain, KeepsItsPlaceAndFollowsOnlyAProvenCamera) {
    const FoundAgainCase& c = GetParam();
    sim::LanCarrier& first = start(0, "SER0", c.secure);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 1u);
    const PtpipDeviceInfo found = events.of(1)[0].info;
    const auto held = [&] {
        const char* text = KRV_func_api_ptpip_GetCertPEM(found.index, nullptr);
        return text != nullptr ? std::string(text) : std::string();
    };
    // The certificate fetch has a second of library time, which the camera's handshake may
    // miss on a loaded machine: the case needs one find that fetched it.
    for (size_t find = 2; find <= 5 && c.secure && held().empty(); ++find) {
        search(4000, 4000);
        ASSERT_EQ(events.count(1), find);
        ASSERT_EQ(events.of(1).back().info.index, found.index);
    }
    const size_t findsBefore = events.count(1);
    if (c.paired)
        pinCertificate("SIM-A");
    const auto paired = ptpip::foundCamera(found.index);
    ASSERT_TRUE(paired);
    const std::string pem = held();
    ASSERT_EQ(pem.empty(), !c.secure);

    if (c.sameCamera) {
        first.stop();
    } else {
        // Still there for a connect, but another host answers the search in its name.
        first.setSsdpAnswer({first.location(), "a", sim::SsdpStyle::NotFound});
    }
    sim::LanCarrier& other = start(1, c.sameCamera ? "SER0" : "SER-OTHER", c.otherSecure);
    search(4000, 4000);

    const auto entry = ptpip::foundCamera(found.index);
    ASSERT_TRUE(entry);
    const std::string expected = ns.cameraAddresses[c.follows ? 1 : 0];
    EXPECT_EQ(dotted(entry->cameraAddress.addr), expected);
    EXPECT_EQ(std::string(entry->ipText), expected);
    EXPECT_STREQ(entry->key, found.key) << "the key stays with the entry";
    EXPECT_EQ(entry->secure, c.secure || (c.follows && c.otherSecure) ? 1 : 0);
    EXPECT_STREQ(entry->caFile, paired->caFile);
    if (c.secure) {
        const char* now = KRV_func_api_ptpip_GetCertPEM(found.index, nullptr);
        ASSERT_NE(now, nullptr) << "the pinned camera's certificate is still there";
        EXPECT_EQ(std::string(now), pem);
    }
    EXPECT_EQ(events.count(1), findsBefore + (c.follows || c.ownEntry ? 1u : 0u))
        << "an answer not followed is not reported";
    {
        std::lock_guard lock(ptpip::deviceTableMutex());
        EXPECT_EQ(ptpip::deviceTableLocked().count, c.ownEntry ? 2u : 1u);
    }
    if (c.ownEntry && events.count(1) == findsBefore + 1) {
        const PtpipDeviceInfo apart = events.of(1).back().info;
        EXPECT_NE(apart.index, found.index);
        EXPECT_EQ(apart.secure, 0);
        EXPECT_EQ(std::string(apart.ipText), ns.cameraAddresses[1]);
    }

    // A connect reaches the camera the entry names, over TLS with the pin when it is secure
    // (without one it fails with the verification code); the other host hears nothing.
    sim::LanCarrier& reached = c.follows ? other : first;
    sim::LanCarrier& passed = c.follows ? first : other;
    const int handshakes = reached.web().tlsHandshakes();
    char uuid[37] = {};
    int err = -1;
    const auto connected =
        KRV_func_api_SelectPnPDevice(found.index, nullptr, uuid, nullptr, nullptr, 1, &err);
    if (c.secure && !c.paired) {
        EXPECT_EQ(connected, 0);
        EXPECT_EQ(static_cast<uint32_t>(err) & 0xFFF00000u, 0x100000u) << err;
        EXPECT_NE(err & 0xFFFFF, 0) << "the verification result";
        EXPECT_TRUE(reached.cgi().accessRequests().empty());
    } else {
        EXPECT_EQ(connected, 1) << err;
        EXPECT_EQ(reached.cgi().accessRequests().size(), 1u);
    }
    EXPECT_TRUE(passed.cgi().accessRequests().empty());
    if (c.paired) {
        EXPECT_GT(reached.web().tlsHandshakes(), handshakes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanDiscoveryFoundAgain,
    ::testing::Values(
        FoundAgainCase{"PlainCameraMoved", false, false, true, false, true, false},
        FoundAgainCase{"SecureCameraAndAPlainHost", true, true, false, false, false, true},
        FoundAgainCase{"SecureCameraAndASecureHost", true, true, false, true, false, false},
        FoundAgainCase{"SecureCameraMoved", true, true, true, true, true, false},
        FoundAgainCase{"UnpairedSecureCameraAndASecureHost", true, false, false, true, false,
                       false},
        FoundAgainCase{"UnpairedSecureCameraMoved", true, false, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A paired secure camera that comes back plain at its own address and name is listed again, as
// an entry of its own: the secure entry keeps its pin and certificate, and takes the camera's
// secure answers again once it is back to secure.
TEST_F(LanDiscovery, ASecureCameraBackPlainIsEnteredApartAndItsSecureEntryKept) {
    sim::LanCarrier& camera = addCamera(0, "SIM-A", true);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 1u);
    const PtpipDeviceInfo secure = events.of(1)[0].info;
    pinCertificate("SIM-A");
    const auto paired = ptpip::foundCamera(secure.index);
    ASSERT_TRUE(paired);
    const char* fetched = KRV_func_api_ptpip_GetCertPEM(secure.index, nullptr);
    ASSERT_NE(fetched, nullptr);
    const std::string pem = fetched;
    ASSERT_FALSE(pem.empty());
    auto secureEntryKept = [&] {
        const auto entry = ptpip::foundCamera(secure.index);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->secure, 1);
        EXPECT_STREQ(entry->caFile, paired->caFile);
        EXPECT_STREQ(entry->key, secure.key);
        EXPECT_EQ(std::string(entry->ipText), ns.cameraAddresses[0]);
        const char* now = KRV_func_api_ptpip_GetCertPEM(secure.index, nullptr);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(std::string(now), pem);
    };

    sim::DescriptionOptions d = camera.description();
    const int secureCapability = d.camCapability;
    d.camCapability = 0;
    camera.setDescription(d);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 2u) << "the plain answer is reported";
    const PtpipDeviceInfo plain = events.of(1)[1].info;
    EXPECT_NE(plain.index, secure.index);
    EXPECT_EQ(plain.secure, 0);
    EXPECT_STREQ(plain.friendlyName, "SIM-A");
    EXPECT_EQ(std::string(plain.ipText), ns.cameraAddresses[0]);
    EXPECT_STREQ(plain.serial, secure.serial);
    secureEntryKept();

    d.camCapability = secureCapability;
    camera.setDescription(d);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 3u);
    EXPECT_EQ(events.of(1)[2].info.index, secure.index) << "back on the secure entry";
    secureEntryKept();
    const auto apart = ptpip::foundCamera(plain.index);
    ASSERT_TRUE(apart);
    EXPECT_EQ(apart->secure, 0) << "the plain entry takes no secure answer";
    std::lock_guard lock(ptpip::deviceTableMutex());
    EXPECT_EQ(ptpip::deviceTableLocked().count, 2u);
}

// Only a LOCATION as a camera sends it is fetched: one that names another host than the one
// that answered, or whose path would change the request line, gets no request anywhere.
TEST_F(LanDiscovery, ALocationACameraWouldNotSendIsNotFetched) {
    sim::LanCarrier& answering = addCamera(1, "SIM-B");
    sim::LanCarrier& named = addCamera(2, "SIM-C");
    named.setSsdpAnswer({named.location(), "c", sim::SsdpStyle::NotFound});
    const std::string own = "http://" + ns.cameraAddresses[1] + ":80";
    struct Case {
        const char* what;
        std::string location;
        size_t fetches;  // by the answering host
    };
    const Case cases[] = {
        {"a line feed", own + "/PTPRemote/Server0/ddd\nX-Injected: yes", 0},
        {"spaces", own + "/a b HTTP/1.0", 0},
        {"a tab", own + "/a\tb", 0},
        {"a NUL", own + std::string("/a\0b", 4), 0},
        {"another host", named.location(), 0},
        {"its own", answering.location(), 1},
    };
    size_t fetches = 0;
    for (const Case& c : cases) {
        answering.setSsdpAnswer({c.location, "b"});
        search(4000, 4000);
        fetches += c.fetches;
        EXPECT_EQ(answering.web().requests().size(), fetches) << c.what;
        EXPECT_TRUE(named.web().requests().empty()) << c.what;
    }
    ASSERT_EQ(events.count(1), 1u);
    EXPECT_STREQ(events.of(1)[0].info.friendlyName, "SIM-B");
}

// A host flooding one search with distinct answers: what one host has pending is bounded (its
// failed fetches give their share back, so they only add fetches, one at a time), the search
// ends when it should, and a camera answering in the middle of the flood is found. The
// camera's answer comes in a pause of the flood, from the same sender, so that it is never the
// datagram a full receive buffer drops.
TEST_F(LanDiscovery, AFloodOfAnswersIsBoundedAndTheCameraAmongThemIsFound) {
    sim::LanCarrier& camera = addCamera(0, "SIM-A");
    camera.setSsdpAnswer({camera.location(), "a", sim::SsdpStyle::NotFound});
    sim::LanCarrier& flood = addCamera(1, "FLOOD");
    std::vector<sim::SsdpAnswer> answers;
    const std::string own = "http://" + ns.cameraAddresses[1] + ":80/flood/";
    for (int i = 0; i < 4000; ++i) {
        if (i == 2000) {
            answers.push_back(
                {camera.location(), "a", sim::SsdpStyle::Ok, 1, 300, ns.cameraAddresses[0]});
        }
        sim::SsdpAnswer answer{own + std::to_string(i), "f" + std::to_string(i)};
        answer.delayMs = i == 2000 ? 300 : 0;
        answers.push_back(answer);
    }
    flood.ssdp()->setAnswers(answers);
    search(4000, 4000);
    EXPECT_EQ(events.count(2), 1u) << "the search ended with its time-out";
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].info.friendlyName, "SIM-A");
    const size_t floodFetches = flood.web().requests().size();
    EXPECT_GE(floodFetches, 1u) << "the flood reached the search";
    EXPECT_LT(floodFetches, answers.size() / 4);
}

namespace {

// Answers for many hosts of the link from one sender, in the order given.
struct LinkAnswers {
    explicit LinkAnswers(const std::string& interfaceAddress)
        : responder(sim::SsdpResponderOptions{interfaceAddress}) {}
    ~LinkAnswers() { responder.stop(); }
    sim::SsdpResponder responder;
};

// Starts a search without waiting for its end.
void startSearch(int32_t intervalMs, int32_t totalMs) {
    KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(intervalMs, totalMs, nullptr);
    auto table = std::make_unique<PnpDeviceTable>();
    EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr), 0);
}

}  // namespace

// A crowded link: 200 hosts answer with four LOCATIONs each, and each fetch is refused at once
// (nothing listens there). What was fetched and settled does not fill what a search can take:
// a camera answering two seconds later is fetched and found.
TEST_F(LanDiscovery, ACameraAnsweringAfterACrowdOfHostsIsFound) {
    test::LanCrowd crowd(200);
    ASSERT_EQ(crowd.addresses().size(), 200u);
    sim::LanCarrier& camera = addCamera(0, "SIM-A");
    camera.setSsdpAnswer({camera.location(), "a", sim::SsdpStyle::NotFound});
    std::vector<sim::SsdpAnswer> answers;
    for (const std::string& host : crowd.addresses()) {
        for (int k = 0; k < 4; ++k) {
            // A millisecond between hosts: the search's receive buffer takes them all.
            answers.push_back({"http://" + host + ":80/desc" + std::to_string(k) + ".xml",
                               host + "-" + std::to_string(k), sim::SsdpStyle::Ok, 1,
                               k == 0 ? 1 : 0, host});
        }
    }
    answers.push_back({camera.location(), "a", sim::SsdpStyle::Ok, 1, 2000, ns.cameraAddresses[0]});
    LinkAnswers link(ns.cameraAddresses[0]);
    link.responder.setAnswers(answers);
    ASSERT_TRUE(link.responder.start());

    startSearch(60000, 60000);
    ASSERT_TRUE(events.waitFor(1, 1, 4000)) << "the camera was not found";
    EXPECT_STREQ(events.of(1)[0].info.friendlyName, "SIM-A");
    EXPECT_EQ(camera.descriptionFetches(), 1);
    KRV_func_api_ptpip_StopGetDeviceInfo(nullptr);
    EXPECT_TRUE(events.waitFor(3, 1));
}

// Three description servers of one host that send a byte a second hold one fetch between them,
// not every worker: a camera answering after them is found while they still send, long before
// their fetches reach their limit (10 s, longer than this search).
TEST_F(LanDiscovery, SlowServersOfOneHostDoNotHoldBackACamera) {
    sim::LanCarrier& camera = addCamera(0, "SIM-A");
    camera.setSsdpAnswer({camera.location(), "a", sim::SsdpStyle::NotFound});
    const std::string host = ns.cameraAddresses[1];
    const auto profile = sim::loadProfile(sim::builtinProfilePath("default"));
    std::vector<std::unique_ptr<sim::LanCameraServer>> slow;
    std::vector<sim::SsdpAnswer> answers;
    for (uint16_t port : {8001, 8002, 8003}) {
        sim::LanCameraOptions options;
        options.address = host;
        options.httpPort = port;
        options.httpsPort = 0;
        slow.push_back(std::make_unique<sim::LanCameraServer>(profile, options));
        slow.back()->start();
        slow.back()->setByteIntervalMs(1000);
        answers.push_back({"http://" + host + ":" + std::to_string(port) + "/PTPRemote/Server0/ddd",
                           "s" + std::to_string(port), sim::SsdpStyle::Ok, 1, 0, host});
    }
    answers.push_back({camera.location(), "a", sim::SsdpStyle::Ok, 1, 50, ns.cameraAddresses[0]});
    LinkAnswers link(ns.cameraAddresses[0]);
    link.responder.setAnswers(answers);
    ASSERT_TRUE(link.responder.start());

    search(6000, 6000);
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 1u) << "the camera was not found";
    EXPECT_STREQ(found[0].info.friendlyName, "SIM-A");
    size_t slowRequests = 0;
    for (const auto& server : slow) {
        slowRequests += server->requests().size();
        server->stop();
    }
    EXPECT_EQ(slowRequests, 1u) << "one fetch at a time from one host";
}

TEST_F(LanDiscovery, ConnectedCamerasAreNamedFirstAndNotFetchedAgain) {
    addCamera(0, "SIM-A");
    addCamera(1, "SIM-B");
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 2u);
    const std::string uuid = connect("SIM-A");
    ASSERT_FALSE(uuid.empty());
    const int fetches = cameras[0]->descriptionFetches();
    search(4000, 4000);
    ASSERT_EQ(events.count(6), 1u);
    EXPECT_STREQ(events.of(6)[0].info.friendlyName, "SIM-A");
    const auto all = events.all();
    size_t sixAt = 0, lastFound = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == 6)
            sixAt = i;
        if (all[i].id == 1)
            lastFound = i;
    }
    EXPECT_LT(sixAt, lastFound) << "before the search's own finds";
    EXPECT_EQ(events.count(1), 3u) << "only SIM-B is found again";
    EXPECT_EQ(cameras[0]->descriptionFetches(), fetches);
}

TEST_F(LanDiscovery, ASecureCameraWhoseCertificateCannotBeFetchedIsEnteredAllTheSame) {
    auto profile = sim::loadProfile(sim::builtinProfilePath("default"));
    profile.identity.friendlyName = "SIM-NO443";
    sim::LanCarrierOptions options;
    options.address = ns.cameraAddresses[0];
    options.httpsPort = 0;
    cameras.push_back(std::make_unique<sim::LanCarrier>(sim::makeCamera(profile), options));
    cameras.back()->start();
    sim::DescriptionOptions d = cameras.back()->description();
    d.camCapability = 2;  // announces TLS, but nothing listens on 443
    cameras.back()->setDescription(d);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 1u);
    const PtpipDeviceInfo info = events.of(1)[0].info;
    EXPECT_EQ(info.secure, 1);
    const char* pem = KRV_func_api_ptpip_GetCertPEM(info.index, nullptr);
    ASSERT_NE(pem, nullptr);
    EXPECT_STREQ(pem, "") << "an empty certificate text";
}

// Each interface's search finds the camera again and fetches its certificate once more: a
// fetch that fails then (a handshake missed on a busy camera) leaves the certificate fetched.
TEST_F(LanDiscovery, AFailedFetchKeepsTheCertificateOfAnEarlierFind) {
    sim::LanCarrier& camera = addCamera(0, "SIM-B", true);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 1u);
    const uint32_t index = events.of(1)[0].info.index;
    const std::string pem = camera.web().certificate().pinnedPem;
    const auto held = [&] {
        const char* text = KRV_func_api_ptpip_GetCertPEM(index, nullptr);
        return text != nullptr ? std::string(text) : std::string();
    };
    // The fetch has a second of library time: on a loaded machine the camera's handshake may
    // miss it, and the find gets an empty text. The case needs one find that fetched it.
    for (int find = 2; find <= 5 && held().empty(); ++find) {
        search(4000, 4000);
        ASSERT_EQ(events.count(1), size_t(find));
    }
    ASSERT_EQ(held(), pem);

    camera.web().setHandshakesRefused(true);
    const int handshakes = camera.web().tlsHandshakes();
    const size_t finds = events.count(1);
    search(4000, 4000);
    ASSERT_EQ(events.count(1), finds + 1) << "found again";
    EXPECT_EQ(events.of(1).back().info.index, index);
    EXPECT_EQ(camera.web().tlsHandshakes(), handshakes) << "its fetch failed";
    EXPECT_EQ(held(), pem);
}

TEST_F(LanDiscovery, WithoutAnInterfaceTheSearchEndsAtOnce) {
    searchOn({});
    search(4000, 4000);
    EXPECT_EQ(events.count(3), 1u);
    EXPECT_EQ(events.count(2), 0u);
}

// A discovery is over when all of it is. Of two search threads one hears a host whose
// description comes late; the other is done long before, yet the discovery's one end report
// comes from the slow thread, after that host's find: timed out or cancelled alike.
TEST_F(LanDiscovery, TheDiscoveryEndsOnceWhenItsSlowestThreadHasEnded) {
    searchOn({"krvlib", "krvcam"});
    sim::LanCarrier& slow = addCamera(1, "SIM-B");
    slow.setDescriptionDelayMs(1500);
    struct Case {
        const char* what;
        int32_t totalMs;
        bool cancel;
        uint32_t end;
    };
    const Case cases[] = {{"timed out", 1000, false, 2}, {"cancelled", 60000, true, 3}};
    for (const Case& c : cases) {
        slow.ssdp()->setAnswerOnce(true);  // heard by one of the threads only
        const size_t before = events.all().size();
        const size_t ends = events.count(2) + events.count(3);
        const size_t finds = events.count(1);
        const int fetches = slow.descriptionFetches();
        startSearch(c.totalMs, c.totalMs);
        for (int i = 0; i < 200 && slow.descriptionFetches() == fetches; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_GT(slow.descriptionFetches(), fetches) << c.what << ": no description request";
        if (c.cancel)
            KRV_func_api_ptpip_StopGetDeviceInfo(nullptr);
        ASSERT_TRUE(events.waitForSearchEnds(ends + 1)) << c.what;
        ASSERT_TRUE(events.waitFor(1, finds + 1)) << c.what;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a second end, if any
        std::vector<uint32_t> ids;
        const auto all = events.all();
        for (size_t i = before; i < all.size(); ++i)
            ids.push_back(all[i].id);
        EXPECT_EQ(ids, (std::vector<uint32_t>{1, c.end})) << c.what;
    }
}

// Four answers sent once in a camera's name (its address as their source) with junk paths come
// before the camera's own: each fetch fails at once and gives the host's share back, so the
// camera's own LOCATION is still fetched and the camera found.
TEST_F(LanDiscovery, JunkAnswersInACamerasNameLeaveItsShareToIt) {
    sim::LanCarrier& camera = addCamera(0, "SIM-A");
    const std::string host = ns.cameraAddresses[0];
    camera.setSsdpAnswer({camera.location(), "a", sim::SsdpStyle::Ok, 1, 500});
    std::vector<sim::SsdpAnswer> junk;
    for (size_t i = 0; i < ptpip::kLocationsPerHost; ++i) {
        junk.push_back({"http://" + host + ":80/junk/" + std::to_string(i), "j" + std::to_string(i),
                        sim::SsdpStyle::Ok, 1, 0, host});
    }
    LinkAnswers link(ns.cameraAddresses[1]);
    link.responder.setAnswers(junk);
    ASSERT_TRUE(link.responder.start());

    search(4000, 4000);
    const auto found = events.of(1);
    ASSERT_EQ(found.size(), 1u) << "the camera was not found";
    EXPECT_STREQ(found[0].info.friendlyName, "SIM-A");
    EXPECT_EQ(camera.web().requests().size(), ptpip::kLocationsPerHost + 1)
        << "each junk path fetched once, and the camera's own LOCATION";
}
