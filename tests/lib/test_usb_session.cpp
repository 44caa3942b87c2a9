// Sessions, command settings and the extended device id against a simulated camera.
#include "support/usb_sim.h"

using namespace krv::test;
using krv::sim::Fault;

namespace {

// Gives each test one connected camera, with its uuid in uuid_.
class UsbSession : public UsbSim {
protected:
    std::string uuid_;
    void SetUp() override {
        // The base fixture has to be set up before a camera can be added to it.
        UsbSim::SetUp();
        addCamera("SN-A");
        uuid_ = connect();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // empty uuid.
        ASSERT_FALSE(uuid_.empty());
    }
};

TEST_F(UsbSession, CommandSettings) {
    int err = -1;
    // The setters return the value in force afterwards, not a success flag. 7 is not accepted and
    // gives 1, which the getter confirms; 3 is accepted and comes back as 3.
    EXPECT_EQ(KRV_func_api_Set_SendCommand_RetryType_Config(7, &err), 1u);
    EXPECT_EQ(KRV_func_api_Get_SendCommand_RetryType_Config(&err), 1u);
    EXPECT_EQ(KRV_func_api_Set_SendCommand_RetryType_Config(3, &err), 3u);
    EXPECT_EQ(KRV_func_api_Set_SendCommand_TimeOutVal_Config(5000, &err), 5000u);
    EXPECT_EQ(KRV_func_api_Get_SendCommand_TimeOutVal_Config(&err), 5000u);
    EXPECT_EQ(err, 0);
}

TEST_F(UsbSession, OpenWithIdZeroSends10001AndCloseSends9103) {
    uint32_t value = 0;
    int err = -1;
    ASSERT_EQ(KRV_func_api_OpenSession(0, &value, uuid_.c_str(), &err), 1);
    // The value comes from the camera's answer. The id 0 passed in is not sent as such: the
    // command carries 0x10001, as the history below shows.
    EXPECT_EQ(value, 0x4B520001u);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(KRV_func_api_CloseSession(uuid_.c_str(), &err), 1);
    auto history = camera(0).history();
    // Connecting has already put commands into the history, so only the last two are compared. The
    // size check keeps size() - 2 from wrapping around.
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2].code, 0x9102);
    EXPECT_EQ(history[history.size() - 2].params.at(0), 0x10001u);
    EXPECT_EQ(history.back().code, 0x9103);
}

// One row per camera answer to the open command, with the result and the error code it must turn
// into.
struct OpenCase {
    const char* name;
    uint16_t answer;
    uint8_t result;
    int err;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbSessionOpen : public UsbSession, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(UsbSessionOpen, MapsTheAnswer) {
    const OpenCase& c = GetParam();
    camera(0).injectFault(0x9102, {Fault::Kind::Respond, 0, c.answer});
    // Starts at a value other than 0, so the 0 expected below proves that the failed call has
    // written it.
    uint32_t value = 77;
    int err = -1;
    EXPECT_EQ(KRV_func_api_OpenSession(5, &value, uuid_.c_str(), &err), c.result);
    EXPECT_EQ(err, c.err);
    EXPECT_EQ(Krv_func_api_Get_Error(), static_cast<uint32_t>(c.err));
    EXPECT_EQ(value, 0u);  // 0 unless the camera answered 0x2001
}

// Two answers have their own code: 0x201E gives 0x41000 and 0x2005 gives 0x41002. 0x2002 stands
// for the rest and gives the general 0x40007.
INSTANTIATE_TEST_SUITE_P(Answers, UsbSessionOpen,
                         ::testing::Values(OpenCase{"AlreadyOpen", 0x201E, 0, 0x41000},
                                           OpenCase{"NotSupported", 0x2005, 0, 0x41002},
                                           OpenCase{"OtherCode", 0x2002, 0, 0x40007}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbSession, OpenWithoutAnswerKeepsTheDispatcherCode) {
    uint32_t value = 0;
    int err = -1;
    // The uuid is valid here, so the null output pointer alone causes 0x10000. The next call has a
    // valid pointer and an unknown uuid, which gives 0x30002.
    EXPECT_EQ(KRV_func_api_OpenSession(1, nullptr, uuid_.c_str(), &err), 0);
    EXPECT_EQ(err, 0x10000);
    EXPECT_EQ(KRV_func_api_OpenSession(1, &value, "unknown", &err), 0);
    EXPECT_EQ(err, 0x30002);
}

// One row per query. The size is the room offered in the output buffer, and the rows try it both
// at and below what the type needs.
struct DeviceIdCase {
    const char* name;
    uint16_t type;
    uint16_t index;
    uint32_t size;
    uint8_t result;
    int err;
    uint32_t length;     // when result is 1
    uint32_t firstWord;  // of the output, when result is 1
    uint32_t parameter;  // parameter 1 sent, when a command was sent
};

void PrintTo(const DeviceIdCase& c, std::ostream* os) {
    *os << c.name;
}

class UsbDeviceId : public UsbSession, public ::testing::WithParamInterface<DeviceIdCase> {};

// Type 0 copies the whole 40-byte reply to query 1. Types 1 to 3 pick word type - 1 from the reply
// to query 0. Type 4 picks word 3 + index from the reply to query 1: index 6 gives word 9,
// 0x4B520109, the last of the ten words, so index 7 is refused.
TEST_P(UsbDeviceId, PicksFromTheReply) {
    const DeviceIdCase& c = GetParam();
    uint8_t out[40] = {};
    // A marker that is no valid length; a refused call must leave it untouched.
    uint32_t length = 99;
    int err = -1;
    // Drops the commands sent while connecting, so the counts below cover this query only.
    camera(0).clearHistory();
    EXPECT_EQ(
        KRV_func_api_ExtGetDeviceID(c.type, c.index, out, c.size, &length, uuid_.c_str(), &err),
        c.result);
    EXPECT_EQ(err, c.err);
    if (c.result == 1) {
        EXPECT_EQ(length, c.length);
        uint32_t word = 0;
        // Copies the bytes because out is a plain byte array with no promised alignment for a
        // 32-bit read.
        std::memcpy(&word, out, 4);
        EXPECT_EQ(word, c.firstWord);
        ASSERT_EQ(camera(0).countOf(0x9104), 1u);
        EXPECT_EQ(camera(0).history().back().params.at(0), c.parameter);
    } else {
        EXPECT_EQ(length, 99u);
        // Bad arguments must be caught before anything is sent, so the camera sees no command at
        // all.
        EXPECT_EQ(camera(0).countOf(0x9104), 0u);
    }
}

// The simulator's reply to query p holds the words 0x4B520000 + p * 0x100 + k.
INSTANTIATE_TEST_SUITE_P(
    Queries, UsbDeviceId,
    ::testing::Values(DeviceIdCase{"Whole", 0, 0, 40, 1, 0, 40, 0x4B520100, 1},
                      DeviceIdCase{"WholeTooSmall", 0, 0, 4, 0, 0x10000, 0, 0, 0},
                      DeviceIdCase{"Word0", 1, 0, 4, 1, 0, 4, 0x4B520000, 0},
                      DeviceIdCase{"Word1", 2, 0, 40, 1, 0, 4, 0x4B520001, 0},
                      DeviceIdCase{"Word1TooSmall", 2, 0, 3, 0, 0x10000, 0, 0, 0},
                      DeviceIdCase{"Word2", 3, 0, 4, 1, 0, 4, 0x4B520002, 0},
                      DeviceIdCase{"RunIndex0", 4, 0, 4, 1, 0, 4, 0x4B520103, 1},
                      DeviceIdCase{"RunIndex6", 4, 6, 4, 1, 0, 4, 0x4B520109, 1},
                      DeviceIdCase{"RunIndex7", 4, 7, 4, 0, 0x10000, 0, 0, 0},
                      DeviceIdCase{"UnknownType", 5, 0, 40, 0, 0x10000, 0, 0, 0},
                      DeviceIdCase{"SizeZero", 1, 0, 0, 0, 0x10000, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
