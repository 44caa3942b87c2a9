// Simulated LAN cameras at the namespace's camera addresses, the library set up for the LAN,
// and a recorder of the network callbacks, for the tests of discovery, access control and the
// PTP/IP connections.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "krvptpif.h"
#include "lan/lan_carrier.h"
#include "model/camera.h"
#include "model/profile.h"
#include "ptpip/camera_search.h"
#include "support/callback_log.h"
#include "support/lan_env.h"
#include "support/temp_dir.h"
#include "support/time_scale.h"

namespace krv::test {

// What the network callbacks delivered, in order.
class NetworkEvents {
public:
    struct Event {
        uint32_t id;
        PtpipDeviceInfo info{};  // ids 1, 5, 6
        uint32_t value = 0;      // id 5
        std::string uuid;        // id 4
    };

    static void callback(uint32_t id, void* p1, void* p2, void* user) {
        auto* self = static_cast<NetworkEvents*>(user);
        Event e;
        e.id = id;
        if ((id == 1 || id == 5 || id == 6) && p1 != nullptr) {
            std::memcpy(&e.info, p1, sizeof e.info);
        }
        if (id == 5 && p2 != nullptr)
            e.value = *static_cast<uint32_t*>(p2);
        if (id == 4 && p2 != nullptr)
            e.uuid = static_cast<const char*>(p2);
        std::lock_guard lock(self->mutex_);
        self->events_.push_back(e);
        self->changed_.notify_all();
    }

    void registerAll() {
        for (int32_t id = 1; id <= 6; ++id) {
            ASSERT_EQ(KRV_func_api_ptpip_Reg_Callback(id, &callback, this, nullptr), 0u);
        }
    }
    // The library keeps its callback table past Finish: a registration left behind would point
    // at this recorder once it is gone, and refuse the next case's own.
    static void deleteAll() {
        for (int32_t id = 1; id <= 6; ++id)
            KRV_func_api_ptpip_Delete_Callback(id, nullptr);
    }

    std::vector<Event> all() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<Event> of(uint32_t id) const {
        std::vector<Event> out;
        for (const Event& e : all()) {
            if (e.id == id)
                out.push_back(e);
        }
        return out;
    }
    size_t count(uint32_t id) const { return of(id).size(); }

    // Waits (real time) until `n` events of `id` arrived.
    bool waitFor(uint32_t id, size_t n, int ms = 10000) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(stretchedMs(ms)), [&] {
            size_t seen = 0;
            for (const Event& e : events_)
                seen += e.id == id ? 1 : 0;
            return seen >= n;
        });
    }
    // Waits until `n` search ends (id 2 or 3) arrived.
    bool waitForSearchEnds(size_t n, int ms = 10000) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(stretchedMs(ms)), [&] {
            size_t seen = 0;
            for (const Event& e : events_)
                seen += (e.id == 2 || e.id == 3) ? 1 : 0;
            return seen >= n;
        });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Event> events_;
};

// A ready operation handler: every operation answered OK without data.
inline sim::LanReply answerOk(const sim::LanOperation&) {
    return {};
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto found = lanNamespace();
        if (!found)
            GTEST_SKIP() << "not inside the LAN test namespace (run it through ctest)";
        ns = *found;
        KRV_func_api_Init();
        KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
        events.registerAll();
        searchOn({"krvlib"});
    }
    void TearDown() override {
        KRV_func_api_Finish();
        for (auto& camera : cameras)
            camera->stop();
        ptpip::setLocalInterfaceSource(nullptr);
        NetworkEvents::deleteAll();
        forgetCaseLeftovers();
    }

    // Searches only on the library's interfaces named (by the namespace's layout).
    void searchOn(const std::vector<std::string>& names) {
        std::vector<ptpip::InterfaceAddress> list;
        for (const std::string& name : names) {
            if (name == "krvlib")
                list.push_back({"krvlib", ns.libraryAddress, true});
            if (name == "krvcam")
                list.push_back({"krvcam", ns.cameraAddresses[0], true});
        }
        ptpip::setLocalInterfaceSource([list] { return list; });
    }

    // A camera at the namespace's camera address `n`, started.
    sim::LanCarrier& addCamera(size_t n, const std::string& friendlyName, bool secure = false) {
        auto profile = sim::loadProfile(sim::builtinProfilePath("default"));
        profile.identity.friendlyName = friendlyName;
        profile.identity.serial = "SER" + std::to_string(n);
        profile.identity.mac = "02:00:00:00:00:1" + std::to_string(n);
        return addCamera(n, profile, secure);
    }
    sim::LanCarrier& addCamera(size_t n, const sim::CameraProfile& profile, bool secure = false) {
        sim::LanCarrierOptions options;
        options.address = ns.cameraAddresses.at(n);
        options.secure = secure;
        cameras.push_back(std::make_unique<sim::LanCarrier>(sim::makeCamera(profile), options));
        cameras.back()->start();
        return *cameras.back();
    }

    // Runs one search with the given times and waits for its end callback.
    void search(int32_t intervalMs, int32_t totalMs) {
        KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(intervalMs, totalMs, nullptr);
        const size_t before = events.count(2) + events.count(3);
        // The search starts through the export; its results come through the callbacks.
        auto table = std::make_unique<PnpDeviceTable>();
        EXPECT_EQ(KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr), 0);
        ASSERT_TRUE(events.waitForSearchEnds(before + 1));
    }

    // Pins the certificate fetched at discovery, as the application does on first pairing.
    void pinCertificate(const std::string& friendlyName) {
        for (const auto& e : events.of(1)) {
            if (std::string(e.info.friendlyName) != friendlyName)
                continue;
            const char* pem = KRV_func_api_ptpip_GetCertPEM(e.info.index, nullptr);
            ASSERT_NE(pem, nullptr);
            const std::string path = (dir.path() / (friendlyName + ".pem")).string();
            std::ofstream(path) << pem;
            ASSERT_EQ(KRV_func_api_ptpip_SetCerFilePath(e.info.index, path.c_str(), nullptr), 1);
        }
    }

    // One camera "SIM-A" at the first camera address, found, paired when secure, connected;
    // its device_uuid ("" on failure).
    std::string connectOne(bool secure = false) {
        addCamera(0, "SIM-A", secure);
        // The application's own search times: shorter ones missed the camera on a loaded
        // machine (a few hundred real milliseconds at the tests' time scale).
        search(10000, 10000);
        if (secure)
            pinCertificate("SIM-A");
        return connect("SIM-A");
    }

    // Searches and connects the camera `n` found; returns its device_uuid ("" on failure).
    std::string connect(const std::string& friendlyName, uint16_t mode = 1) {
        const auto found = events.of(1);
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            if (std::string(it->info.friendlyName) != friendlyName)
                continue;
            char uuid[37] = {};
            int err = -1;
            if (KRV_func_api_SelectPnPDevice(it->info.index, nullptr, uuid, nullptr, nullptr, mode,
                                             &err) != 1) {
                ADD_FAILURE() << "SelectPnPDevice failed with " << err;
                return "";
            }
            return uuid;
        }
        ADD_FAILURE() << friendlyName << " was not found";
        return "";
    }

    LanNamespace ns;
    NetworkEvents events;
    std::vector<std::unique_ptr<sim::LanCarrier>> cameras;
    TempDir dir;
};

// A network test whose library runs unhurried (kUnhurriedScale); the simulated cameras keep the
// process's pace. At the tests' scale the library's command, fetch and listening limits are
// fractions of a second of real time, which a loaded machine missed now and then, and none of
// them is what these tests are about.
class UnhurriedNetworkTest : public NetworkTest {
protected:
    CaseTimeScale scale_{kUnhurriedScale};
};

}  // namespace krv::test
