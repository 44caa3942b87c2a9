// The library loaded at run time, as a host application may: connect a camera, unplug it,
// finish the library and unload it. Nothing of the library may run after the unload (a thread
// left running in it would crash the process), so it is run under the address sanitizer too;
// the unload closes the named locks in the log.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "krvptpif.h"
#include "model/camera.h"
#include "support/temp_dir.h"
#include "support/time_scale.h"
#include "usb/usb_carrier.h"

// The library keeps its process-wide records for the life of the process on purpose (threads
// may look at them to the end); once it is unloaded the leak checker would count them.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

template <typename Fn>
Fn resolve(void* library, const char* name) {
    return reinterpret_cast<Fn>(dlsym(library, name));
}

int gStrays = 0;  // written by the library's threads only until Finish returns
void onStray(uint32_t, uint32_t, const char*) {
    ++gStrays;
}

uint32_t timeScale() {
    const char* text = std::getenv("KRVPTPIF_TIME_SCALE");
    const unsigned long scale = text != nullptr ? std::strtoul(text, nullptr, 10) : 1;
    return scale == 0 ? 1 : static_cast<uint32_t>(scale);
}

}  // namespace

TEST(Unload, AfterFinishNothingOfTheLibraryRuns) {
    // The stray report waits 4000 library milliseconds, a second here (more on a loaded
    // machine): Finish comes well within it.
    setenv("KRVPTPIF_TIME_SCALE", std::to_string(krv::test::followingTheMachine(4)).c_str(), 1);
    krv::test::TempDir dir;
    krv::sim::CameraProfile profile;
    profile.identity.usbProductId = 0x2382;
    profile.identity.serial = "SN-A";
    auto camera = krv::sim::makeCamera(profile);
    krv::sim::UsbCarrier carrier(camera, dir.str() + "/cam.sock");
    ASSERT_TRUE(carrier.start());
    setenv("KRVPTPIF_SIMULATED_USB", carrier.socketPath().c_str(), 1);

    // A copy of its own, so that its log goes to the library's folder, here.
    const std::string copy = dir.str() + "/libkrvptpif.so";
    std::filesystem::copy_file(KRVPTPIF_PATH, copy);
    void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto logConfig = resolve<uint8_t (*)(uint32_t, int*)>(library, "KRV_func_api_DbgLog_Config");
    auto init = resolve<uint8_t (*)()>(library, "KRV_func_api_Init");
    auto finish = resolve<uint8_t (*)()>(library, "KRV_func_api_Finish");
    auto reg = resolve<uint32_t (*)(uint32_t, NotifyCallbackFunc)>(
        library, "KRV_func_api_Reg_NotifyCallback");
    auto list =
        resolve<uint8_t (*)(PnpDeviceTable*, int*)>(library, "KRV_func_api_GetPnPDeviceInfo");
    auto select = resolve<uint8_t (*)(uint32_t, PnpDeviceTable*, char*, const char*, const char*,
                                      uint16_t, int*)>(library, "KRV_func_api_SelectPnPDevice");
    ASSERT_TRUE(init && finish && reg && list && select && logConfig);

    ASSERT_EQ(logConfig(DbgLogMode_File, nullptr), 1);
    init();
    reg(NotifyEvent_DeviceStray, &onStray);
    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    ASSERT_EQ(list(table.get(), nullptr), 1);
    char uuid[37] = {};
    ASSERT_EQ(select(0, table.get(), uuid, nullptr, nullptr, 0, nullptr), 1);
    for (uint32_t j = 0; j < table->count; ++j)
        free(table->device_path[j]);

    // Unplugged: the library notices at once and starts its stray report, which waits.
    carrier.unplug(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(finish(), 1);
    EXPECT_EQ(dlclose(library), 0);
    EXPECT_EQ(dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is unloaded";
    const auto logs = dir.files(".log");
    ASSERT_EQ(logs.size(), 1u);
    const std::string log = krv::test::TempDir::read(logs[0]);
    for (const char* line :
         {"Enter KrvDllUtil_CloseSemaphore dwThreadId:", "Exit KrvDllUtil_CloseSemaphore \r\n",
          "Enter KrvDllUtil_Close_Event_Semaphore dwThreadId:",
          "Exit KrvDllUtil_Close_Event_Semaphore \r\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << " logged at the unload";
    }
    // Twice the stray report's grace period: a thread left in the library would run unmapped
    // code by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(8000 / timeScale() + 100));
    EXPECT_EQ(gStrays, 0) << "Finish came before the report, which then never came";
    carrier.stop();
}
