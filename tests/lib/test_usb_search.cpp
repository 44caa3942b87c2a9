// USB search and connection against simulated cameras.
#include <filesystem>
#include <regex>

#include "core/device_records.h"
#include "core/library_state.h"
#include "model/profile.h"
#include "platform/device_path.h"
#include "support/usb_sim.h"

using namespace krv::test;

namespace {

// Owns a device table for one test, along with the path strings that the library allocates into
// it. The table is zeroed first, so a search that fails early leaves a count of 0 and the
// destructor frees nothing.
struct Table {
    Table() : t(std::make_unique<PnpDeviceTable>()) {
        std::memset(t.get(), 0, sizeof(PnpDeviceTable));
    }
    ~Table() {
        // The caller must free the paths, and count says how many there are. This relies on the
        // library never leaving an allocated path at or beyond count.
        for (uint32_t j = 0; j < t->count; ++j)
            free(t->device_path[j]);
    }
    std::string path(uint32_t j) const {
        return krv::platform::utf16ToUtf8(std::u16string(t->device_path[j]));
    }
    std::string friendly(uint32_t j) const {
        return krv::platform::utf16ToUtf8(std::u16string(t->device[j].friendly_name));
    }
    std::unique_ptr<PnpDeviceTable> t;
};

class UsbSearch : public UsbSim {};

// One row per search: the cameras present, the condition set before it, and the expected result,
// count and error code, which vary independently.
struct SearchCase {
    const char* name;
    std::vector<uint16_t> products;  // one camera per entry
    uint32_t conditionType;
    const char* filter;
    uint8_t result;
    uint32_t count;
    int err;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbSearchCases : public UsbSim, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(UsbSearchCases, ListsByTheSearchCondition) {
    const SearchCase& c = GetParam();
    for (size_t i = 0; i < c.products.size(); ++i)
        addCamera("SN" + std::to_string(i), c.products[i]);
    // The loop above adds nothing for an empty list, so the simulator is published here without a
    // camera.
    if (c.products.empty())
        publish();
    // The result is not checked because types other than 0 return 0 even though the condition
    // takes effect.
    KRV_func_api_SetSearchCondition(c.conditionType, c.filter);
    Table table;
    int err = -1;
    EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.t.get(), &err), c.result);
    EXPECT_EQ(table.t->count, c.count);
    EXPECT_EQ(err, c.err);
    // The error must be the same through the out parameter and through the library's last error.
    EXPECT_EQ(Krv_func_api_Get_Error(), static_cast<uint32_t>(c.err));
}

// Result, count and error have to be read together. No device at all gives 1 with count 0 and
// 0x30000, a camera of another product gives 0 with no error, and a filter that matches nothing
// gives 1 with count 0 and no error. The filter S1 matches the model name KV-S1, not the serials
// SN0 and SN1.
INSTANTIATE_TEST_SUITE_P(
    Conditions, UsbSearchCases,
    ::testing::Values(SearchCase{"NoDevice", {}, 0, nullptr, 1, 0, 0x30000},
                      SearchCase{"OneCamera", {0x2382}, 0, nullptr, 1, 1, 0},
                      SearchCase{"OtherProductOnly", {0x2374}, 0, nullptr, 0, 0, 0},
                      SearchCase{"TypeOneFindsOtherProduct", {0x2374, 0x2382}, 1, nullptr, 1, 1, 0},
                      SearchCase{"FilterMissing", {0x2382}, 0, "XY", 1, 0, 0},
                      SearchCase{"FilterPresent", {0x2382, 0x2382}, 0, "S1", 1, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbSearch, FillsPathsAndNames) {
    addCamera("SN-A");
    addCamera("SN-B");
    Table table;
    int err = -1;
    ASSERT_EQ(KRV_func_api_Search_Device(table.t.get(), &err), 1);
    ASSERT_EQ(table.t->count, 2u);
    for (uint32_t j = 0; j < 2; ++j) {
        EXPECT_EQ(table.t->device[j].index, j);
        // Only the start of the serial is compared, so the test does not depend on the order in
        // which the two cameras are listed.
        EXPECT_NE(table.path(j).find("#vid_4b52&pid_2382#SN-"), std::string::npos) << table.path(j);
        EXPECT_EQ(table.friendly(j), "KV-S1");
        // The length counts the five characters of KV-S1 without the terminating zero.
        EXPECT_EQ(table.t->device[j].friendly_name_length, 5u);
        EXPECT_EQ(krv::platform::utf16ToUtf8(table.t->device[j].manufacturer), "KARVO");
    }
}

TEST_F(UsbSearch, ListsAtMost64) {
    // One camera more than the table lists. The extra one is left out silently: the search still
    // returns 1.
    for (int i = 0; i < 65; ++i)
        addCamera("SN" + std::to_string(i));
    Table table;
    int err = -1;
    EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.t.get(), &err), 1);
    EXPECT_EQ(table.t->count, 64u);
}

TEST_F(UsbSearch, UnreadableNameLowersTheCountToTheEntriesRead) {
    addCamera("SN-A");
    addCamera("SN-B");
    carrier(1).setNamesReadable(false, true);
    Table table;
    int err = -1;
    EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.t.get(), &err), 0);
    EXPECT_EQ(err, 0x30000);
    // The count drops to the one entry that was read completely, and the second path is null, so
    // the caller neither reads a half-filled entry nor has to free one.
    EXPECT_EQ(table.t->count, 1u);
    EXPECT_EQ(table.t->device_path[1], nullptr);
}

TEST_F(UsbSearch, NullTableIsABadArgument) {
    int err = 0;
    EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(nullptr, &err), 0);
    EXPECT_EQ(err, 0x10000);
    char uuid[37];
    EXPECT_EQ(KRV_func_api_SelectPnPDevice(0, nullptr, uuid, nullptr, nullptr, 0, &err), 0);
    EXPECT_EQ(err, 0x10000);
}

TEST_F(UsbSearch, SetSearchConditionResults) {
    EXPECT_EQ(KRV_func_api_SetSearchCondition(0, nullptr), 1);
    // A result of 0 does not mean that the call was ignored: type 1 has switched the product id to
    // 0x2374.
    EXPECT_EQ(KRV_func_api_SetSearchCondition(1, nullptr), 0);
    EXPECT_EQ(krv::core::searchCondition().productId, 0x2374);
    // Type 2 also returns 0, yet it sets the product id back to 0x2382 and stores the filter.
    EXPECT_EQ(KRV_func_api_SetSearchCondition(2, "KV"), 0);
    krv::core::SearchCondition c = krv::core::searchCondition();
    EXPECT_EQ(c.productId, 0x2382);
    EXPECT_TRUE(c.descriptionPath.empty());
    EXPECT_EQ(c.modelFilter, u"KV");
}

TEST_F(UsbSearch, LanStartsTheNetworkSearchInstead) {
    krv::core::setConnectionType(krv::core::ConnectionType::Lan);
    Table table;
    int err = -1;
    // In LAN mode the call returns 0 without an error code, so this 0 is not a failed USB search.
    EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.t.get(), &err), 0);
    EXPECT_EQ(err, 0);
    // The connection type is library-wide and would turn later USB searches into network searches
    // if it stayed on Lan.
    krv::core::setConnectionType(krv::core::ConnectionType::Usb);
}

TEST_F(UsbSearch, SearchAndConnectByTypeFindsEitherProduct) {
    addCamera("SN-OTHER", 0x2374);
    char uuid[37] = {};
    int err = -1;
    // The condition stays type 0; the export lists by the ids it asks for.
    EXPECT_EQ(KRV_func_api_Search_and_Connect_DEVICE_TYPE(1, uuid, &err), 1);
    EXPECT_EQ(std::strlen(uuid), 36u);
    // Type 0 asks for the default product, while only a 0x2374 camera is present, so this fails
    // with 0x30000. The unknown type 2 below fails without any code.
    EXPECT_EQ(KRV_func_api_Search_and_Connect_DEVICE_TYPE(0, uuid, &err), 0);
    EXPECT_EQ(err, 0x30000) << "no present camera has the ids";
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x30000u);
    EXPECT_EQ(KRV_func_api_Search_and_Connect_DEVICE_TYPE(2, uuid, &err), 0);
    EXPECT_EQ(err, 0);
}

TEST_F(UsbSearch, SearchAndConnectWithoutMatchingCamera) {
    addCamera("SN-A");
    char uuid[37] = {};
    int err = 0;
    EXPECT_EQ(KRV_func_api_Search_and_Connect_USBID(0x4B52, 0x1111, uuid, &err), 0);
    EXPECT_EQ(err, 0x30000) << "no present camera has the ids";
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x30000u);
    EXPECT_EQ(KRV_func_api_Search_and_Connect_USBID(0x4B52, 0x2382, uuid, &err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(KRV_func_api_Search_and_Connect(nullptr, nullptr, &err), 1);  // already connected
}

// Records outlive Finish (earlier tests of the same process leave theirs), so counts are relative.
TEST_F(UsbSearch, SelectingTwiceGivesTheSameUuidAndOneRecord) {
    addCamera("SN-A");
    // Taken before the first connect, so that the check below measures only what this test adds.
    const size_t records = krv::core::recordCount();
    std::string first = connect();
    std::string second = connect();
    // The pattern is a random (version 4) UUID in lower case: the third group starts with 4 and
    // the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first;
    EXPECT_EQ(first, second);
    EXPECT_EQ(krv::core::recordCount(), records + 1);
    // The second select must reuse the open connection; the same uuid alone would not show that a
    // second one had been opened.
    EXPECT_EQ(carrier(0).openConnections(), 1u);
}

TEST_F(UsbSearch, IsConnectedUsbDevice) {
    addCamera("SN-A");
    Table table;
    int err = 0;
    ASSERT_EQ(KRV_func_api_GetPnPDeviceInfo(table.t.get(), &err), 1);
    char uuid[37] = {};
    // The camera is listed but not connected yet. Being present in the table must not count as
    // connected.
    EXPECT_EQ(KRV_func_api_IsConnectedUSBDevice(table.t->device_path[0], uuid), 0);
    std::string connected = connect();
    EXPECT_EQ(KRV_func_api_IsConnectedUSBDevice(table.t->device_path[0], uuid), 1);
    EXPECT_EQ(connected, uuid);
    // The serial belongs to a connected camera, but one connected over USB, which the LAN query
    // must not report.
    EXPECT_EQ(KRV_func_api_IsConnectedLANDevice("SN-A", uuid), 0);
    EXPECT_EQ(KRV_func_api_SelectDevice(), 1);
}

TEST_F(UsbSearch, RefusedOpenFailsWithoutCode) {
    // 0x1002 is PTP's OpenSession, so the camera is found but refuses its session. The connect
    // gives no uuid, sets no error code and leaves no record behind.
    addCamera("SN-A").injectFault(0x1002, {krv::sim::Fault::Kind::Respond, 0, 0x2019});
    const size_t records = krv::core::recordCount();
    EXPECT_EQ(connect(), "");
    EXPECT_EQ(Krv_func_api_Get_Error(), 0u);
    EXPECT_EQ(krv::core::recordCount(), records);
}

// Every camera the simulator ships is one the application's search lists: the search knows the
// camera by its USB ids, so a profile with other ids would never appear in the camera list.
TEST_F(UsbSearch, EveryShippedProfileIsListedByTheDefaultSearch) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KRV_SIM_PROFILE_DIR))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Without this check an empty or wrong profile directory would let the test pass without
    // testing a camera.
    ASSERT_FALSE(names.empty());
    uint32_t listed = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        serveCamera(krv::sim::loadProfile(krv::sim::builtinProfilePath(name)));
        Table table;
        int err = -1;
        EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.t.get(), &err), 1);
        // Cameras served in earlier rounds stay listed, so each profile must raise the count by
        // exactly one.
        EXPECT_EQ(table.t->count, listed + 1) << "the new camera is not listed";
        // Takes the real count, not listed + 1, so one missing profile fails only its own round
        // and not all the later ones.
        listed = table.t->count;
    }
}

}  // namespace
