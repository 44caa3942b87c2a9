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
    EXPECT_EQ(events.count(2), 1u) << "one end per search thread";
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

TEST_F(LanDiscovery, EverySearchThreadEndsOnItsOwn) {
    searchOn({"krvlib", "krvcam"});
    auto& camera = addCamera(1, "SIM-B");
    search(4000, 4000, 2);
    EXPECT_EQ(events.count(2), 2u);
    EXPECT_EQ(camera.ssdp()->searches().size(), 2u);
    EXPECT_EQ(camera.descriptionFetches(), 2) << "each search thread fetches on its own";
    EXPECT_EQ(events.count(1), 2u);
    uint32_t count = 0;
    {
        std::lock_guard lock(ptpip::deviceTableMutex());
        count = ptpip::deviceTableLocked().count;
    }
    EXPECT_EQ(count, 1u) << "one entry per friendly name";
}

TEST_F(LanDiscovery, TheSystemsInterfacesAreSearchedButLoopback) {
    ptpip::setLocalInterfaceSource(nullptr);
    addCamera(0, "SIM-A");
    const size_t addresses = 1 + ns.cameraAddresses.size();  // krvlib and krvcam's
    search(4000, 4000, addresses);
    EXPECT_EQ(events.count(2), addresses);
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

TEST_F(LanDiscovery, ACameraFoundAgainKeepsItsPlaceAndTakesItsNewAddress) {
    addCamera(0, "SIM-A");
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 1u);
    const PtpipDeviceInfo first = events.of(1)[0].info;
    cameras[0]->stop();
    addCamera(1, "SIM-A");  // the same camera, moved
    addCamera(2, "SIM-C");
    search(4000, 4000);
    auto entry = ptpip::foundCamera(first.index);
    ASSERT_TRUE(entry);
    EXPECT_EQ(dotted(entry->cameraAddress.addr), ns.cameraAddresses[1]);
    EXPECT_EQ(std::string(entry->ipText), ns.cameraAddresses[1]);
    EXPECT_STREQ(entry->key, first.key) << "the key stays with the entry";
    std::lock_guard lock(ptpip::deviceTableMutex());
    EXPECT_EQ(ptpip::deviceTableLocked().count, 2u);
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
    ASSERT_STREQ(KRV_func_api_ptpip_GetCertPEM(index, nullptr), pem.c_str());

    camera.web().setHandshakesRefused(true);
    const int handshakes = camera.web().tlsHandshakes();
    search(4000, 4000);
    ASSERT_EQ(events.count(1), 2u) << "found again";
    EXPECT_EQ(events.of(1)[1].info.index, index);
    EXPECT_EQ(camera.web().tlsHandshakes(), handshakes) << "its fetch failed";
    EXPECT_STREQ(KRV_func_api_ptpip_GetCertPEM(index, nullptr), pem.c_str());
}

TEST_F(LanDiscovery, WithoutAnInterfaceTheSearchEndsAtOnce) {
    searchOn({});
    search(4000, 4000);
    EXPECT_EQ(events.count(3), 1u);
    EXPECT_EQ(events.count(2), 0u);
}
