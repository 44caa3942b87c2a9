// Callback registration, the event table and the senders' delivery.
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/event_callbacks.h"
#include "core/event_table.h"
#include "krvptpif.h"

using namespace krv::core;

namespace {

// One call of a callback as the test saw it. The uuid is copied into a string, so it is compared
// by content and stays valid after the callback's pointer is gone.
struct Delivery {
    int fn;
    uint32_t type;
    uint32_t param;
    std::string uuid;
    bool operator==(const Delivery&) const = default;
};

// Guards gDeliveries while callbacks run, since one test sends from a second thread. The tests
// read the list without the lock once the sends have returned or the thread is joined.
std::mutex gMutex;
std::vector<Delivery> gDeliveries;

// The callback signature has no room for user data, so the template number does that job:
// record<1> and record<2> are separate functions, and fn tells which of them was called. The uuid
// must not be null, because it is turned into a std::string.
template <int N>
void record(uint32_t type, uint32_t param, const char* uuid) {
    std::lock_guard lock(gMutex);
    gDeliveries.push_back({N, type, param, uuid});
}

// The callback table is shared by the whole process, so what one test registers would still be
// there for the next. The fixture remembers the ids it registered and removes them afterwards.
class Callbacks : public ::testing::Test {
protected:
    void TearDown() override {
        // An id that the test has already deleted only gives the not-found code here, which is
        // ignored.
        for (uint32_t id : registered)
            KRV_func_api_Delete_CallBackInfo(id);
        gDeliveries.clear();
    }
    uint32_t reg(uint32_t id, NotifyCallbackFunc fn) {
        // Only a successful registration is remembered. A refused duplicate already has its id in
        // the list, and an id refused for lack of room has nothing to delete.
        uint32_t code = KRV_func_api_Reg_NotifyCallback(id, fn);
        if (code == 0)
            registered.push_back(id);
        return code;
    }
    std::vector<uint32_t> registered;
};

const char* kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

}  // namespace

TEST_F(Callbacks, RegistrationLimits) {
    EXPECT_EQ(reg(0x02000110, record<1>), 0u);
    EXPECT_EQ(reg(0x02000110, record<2>), 0x20003u) << "duplicate";
    EXPECT_EQ(findCallback(0x02000110), &record<1>) << "first function kept";
    // Starts at 1 because 0x02000110 already holds one slot; the loop fills the others exactly.
    for (uint32_t i = 1; i < kCallbackSlots; ++i)
        ASSERT_EQ(reg(0x70000000 + i, record<1>), 0u);
    EXPECT_EQ(callbackCount(), kCallbackSlots);
    EXPECT_EQ(reg(0x02000112, record<2>), 0x20004u) << "257th id";
    // The rejected registration marked nothing: its group still receives it.
    KRV_func_api_Send_NotifyMsg_Change_Notify_Info(0x02000112, kUuid, nullptr);
    ASSERT_EQ(gDeliveries.size(), 1u);
    // The type is the id the callback was registered under, here the group head, while the event's
    // own id 0x02000112 arrives as the parameter.
    EXPECT_EQ(gDeliveries[0].type, 0x02000110u);
}

// An empty table and an unknown id give the same code, 0x20005, so a caller cannot tell them
// apart.
TEST_F(Callbacks, DeleteUnknownOrFromEmptyTable) {
    EXPECT_EQ(KRV_func_api_Delete_CallBackInfo(0x02000110), 0x20005u) << "empty table";
    reg(0x02000110, record<1>);
    EXPECT_EQ(KRV_func_api_Delete_CallBackInfo(0x02000020), 0x20005u) << "unknown id";
    EXPECT_EQ(KRV_func_api_Delete_CallBackInfo(0x02000110), 0u);
    // The id was deleted by the test itself, so TearDown has nothing left to remove.
    registered.clear();
    EXPECT_EQ(callbackCount(), 0u);
}

TEST_F(Callbacks, GroupAndOwnDelivery) {
    reg(0x02000110, record<1>);
    // Starts at a value that is not success, so the 0 below shows that the sender writes the error
    // on success as well.
    int err = -1;
    EXPECT_EQ(KRV_func_api_Send_NotifyMsg_Change_Notify_Info(0x02000112, kUuid, &err), 1);
    EXPECT_EQ(err, 0);
    reg(0x02000112, record<2>);
    KRV_func_api_Send_NotifyMsg_Change_Notify_Info(0x02000112, kUuid, nullptr);
    KRV_func_api_Delete_CallBackInfo(0x02000112);
    KRV_func_api_Send_NotifyMsg_Change_Notify_Info(0x02000112, kUuid, nullptr);
    // One event, sent three times. With only the head registered, function 1 gets it. Once
    // 0x02000112 has its own callback, function 2 gets it instead of the head, not in addition.
    // After that callback is deleted, the event falls back to the head.
    std::vector<Delivery> expected = {{1, 0x02000110, 0x02000112, kUuid},
                                      {2, 0x02000112, 0x02000112, kUuid},
                                      {1, 0x02000110, 0x02000112, kUuid}};
    EXPECT_EQ(gDeliveries, expected);
}

// The same precedence as for groups, but the property events shown share the head 0x10010000. It
// is not found by clearing the last digit of the id: 0x10015005 does not go to 0x10015000.
TEST_F(Callbacks, PropertyChangesGoToThePropertyHead) {
    reg(0x10010000, record<1>);
    KRV_func_api_Send_NotifyMsg_Change_Notify_Info(0x10015005, kUuid, nullptr);
    reg(0x10015005, record<2>);
    KRV_func_api_Send_NotifyMsg_Change_Notify_Info(0x10015005, kUuid, nullptr);
    std::vector<Delivery> expected = {{1, 0x10010000, 0x10015005, kUuid},
                                      {2, 0x10015005, 0x10015005, kUuid}};
    EXPECT_EQ(gDeliveries, expected);
}

TEST_F(Callbacks, EventWithoutRowOrSlotIsDroppedWithNotFound) {
    reg(0x02000020, record<1>);
    // Three ways to have no receiver: the id is not in the table, the id is known but neither it
    // nor its group has a callback, or the id is the table's end marker, which must not match as
    // an event. The callback on 0x02000020 must not catch the nearby 0x02000023.
    struct Case {
        const char* name;
        uint32_t id;
    } cases[] = {{"no row", 0x02000023}, {"row, no slot", 0x02000041}, {"end row", 0xFF000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int err = 0;
        EXPECT_EQ(KRV_func_api_Send_NotifyMsg_Change_Notify_Info(c.id, kUuid, &err), 0);
        EXPECT_EQ(err, 0x20005);
        // The code is also kept for Krv_func_api_Get_Error, which is how a caller that passed no
        // error pointer can learn it.
        EXPECT_EQ(Krv_func_api_Get_Error(), 0x20005u);
    }
    EXPECT_TRUE(gDeliveries.empty());
}

TEST_F(Callbacks, EachSenderDeliversItsIdAndParameter) {
    struct Case {
        const char* name;
        uint32_t registerId;
        // Hides the different signatures of the senders behind one call without arguments.
        std::function<uint8_t()> send;
        Delivery expected;
    };
    // Most rows expect the caller's argument as the parameter. Stray and Reset take none and
    // deliver their own id twice. Vendor is registered under 0x02000040 and receives 0x02000041 as
    // its parameter. Transfer_Progress takes no uuid, and its callback gets an empty string.
    const Case cases[] = {
        {"StoreAdded",
         0x10000000,
         [] { return KRV_func_api_Send_NotifyMsg_StoreAdded(0x00010001, kUuid, nullptr); },
         {1, 0x10000000, 0x00010001, kUuid}},
        {"StoreRemoved",
         0x10000001,
         [] { return KRV_func_api_Send_NotifyMsg_StoreRemoved(0x00010001, kUuid, nullptr); },
         {1, 0x10000001, 0x00010001, kUuid}},
        {"StorageInfoChanged",
         0x10000002,
         [] { return KRV_func_api_Send_NotifyMsg_StorageInfoChanged(0x00020001, kUuid, nullptr); },
         {1, 0x10000002, 0x00020001, kUuid}},
        {"ObjectAdd",
         0x10000040,
         [] { return KRV_func_api_Send_NotifyMsg_ObjectAdd(0x1234, kUuid, nullptr); },
         {1, 0x10000040, 0x1234, kUuid}},
        {"4K6K",
         0x1FF10000,
         [] { return KRV_func_api_Send_NotifyMsg_4K6K_Data_Ready(7, kUuid, nullptr); },
         {1, 0x1FF10000, 7, kUuid}},
        {"Stray",
         0x1FF20001,
         [] { return KRV_func_api_Send_NotifyMsg_Device_Stray(kUuid, nullptr); },
         {1, 0x1FF20001, 0x1FF20001, kUuid}},
        {"Reset",
         0x1FF20003,
         [] { return KRV_func_api_Send_NotifyMsg_Device_Reset(kUuid, nullptr); },
         {1, 0x1FF20003, 0x1FF20003, kUuid}},
        {"ReqObjTrnsfer",
         0x10000043,
         [] { return KRV_func_api_Send_NotifyMsg_ReqObjTrnsfer(0x55, kUuid, nullptr); },
         {1, 0x10000043, 0x55, kUuid}},
        {"Vendor",
         0x02000040,
         [] { return KRV_func_api_Send_NotifyMsg_Vendor_Event(0x02000041, kUuid, nullptr); },
         {1, 0x02000040, 0x02000041, kUuid}},
        {"Transfer_Progress",
         0x11000000,
         [] { return KRV_func_api_Send_NotifyMsg_Transfer_Progress(0x00020005, nullptr); },
         {1, 0x11000000, 0x00020005, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows stay registered until TearDown, which works because the register ids are
        // all different. Clearing the list lets the size check below show that one send reaches
        // one callback.
        gDeliveries.clear();
        ASSERT_EQ(reg(c.registerId, record<1>), 0u);
        EXPECT_EQ(c.send(), 1);
        ASSERT_EQ(gDeliveries.size(), 1u);
        EXPECT_EQ(gDeliveries[0], c.expected);
    }
}

namespace {
int gStrayHookCalls = 0;
}

TEST_F(Callbacks, DeviceStrayRunsTheFirmwareHookBeforeLookingForACallback) {
    // The hook is set for the whole process, so it is taken out again at the end of the test.
    setDeviceStrayHook([] { ++gStrayHookCalls; });
    int err = 0;
    // Nothing is registered, so the send reports not found, yet the hook has run once: it does not
    // depend on there being a callback.
    EXPECT_EQ(KRV_func_api_Send_NotifyMsg_Device_Stray(kUuid, &err), 0);
    EXPECT_EQ(err, 0x20005);
    EXPECT_EQ(gStrayHookCalls, 1);
    setDeviceStrayHook(nullptr);
}

namespace {
// Starts at -1, so the 0 checked later shows both that the callback ran and that its delete
// succeeded.
std::atomic<int> gReentrantResult{-1};
void deletesItself(uint32_t, uint32_t, const char*) {
    // Calls back into the table during delivery. A sender that held a non-recursive table lock
    // while calling the function would block here.
    gReentrantResult = static_cast<int>(KRV_func_api_Delete_CallBackInfo(0x10000040));
}
}  // namespace

TEST_F(Callbacks, ACallbackMayDeleteItsOwnRegistration) {
    // Registered directly and not through reg(), because the callback removes the id itself.
    ASSERT_EQ(KRV_func_api_Reg_NotifyCallback(0x10000040, deletesItself), 0u);
    EXPECT_EQ(KRV_func_api_Send_NotifyMsg_ObjectAdd(1, kUuid, nullptr), 1);
    EXPECT_EQ(gReentrantResult.load(), 0);
    EXPECT_EQ(findCallback(0x10000040), nullptr);
}

TEST(EventTable, RowCountsAndFirstMatchOnDuplicatedRuns) {
    EXPECT_EQ(mainEventRowCount(), 272u);
    EXPECT_EQ(propertyEventRowCount(), 62u);
    // Both counts include the end row: 272 rows put it at index 271, and 62 rows at index 61.
    EXPECT_EQ(mainEventRow(271).id, kEventTableEnd);
    EXPECT_EQ(propertyEventRow(61).id, kPropertyTableEnd);
    // Ids that appear twice, and heads whose group has no row of its own.
    struct Case {
        uint32_t id;
        uint32_t group;
    } cases[] = {{0x1200001D, 0x12000010}, {0x02000053, 0x02000050}, {0x02000126, 0x02000120},
                 {0x08000091, 0x08000090}, {0x05000011, 0x05000010}, {0x07000012, 0x07000010},
                 {0x12800111, 0x12800111}, {0x020000E9, 0x020000E0}, {0x1001D110, 0x10010000}};
    for (const auto& c : cases)
        EXPECT_EQ(resolveEventId(c.id), c.group) << std::hex << c.id;
    // 0x05000010 is the group of 0x05000011 above, yet it has no row and does not resolve: being a
    // head does not make an id an event.
    for (uint32_t missing : {0x05000010u, 0x02000023u, 0x1001D101u, 0x10015000u})
        EXPECT_FALSE(resolveEventId(missing).has_value()) << std::hex << missing;
}

// A send may find the callback or miss it, depending on timing, so the return codes are not
// checked. What counts is that table access from two threads stays sound while entries come and
// go.
TEST_F(Callbacks, ConcurrentSendersAndRegistrationDoNotRace) {
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        while (!stop)
            KRV_func_api_Send_NotifyMsg_ObjectAdd(1, kUuid, nullptr);
    });
    for (int i = 0; i < 2000; ++i) {
        KRV_func_api_Reg_NotifyCallback(0x10000040, record<1>);
        KRV_func_api_Delete_CallBackInfo(0x10000040);
    }
    // Must come before join(), because the sender loops until it sees the flag.
    stop = true;
    sender.join();
    // The join makes reading without the mutex valid. The list may be empty, as no minimum number
    // of deliveries is guaranteed.
    for (const auto& d : gDeliveries)
        EXPECT_EQ(d.type, 0x10000040u);
}
