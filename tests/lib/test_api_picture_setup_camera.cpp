// The recording-display, movie, photo-style, setup, flash, body-setting and power-saving
// families against the simulated camera's default profile over USB: every family's getter and
// setter with the change event, a refused value, the capabilities; the filter mode narrowing
// the quality list and putting it back; movie recording with and without a card; the setup
// commands and their completion reports; the settings file saved to a 15 MiB buffer and
// written back; the setup information; two cameras telling themselves apart.
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "model/camera_in_use.h"
#include "model/picture_setup_operations.h"
#include "support/api_sim.h"
#include "support/camera_events.h"
#include "support/setting_cases.h"

using namespace krv::test;

namespace {

class PictureSetupCamera : public ApiSimWithEvents {
protected:
    std::vector<uint16_t> qualityIds() {
        auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a vector. If the call fails, the test is marked as failed and
        // the function still goes on to read the record.
        EXPECT_EQ(KRV_func_api_Mov_Config_Get_Quality_Detail_List(list.get(), uuid(), nullptr), 1);
        std::vector<uint16_t> ids;
        for (uint16_t i = 0; i < list->count; ++i)
            ids.push_back(list->entries[i].quality_id);
        return ids;
    }
};

// Turns a setter that also takes a flash group into the form the case table uses. The function
// pointer and the group are captured by value, so the result can be stored in the table after this
// function has returned. It passes on just the first value and asks for no error code.
Set setInGroup(uint8_t (*f)(int, unsigned, const char*, int*), unsigned group) {
    return [f, group](const Values& v, const char* u) { return f(v[0], group, u, nullptr); };
}
// The getter counterpart. The value starts at 0 and is stored whether or not the call succeeds, so
// the caller has to look at the returned result before trusting it.
Get getInGroup(uint8_t (*f)(int*, unsigned, const char*, int*), unsigned group) {
    return [f, group](Values& out, const char* u) {
        int v = 0;
        uint8_t r = f(&v, group, u, nullptr);
        out = {v};
        return r;
    };
}

}  // namespace

// Each row gives a name, the code of its change event, setter, getter, a value to write, the
// expected read-back and a value that must be refused. The refused value often sits right behind
// the accepted range, such as 101 for a position that ends at 100, but not always: zebra threshold
// 1 takes 55 and refuses 52. An empty last list, as for the firmware version, means there is no
// refused value to try. Rows of one family may share an event code, as the flash rows do with
// 0x02000110.
TEST_F(PictureSetupCamera, EveryFamilyGetsSetsAndRefuses) {
    // Each value reads back as written.
    std::vector<SettingCase> cases = {
        {"histogram",
         0x020000E1,
         setInt(KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param),
         getOne(KRV_func_api_RecDisp_Config_Get_Histgram_Param),
         {1},
         {},
         {2}},
        {"histogram position in the order written",
         0x020000E2,
         setPair(KRV_func_api_RecDisp_Config_Set_Histgram_Pos_Param),
         getPair(KRV_func_api_RecDisp_Config_Get_Histgram_Pos_Param),
         {3, 7},
         {},
         {3, 101}},
        {"guide lines",
         0x020000E3,
         setInt(KRV_func_api_RecDisp_Config_Set_Guidline_Mode_Param),
         getOne(KRV_func_api_RecDisp_Config_Get_Guidline_Param),
         {3},
         {},
         {4}},
        {"guide-line position",
         0x020000E4,
         setPair(KRV_func_api_RecDisp_Config_Set_Guideline_Pos_Param),
         getPair(KRV_func_api_RecDisp_Config_Get_Guidline_Pos_Param),
         {90, 10},
         {},
         {101, 10}},
        {"centre marker",
         0x020000E5,
         setInt(KRV_func_api_RecDisp_Config_Set_CenterMarker_Mode_Param),
         getOne(KRV_func_api_RecDisp_Config_Get_Centermarker_Param),
         {2},
         {},
         {3}},
        {"zebra",
         0x020000E7,
         setInt(KRV_func_api_RecDisp_Config_Set_ZebraPattern_Param),
         getOne(KRV_func_api_RecDisp_Config_Get_ZebraPattern_Param),
         {3},
         {},
         {4}},
        {"zebra threshold 1",
         0x020000E8,
         setInt(KRV_func_api_RecDisp_Config_Set_ZebraPattern_Threshold_1),
         getOne(KRV_func_api_RecDisp_Config_Get_ZebraPattern_Threshold_1),
         {55},
         {},
         {52}},
        {"zebra threshold 2",
         0x020000E9,
         setInt(KRV_func_api_RecDisp_Config_Set_ZebraPattern_Threshold_2),
         getOne(KRV_func_api_RecDisp_Config_Get_ZebraPattern_Threshold_2),
         {105},
         {},
         {110}},
        {"peaking",
         0x020000EA,
         setInt(KRV_func_api_RecDisp_Config_Set_Peaking_Param),
         getOne(KRV_func_api_RecDisp_Config_Get_Peaking_Param),
         {1},
         {},
         {2}},
        {"peaking level",
         0x020000EB,
         setInt(KRV_func_api_RecDisp_Config_Set_Peaking_Detection_Level),
         getOne(KRV_func_api_RecDisp_Config_Get_Peaking_Detection_Level),
         {2},
         {},
         {3}},
        {"peaking colour",
         0x020000EC,
         setInt(KRV_func_api_RecDisp_Config_Set_Peaking_Color),
         getOne(KRV_func_api_RecDisp_Config_Get_Peaking_Color),
         {5},
         {},
         {6}},
        {"highlight display",
         0x020000ED,
         setInt(KRV_func_api_RecDisp_Config_Set_Highlight_Disp),
         getOne(KRV_func_api_RecDisp_Config_Get_Highlight_Disp),
         {1},
         {},
         {2}},
        {"auto preview",
         0x02000171,
         setInt(KRV_func_api_RecPreview_Cfg_Info_Set_AutoPreview_Param),
         getOne(KRV_func_api_RecPreview_Cfg_Info_Get_AutoPreview),
         {4},
         {},
         {5}},
        {"always preview",
         0x02000172,
         setInt(KRV_func_api_RecPreview_Cfg_Info_Set_AlwayPreview_Param),
         getOne(KRV_func_api_RecPreview_Cfg_Info_Get_AlwayPreview),
         {1},
         {},
         {2}},
        {"monitor display",
         0x02000173,
         setInt(KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp),
         getOne(KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp),
         {2},
         {},
         {3}},
        {"C movie",
         0x06000011,
         setInt(KRV_func_api_Mov_Config_Set_C_Movie_mode_Param),
         getOne(KRV_func_api_Mov_Config_Get_C_Movie_mode_Param),
         {1},
         {},
         {4}},
        {"HDMI mode",
         0x06000012,
         setInt(KRV_func_api_Mov_Config_Set_HDMI_mode_Param),
         getOne(KRV_func_api_Mov_Config_Get_HDMI_mode_Param),
         {2},
         {},
         {3}},
        {"quality mode: only a quality of the list",
         0x06000013,
         setInt(KRV_func_api_Mov_Config_Set_Quality_mode_Param),
         getOne(KRV_func_api_Mov_Config_Get_Quality_mode_Param),
         {7},
         {},
         {9}},
        {"recording mode",
         0x06000014,
         setInt(KRV_func_api_Mov_Config_Set_Rec_mode_Param),
         getOne(KRV_func_api_Mov_Config_Get_Rec_mode_Param),
         {4},
         {},
         {3}},
        {"tele conversion",
         0x06000015,
         setInt(KRV_func_api_Mov_Config_Set_ExTelecon_mode_Param),
         getOne(KRV_func_api_Mov_Config_Get_ExTelecon_mode_Param),
         {1},
         {},
         {2}},
        {"photo shot",
         0x06000018,
         setInt(KRV_func_api_Mov_Config_Set_Photo_Shot_Param),
         getOne(KRV_func_api_Mov_Config_Get_Photo_Shot_Param),
         {1},
         {},
         {2}},
        {"shutter-speed/gain mode",
         0x0600001B,
         setInt(KRV_func_api_Mov_Config_Set_SS_Gain_Param),
         getOne(KRV_func_api_Mov_Config_Get_SS_Gain_Param),
         {2},
         {},
         {4}},
        {"photo style",
         0x02000011,
         setInt(KRV_func_api_PhotoStyle_Set_StyleMode),
         getOne(KRV_func_api_PhotoStyle_Get_StyleMode),
         {11},
         {},
         {12}},
        {"contrast",
         0x02000012,
         setInt(KRV_func_api_PhotoStyle_Set_Contrast),
         getOne(KRV_func_api_PhotoStyle_Get_Contrast),
         {0x8005},
         {},
         {6}},
        {"noise reduction",
         0x02000014,
         setInt(KRV_func_api_PhotoStyle_Set_NoseReduction),
         getOne(KRV_func_api_PhotoStyle_Get_NoseReduction),
         {5},
         {},
         {0x8006}},
        {"shadow",
         0x0200001C,
         setInt(KRV_func_api_PhotoStyle_Set_Shadow),
         getOne(KRV_func_api_PhotoStyle_Get_Shadow),
         {2},
         {},
         {9}},
        {"style ISO, 32-bit",
         0x0200001D,
         setInt(KRV_func_api_PhotoStyle_Set_ISO),
         getOne(KRV_func_api_PhotoStyle_Get_ISO),
         {6400},
         {},
         {123}},
        {"style base",
         0x0200001F,
         setInt(KRV_func_api_PhotoStyle_Set_Base),
         getOne(KRV_func_api_PhotoStyle_Get_Base),
         {10},
         {},
         {11}},
        {"colour noise",
         0x020001F2,
         setInt(KRV_func_api_PhotoStyle2_Set_ColorNoise),
         [](Values& out, const char* u) {
             // Written out by hand because this getter has no error parameter, unlike those
             // wrapped by getOne.
             int v = 0;
             uint8_t r = KRV_func_api_PhotoStyle2_Get_ColorNoise(&v, u);
             out = {v};
             return r;
         },
         {0x8002},
         {},
         {3}},
        {"date and time",
         0x08000011,
         [](const Values& v, const char* u) {
             // One row value becomes five arguments: year, month, day, hour and minute. The
             // refused row has month 13 and is otherwise a valid date, so the month alone decides.
             return KRV_func_api_SetupConfig_Set_DateTime(v[0], v[1], v[2], v[3], v[4], u, nullptr);
         },
         [](Values& out, const char* u) {
             // The getter fills five separate 16-bit fields, which are then gathered in the order
             // the setter takes them so that the two lists can be compared directly.
             unsigned short f[5] = {};
             uint8_t r = KRV_func_api_SetupConfig_Get_DateTime(&f[0], &f[1], &f[2], &f[3], &f[4], u,
                                                               nullptr);
             out = {f[0], f[1], f[2], f[3], f[4]};
             return r;
         },
         {2025, 12, 31, 23, 59},
         {},
         {2025, 13, 1, 0, 0}},
        {"HDMI resolution",
         0x08000012,
         setInt(KRV_func_api_SetupConfig_Set_HDMI_Resolution),
         getOne(KRV_func_api_SetupConfig_Get_HDMI_Mode),
         {4},
         {},
         {5}},
        {"world-time mode",
         0x08000013,
         setInt(KRV_func_api_SetupConfig_Set_DateTime_Mode),
         getOne(KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Mode),
         {1},
         {},
         {2}},
        {"travel area",
         0x08000015,
         [](const Values& v, const char* u) {
             // The setter selects the area with 1, while the getter below uses 0x10001 for the
             // same one. The two selectors are not interchangeable.
             return KRV_func_api_SetupConfig_Set_DateTime_Area(1, v[0], v[1], u, nullptr);
         },
         [](Values& out, const char* u) {
             unsigned short a = 0, b = 0;
             uint8_t r =
                 KRV_func_api_SetupConfig_Get_DateTime_WorldTime_Area(0x10001, &a, &b, u, nullptr);
             // Both halves are compared, so a pair returned in the wrong order would fail: 30, 1
             // is not 1, 30.
             out = {a, b};
             return r;
         },
         {30, 1},
         {},
         {31, 0}},
        {"system frequency",
         0x08000016,
         setInt(KRV_func_api_SetupConfig_Set_SystemFreq_Mode),
         getOne(KRV_func_api_SetupConfig_Get_SystemFreq_Mode),
         {2},
         {},
         {3}},
        {"viewfinder",
         0x08000017,
         setInt(KRV_func_api_SetupConfig_Set_EVF_Visibility),
         getOne(KRV_func_api_SetupConfig_Get_EVF_Visibility),
         {1},
         {},
         {3}},
        {"monitor",
         0x08000018,
         setInt(KRV_func_api_SetupConfig_Set_LCD_Visibility),
         getOne(KRV_func_api_SetupConfig_Get_LCD_Visibility),
         {2},
         {},
         {3}},
        {"file target",
         0x08000091,
         setInt(KRV_func_api_SetupFilesConfig_Set_Target),
         getOne(KRV_func_api_SetupFilesConfig_Get_Target),
         {2},
         {},
         {3}},
        {"flash mode",
         0x02000110,
         setInt(KRV_func_api_StrobeInfo_Set_StrobeMode_Param),
         getOne(KRV_func_api_StrobeInfo_Get_StrobeMode_Param),
         {4},
         {},
         {5}},
        {"flash adjustment",
         0x02000110,
         setInt(KRV_func_api_RecInfo_Flash_Set_Adjust),
         getOne(KRV_func_api_RecInfo_Flash_Get_Adjust),
         {0x8003},
         {},
         {4}},
        {"wireless power",
         0x02000110,
         setInt(KRV_func_api_RecInfo_Flash_Set_Wireless_ComPower),
         getOne(KRV_func_api_RecInfo_Flash_Get_Wireless_ComPower),
         {2},
         {},
         {3}},
        {"dimmer of group 4",
         0x020001B0,
         setInGroup(KRV_func_api_RecInfo_Flash2_Set_Dimmer, 4),
         getInGroup(KRV_func_api_RecInfo_Flash2_Get_Dimmer, 4),
         {3},
         {},
         {4}},
        {"adjustment of group 1",
         0x020001B0,
         setInGroup(KRV_func_api_RecInfo_Flash2_Set_Adjust, 1),
         getInGroup(KRV_func_api_RecInfo_Flash2_Get_Adjust, 1),
         {2},
         {},
         {3}},
        {"manual output of group 3",
         0x020001B0,
         setInGroup(KRV_func_api_RecInfo_Flash2_Set_Manual, 3),
         getInGroup(KRV_func_api_RecInfo_Flash2_Get_Manual, 3),
         {128},
         {},
         {3}},
        {"language",
         0x08000071,
         setInt(KRV_func_api_Body_SettingInfo_Set_Language),
         getOne(KRV_func_api_Body_SettingInfo_Get_Language),
         {9},
         {},
         {10}},
        {"firmware version",
         0x08000072,
         setInt(KRV_func_api_Body_SettingInfo_Set_Firmware_Version),
         getOne(KRV_func_api_Body_SettingInfo_Get_Firmware_Version),
         {0x0201},
         {},
         {}},
        {"sleep",
         0x08000051,
         setInt(KRV_func_api_Power_SavingInfo_Set_Sleep_Mode),
         getOne(KRV_func_api_Power_SavingInfo_Get_Sleep_Mode),
         {3},
         {},
         {4}},
        {"tether connect",
         0x08000052,
         setInt(KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode),
         getOne(KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode),
         {0},
         {},
         {2}},
    };
    // Fills the read-back column that the rows leave empty. A future row that reads back something
    // other than what it wrote would need an exception here, since this overwrites whatever the
    // row says.
    for (SettingCase& c : cases)
        c.readBack = c.good;
    expectSetsGetsAndRefuses(cases, uuid(), events_);
}

TEST_F(PictureSetupCamera, TextAndListItems) {
    const char* u = uuid();
    char id[33] = {};
    ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(id, u, nullptr), 1);
    // Without an id in the profile, the camera builds one from "KRV-" and its serial number.
    EXPECT_EQ(std::string(id), "KRV-KV0000000001");
    // The array has the full 33 bytes, 32 characters and a NUL, and the initialiser zeroes what
    // follows the short text.
    char written[33] = "STUDIO-A";
    EXPECT_EQ(KRV_func_api_Body_SettingInfo_Set_Individual_Id(written, u, nullptr), 1);
    EXPECT_TRUE(changeRaised(0x08000073));
    // Removes the earlier id together with its NUL, so the text compared next, including its end,
    // has to come from the call.
    std::memset(id, 0x7F, sizeof id);
    ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(id, u, nullptr), 1);
    EXPECT_EQ(std::string(id), "STUDIO-A");

    // The Fn item is written as {list, position, assignment} and read back as the lists.
    KRV_STRUCT_SETUPCONFIG_FN fn{};
    ASSERT_EQ(KRV_func_api_SetupConfig_Get_Fn_Assign(&fn, u, nullptr), 1);
    EXPECT_EQ(fn.tag, 0x0800001Au);
    ASSERT_EQ(fn.count_a, 5);
    ASSERT_EQ(fn.count_b, 3);
    EXPECT_EQ(fn.values_b[2], 13);
    // List 2 is values_b, and positions count from 1, so position 3 is index 2, which held 13
    // before.
    EXPECT_EQ(KRV_func_api_SetupConfig_Set_Fn_Assign(2, 3, 0x0305, u, nullptr), 1);
    EXPECT_TRUE(changeRaised(0x0800001A));
    ASSERT_EQ(KRV_func_api_SetupConfig_Get_Fn_Assign(&fn, u, nullptr), 1);
    EXPECT_EQ(fn.values_b[2], 0x0305);
    EXPECT_EQ(fn.values_a[2], 3) << "the other list stays";
    // The first list has 5 entries, so position 6 is the first one outside it.
    EXPECT_EQ(KRV_func_api_SetupConfig_Set_Fn_Assign(1, 6, 1, u, nullptr), 0) << "no 6th button";

    // The whole setup record with its fixed offsets.
    KRV_STRUCT_SETUPCONFIG_INFO info{};
    // The family's main tag asks for the whole record, where an item's tag would name a single
    // setting.
    ASSERT_EQ(KRV_func_api_GetSetupConfigInfo(&info, 0x08000010, u, nullptr), 1);
    // The unary plus gives the macro a temporary copy. The macro takes its arguments by reference,
    // and a reference cannot be bound to a field of a packed record.
    EXPECT_EQ(+info.date_time[0], 2024);
    EXPECT_EQ(+info.worldtime_home.first, 9);
    EXPECT_EQ(+info.worldtime_travel.first, 12);
    EXPECT_EQ(+info.fn.count_a, 5);
    EXPECT_EQ(+info.fn_set_tag, 0u) << "the written-only item is not read";

    // The whole records of the body setting and power saving; their writers refuse a slot
    // claiming more than it holds, and a main tag.
    KRV_STRUCT_BODYSETTING_INFO body{};
    ASSERT_EQ(KRV_func_api_GetBody_SettingInfo(&body, 0x08000070, u, nullptr), 1);
    EXPECT_EQ(body.firmware_version.value, 256);
    // The length is that of the whole 33-byte field and not of the text in it, which is 16
    // characters for the default id.
    EXPECT_EQ(body.individual_id_length, 33u);
    KRV_STRUCT_POWERSAVING_INFO power{};
    ASSERT_EQ(KRV_func_api_GetPower_SavingInfo(&power, 0x08000050, u, nullptr), 1);
    // One field of the record just read is changed and then written under that item's own tag,
    // 0x08000051. The separate getter confirms that the value reached the camera.
    power.sleep.value = 2;
    EXPECT_EQ(KRV_func_api_SetPower_SavingInfo(&power, 0x08000051, u, nullptr), 1);
    int sleep = 0;
    ASSERT_EQ(KRV_func_api_Power_SavingInfo_Get_Sleep_Mode(&sleep, u, nullptr), 1);
    EXPECT_EQ(sleep, 2);
    // The main tag that worked for reading is refused for writing: a write has to name a single
    // item.
    EXPECT_EQ(KRV_func_api_SetPower_SavingInfo(&power, 0x08000050, u, nullptr), 0);
}

// The capabilities describe the same limits that the case table above runs into. Two histogram
// modes match the refused 2, a position maximum of 100 matches the refused 101, and eight quality
// ids match the refused 9. A change to the camera's default profile therefore has to be carried
// through to both tests.
TEST_F(PictureSetupCamera, Capabilities) {
    const char* u = uuid();
    auto recDisp = std::make_unique<KRV_STRUCT_RECDISP_CAPA>();
    ASSERT_EQ(KRV_func_api_RecDisp_Config_GetCapability(recDisp.get(), u, nullptr), 1);
    EXPECT_EQ(recDisp->histogram.count, 2);
    EXPECT_EQ(recDisp->histogram_pos[1].max, 100);
    EXPECT_EQ(recDisp->histogram_pos[1].valid, KRV_CAPA_VALID);
    EXPECT_EQ(recDisp->current_histogram_pos[0], 50);
    EXPECT_EQ(recDisp->zebra_threshold1.count, 12);
    EXPECT_EQ(recDisp->current_zebra_threshold1, 80);
    EXPECT_EQ(recDisp->current_zebra_threshold2, 100);
    EXPECT_EQ(recDisp->highlight.valid, KRV_CAPA_VALID);

    auto preview = std::make_unique<KRV_STRUCT_RECPREVIEW_CAPA>();
    ASSERT_EQ(KRV_func_api_RecPreview_Cfg_GetCapability(preview.get(), u, nullptr), 1);
    EXPECT_EQ(preview->list[0].count, 5);
    EXPECT_EQ(preview->list[2].valid, KRV_CAPA_VALID);

    auto movie = std::make_unique<KRV_STRUCT_MOV_CONFIG_CAPA>();
    ASSERT_EQ(KRV_func_api_Mov_Config_GetCapability(movie.get(), u, nullptr), 1);
    EXPECT_EQ(movie->list[2].count, 8) << "the quality ids";
    EXPECT_EQ(movie->current[2], 1);
    // Entries are found by their index in the list and not by their code, so a position moving in
    // the record would show here.
    EXPECT_EQ(movie->list[6].count, 3) << "0x0600001B";

    auto filter = std::make_unique<KRV_STRUCT_MOV_FILTER_CAPA>();
    ASSERT_EQ(KRV_func_api_Mov_Filter_GetCapability(filter.get(), u, nullptr), 1);
    EXPECT_EQ(filter->frame_rate.count, 6);
    EXPECT_EQ(filter->frame_rate.values[1], 0x8000176Au);
    // With no filter set, the current frame rate reads as all ones in 32 bits. The 16-bit filters
    // use 0xFFFF for the same state.
    EXPECT_EQ(filter->current_frame_rate, 0xFFFFFFFFu);
    EXPECT_EQ(filter->list[0].count, 4);
    EXPECT_EQ(filter->current[4], 0xFFFF);

    // Off their default of 0 first: the record is zeroed before it is filled.
    ASSERT_TRUE(api().dial(cam(), 0x02000012, 3));
    // The values are changed on the camera's side and not through a setter, so the capability
    // calls have to fetch them from the camera.
    ASSERT_TRUE(api().dial(cam(), 0x020001F2, 2));
    auto style = std::make_unique<KRV_STRUCT_PHOTOSTYLE_CAPA>();
    ASSERT_EQ(KRV_func_api_PhotoStyle_GetCapability(style.get(), u, nullptr), 1);
    // The 3 dialled into 0x02000012. An entry that was never filled would still read 0.
    EXPECT_EQ(style->current[1], 3);
    EXPECT_EQ(style->list[0].count, 12);
    EXPECT_EQ(style->iso.count, 8);
    EXPECT_EQ(style->iso.values[7], 6400u) << "32-bit values";
    // All ones again stands for no current value, as with the frame rate filter.
    EXPECT_EQ(style->current_iso, 0xFFFFFFFFu);
    EXPECT_EQ(style->base.count, 11);

    auto style2 = std::make_unique<KRV_STRUCT_PHOTOSTYLE2_CAPA>();
    ASSERT_EQ(KRV_func_api_PhotoStyle2_GetCapability(style2.get(), u, nullptr), 1);
    EXPECT_EQ(style2->list[1].count, 5);
    EXPECT_EQ(style2->list[7].valid, KRV_CAPA_VALID);
    // The 2 dialled into 0x020001F2, the colour noise item of the case table.
    EXPECT_EQ(style2->current[1], 2);

    auto setup = std::make_unique<KRV_STRUCT_SETUPCONFIG_CAPA>();
    ASSERT_EQ(KRV_func_api_SetupCfgInfo_GetCapability(setup.get(), u, nullptr), 1);
    EXPECT_EQ(setup->date_time[0].min, 2000);
    // The fields run year, month, day, hour, minute, so index 0 starts at 2000 and index 4 ends at
    // 59.
    EXPECT_EQ(setup->date_time[4].max, 59);
    EXPECT_EQ(setup->current_date_time[0], 2024);
    // The 31 values fit the case table, where area 30 is accepted and 31 is refused.
    EXPECT_EQ(setup->area_first.count, 31);
    EXPECT_EQ(setup->area_second.count, 2);
    // Home 9 and travel 12 are the same values that the whole setup record gives in the test
    // before this one.
    EXPECT_EQ(setup->current_home[0], 9);
    EXPECT_EQ(setup->current_travel[0], 12);
    EXPECT_EQ(setup->system_freq.count, 3);

    KRV_STRUCT_SETUPFILES_CAPA target{};
    ASSERT_EQ(KRV_func_api_SetupFilesCfgInfo_GetCapability(&target, u, nullptr), 1);
    EXPECT_EQ(target.target.count, 3);
    EXPECT_EQ(target.current_target, 1);

    auto strobe = std::make_unique<KRV_STRUCT_STROBE_CAPA>();
    ASSERT_EQ(KRV_func_api_Strobe_GetCapability(strobe.get(), u, nullptr), 1);
    EXPECT_EQ(strobe->list[6].count, 8);
    EXPECT_EQ(strobe->current[2], 3);
    auto strobe2 = std::make_unique<KRV_STRUCT_STROBE2_CAPA>();
    ASSERT_EQ(KRV_func_api_Strobe2_GetCapability(strobe2.get(), u, nullptr), 1);
    // The group dimmers have entries of their own, so this count belongs to group 4 and says
    // nothing about the other groups.
    EXPECT_EQ(strobe2->list[4].count, 7) << "group 4's dimmer, 0x020001BD";
    EXPECT_EQ(strobe2->current[14], 1);

    KRV_STRUCT_BODYSETTING_CAPA body{};
    ASSERT_EQ(KRV_func_api_BodySetting_GetCapability(&body, u, nullptr), 1);
    EXPECT_EQ(body.language.count, 10);
    EXPECT_EQ(body.current_language, 1);
    KRV_STRUCT_POWERSAVING_CAPA power{};
    ASSERT_EQ(KRV_func_api_PowerSaving_GetCapability(&power, u, nullptr), 1);
    EXPECT_EQ(power.tether_connect.valid, KRV_CAPA_VALID) << "power saving supported";
}

TEST_F(PictureSetupCamera, ACameraWithoutPowerSaving) {
    // Starts another camera in addition to the one from SetUp. The identifier is asked for after
    // this call so that it names the new camera.
    start({{"powerSavingSupported", false}});
    KRV_STRUCT_POWERSAVING_CAPA power{};
    // A feature the camera lacks is no failure: the call succeeds and the entry stays empty with
    // its valid mark at 0. The sleep entry beside it is still filled, so callers have to check
    // each entry and not just the result.
    ASSERT_EQ(KRV_func_api_PowerSaving_GetCapability(&power, uuid(), nullptr), 1);
    EXPECT_EQ(power.tether_connect.count, 0);
    EXPECT_EQ(power.tether_connect.valid, 0);
    EXPECT_EQ(power.sleep.valid, KRV_CAPA_VALID);
}

// Filter settings take effect on the list at once, while the mode is still running. Ending with 0
// keeps them, and ending with 1 returns to the state at the last start. The second round begins
// with the pixel filter of the first still in force, which is why cancelling it leads back to four
// qualities and not to all eight.
TEST_F(PictureSetupCamera, FilterModeNarrowsTheQualityListAndPutsItBack) {
    const char* u = uuid();
    auto display = KRV_STRUCT_MOV_QUALITY_DETAIL_DISPLAY{};
    ASSERT_EQ(KRV_func_api_Mov_Config_Get_Quality_Detail_Display(&display, u, nullptr), 1);
    EXPECT_EQ(display.sq, 1);
    using Ids = std::vector<uint16_t>;
    EXPECT_EQ(qualityIds(), (Ids{1, 2, 3, 4, 5, 6, 7, 8}));

    ASSERT_EQ(KRV_func_api_MovieFilter_Ctrl_Start(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Mov_Filter_Set_Pixel_Param(3, u, nullptr), 1);
    EXPECT_EQ(qualityIds(), (Ids{5, 6, 7, 8}));
    ASSERT_EQ(KRV_func_api_MovieFilter_Ctrl_End(0, u, nullptr), 1);
    // The same list before and after the end, so submitting neither widens it nor drops the
    // filter.
    EXPECT_EQ(qualityIds(), (Ids{5, 6, 7, 8})) << "submitted";
    // The quality setter checks against the narrowed list: 1 was valid when the test began and is
    // refused now, while 6 is still accepted.
    EXPECT_EQ(KRV_func_api_Mov_Config_Set_Quality_mode_Param(1, u, nullptr), 0)
        << "1 is no longer in the list";
    EXPECT_EQ(KRV_func_api_Mov_Config_Set_Quality_mode_Param(6, u, nullptr), 1);

    ASSERT_EQ(KRV_func_api_MovieFilter_Ctrl_Start(u, nullptr), 1);
    // The setter takes a signed int and the value has its top bit set, so the cast passes the same
    // 32 bits on as a negative number. The capability record gives them back unsigned.
    ASSERT_EQ(KRV_func_api_Mov_Filter_Set_Frame_rate_Param(int(0x80000BB5), u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Mov_Filter_Set_HLG_Param(0, u, nullptr), 1);
    // Of the four qualities left from the first round, the frame rate and HLG filters together
    // leave 6 alone.
    EXPECT_EQ(qualityIds(), (Ids{6}));
    auto filter = std::make_unique<KRV_STRUCT_MOV_FILTER_CAPA>();
    ASSERT_EQ(KRV_func_api_Mov_Filter_GetCapability(filter.get(), u, nullptr), 1);
    EXPECT_EQ(filter->current_frame_rate, 0x80000BB5u);
    ASSERT_EQ(KRV_func_api_MovieFilter_Ctrl_End(1, u, nullptr), 1);
    EXPECT_EQ(qualityIds(), (Ids{5, 6, 7, 8})) << "cancelled: the values from before the start";
    ASSERT_EQ(KRV_func_api_Mov_Filter_GetCapability(filter.get(), u, nullptr), 1);
    // The cancel also takes back the filter value itself and not just its effect on the list.
    EXPECT_EQ(filter->current_frame_rate, 0xFFFFFFFFu);
    // The mode ended with the cancel, so a second end has nothing to close and fails.
    EXPECT_EQ(KRV_func_api_MovieFilter_Ctrl_End(0, u, nullptr), 0) << "no filter mode running";

    // What the camera said about the first quality, every column.
    auto list = std::make_unique<KRV_STRUCT_MOV_QUALITY_DETAIL_LIST>();
    ASSERT_EQ(KRV_func_api_Mov_Config_Get_Quality_Detail_List(list.get(), u, nullptr), 1);
    EXPECT_EQ(list->entry_size, 24);
    // The first entry is quality 5, because the submitted pixel filter still hides 1 to 4.
    const KRV_STRUCT_MOV_QUALITY_DETAIL& q = list->entries[0];
    EXPECT_EQ(q.quality_id, 5);
    // The same code as the second frame rate in the filter capabilities, so the two can be matched
    // directly.
    EXPECT_EQ(q.frame_rate, 0x8000176Au);
    EXPECT_EQ(q.compression, 0x0010);
    EXPECT_EQ(q.hlg, 2);
    EXPECT_EQ(q.cfexpress, 2);
}

TEST_F(PictureSetupCamera, MovieRecordingAndNoCard) {
    const char* u = uuid();
    int err = -1;
    // Counted beforehand so that the check at the end measures growth and does not depend on what
    // the card holds at the start.
    const size_t objects = api().objects().handles(0xFFFFFFFF, 0).size();
    ASSERT_EQ(KRV_func_api_MoveRec_Ctrl_Start(u, &err), 1);
    EXPECT_EQ(api().inUse().statusWord(), krv::sim::status::kRecording);
    // The still is taken while the movie is recording, between the start and the stop.
    EXPECT_EQ(KRV_func_api_MoveRec_Ctrl_StillCapt(u, &err), 1);
    ASSERT_EQ(KRV_func_api_MoveRec_Ctrl_Stop(0, u, &err), 1);
    const auto h = history();
    // The indexes below count back from the end. With fewer than three entries the unsigned
    // subtraction would wrap to a huge index.
    ASSERT_GE(h.size(), 3u);
    EXPECT_EQ(h[h.size() - 3].params, (std::vector<uint32_t>{0x07000011}));
    EXPECT_EQ(h[h.size() - 2].params, (std::vector<uint32_t>{0x07000013}));
    // The stop sends its argument as a second parameter, where the start and the still send their
    // code alone.
    EXPECT_EQ(h[h.size() - 1].params, (std::vector<uint32_t>{0x07000012, 0}));
    EXPECT_EQ(api().objects().handles(0xFFFFFFFF, 0x300D).size(), 1u) << "the movie";
    // Just growth is required: the movie is counted exactly in the line above, and the number of
    // files a still produces is left open.
    EXPECT_GT(api().objects().handles(0xFFFFFFFF, 0).size(), objects);

    // Without a card the camera answers "store not available": the start gives 2.
    api().inUse().setCard(false);
    // The result 2 is different from the general failure 0, so a caller can tell a missing card
    // from a refused command. It also means that testing the result for non-zero does not prove
    // that recording began.
    EXPECT_EQ(KRV_func_api_MoveRec_Ctrl_Start(u, &err), 2);
    api().inUse().setCard(true);
    // The start that failed must not leave the camera or the library believing that a recording
    // runs, so the next start, with the card back, has to succeed.
    EXPECT_EQ(KRV_func_api_MoveRec_Ctrl_Start(u, &err), 1);
    EXPECT_EQ(KRV_func_api_MoveRec_Ctrl_Stop(0, u, &err), 1);
}

TEST_F(PictureSetupCamera, SetupCommandsAndCompletions) {
    const char* u = uuid();
    // Two pictures give the format something to delete, otherwise the check for an empty card
    // would pass without it.
    api().objects().addPicture(1000);
    api().objects().addPicture(2000);
    ASSERT_EQ(KRV_func_api_Setup_Ctrl_MenuSave(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Exec_Menu_Save_Comp(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Ctrl_SensorCleaning_Req(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Ctrl_PixelRefresh_Req(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Exec_Pixel_Refresh_Comp(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Ctrl_FirmUpAbort_Req(u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Ctrl_SD_Format(u, nullptr), 1);
    EXPECT_TRUE(api().objects().handles(0xFFFFFFFF, 0).empty()) << "the card was formatted";

    // Colour 4 differs from the profile's 0, so the reset has a visible effect.
    ASSERT_EQ(KRV_func_api_RecDisp_Config_Set_Peaking_Color(4, u, nullptr), 1);
    ASSERT_EQ(KRV_func_api_Setup_Ctrl_ResetSetting_Req(7, u, nullptr), 1);
    int colour = -1;
    ASSERT_EQ(KRV_func_api_RecDisp_Config_Get_Peaking_Color(&colour, u, nullptr), 1);
    EXPECT_EQ(colour, 0) << "the profile's settings are back";

    using Command = std::tuple<uint16_t, uint32_t, uint32_t>;
    std::vector<Command> got;
    for (const auto& c : api().pictureSetup().setupCommands())
        got.emplace_back(c.operation, c.code, c.param);
    // Requests go out as operation 0x9406 and completion reports as 0x9605, in the order of the
    // calls. The third value is 0 for commands without an argument and 7 for the reset. Setting
    // the peaking colour is an ordinary setting and so does not appear.
    EXPECT_EQ(got, (std::vector<Command>{{0x9406, 0x09000011, 0},
                                         {0x9605, 0x15C00021, 0},
                                         {0x9406, 0x09000015, 0},
                                         {0x9406, 0x09000016, 0},
                                         {0x9605, 0x15C00022, 0},
                                         {0x9406, 0x09000017, 0},
                                         {0x9406, 0x09000012, 0},
                                         {0x9406, 0x09000018, 7}}));

    // A completion the camera does not answer OK fails (R2).
    cam().injectFault(0x9605, {krv::sim::Fault::Kind::Respond, 0, 0x2002, 0, 1});
    // The same call succeeded earlier in this test, so the single injected answer is what makes it
    // fail.
    EXPECT_EQ(KRV_func_api_Setup_Exec_Menu_Save_Comp(u, nullptr), 0);
}

TEST_F(PictureSetupCamera, SettingsFileSavedAndWrittenBack) {
    const char* u = uuid();
    // The size first, from a record that names no buffer.
    auto info = std::make_unique<KRV_STRUCT_SETUPFILES_SETTING_INFO>();
    // All zeros means a null data pointer and a buffer size of 0, which is how the caller asks for
    // the lengths without receiving the data.
    std::memset(info.get(), 0, sizeof *info);
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_Info(info.get(), 0x080000A2, u, nullptr), 1);
    // A copy and not a reference, since the camera's data is replaced further down and this is
    // what the restored data is compared with.
    const std::vector<uint8_t> original = api().pictureSetup().setupFiles().data();
    EXPECT_EQ(+info->data_length, original.size());
    // The item's length is 4 more than that of the data, so the two must not be swapped when a
    // buffer is sized.
    EXPECT_EQ(+info->data_item_length, original.size() + 4);

    // Saved into the application's 15 MiB buffer.
    std::vector<uint8_t> buffer(0xF00000, 0xEE);
    KRV_STRUCT_SETUPFILES_SETTING_DATA data{};
    data.data = buffer.data();
    // The size travels with the pointer, because the pointer alone does not tell the library how
    // much room there is.
    data.buffer_size = uint32_t(buffer.size());
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_Data(&data, u, nullptr), 1);
    // An ASSERT because the comparison after it reads as many bytes from the buffer as the
    // original has.
    ASSERT_EQ(+data.data_length, original.size());
    EXPECT_TRUE(std::equal(original.begin(), original.end(), buffer.begin()));
    // The buffer was filled with 0xEE, so a 0 right behind the data was written by the call. A
    // caller must not keep anything of its own in the rest of the buffer.
    EXPECT_EQ(buffer[original.size()], 0) << "the rest of the buffer is zeroed";

    // The camera changes; the file written back restores it byte for byte.
    api().pictureSetup().setupFiles().setData(std::vector<uint8_t>(1000, 1));
    // The record goes back just as the read left it: the length that the read stored in it is now
    // the length to send.
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Data(&data, u, nullptr), 1);
    EXPECT_EQ(api().pictureSetup().setupFiles().data(), original);
    // Wiped first, so the bytes compared next come from the camera and not from the first read.
    std::fill(buffer.begin(), buffer.end(), 0);
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_Data(&data, u, nullptr), 1);
    EXPECT_TRUE(std::equal(original.begin(), original.end(), buffer.begin()));

    KRV_STRUCT_TAG_VALUE largest{};
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff(&largest, u, nullptr), 1);
    EXPECT_EQ(largest.value, 8u << 20);
    KRV_STRUCT_TAG_VALUE_U16 compatible{};
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Get_Compatible(&compatible, u, nullptr), 1);
    EXPECT_EQ(compatible.value, 1);

    KRV_STRUCT_SETUPFILES_SETTING_NAME name{};
    const std::u16string text = u"Studio";
    // Six 16-bit characters, counted without a NUL, unlike the counted texts of the object save.
    name.count = uint8_t(text.size());
    std::copy(text.begin(), text.end(), name.name);
    ASSERT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Name(&name, u, nullptr), 1);
    EXPECT_EQ(api().pictureSetup().setupFiles().name(), text);

    // Data longer than the camera takes in one block is refused by the camera.
    std::vector<uint8_t> big(9u << 20, 3);
    KRV_STRUCT_SETUPFILES_SETTING_DATA tooBig{};
    tooBig.data = big.data();
    // 9 MiB is over the camera's limit of 8 MiB although it would fit the 15 MiB buffer used
    // above, so the size of the buffer is not the limit for sending. The check after the call
    // shows that a refused write leaves the stored file as it was.
    tooBig.data_length = tooBig.buffer_size = uint32_t(big.size());
    EXPECT_EQ(KRV_func_api_SetupFilesConfigSetting_Set_Data(&tooBig, u, nullptr), 0);
    EXPECT_EQ(api().pictureSetup().setupFiles().data(), original);
}

TEST_F(PictureSetupCamera, SetupInformation) {
    const char* u = uuid();
    // Recording has to begin before the camera raises the event, or it could pass unnoticed and
    // the wait below would find nothing.
    CallbackLog::record(0x15C00010);
    krv::sim::PictureSetupOperations::raiseSetupInformation(cam());
    ASSERT_EQ(CallbackLog::get().waitFor(1).size(), 1u);

    KRV_STRUCT_SETUPINFO_ERROR error{};
    ASSERT_EQ(KRV_func_api_GetSetupInfoError(&error, u, nullptr), 1);
    EXPECT_EQ(error.tag, 0x15C00011u);
    EXPECT_EQ(error.length, 146u);
    EXPECT_EQ(error.date_time[0], 0x24013115u);
    EXPECT_EQ(error.date_time[1], 0x24060109u);
    // Times and codes are parallel arrays, so code 17 belongs to the time at index 1.
    EXPECT_EQ(error.error_code[1], 17u);
    auto debug = std::make_unique<KRV_STRUCT_SETUPINFO_DBGCODE>();
    ASSERT_EQ(KRV_func_api_GetSetupInfo_DbgCode(debug.get(), u, nullptr), 1);
    EXPECT_EQ(debug->length, 1024u);
    // The item is 1024 bytes long, but the string is built up to the first NUL, so the rest is not
    // compared.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(debug->code)), "KV-S1 DBG 0001");

    // Items the camera sends shorter: what came, the rest zero.
    krv::sim::SetupFilesFaults faults;
    // Eight bytes hold two 32-bit times, so index 1 still arrives while index 2 and the codes
    // behind the times have to be zero.
    faults.errorItemLength = 8;
    faults.debugItemLength = 3;
    api().pictureSetup().setupFiles().setFaults(faults);
    // With all bits set beforehand, the zeros expected for the part that did not come must be
    // written by the call.
    std::memset(&error, 0xFF, sizeof error);
    ASSERT_EQ(KRV_func_api_GetSetupInfoError(&error, u, nullptr), 1);
    EXPECT_EQ(error.length, 8u);
    EXPECT_EQ(error.date_time[1], 0x24060109u);
    EXPECT_EQ(error.date_time[2], 0u);
    EXPECT_EQ(error.error_code[0], 0u);
    ASSERT_EQ(KRV_func_api_GetSetupInfo_DbgCode(debug.get(), u, nullptr), 1);
    // The record still held the longer text from the first read, so the result is just "KV-" if
    // what follows the three received bytes has been cleared.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(debug->code)), "KV-");

    // A new error goes first in the history and the older ones move down.
    api().pictureSetup().setupFiles().setFaults({});
    api().pictureSetup().setupFiles().recordError(0x26121410, 387);
    ASSERT_EQ(KRV_func_api_GetSetupInfoError(&error, u, nullptr), 1);
    EXPECT_EQ(error.date_time[0], 0x26121410u);
    EXPECT_EQ(error.error_code[0], 387u);
    // The time and code that stood at index 1 are now both at index 2, so the two arrays move down
    // together and stay matched.
    EXPECT_EQ(error.date_time[2], 0x24060109u);
    EXPECT_EQ(error.error_code[2], 17u);
}

TEST_F(PictureSetupCamera, TwoCamerasHaveTheirOwnIds) {
    // Copied as a string because the next start replaces uuid_, and the first camera is still
    // needed under its old identifier.
    const std::string first = uuid_;
    start({{"identity", {{"serial", "KV0000000002"}}}});
    ASSERT_NE(uuid_, first);
    char a[33] = {}, b[33] = {};
    // The first camera still answers after the second has been started, so starting one does not
    // close the other.
    ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(a, first.c_str(), nullptr), 1);
    ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(b, uuid(), nullptr), 1);
    EXPECT_STRNE(a, b);
    // A profile may name the id itself.
    start({{"identity", {{"serial", "KV0000000003"}, {"individualId", "BOOTH-7"}}}});
    ASSERT_EQ(KRV_func_api_Body_SettingInfo_Get_Individual_Id(b, uuid(), nullptr), 1);
    // An id from the profile is used as it stands, without the "KRV-" prefix or the serial number.
    EXPECT_STREQ(b, "BOOTH-7");
}
