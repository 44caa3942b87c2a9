// The export frame, the last error, Init/Finish and the library-wide locks.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "core/device_records.h"
#include "core/errors.h"
#include "core/frame.h"
#include "core/library_state.h"
#include "core/locks.h"
#include "krvptpif.h"
#include "support/log_capture.h"

using namespace krv::core;
using krv::test::LogCapture;

namespace {

// A body to run inside exportFrame, with the return value and the error code that must come out of
// it.
struct FrameCase {
    const char* name;
    std::function<bool()> body;
    uint8_t result;
    uint32_t error;
};

}  // namespace

// Each body runs twice, with and without an err pointer. The return value and the last error must
// be the same both times, since err is optional.
TEST(Frame, ResultErrAndLastErrorFollowTheBody) {
    const FrameCase cases[] = {
        {"success", [] { return true; }, 1, 0},
        {"failure with code", [] { return fail(KRV_ERR_BAD_ARGUMENT); }, 0, KRV_ERR_BAD_ARGUMENT},
        {"failure without code", [] { return false; }, 0, 0},
        {"innermost code wins",
         [] {
             // Two codes are set in one call. The later one, from fail(), replaces the timeout and
             // is what the caller sees.
             setError(KRV_ERR_TIMEOUT);
             return fail(KRV_ERR_COMMAND_FAILED);
         },
         0, KRV_ERR_COMMAND_FAILED},
        {"exception", []() -> bool { throw std::runtime_error("boom"); }, 0, KRV_ERR_EXCEPTION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A success and a failure without a code must both report 0, so the frame has to clear
        // what was there before. It also means that an error of 0 alone does not prove success.
        setError(0x12345);  // stale value from an earlier call
        int err = -1;
        EXPECT_EQ(exportFrame("test", &err, c.body), c.result);
        EXPECT_EQ(static_cast<uint32_t>(err), c.error);
        EXPECT_EQ(Krv_func_api_Get_Error(), c.error);

        // Set again because the first run has already replaced the stale value, and the second run
        // could pass on its leftovers.
        setError(0x12345);
        EXPECT_EQ(exportFrame("test", nullptr, c.body), c.result) << "null err";
        EXPECT_EQ(Krv_func_api_Get_Error(), c.error) << "null err";
    }
}

TEST(Frame, ErrReportsOwnCallEvenWhenAnotherThreadFailsMeanwhile) {
    int err = -1;
    uint8_t ok = exportFrame("test", &err, [] {
        // The join makes sure the other thread has set its error before the body returns. The
        // frame must still give err from its own call, so it cannot take it from the shared last
        // error.
        std::thread([] { setError(KRV_ERR_BUSY); }).join();
        return true;
    });
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(err, 0);
    // The last error is process-wide by design: the other thread's failure shows there.
    EXPECT_EQ(Krv_func_api_Get_Error(), static_cast<uint32_t>(KRV_ERR_BUSY));
}

// Puts values other than the defaults into the state first, so that the checks prove Init resets
// them and does not merely find them untouched.
TEST(Library, InitSetsDefaults) {
    LibraryState& s = libraryState();
    s.firstTimeLimitMs = 1;
    s.retryType = 3;
    setConnectionType(ConnectionType::Lan);
    withStaging([](Staging& staged) {
        staged.opened = 1;
        staged.eventRegistered = 1;
        staged.cookie = u"cookie-1";
        staged.hasCookie = true;
    });
    EXPECT_EQ(KRV_func_api_Init(), 1);
    withStaging([](Staging& staged) {
        EXPECT_EQ(staged.opened, 0u);
        EXPECT_EQ(staged.eventRegistered, 0u);
        EXPECT_FALSE(staged.hasCookie);
    });
    EXPECT_EQ(s.firstTimeLimitMs.load(), 2000u);
    EXPECT_EQ(s.retryType.load(), 1u);
    EXPECT_EQ(connectionType(), ConnectionType::Usb);
    PcNameRecord name = pcName();
    // The length counts the 16 characters of the name without the terminating zero.
    EXPECT_EQ(name.length, 16);
    EXPECT_STREQ(name.name, "KARVO Zareru SDK");
    EXPECT_EQ(ptpipCommandTimeoutMs(), 10000u);
    SearchCondition search = searchCondition();
    EXPECT_EQ(search.vendorId, 0x4B52);
    EXPECT_EQ(search.productId, 0x2382);
    EXPECT_TRUE(search.modelFilter.empty());
    EXPECT_EQ(search.descriptionPath, "/PTPRemote/Server0/ddd");
    EXPECT_EQ(search.serviceName, "PTPRemoteView");
}

// Holds the settings lock while another thread calls Init. A timeout is the passing result here,
// as it shows that Init is waiting.
TEST(Library, SecondInitKeepsTheSettingsLockUsable) {
    KRV_func_api_Init();
    std::lock_guard held(libraryState().settingsLock);
    // Init resets the defaults under the same lock, so it must wait for us.
    auto second = std::async(std::launch::async, [] { return KRV_func_api_Init(); });
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Lets the waiting Init go on. The result must be fetched before the lock is taken again, or
    // Init could still be blocked. The lock is then retaken because the guard unlocks it on
    // leaving the scope and must own it by then.
    libraryState().settingsLock.unlock();
    EXPECT_EQ(second.get(), 1);
    libraryState().settingsLock.lock();  // for the guard
}

// The locks are tried from another thread, because this one called Finish and might still own
// them. Each is unlocked only if it was taken.
TEST(Library, FinishTwiceReturnsOneAndReleasesBothLocks) {
    KRV_func_api_Init();
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    EXPECT_EQ(KRV_func_api_Finish(), 1);
    auto other = std::async(std::launch::async, [] {
        bool event = eventLock().try_lock();
        bool command = commandLock().try_lock();
        if (command)
            commandLock().unlock();
        if (event)
            eventLock().unlock();
        return event && command;
    });
    EXPECT_TRUE(other.get());
}

// Shows that Finish does not pass while another thread holds the event lock, and completes once it
// is released.
TEST(Library, FinishWaitsForTheEventLock) {
    KRV_func_api_Init();
    std::promise<void> release;
    std::atomic<bool> held{false};
    std::thread holder([&] {
        eventLock().lock();
        held = true;
        release.get_future().wait();
        eventLock().unlock();
    });
    // Waits until the holder really has the lock. Otherwise Finish could get it first and the
    // timeout check would fail by chance.
    while (!held)
        std::this_thread::yield();
    auto finish = std::async(std::launch::async, [] { return KRV_func_api_Finish(); });
    EXPECT_EQ(finish.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(finish.get(), 1);
    holder.join();
}

// The first thread ends while it owns the lock. The next waiter must get it instead of blocking
// forever, and the takeover is logged exactly once.
TEST(Library, ALockWhoseOwnerEndedIsTakenOver) {
    LogCapture log;
    std::thread([] { KrvDllUtil_Wait_Event_Semaphore(); }).join();  // never released
    auto waiter = std::async(std::launch::async, [] {
        KrvDllUtil_Wait_Event_Semaphore();
        KrvDllUtil_Release_Event_Semaphore();
    });
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(log.count("ERROR 2 WAIT_ABANDONED KrvDllUtil_Wait_Event_Semaphore dwRet:0x80 \r\n"),
              1u);
    // The waiter released the lock after taking it over, so it must be free for this thread and
    // work normally again.
    EXPECT_TRUE(eventLock().try_lock()) << "released by its new owner";
    eventLock().unlock();
}

// The returned count is at least 1 even for a wait of 0, and strictly more than the time asked for
// with 200.
TEST(Library, SleepCountWaitsAtLeastTheGivenTime) {
    EXPECT_GE(KRV_func_api_SleepCount(0), 1u);
    EXPECT_GT(KRV_func_api_SleepCount(200), 200u);
}
