// The network configuration, certificate-table and callback exports.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/library_state.h"
#include "krvptpif.h"
#include "ptpip/callbacks.h"
#include "ptpip/device_table.h"

using namespace krv;

namespace {

// The exported ptpip settings, certificate and callback functions are called as an application
// would call them, and the outcome is checked through the matching getters and the library's
// internal state. Results arrive by up to three ways: the return value, the optional err pointer
// and the library-wide last error, and the tests pin down which of them a function uses. State is
// global to the process. This fixture therefore runs Init before each test, while the callback
// fixture further down removes its registrations afterwards. Tests on the found-camera table clear
// it themselves.
class PtpipSettings : public ::testing::Test {
protected:
    // Tests rely on this to undo earlier ones: the certificate test expects USB at its start,
    // although another test sets the connection type to LAN.
    void SetUp() override { KRV_func_api_Init(); }
};

// The record is zeroed and at most size - 1 bytes are copied, so the name is always terminated.
// The length is passed separately, so a test can give one that does not match.
PtpipPcName pcName(const char* text, int32_t len) {
    PtpipPcName record{};
    record.len = len;
    std::strncpy(record.name, text, sizeof record.name - 1);
    return record;
}

std::string storedIp() {
    // Room for the longest dotted address, 15 characters, and its terminator.
    char ip[16];
    // The filler makes an empty result meaningful: the getter must have written the terminator
    // itself.
    std::memset(ip, 'x', sizeof ip);
    int err = -1;
    EXPECT_EQ(KRV_func_api_ptpip_Get_Ip_Addr(ip, &err), 1);
    EXPECT_EQ(err, 0);
    return ip;
}

// Fields other than secure stay zero, so the certificate path starts out empty.
PtpipDeviceInfo secureCamera(uint8_t secure) {
    PtpipDeviceInfo info{};
    info.secure = secure;
    return info;
}

}  // namespace

TEST_F(PtpipSettings, DefaultsAfterInit) {
    // -1 is none of the expected defaults, so a getter that wrote nothing would be noticed.
    int32_t type = -1, ms = -1, interval = -1, total = -1;
    int err = -1;
    EXPECT_EQ(KRV_func_api_ptpip_Get_Connection_Type(&type, &err), 1);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(&ms, &err), 1);
    EXPECT_EQ(ms, 10000);
    EXPECT_EQ(KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(&interval, &total, &err), 1);
    EXPECT_EQ(interval, 10000);
    EXPECT_EQ(total, 10000);
    PtpipPcName name{};
    EXPECT_EQ(KRV_func_api_ptpip_Get_Pc_Name(&name, &err), 1);
    EXPECT_STREQ(name.name, "KARVO Zareru SDK");
    // The length counts the characters without the terminator.
    EXPECT_EQ(name.len, 16);
    EXPECT_EQ(storedIp(), "");
}

TEST_F(PtpipSettings, ValuesRoundTripAndSearchTimesKeepTheirOrder) {
    EXPECT_EQ(KRV_func_api_ptpip_Set_Connection_Type(1, nullptr), 1);
    EXPECT_EQ(KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(5000, nullptr), 1);
    // Two different values, so that swapping interval and total anywhere on the way would show.
    EXPECT_EQ(KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(2000, 7000, nullptr), 1);
    int32_t type = 0, ms = 0, interval = 0, total = 0;
    KRV_func_api_ptpip_Get_Connection_Type(&type, nullptr);
    KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(&ms, nullptr);
    KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(&interval, &total, nullptr);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(core::connectionType(), core::ConnectionType::Lan) << "the dispatcher sees it";
    EXPECT_EQ(ms, 5000);
    // Read through the internal accessor too, since a getter and setter could agree with each
    // other while the library used another value.
    EXPECT_EQ(core::ptpipCommandTimeoutMs(), 5000u);
    EXPECT_EQ(interval, 2000) << "first value: the round interval";
    EXPECT_EQ(total, 7000) << "second value: the total time";
}

// A command time-out below 1 ms would be no limit at all (0) or some 49 days (-1): refused,
// and the stored one stays.
TEST_F(PtpipSettings, CommandTimeOutsBelowOneMillisecondAreRefused) {
    ASSERT_EQ(KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(5000, nullptr), 1);
    struct Case {
        int32_t ms;
        uint8_t result;
        int err;
        uint32_t stored;
    };
    // The accepted value stands last, because it replaces the 5000 that the refused rows expect to
    // find.
    const Case cases[] = {
        {0, 0, 87, 5000},
        {-1, 0, 87, 5000},
        {INT32_MIN, 0, 87, 5000},
        {1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        // A recognisable last error is planted before the call; it has to survive refusal and
        // success alike.
        core::setLastError(0x12345);
        int err = -1;
        EXPECT_EQ(KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(c.ms, &err), c.result)
            << c.ms;
        EXPECT_EQ(err, c.err) << c.ms;
        EXPECT_EQ(core::ptpipCommandTimeoutMs(), c.stored) << c.ms;
        EXPECT_EQ(Krv_func_api_Get_Error(), 0x12345u) << c.ms << ": the last error stays";
    }
    // A null err must not change the outcome: the value is still refused.
    EXPECT_EQ(KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(0, nullptr), 0) << "no err";
}

// A search limit below 1 ms would end the search at once with nothing found: refused as the
// command limit is, and the stored pair stays.
TEST_F(PtpipSettings, SearchTimeOutsBelowOneMillisecondAreRefused) {
    ASSERT_EQ(KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(2000, 7000, nullptr), 1);
    struct Case {
        int32_t interval, total;
        uint8_t result;
        int err;
        int32_t storedInterval, storedTotal;
    };
    // The pair is stored as a whole or not at all: with INT32_MIN and 3000 the total is valid by
    // itself, yet 7000 stays. The accepted row comes last because it overwrites the stored pair.
    const Case cases[] = {
        {0, 7000, 0, 87, 2000, 7000},  {2000, 0, 0, 87, 2000, 7000},
        {-1, 7000, 0, 87, 2000, 7000}, {2000, -1, 0, 87, 2000, 7000},
        {0, 0, 0, 87, 2000, 7000},     {INT32_MIN, 3000, 0, 87, 2000, 7000},
        {1, 1, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        core::setLastError(0x12345);
        int err = -1;
        EXPECT_EQ(KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(c.interval, c.total, &err),
                  c.result)
            << c.interval << "/" << c.total;
        EXPECT_EQ(err, c.err) << c.interval << "/" << c.total;
        int32_t interval = 0, total = 0;
        KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(&interval, &total, nullptr);
        EXPECT_EQ(interval, c.storedInterval) << c.interval << "/" << c.total;
        EXPECT_EQ(total, c.storedTotal) << c.interval << "/" << c.total;
        EXPECT_EQ(Krv_func_api_Get_Error(), 0x12345u) << "the last error stays";
    }
}

// Bad pointers give 0 with 87 in err, and never touch the last error.
TEST_F(PtpipSettings, NullPointersGive87WithoutTheLastError) {
    // Serves as the valid pointer in the search cases, so that only one of the two outputs is null
    // at a time.
    int32_t value = 0;
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing; what they need comes
        // in as arguments.
        uint8_t (*call)(int*, int32_t*);
    };
    const Case cases[] = {
        {"type",
         [](int* e, int32_t*) { return KRV_func_api_ptpip_Get_Connection_Type(nullptr, e); }},
        {"timeout",
         [](int* e, int32_t*) {
             return KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config(nullptr, e);
         }},
        {"search interval",
         [](int* e, int32_t* v) {
             return KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(nullptr, v, e);
         }},
        {"search total",
         [](int* e, int32_t* v) {
             return KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config(v, nullptr, e);
         }},
        {"pc name", [](int* e, int32_t*) { return KRV_func_api_ptpip_Get_Pc_Name(nullptr, e); }},
        {"ip", [](int* e, int32_t*) { return KRV_func_api_ptpip_Get_Ip_Addr(nullptr, e); }},
    };
    for (const auto& c : cases) {
        core::setLastError(0x12345);
        // Starts at 0, so the 87 must have been written by the call.
        int err = 0;
        EXPECT_EQ(c.call(&err, &value), 0) << c.what;
        EXPECT_EQ(err, 87) << c.what;
        EXPECT_EQ(Krv_func_api_Get_Error(), 0x12345u) << c.what;
        // With err null as well, there is nowhere to report to and the call still has to return 0.
        EXPECT_EQ(c.call(nullptr, &value), 0) << c.what << " without err";
    }
}

TEST_F(PtpipSettings, IpAddressIsCheckedAndNullClearsIt) {
    // The address that must still be stored after each refusal below.
    ASSERT_EQ(KRV_func_api_ptpip_Set_Ip_Addr("10.77.0.1", nullptr), 1);
    const char* refused[] = {"",         "300.1.2.3",    "255.255.255.255",
                             "1.2.3",    "1.2.3.4.5",    "010.077.000.001x",
                             "1.2.3.4 ", "host.example", "::1"};
    for (const char* ip : refused) {
        int err = 0;
        EXPECT_EQ(KRV_func_api_ptpip_Set_Ip_Addr(ip, &err), 0) << ip;
        EXPECT_EQ(err, 87) << ip;
        EXPECT_EQ(storedIp(), "10.77.0.1") << ip << " left the stored address";
    }
    int err = -1;
    // The longest form there is: with its terminator it fills the 16-byte buffer exactly.
    EXPECT_EQ(KRV_func_api_ptpip_Set_Ip_Addr("192.168.100.100", &err), 1) << "15 characters";
    EXPECT_EQ(err, 0);
    EXPECT_EQ(storedIp(), "192.168.100.100");
    // Clearing counts as success, so the result is 1 and not the 0 of a refused address.
    EXPECT_EQ(KRV_func_api_ptpip_Set_Ip_Addr(nullptr, &err), 1);
    EXPECT_EQ(storedIp(), "");
    // The internal copy is emptied too, not just the text the getter returns.
    EXPECT_EQ(core::localAddress().length, 0);
}

TEST_F(PtpipSettings, PcNameStoresTheRealLengthAndStaysInItsRecord) {
    // The text has 9 characters and the record claims 99.
    EXPECT_EQ(KRV_func_api_ptpip_Set_Pc_Name(pcName("Studio PC", 99), nullptr), 1);
    PtpipPcName read{};
    KRV_func_api_ptpip_Get_Pc_Name(&read, nullptr);
    EXPECT_STREQ(read.name, "Studio PC");
    EXPECT_EQ(read.len, 9) << "the length field given is not trusted";

    // No NUL anywhere in the 256 bytes: at most 255 are taken, and the text ends.
    PtpipPcName unterminated;
    unterminated.len = 256;
    // The whole array is filled, so nothing in the record marks the end of the text and only a
    // bound on the array can stop the read.
    std::memset(unterminated.name, 'A', sizeof unterminated.name);
    EXPECT_EQ(KRV_func_api_ptpip_Set_Pc_Name(unterminated, nullptr), 1);
    KRV_func_api_ptpip_Get_Pc_Name(&read, nullptr);
    EXPECT_EQ(read.len, 255);
    EXPECT_EQ(std::strlen(read.name), 255u);

    // An empty stored name leaves the caller's record as it was.
    EXPECT_EQ(KRV_func_api_ptpip_Set_Pc_Name(pcName("", 5), nullptr), 1);
    PtpipPcName untouched = pcName("mine", 4);
    // The result is 1 although nothing is written, so a caller sees an empty stored name only by
    // its record not changing.
    EXPECT_EQ(KRV_func_api_ptpip_Get_Pc_Name(&untouched, nullptr), 1);
    EXPECT_STREQ(untouched.name, "mine");
    EXPECT_EQ(untouched.len, 4);
}

TEST_F(PtpipSettings, StopAndCloseDevice) {
    // Reset first, so the 1 read below can only come from the stop call.
    core::libraryState().searchCancel = 0;
    int err = -1;
    EXPECT_EQ(KRV_func_api_ptpip_StopGetDeviceInfo(&err), 1);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(core::libraryState().searchCancel.load(), 1);
    err = -1;
    // Here 0 comes with err 0, so the result alone does not signal an error.
    EXPECT_EQ(KRV_func_api_ptpip_CloseDevice(&err), 0);
    EXPECT_EQ(err, 0);
}

TEST_F(PtpipSettings, CertificateExportsFollowTheTableAndTheConnectionType) {
    // The table is global; clearing it gives the two cameras the indexes 0 and 1.
    ptpip::clearFoundCameras();
    const uint32_t plain = *ptpip::appendFoundCamera(secureCamera(0));
    const uint32_t secure = *ptpip::appendFoundCamera(secureCamera(1));
    {
        // storeCertificatePemLocked is called with the table's mutex held by the caller. The block
        // ends the lock before the exports are called.
        std::lock_guard lock(ptpip::deviceTableMutex());
        ptpip::storeCertificatePemLocked(secure, "PEM-1");
        // The camera that is not secure gets a text as well, so the null returned for it later
        // comes from its flag and not from a missing certificate.
        ptpip::storeCertificatePemLocked(plain, "PEM-0");
    }
    int err = -1;
    // Init left the connection type at USB, so the stored text is withheld; being on USB is not
    // reported as an error, and err is 0.
    EXPECT_EQ(KRV_func_api_ptpip_GetCertPEM(secure, &err), nullptr) << "USB: no certificate";
    EXPECT_EQ(err, 0);
    EXPECT_EQ(KRV_func_api_ptpip_UpdateCer(secure, &err), 0) << "USB: no fetch";

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    // This pointer is kept on purpose and read again after the replacement and after the clearing.
    const char* pem = KRV_func_api_ptpip_GetCertPEM(secure, &err);
    ASSERT_NE(pem, nullptr);
    EXPECT_STREQ(pem, "PEM-1");
    EXPECT_EQ(KRV_func_api_ptpip_GetCertPEM(plain, nullptr), nullptr) << "camera not secure";
    EXPECT_EQ(KRV_func_api_ptpip_GetCertPEM(7, nullptr), nullptr) << "beyond the count";
    EXPECT_EQ(KRV_func_api_ptpip_UpdateCer(7, nullptr), 0);

    // A text handed out stays readable after it was replaced and after the table was cleared.
    {
        std::lock_guard lock(ptpip::deviceTableMutex());
        ptpip::storeCertificatePemLocked(secure, "PEM-2");
    }
    EXPECT_STREQ(pem, "PEM-1");
    // A new call sees the replacement while the earlier pointer still reads the old text, so the
    // two texts exist side by side.
    EXPECT_STREQ(KRV_func_api_ptpip_GetCertPEM(secure, nullptr), "PEM-2");
    ptpip::clearFoundCameras();
    EXPECT_STREQ(pem, "PEM-1");
    EXPECT_EQ(KRV_func_api_ptpip_GetCertPEM(secure, nullptr), nullptr);
    // Comes last, when pem is no longer read.
    ptpip::releaseCameraCertificates();
}

TEST_F(PtpipSettings, CertificateFilePath) {
    ptpip::clearFoundCameras();
    const uint32_t plain = *ptpip::appendFoundCamera(secureCamera(0));
    const uint32_t secure = *ptpip::appendFoundCamera(secureCamera(1));
    // 255 characters is the longest path accepted; one more is refused outright and not shortened.
    const std::string longest(255, 'p');
    const std::string tooLong(256, 'p');
    struct Case {
        uint32_t index;
        const char* path;
        uint8_t result;
    };
    // Refusals come first and the longest path last, since the second accepted path replaces the
    // first and the check after the loop expects the longest. Index secure + 5 is 6, beyond the
    // two cameras in the table.
    const Case cases[] = {
        {secure, nullptr, 0},         {secure + 5, "/x.pem", 0}, {plain, "/x.pem", 0},
        {secure, tooLong.c_str(), 0}, {secure, "/x.pem", 1},     {secure, longest.c_str(), 1},
    };
    for (const auto& c : cases) {
        int err = -1;
        EXPECT_EQ(KRV_func_api_ptpip_SetCerFilePath(c.index, c.path, &err), c.result)
            << c.index << " " << (c.path ? std::strlen(c.path) : 0);
        // err is 0 even for refused paths; only the result tells them apart.
        EXPECT_EQ(err, 0);
    }
    // Comparing the whole text shows that the 255 characters were stored uncut and terminated.
    EXPECT_EQ(std::string(ptpip::foundCamera(secure)->caFile), longest);
    // The refused call on the other camera wrote nothing into its entry.
    EXPECT_EQ(ptpip::foundCamera(plain)->caFile[0], '\0');
}

TEST_F(PtpipSettings, FoundTableHoldsAtMost512) {
    ptpip::clearFoundCameras();
    // Each append returns the index of the new entry, counting up from 0 after a clear.
    for (uint32_t i = 0; i < ptpip::kMaxFoundCameras; ++i)
        ASSERT_EQ(ptpip::appendFoundCamera(secureCamera(0)), i);
    // A full table yields no index, so a caller has to test the optional before using it, unlike
    // the direct dereference in the tests above.
    EXPECT_FALSE(ptpip::appendFoundCamera(secureCamera(0)).has_value());
    // Leaves room again for later tests, as the table outlives this one.
    ptpip::clearFoundCameras();
}

// ---- callbacks ------------------------------------------------------------------------------

namespace {

// One recorded call. The pointers are only compared with the addresses passed in and are not
// followed.
struct Raised {
    uint32_t id;
    void* p1;
    void* p2;
    void* user;
};
// Global, because a callback is a plain function pointer and can reach a test's data only this way
// or through its user pointer.
std::vector<Raised> gRaised;

void recordCallback(uint32_t id, void* p1, void* p2, void* user) {
    gRaised.push_back({id, p1, p2, user});
}
// A second function with another address, so a test can tell which registration is stored.
void otherCallback(uint32_t, void*, void*, void*) {}

class PtpipCallbacks : public ::testing::Test {
protected:
    void TearDown() override {
        // Ids without a registration merely return an error, which is ignored. The upper bound
        // must stay above the highest id the full-table test uses: it counts up from 100, so 400
        // covers 300 such ids.
        for (int32_t id = -2; id < 400; ++id)
            KRV_func_api_ptpip_Delete_Callback(id, nullptr);
        gRaised.clear();
    }
};

}  // namespace

TEST_F(PtpipCallbacks, RegisterGetAndDeleteIdsOneToSix) {
    // Indexed by id, so element 0 is unused. Only the addresses matter: six different ones show
    // that each id keeps its own user data.
    int user[7];
    for (int32_t id = 1; id <= 6; ++id) {
        int err = -1;
        // A nonzero last error is planted, so the 0 read after registering proves that the call
        // cleared it.
        core::setLastError(0x777);
        EXPECT_EQ(KRV_func_api_ptpip_Reg_Callback(id, recordCallback, &user[id], &err), 0u);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(Krv_func_api_Get_Error(), 0u) << "cleared first";
        EXPECT_TRUE(ptpip::knownIdMarked(id));
    }
    EXPECT_EQ(ptpip::callbackCount(), 6);
    for (int32_t id = 1; id <= 6; ++id) {
        PtpipCallbackFunc fn = nullptr;
        void* data = nullptr;
        EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(id, &fn, &data, nullptr), 0u);
        EXPECT_EQ(fn, &recordCallback);
        EXPECT_EQ(data, &user[id]);
        EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(id, &fn, nullptr, nullptr), 0u)
            << "user data out-pointer may be null";
    }
    for (int32_t id = 1; id <= 6; ++id) {
        EXPECT_EQ(KRV_func_api_ptpip_Delete_Callback(id, nullptr), 0u);
        EXPECT_FALSE(ptpip::knownIdMarked(id));
        EXPECT_EQ(KRV_func_api_ptpip_Delete_Callback(id, nullptr), 0x20005u) << "deleted twice";
    }
    EXPECT_EQ(ptpip::callbackCount(), 0);
    EXPECT_EQ(KRV_func_api_ptpip_Delete_Callback(1, nullptr), 0x20005u) << "count 0";
}

TEST_F(PtpipCallbacks, DuplicatesAndAFullTableAreRefused) {
    EXPECT_EQ(KRV_func_api_ptpip_Reg_Callback(3, recordCallback, nullptr, nullptr), 0u);
    // A second registration is refused even with another function; to replace a callback it has to
    // be deleted first.
    EXPECT_EQ(KRV_func_api_ptpip_Reg_Callback(3, otherCallback, nullptr, nullptr), 0x20003u);
    PtpipCallbackFunc fn = nullptr;
    KRV_func_api_ptpip_Get_Callback(3, &fn, nullptr, nullptr);
    EXPECT_EQ(fn, &recordCallback) << "the first registration stays";
    EXPECT_EQ(KRV_func_api_ptpip_Reg_Callback(0, otherCallback, nullptr, nullptr), 0x20003u)
        << "id 0 is what a free entry holds";

    // The loop stops by the count, not by the id. Starting at 100 keeps id 4 free, so its refusal
    // below can only mean that the table is full.
    for (int32_t id = 100; ptpip::callbackCount() < ptpip::kPtpipCallbackSlots; ++id)
        ASSERT_EQ(KRV_func_api_ptpip_Reg_Callback(id, otherCallback, nullptr, nullptr), 0u);
    EXPECT_EQ(KRV_func_api_ptpip_Reg_Callback(4, otherCallback, nullptr, nullptr), 0x20004u);
    // A refused registration must not leave the id marked as known.
    EXPECT_FALSE(ptpip::knownIdMarked(4));
    EXPECT_EQ(KRV_func_api_ptpip_Delete_Callback(0, nullptr), 0x20005u)
        << "free entries are never matched";
    // The refused deletion of id 0 did not lower the count.
    EXPECT_EQ(ptpip::callbackCount(), ptpip::kPtpipCallbackSlots);
}

TEST_F(PtpipCallbacks, GetFailuresGoToErrTheLastErrorAndTheResult) {
    // Id 2 has an entry, so the failure just below is due to the null out-pointer alone.
    KRV_func_api_ptpip_Reg_Callback(2, recordCallback, nullptr, nullptr);
    int err = 0;
    EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(2, nullptr, nullptr, &err), 0x20002u);
    EXPECT_EQ(err, 0x20002);
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x20002u);
    // Preset to a known function, so that an unchanged value can be recognised.
    PtpipCallbackFunc fn = otherCallback;
    EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(5, &fn, nullptr, &err), 0x20005u);
    EXPECT_EQ(err, 0x20005);
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x20005u);
    EXPECT_EQ(fn, &otherCallback) << "nothing written on failure";
    // The entry is looked for first: an id without one is 0x20005 whatever the out-pointer.
    EXPECT_EQ(KRV_func_api_ptpip_Get_Callback(5, nullptr, nullptr, &err), 0x20005u);
    EXPECT_EQ(err, 0x20005);
}

TEST_F(PtpipCallbacks, RaisingCallsTheRegisteredFunctionOrSets0x20005) {
    int user = 0;
    int param = 0;
    KRV_func_api_ptpip_Reg_Callback(1, recordCallback, &user, nullptr);
    // Set to 0, so the check after the successful raise shows that raising did not set an error.
    core::setLastError(0);
    EXPECT_TRUE(ptpip::raiseCallback(1, &param, nullptr));
    ASSERT_EQ(gRaised.size(), 1u);
    EXPECT_EQ(gRaised[0].id, 1u);
    EXPECT_EQ(gRaised[0].p1, &param);
    EXPECT_EQ(gRaised[0].user, &user);
    EXPECT_EQ(Krv_func_api_Get_Error(), 0u);
    // Nothing is registered for id 4: no function is called, the result is false and the failure
    // goes to the last error.
    EXPECT_FALSE(ptpip::raiseCallback(4, nullptr, nullptr));
    EXPECT_EQ(Krv_func_api_Get_Error(), 0x20005u);
    EXPECT_EQ(gRaised.size(), 1u);
}

// A callback that re-enters the library: it raises another network callback on the same
// thread and changes the registrations, without deadlocking.
TEST_F(PtpipCallbacks, ACallbackMayRaiseAndRegisterAgain) {
    // Without captures the lambda converts to the callback type; it can still use gRaised because
    // that is a global.
    auto reentrant = [](uint32_t id, void*, void*, void*) {
        gRaised.push_back({id, nullptr, nullptr, nullptr});
        ptpip::raiseCallback(2, nullptr, nullptr);
        // The callback removes its own registration while it is still running.
        KRV_func_api_ptpip_Delete_Callback(1, nullptr);
        KRV_func_api_ptpip_Reg_Callback(6, recordCallback, nullptr, nullptr);
    };
    KRV_func_api_ptpip_Reg_Callback(1, reentrant, nullptr, nullptr);
    KRV_func_api_ptpip_Reg_Callback(2, recordCallback, nullptr, nullptr);
    EXPECT_TRUE(ptpip::raiseCallback(1, nullptr, nullptr));
    // Two records: id 1 from the outer call and id 2 from the raise inside it. Id 6 was only
    // registered, not raised.
    ASSERT_EQ(gRaised.size(), 2u);
    EXPECT_EQ(gRaised[1].id, 2u);
    // The changes made inside the callback last after the raise has returned.
    EXPECT_FALSE(ptpip::hasCallback(1));
    EXPECT_TRUE(ptpip::hasCallback(6));
}
