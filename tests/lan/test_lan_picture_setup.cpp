// The recording-display, movie, photo-style, setup, settings-file, setup-information and
// per-group flash families run once with the camera on USB and once with the same camera on
// the LAN, one family through each pair of operations; both runs must give the same results
// and the camera must see the same operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "model/api_operations.h"
#include "model/object_store.h"
#include "network_fixture.h"
#include "usb_side.h"

using namespace krv;

namespace {

struct Outcome {
    std::vector<int64_t> results;
    std::vector<std::pair<uint16_t, std::vector<uint32_t>>> operations;
};

Outcome runPictureSetup(const std::string& uuid, sim::Camera& camera) {
    Outcome o;
    auto& r = o.results;
    const char* u = uuid.c_str();
    uint32_t sessionValue = 0;
    KRV_func_api_OpenSession(0, &sessionValue, u, nullptr);
    camera.clearHistory();

    // Recording display: 0x9403 with the item tag, 0x9402 with the item's own tag.
    int a = 0, b = 0;
    r.push_back(KRV_func_api_RecDisp_Config_Set_Histgram_Pos_Param(3, 7, u, nullptr));
    r.push_back(KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param(&a, &b, u, nullptr));
    r.insert(r.end(), {a, b});
    r.push_back(KRV_func_api_RecDisp_Config_Get_ZebraPattern_Threshold_1(&a, u, nullptr));
    r.push_back(a);

    // Movie settings and the quality list under a filter: 0x940C, 0x9409, 0x9408.
    auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
    r.push_back(KRV_func_api_MovieFilter_Ctrl_Start(u, nullptr));
    r.push_back(KRV_func_api_Mov_Filter_Set_Pixel_Param(3, u, nullptr));
    r.push_back(KRV_func_api_Mov_Config_Get_Quality_Detail_List(list.get(), u, nullptr));
    r.push_back(list->count);
    r.push_back(list->entries[0].quality_id);
    r.push_back(KRV_func_api_MovieFilter_Ctrl_End(1, u, nullptr));
    r.push_back(KRV_func_api_Mov_Config_Get_Quality_Detail_List(list.get(), u, nullptr));
    r.push_back(list->count);
    r.push_back(KRV_func_api_Mov_Config_Set_Quality_mode_Param(2, u, nullptr));
    r.push_back(KRV_func_api_Mov_Config_Get_Quality_mode_Param(&a, u, nullptr));
    r.push_back(a);

    // Photo style: 0x9403 with parameter 0.
    KRV_STRUCT_PHOTOSTYLE_INFO style{};
    r.push_back(KRV_func_api_GetPhotoStyleInfo(&style, 0x02000010, u, nullptr));
    style.iso.value = 3200;
    r.push_back(KRV_func_api_SetPhotoStyleInfo(&style, 0x0200001D, u, nullptr));
    r.push_back(KRV_func_api_PhotoStyle_Get_ISO(&a, u, nullptr));
    r.push_back(a);

    // Setup: 0x940B and 0x940A.
    unsigned short frequency = 0;
    r.push_back(KRV_func_api_SetupConfig_Set_SystemFreq_Mode(1, u, nullptr));
    r.push_back(KRV_func_api_SetupConfig_Get_SystemFreq_Mode(&frequency, u, nullptr));
    r.push_back(frequency);
    KRV_STRUCT_SETUPCONFIG_FN fn{};
    r.push_back(KRV_func_api_SetupConfig_Set_Fn_Assign(1, 2, 0x0305, u, nullptr));
    r.push_back(KRV_func_api_SetupConfig_Get_Fn_Assign(&fn, u, nullptr));
    r.insert(r.end(), {fn.count_a, fn.values_a[1], fn.count_b});

    // A setup command and its completion: 0x9406 and 0x9605.
    r.push_back(KRV_func_api_Setup_Ctrl_MenuSave(u, nullptr));
    r.push_back(KRV_func_api_Setup_Exec_Menu_Save_Comp(u, nullptr));

    // The settings file of several MiB: 0x9421 out, 0x9422 back, 0x9423 its name.
    auto info = std::make_unique<KRV_STRUCT_SETUPFILES_SETTING_INFO>();
    std::memset(info.get(), 0, sizeof *info);
    r.push_back(KRV_func_api_SetupFilesConfigSetting_Get_Info(info.get(), 0x080000A2, u, nullptr));
    r.push_back(info->data_length);
    std::vector<uint8_t> buffer(0xF00000);
    KRV_STRUCT_SETUPFILES_SETTING_DATA data{};
    data.data = buffer.data();
    data.buffer_size = uint32_t(buffer.size());
    r.push_back(KRV_func_api_SetupFilesConfigSetting_Get_Data(&data, u, nullptr));
    r.push_back(std::accumulate(buffer.begin(), buffer.begin() + data.data_length, int64_t(0)));
    const std::vector<uint8_t> saved = camera.api().pictureSetup().setupFiles().data();
    camera.api().pictureSetup().setupFiles().setData({1, 2, 3});
    r.push_back(KRV_func_api_SetupFilesConfigSetting_Set_Data(&data, u, nullptr));
    r.push_back(camera.api().pictureSetup().setupFiles().data() == saved);
    KRV_STRUCT_SETUPFILES_SETTING_NAME name{};
    name.count = 4;
    for (int i = 0; i < 4; ++i)
        name.name[i] = u"Lan1"[i];
    r.push_back(KRV_func_api_SetupFilesConfigSetting_Set_Name(&name, u, nullptr));

    // The setup information: 0x9414.
    KRV_STRUCT_SETUPINFO_ERROR error{};
    r.push_back(KRV_func_api_GetSetupInfoError(&error, u, nullptr));
    r.insert(r.end(), {error.date_time[0], error.error_code[1]});

    // Per-group flash.
    r.push_back(KRV_func_api_RecInfo_Flash2_Set_Manual(32, 4, u, nullptr));
    r.push_back(KRV_func_api_RecInfo_Flash2_Get_Manual(&a, 9, u, nullptr));
    r.push_back(a);

    o.operations = test::operationsOf(camera);
    KRV_func_api_CloseSession(u, nullptr);
    KRV_func_api_CloseDevice(u, nullptr);
    return o;
}

class LanAndUsb : public test::UnhurriedNetworkTest {};

}  // namespace

TEST_F(LanAndUsb, EveryPictureAndSetupOperationPairGivesTheSameResults) {
    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
    // Room for the settings file: the time limits have tests of their own.
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(30000, nullptr);
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(30000, nullptr);
    test::UsbSide usb;
    sim::Camera& usbCamera = usb.addDefaultCamera();
    const std::string usbUuid = usb.connect();
    ASSERT_FALSE(usbUuid.empty());
    const Outcome overUsb = runPictureSetup(usbUuid, usbCamera);

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    search(4000, 4000);
    const std::string lanUuid = connect("KV-S1");
    ASSERT_FALSE(lanUuid.empty());
    const Outcome overLan = runPictureSetup(lanUuid, lan.camera());

    const std::vector<int64_t> expected = {
        1, 1,       3, 7,    1, 80,                      // recording display
        1, 1,       1, 4,    5, 1,  1,      8, 1, 1, 2,  // filter mode, list, quality mode
        1, 1,       1, 3200,                             // photo style
        1, 1,       1, 1,    1, 5,  0x0305, 3,           // setup
        1, 1,                                            // setup command and completion
        1, 3 << 20,                                      // settings file size
    };
    ASSERT_GT(overUsb.results.size(), expected.size());
    EXPECT_EQ(std::vector<int64_t>(overUsb.results.begin(),
                                   overUsb.results.begin() + ptrdiff_t(expected.size())),
              expected);
    const std::vector<int64_t> tail = {1, 1, 1, 0x24013115, 17, 1, 1, 32};
    EXPECT_EQ(
        std::vector<int64_t>(overUsb.results.end() - ptrdiff_t(tail.size()), overUsb.results.end()),
        tail);
    for (uint16_t code : {0x9402, 0x9403, 0x9408, 0x9409, 0x940A, 0x940B, 0x940C, 0x9406, 0x9605,
                          0x9421, 0x9422, 0x9423, 0x9414})
        EXPECT_TRUE(test::received(overUsb.operations, code)) << std::hex << code;

    ASSERT_EQ(overLan.results.size(), overUsb.results.size());
    for (size_t i = 0; i < overUsb.results.size(); ++i)
        EXPECT_EQ(overLan.results[i], overUsb.results[i]) << "result " << i;
    EXPECT_EQ(overLan.operations, overUsb.operations);
    EXPECT_TRUE(lan.ptpip().violations().empty());
}

// An object of several MiB, computed by the camera while it goes out, comes whole and
// unchanged off each transport into a buffer of exactly its size.
TEST_F(LanAndUsb, ALargeObjectComesWholeOffEachTransport) {
    constexpr uint64_t kSize = 24u << 20;
    auto download = [&](sim::Camera& camera, const std::string& uuid) {
        const uint32_t handle = camera.api().objects().addPicture(kSize);
        uint32_t sessionValue = 0;
        KRV_func_api_OpenSession(0, &sessionValue, uuid.c_str(), nullptr);
        std::vector<uint8_t> buffer(kSize);
        int err = 0;
        EXPECT_EQ(KRV_func_api_Get_Object(handle, buffer.data(), kSize, uuid.c_str(), &err), 1)
            << std::hex << err;
        std::vector<uint8_t> expected(1u << 20);
        size_t wrong = 0;
        for (uint64_t at = 0; at < kSize; at += expected.size()) {
            sim::ObjectStore::fillContent(handle, at, expected.data(), expected.size());
            wrong += std::memcmp(expected.data(), buffer.data() + at, expected.size()) != 0;
        }
        return wrong;
    };
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(30000, nullptr);
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(30000, nullptr);

    KRV_func_api_ptpip_Set_Connection_Type(0, nullptr);
    test::UsbSide usb;
    sim::Camera& usbCamera = usb.addDefaultCamera();
    const std::string usbUuid = usb.connect();
    ASSERT_FALSE(usbUuid.empty());
    EXPECT_EQ(download(usbCamera, usbUuid), 0u) << "MiB that differ over USB";
    KRV_func_api_CloseDevice(usbUuid.c_str(), nullptr);

    KRV_func_api_ptpip_Set_Connection_Type(1, nullptr);
    sim::LanCarrier& lan = addCamera(0, sim::loadProfile(sim::builtinProfilePath("default")));
    search(4000, 4000);
    const std::string lanUuid = connect("KV-S1");
    ASSERT_FALSE(lanUuid.empty());
    EXPECT_EQ(download(lan.camera(), lanUuid), 0u) << "MiB that differ over the LAN";
    KRV_func_api_CloseDevice(lanUuid.c_str(), nullptr);
    EXPECT_TRUE(lan.ptpip().violations().empty());
}
