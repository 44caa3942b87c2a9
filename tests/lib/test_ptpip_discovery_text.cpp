// Discovery without the network: the M-SEARCH text, which answers and LOCATIONs count, the
// search cycles, the interfaces searched, the description's elements, the camera key, and the
// place of a found camera in the table.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ptpip/device_description_fields.h"
#include "ptpip/found_camera_rules.h"
#include "ptpip/local_interfaces.h"
#include "ptpip/ssdp_messages.h"
#include "support/temp_dir.h"

using namespace krv::ptpip;

// The whole text is compared, so the order of the headers, the CRLF line ends and the empty line
// that closes the request all count.
TEST(SsdpMessages, MSearchIsExactlyTheFiveLines) {
    EXPECT_EQ(buildMSearch("239.255.255.250", 1900),
              "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\n"
              "ST: urn:schemas-upnp-org:device:MediaServer:1\r\nMX: 2\r\n\r\n");
}

TEST(SsdpMessages, AnswersAndTheirLocation) {
    // A good status line and search target shared by most rows, so that in those rows only the
    // LOCATION line decides the outcome.
    const std::string head =
        "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1800\r\nEXT:\r\nST: "
        "urn:schemas-upnp-org:device:MediaServer:1\r\n";
    // The defaults describe an answer without a usable location, so a refused row needs only its
    // text and the two flags.
    struct Case {
        std::string answer;
        bool mediaServer = false;
        bool located = false;
        std::string host = {};
        uint16_t port = 0;
        std::string path = {};
    };
    // This is 256 characters, a slash and 255 letters, and must be refused. Its first 255
    // characters are accepted in the row after it, which fixes the longest path at 255.
    const std::string longPath = "/" + std::string(255, 'p');
    // Accepted is only the exact label "LOCATION: " with its capitals and one space, then http, a
    // numeric IPv4 host, a written port from 1 to 65535 and a path. The two checks are
    // independent: the 404 row is no media server answer although its location parses, so a caller
    // has to ask both.
    const Case cases[] = {
        {head + "LOCATION: http://10.77.0.2:49152/desc.xml\r\n\r\n", true, true, "10.77.0.2", 49152,
         "/desc.xml"},
        {head + "LOCATION: http://10.77.0.2:80/a/b/c?x=1", true, true, "10.77.0.2", 80,
         "/a/b/c?x=1"},
        {head + "LOCATION: http://10.77.0.2/desc.xml\r\n\r\n", true, false},  // no port
        {head + "Location: http://10.77.0.2:49152/desc.xml\r\n\r\n", true, false},
        {head + "LOCATION:http://10.77.0.2:49152/desc.xml\r\n\r\n", true, false},
        {head + "LOCATION: https://10.77.0.2:49152/desc.xml\r\n", true, false},
        {head + "LOCATION: http://camera.local:49152/desc.xml\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:49152\r\n", true, false},  // no path
        {head + "LOCATION: http://10.77.0.2:0/d\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:65536/d\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:12x/d\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1" + longPath + "\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1" + longPath.substr(0, 255) + "\r\n", true, true,
         "10.77.0.2", 1, longPath.substr(0, 255)},
        {head + "LOCATION: http://10.77.0.2:1/" + std::string(1010, 'q') + "\r\n", true, false},
        // Nothing that would change the request line the path goes into.
        {head + "LOCATION: http://10.77.0.2:1/a b\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1/a\nX-Injected: yes\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1/a\tb\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1/a\x7f\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1/caf\xc3\xa9\r\n", true, false},
        {head + "LOCATION: http://10.77.0.2:1/a%20b~!$&'()*+,;=:@\r\n", true, true, "10.77.0.2", 1,
         "/a%20b~!$&'()*+,;=:@"},
        {"HTTP/1.1 404 Not Found\r\nST: urn:schemas-upnp-org:device:MediaServer:1\r\n"
         "LOCATION: http://10.77.0.2:1/d\r\n",
         false, true, "10.77.0.2", 1, "/d"},
        {"HTTP/1.1 200 OK\r\nST: urn:schemas-upnp-org:device:MediaRenderer:1\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.substr(0, 160));
        EXPECT_EQ(isMediaServerAnswer(c.answer), c.mediaServer);
        const auto location = parseLocation(c.answer);
        // Stops the test on a mismatch, as the fields below can only be read when a location is
        // there.
        ASSERT_EQ(location.has_value(), c.located);
        if (!location)
            continue;
        EXPECT_EQ(location->host, c.host);
        EXPECT_EQ(location->port, c.port);
        EXPECT_EQ(location->path, c.path);
        EXPECT_EQ(locationKey(*location), c.host + ":" + std::to_string(c.port) + c.path);
    }
}

// Two limits work together here, one per host and one for the whole search. Only settled locations
// can be dropped to make room, so the order of the calls matters and each expectation builds on
// the state the earlier ones left.
TEST(SsdpMessages, ASearchTakesInABoundedNumberOfLocations) {
    using Admission = SearchLocations::Admission;
    SearchLocations locations;
    // The port is fixed at 80, so the keys passed to settle() below have to contain :80. The
    // numeric address is filled in beside the text form, as a parsed location would have it.
    auto admit = [&](const std::string& host, const std::string& path) {
        SsdpLocation location;
        location.host = host;
        EXPECT_EQ(inet_pton(AF_INET, host.c_str(), &location.address), 1);
        location.port = 80;
        location.path = path;
        return locations.admit(location, locationKey(location));
    };
    // Uses up the first host's share exactly, with /d0 and upwards. The steps below count on /d1
    // and /d2 being among these.
    for (size_t i = 0; i < kLocationsPerHost; ++i)
        EXPECT_EQ(admit("10.77.0.2", "/d" + std::to_string(i)), Admission::New);
    EXPECT_EQ(admit("10.77.0.2", "/d0"), Admission::Repeated);
    EXPECT_EQ(admit("10.77.0.2", "/more"), Admission::OverLimit) << "one host's share is spent";
    EXPECT_EQ(admit("10.77.0.3", "/d0"), Admission::New) << "another host still gets in";
    // Fills the search up to its limit with one location per host, so that the share of a host
    // cannot interfere. The address changes with every step: i = 251 gives 10.78.1.1.
    for (size_t i = 0; locations.size() < kLocationsPerSearch; ++i)
        ASSERT_EQ(admit("10.78." + std::to_string(i / 250) + "." + std::to_string(i % 250), "/d"),
                  Admission::New);
    EXPECT_EQ(admit("10.79.0.1", "/d"), Admission::OverLimit) << "all of them still pending";
    EXPECT_EQ(admit("10.77.0.3", "/d0"), Admission::Repeated);
    EXPECT_EQ(locations.size(), kLocationsPerSearch);

    // Fetched: the one settled longest ago makes room, and is fetched again when it comes back.
    for (const char* key : {"10.77.0.3:80/d0", "10.77.0.2:80/d1", "10.77.0.2:80/d2"})
        locations.settle(key);
    EXPECT_EQ(admit("10.79.0.1", "/d"), Admission::New);
    EXPECT_EQ(admit("10.77.0.2", "/d1"), Admission::Repeated) << "settled later, still held";
    EXPECT_EQ(admit("10.77.0.2", "/more"), Admission::OverLimit) << "held, its share spent";
    // Drops /d1, the next in the order of settling. That takes one location off the first host,
    // and so /more is admitted right after, at the cost of /d2.
    EXPECT_EQ(admit("10.79.0.2", "/d"), Admission::New);
    EXPECT_EQ(admit("10.77.0.2", "/more"), Admission::New) << "the host's share came back";
    // All three settled locations are used up by now and everything held is pending again, so
    // nothing can be dropped, not even for a location that was known before.
    EXPECT_EQ(admit("10.79.0.3", "/d"), Admission::OverLimit);
    EXPECT_EQ(admit("10.77.0.3", "/d0"), Admission::OverLimit) << "forgotten, but no room yet";
    locations.settle("10.79.0.1:80/d");
    EXPECT_EQ(admit("10.77.0.3", "/d0"), Admission::New) << "forgotten: fetched again";
    EXPECT_EQ(locations.size(), kLocationsPerSearch);
}

TEST(SsdpMessages, SearchCyclesNeverDivideByZero) {
    struct Case {
        int64_t interval, total;
        uint32_t cycles, listen;
    };
    // The cycles are the whole intervals that fit in the total, but at least one: 10000 / 3000
    // gives 3 cycles of 3000, and the remaining 1000 ms go unused. An interval longer than the
    // total is cut down to it, one of zero or less makes a single cycle of the whole total, and a
    // negative total counts as 0.
    const Case cases[] = {
        {10000, 10000, 1, 10000}, {3000, 10000, 3, 3000}, {300, 900, 3, 300},
        {10000, 3000, 1, 3000},   {0, 5000, 1, 5000},     {-5, 5000, 1, 5000},
        {5000, 0, 1, 0},          {0, 0, 1, 0},           {5000, -1, 1, 0},
    };
    for (const Case& c : cases) {
        const SearchPlan plan = planSearch(c.interval, c.total);
        EXPECT_EQ(plan.cycles, c.cycles) << c.interval << "/" << c.total;
        EXPECT_EQ(plan.listenMs, c.listen) << c.interval << "/" << c.total;
    }
}

TEST(LocalInterfaces, LoopbackAndVirtualMachineAdaptersAreNotSearched) {
    const std::vector<InterfaceAddress> interfaces = {
        {"lo", "127.0.0.1", true},          {"eth0", "192.168.1.5", true},
        {"vboxnet0", "192.168.56.1", true}, {"wlan0", "10.0.0.7", true},
        {"v0", "10.77.0.1", false},
    };
    // The order of the interfaces is kept. The false on v0 does not keep it out here, although the
    // same field makes isWirelessAddress() turn down wlan1 in the next test.
    EXPECT_EQ(searchAddresses(interfaces),
              (std::vector<std::string>{"192.168.1.5", "10.0.0.7", "10.77.0.1"}));
}

TEST(LocalInterfaces, WirelessByTheAdapterOfTheAddress) {
    // A temporary directory takes the place of the system's list of network adapters, so the
    // result does not depend on the machine the test runs on. An adapter counts as wireless when
    // its directory contains either wireless or phy80211.
    krv::test::TempDir sys;
    std::filesystem::create_directories(sys.path() / "wlan0" / "wireless");
    std::filesystem::create_directories(sys.path() / "wlp2" / "phy80211");
    std::filesystem::create_directories(sys.path() / "eth0");
    const std::vector<InterfaceAddress> interfaces = {
        {"eth0", "192.168.1.5", true},
        {"wlan0", "10.0.0.7", true},
        {"wlp2", "10.0.1.7", true},
        {"wlan1", "10.0.2.7", false},
    };
    // With this directory wlan1 would count as wireless, so only its false flag can be the reason
    // for the refusal below.
    std::filesystem::create_directories(sys.path() / "wlan1" / "wireless");
    const std::string root = sys.path().string();
    EXPECT_FALSE(isWirelessAddress("192.168.1.5", interfaces, root));
    EXPECT_TRUE(isWirelessAddress("10.0.0.7", interfaces, root));
    EXPECT_TRUE(isWirelessAddress("10.0.1.7", interfaces, root));
    EXPECT_FALSE(isWirelessAddress("10.0.2.7", interfaces, root)) << "adapter down";
    // An address that none of the interfaces has gives false, not an error.
    EXPECT_FALSE(isWirelessAddress("10.9.9.9", interfaces, root));
}

TEST(DeviceDescription, ElementsByNameIgnoringCase) {
    struct Element {
        const char* name;
        const char* text;
    };
    struct Case {
        std::vector<Element> elements;
        std::string friendlyName, mac, additional;
        uint16_t port;
        bool secure;
    };
    // An element that comes twice counts with its last text. The port falls back to 15740 when it
    // is absent, empty or too large for 16 bits, as 99999 is. Capabilities 2 and 3 make the camera
    // secure, 1 and 5 do not.
    const Case cases[] = {
        {{{"friendlyName", "SIM-A"},
          {"vemo:X_MacAddress", "02:00:00:00:00:01"},
          {"vemo:X_PTPPortNo", "15800"},
          {"vemo:X_AdditionalFunction", "PTPRemoteView"},
          {"vemo:X_CamCapability", "2"}},
         "SIM-A",
         "02:00:00:00:00:01",
         "PTPRemoteView",
         15800,
         true},
        {{{"FRIENDLYNAME", "B"}, {"VEMO:x_camcapability", "3"}}, "B", "", "", 15740, true},
        {{{"vemo:X_CamCapability", "1"}}, "", "", "", 15740, false},
        {{{"vemo:X_CamCapability", "5"}}, "", "", "", 15740, false},
        {{{"X_PTPPortNo", "1"}, {"X_CamCapability", "2"}, {"X_MacAddress", "m"}},
         "",
         "",
         "",
         15740,
         false},  // the prefix is part of the name
        {{{"friendlyName", "first"},
          {"friendlyName", "second"},
          {"vemo:X_PTPPortNo", "1"},
          {"vemo:X_PTPPortNo", "2"}},
         "second",
         "",
         "",
         2,
         false},
        {{{"vemo:X_PTPPortNo", "99999"}}, "", "", "", 15740, false},
        {{{"vemo:X_PTPPortNo", ""}}, "", "", "", 15740, false},
    };
    for (const Case& c : cases) {
        // Starts empty for each description, so nothing carries over from the case before.
        DescriptionFields fields;
        for (const Element& e : c.elements)
            applyDescriptionElement(fields, e.name, e.text);
        EXPECT_EQ(fields.friendlyName, c.friendlyName);
        EXPECT_EQ(fields.macAddress, c.mac);
        EXPECT_EQ(fields.additionalFunction, c.additional);
        EXPECT_EQ(ptpipPortOf(fields), c.port);
        EXPECT_EQ(fields.secure, c.secure) << c.elements.front().text;
    }
    // The return value tells whether the element is one that the fields keep. UDN is not, so it
    // gives false and the caller can pass over it.
    DescriptionFields fields;
    EXPECT_TRUE(applyDescriptionElement(fields, "modelnumber", "KV-S1"));
    EXPECT_TRUE(applyDescriptionElement(fields, "Manufacturer", "KARVO"));
    EXPECT_TRUE(applyDescriptionElement(fields, "serialNumber", "0001"));
    EXPECT_TRUE(applyDescriptionElement(fields, "deviceType", "urn:x"));
    EXPECT_FALSE(applyDescriptionElement(fields, "UDN", "uuid:1"));
    EXPECT_EQ(fields.modelNumber, "KV-S1");
    EXPECT_EQ(fields.manufacturer, "KARVO");
    EXPECT_EQ(fields.serialNumber, "0001");
    EXPECT_EQ(fields.deviceType, "urn:x");
}

TEST(DeviceDescription, KeyIsAFreshUpperCaseUuid) {
    // The fixed 4 and the 8, 9, A or B after the next dash are the version and variant marks of a
    // random UUID. Lower-case digits do not match, so the upper case is checked here as well.
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    // The set drops duplicates, so a key made twice would leave it with fewer than 50 entries.
    for (int i = 0; i < 50; ++i) {
        const std::string key = makeDescriptionKey();
        EXPECT_TRUE(std::regex_match(key, form)) << key;
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(DeviceDescription, WideTextFromUtf8) {
    struct Case {
        std::string text;
        size_t capacity;
        std::u16string wide;
    };
    // The capacity includes the closing zero, so room for 4 holds three letters. After "ab" the
    // camera sign would need two units and the zero one more, five in all, and so it is left out.
    // A byte that is not valid UTF-8 becomes U+FFFD. The literal with \xFF is split because the b
    // after it would be read as another hex digit.
    const Case cases[] = {
        {"KARVO", 256, u"KARVO"},
        {"Caf\xC3\xA9 \xE6\x97\xA5", 256, u"Caf\u00e9 \u65e5"},
        {"\xF0\x9F\x93\xB7!", 256, u"\U0001F4F7!"},
        {"a\xFF"
         "b",
         256, u"a\uFFFDb"},
        {"\xC3", 256, u"\uFFFD"},
        {"abcdef", 4, u"abc"},
        {"ab\xF0\x9F\x93\xB7", 4, u"ab"},  // a pair that does not fit is left out whole
    };
    for (const Case& c : cases) {
        // Filled with a visible character, so the closing zero is found only if the function wrote
        // it.
        std::vector<char16_t> out(c.capacity, u'#');
        const size_t n = utf8ToUtf16(c.text, out.data(), out.size());
        // The returned count leaves out the closing zero, which must stand right at out[n].
        EXPECT_EQ(std::u16string(out.data(), n), c.wide);
        EXPECT_EQ(out[n], 0);
    }
}

TEST(FoundCameraTable, PlacementByFriendlyNameAndKind) {
    struct Entry {
        bool cleared;
        std::string name;
        bool secure = false;
    };
    struct Case {
        std::vector<Entry> table;
        std::string name;
        bool secure;  // the answer
        FoundPlacementKind kind;
        uint32_t index;
    };
    // A refresh goes to the last entry that matches, so of two entries named A at 0 and 2 it takes
    // 2. Names are compared with their case. A cleared entry neither matches nor gets used again:
    // an append always goes to the index equal to the table's size, as in the row with one cleared
    // entry and index 1.
    const Case cases[] = {
        {{}, "A", false, FoundPlacementKind::Append, 0},
        {{{false, "A"}, {false, "B"}}, "B", false, FoundPlacementKind::Refresh, 1},
        {{{false, "A"}, {false, "B"}}, "b", false, FoundPlacementKind::Append, 2},
        {{{false, "A"}, {false, "x"}, {false, "A"}}, "A", false, FoundPlacementKind::Refresh, 2},
        {{{true, ""}, {false, "B"}}, "", false, FoundPlacementKind::Append, 2},  // cleared: none
        {{{true, "A"}}, "A", false, FoundPlacementKind::Append, 1},
        {{{false, ""}}, "", false, FoundPlacementKind::Refresh, 0},
        // A plain entry follows a secure answer when no secure entry has the name...
        {{{false, "A"}}, "A", true, FoundPlacementKind::Refresh, 0},
        // ...a plain answer never reaches a secure entry: it gets one of its own...
        {{{false, "A", true}}, "A", false, FoundPlacementKind::Append, 1},
        {{{false, "A", true}, {false, "B"}}, "A", false, FoundPlacementKind::Append, 2},
        // ...which it takes from then on, while secure answers keep going to the secure one.
        {{{false, "A", true}, {false, "A"}}, "A", false, FoundPlacementKind::Refresh, 1},
        {{{false, "A", true}, {false, "A"}}, "A", true, FoundPlacementKind::Refresh, 0},
        {{{false, "A"}, {false, "A", true}}, "A", false, FoundPlacementKind::Refresh, 0},
        {{{false, "A", true}, {false, "A", true}}, "A", true, FoundPlacementKind::Refresh, 1},
        {{{true, "A", true}, {false, "A"}}, "A", true, FoundPlacementKind::Refresh, 1},
    };
    for (const Case& c : cases) {
        // The table is handed over as a count and a function that reads one entry, so the rules
        // can be tested on a plain vector.
        const FoundPlacement p = placeFoundCamera(
            static_cast<uint32_t>(c.table.size()), c.name, c.secure, [&](uint32_t i) {
                return FoundEntryView{c.table[i].cleared, c.table[i].name, c.table[i].secure};
            });
        EXPECT_EQ(p.kind, c.kind) << c.name << " secure " << c.secure << " in " << c.table.size();
        EXPECT_EQ(p.index, c.index) << c.name << " secure " << c.secure << " in " << c.table.size();
    }
}

TEST(FoundCameraTable, NothingIsWrittenPastTheLastEntry) {
    // Exactly as many names as the table can hold. As the function below uses at(), a read past
    // the last entry throws and fails the test instead of going unnoticed.
    std::vector<std::string> names(kFoundTableCapacity);
    for (uint32_t i = 0; i < kFoundTableCapacity; ++i)
        names[i] = "cam" + std::to_string(i);
    // Entry 300 is the only secure one, which lets the same table serve for both the secure and
    // the plain answer to cam300.
    auto at = [&](uint32_t i) { return FoundEntryView{false, names.at(i), i == 300}; };
    // With 511 entries one place is left, index 511, and the new camera gets it. With 512 the
    // table is full and a new name is turned away.
    EXPECT_EQ(placeFoundCamera(511, "new", false, at).kind, FoundPlacementKind::Append);
    EXPECT_EQ(placeFoundCamera(511, "new", false, at).index, 511u);
    EXPECT_EQ(placeFoundCamera(512, "new", false, at).kind, FoundPlacementKind::Full);
    // A full table still refreshes a camera it already holds, since that needs no new entry.
    EXPECT_EQ(placeFoundCamera(512, "cam300", true, at).kind, FoundPlacementKind::Refresh);
    EXPECT_EQ(placeFoundCamera(512, "cam300", false, at).kind, FoundPlacementKind::Full)
        << "a plain answer beside a secure entry needs room of its own";
    EXPECT_EQ(placeFoundCamera(600, "new", false, at).kind, FoundPlacementKind::Full)
        << "a count past the capacity reads no entry beyond it";
}
