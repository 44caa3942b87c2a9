// The export table, the built library and the public header must agree.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Compares three views of one library: the names and ordinals parsed from the def file, the
// function symbols that nm lists in the built binary, and the identifiers followed by "(" in the
// public header. Three helpers each read one source afresh and return plain containers, so the
// tests share no state and run in any order. The paths come from the macros KRVPTPIF_DEF,
// KRVPTPIF_PATH and KRVPTPIF_HEADER, and the library must be built beforehand. A source that
// cannot be read gives an empty container, which the tests turn into a failure.
struct DefEntry {
    std::string name;
    // The value -1 cannot come from the file itself, because the pattern in readDef takes digits
    // only; "@0" stays distinct from "no ordinal" for the same reason.
    int ordinal;  // -1: none
};

// Returns the entries in file order with duplicates kept: the uniqueness checks in the first test
// depend on that, so do not collect into a set or map here.
std::vector<DefEntry> readDef() {
    std::ifstream in(KRVPTPIF_DEF);
    std::vector<DefEntry> entries;
    std::string line;
    // Set by the EXPORTS line and never cleared, so whatever follows that line is tried as an
    // entry, while an indented word above it is not.
    bool inExports = false;
    // An entry must be indented, and only an ordinal may follow the name. Group 1 is the name,
    // group 2 the optional " @number" part and group 3 its digits. For "
    // KRV_func_api_ISO_SetParam @301" these give the name and "301". Blank lines, and lines with
    // anything else on them, do not match and add no entry.
    const std::regex entry(R"(^\s+([A-Za-z_][A-Za-z0-9_]*)(\s+@(\d+))?\s*$)");
    while (std::getline(in, line)) {
        // With start position 0, rfind can match only at the beginning of the line, so this is a
        // "starts with" test that does not search the rest.
        if (line.rfind("EXPORTS", 0) == 0) {
            inExports = true;
            continue;
        }
        // The match results point into `line`, so the strings are copied out of them before the
        // next getline overwrites it.
        std::smatch m;
        // Group 3 has to be tested before the conversion: without an ordinal it is empty, and
        // std::stoi throws on an empty string.
        if (inExports && std::regex_match(line, m, entry))
            entries.push_back({m[1], m[3].matched ? std::stoi(m[3]) : -1});
    }
    return entries;
}

// Asks nm instead of the loader, because dlsym can only confirm a name already known; finding an
// export nobody listed needs the whole dynamic symbol table.
std::set<std::string> exportedSymbols() {
    std::set<std::string> names;
    // -D reads the dynamic table, the one other programs link against, and --defined-only drops
    // the symbols the library merely imports, such as those of the C library.
    std::string command = std::string("nm -D --defined-only ") + KRVPTPIF_PATH;
    FILE* pipe = popen(command.c_str(), "r");
    // The empty set is the failure signal; the caller asserts that it is not empty.
    if (pipe == nullptr)
        return names;
    char line[1024];
    // Each line reads "address type name", and the three extractions below succeed only when all
    // three fields are there.
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        // T is a global function and W a weak symbol, which is how inline functions and template
        // instances are emitted. Data symbols carry other letters and are left out, so this set
        // speaks for functions only.
        if (fields >> address >> type >> name && (type == "T" || type == "W")) {
            // A versioned symbol is printed as name@version or name@@version, and the def file has
            // the bare name: "f@@V1" becomes "f". Without an "@", find returns npos and substr
            // keeps the whole name.
            names.insert(name.substr(0, name.find('@')));
        }
    }
    // A stream from popen has to be closed with pclose, which also waits for the nm process to
    // end.
    pclose(pipe);
    return names;
}

// The names the public header declares as functions: each identifier followed by "(". One
// pass over the header (a regular expression per entry grows with both and crawls under ASan).
std::set<std::string> declaredInHeader() {
    std::ifstream in(KRVPTPIF_HEADER);
    // The empty braces are the end-of-stream iterator, so the whole file is read. If the file does
    // not open, the text is empty and no name counts as declared.
    const std::string header((std::istreambuf_iterator<char>(in)), {});
    // The cast matters where char is signed: a byte above 0x7F, for example from UTF-8 text, would
    // be negative, and std::isalnum is undefined for that.
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> names;
    // Each turn moves `at` forward, either by one character or past a whole word, so the loop ends
    // and the header is read in linear time.
    for (size_t at = 0; at < header.size();) {
        if (!word(header[at])) {
            ++at;
            continue;
        }
        const size_t start = at;
        while (at < header.size() && word(header[at]))
            ++at;
        // A separate index looks past blanks and line breaks, so a "(" on the next line still
        // counts, while the scan itself resumes right after the word.
        size_t next = at;
        while (next < header.size() && std::isspace(static_cast<unsigned char>(header[next])))
            ++next;
        // In "uint8_t f (int n)" only f is kept, since uint8_t is followed by another word.
        // Comments and macros are not told apart from declarations, so the set may hold extra
        // words; it is used only to look names up.
        if (next < header.size() && header[next] == '(')
            names.insert(header.substr(start, at - start));
    }
    return names;
}

}  // namespace

// The def file is the one source of the exports and of the ordinals the application imports
// by number (one that moves breaks it without a link error: they change only there, on
// purpose). Every name resolves in the built library, names and ordinals are unique, and each
// is declared in the public header.
TEST(Exports, EveryDefEntryResolvesOnceAndIsDeclared) {
    const auto entries = readDef();
    // Without entries the loop below would check nothing and pass.
    ASSERT_FALSE(entries.empty());
    const std::set<std::string> declared = declaredInHeader();
    // RTLD_NOW binds every function reference at load, so a library with an unresolved one fails
    // here with the loader's message. RTLD_LOCAL keeps its symbols out of the lookups of libraries
    // loaded later.
    void* library = dlopen(KRVPTPIF_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    std::set<std::string> names;
    std::set<int> ordinals;
    // The loop uses EXPECT only, so one run reports all bad entries and still reaches dlclose.
    for (const auto& e : entries) {
        // dlsym compares the exact string, so a function built with C++ name mangling is not found
        // under its plain name.
        EXPECT_NE(dlsym(library, e.name.c_str()), nullptr) << e.name;
        EXPECT_TRUE(names.insert(e.name).second) << "twice: " << e.name;
        // Entries without an ordinal all carry -1 and would count as duplicates of each other if
        // they were inserted.
        if (e.ordinal >= 0) {
            EXPECT_GT(e.ordinal, 0) << e.name;
            EXPECT_TRUE(ordinals.insert(e.ordinal).second) << "ordinal twice: " << e.ordinal;
        }
        EXPECT_TRUE(declared.count(e.name)) << e.name << " is not declared in krvptpif.h";
    }
    // Had the "@number" parts vanished from the def file, the uniqueness check above would have
    // had nothing to compare and would pass.
    EXPECT_FALSE(ordinals.empty()) << "the ordinals the application imports are pinned here";
    dlclose(library);
}

// The reverse of the test above: together they make the two lists of functions match. A helper
// that becomes visible fails here under its mangled name, weak template instances included, so
// internal code must stay hidden in the build.
TEST(Exports, TheLibraryExportsNothingBeyondTheDefFile) {
    std::set<std::string> def;
    for (const auto& e : readDef())
        def.insert(e.name);
    auto built = exportedSymbols();
    // Catches a missing nm or library, where the loop would pass without a single comparison.
    ASSERT_FALSE(built.empty());
    for (const auto& name : built)
        EXPECT_TRUE(def.count(name)) << name << " is not in the def file";
}

// The application imports these by ordinal: an ordinal that moves breaks it without a
// link error, so each one is pinned here.
TEST(Exports, FixedOrdinalsStayWhereTheApplicationImportsThem) {
    // Looked up by name, so the order of the rows is free. Names must match the def file letter
    // for letter, including spellings such as CreatvieMode, BurstBracker and Histgram; respelling
    // one here alone makes its lookup fail.
    static const DefEntry kFixed[] = {
        {"KRV_func_api_GetDeviceInfo_VendorName", 180},
        {"KRV_func_api_GetDeviceInfo_ModelName", 181},
        {"KRV_func_api_GetDeviceInfo_VersionInfo", 182},
        {"KRV_func_api_GetDeviceInfo_SerialNo", 183},
        {"KRV_func_api_GetDeviceInfo", 192},
        {"KRV_func_api_Aperture_GetCapability", 450},
        {"KRV_func_api_Aperture_GetParam", 451},
        {"KRV_func_api_Aperture_GetRangeLimit", 452},
        {"KRV_func_api_Aperture_Set_Param", 453},
        {"KRV_func_api_Aperture_SetRangeLimit", 454},
        {"KRV_func_api_ISO_GetCapability", 300},
        {"KRV_func_api_ISO_SetParam", 301},
        {"KRV_func_api_ISO_GetParam", 302},
        {"KRV_func_api_ISO_Set_GainValue", 306},
        {"KRV_func_api_SS_GetCapability", 350},
        {"KRV_func_api_SS_SetParam", 351},
        {"KRV_func_api_SS_GetParam", 352},
        {"KRV_func_api_SS_SetStAngle", 356},
        {"KRV_func_api_WB_GetCapability", 400},
        {"KRV_func_api_WB_Set_Param", 401},
        {"KRV_func_api_WB_Set_K_Set", 402},
        {"KRV_func_api_WB_Set_ADJ_AB", 403},
        {"KRV_func_api_WB_Set_ADJ_GM", 404},
        {"KRV_func_api_WB_GetParam", 410},
        {"KRV_func_api_WB_Get_KSet", 411},
        {"KRV_func_api_WB_Get_ADJ_AB", 412},
        {"KRV_func_api_WB_Get_ADJ_GM", 413},
        {"KRV_func_api_WB_Get_ADJ_AB_Sep", 414},
        {"KRV_func_api_WB_Set_ADJ_AB_Sep", 415},
        {"KRV_func_api_Get_WB_Info", 416},
        {"KRV_func_api_WB_Ctrl_WBSET", 430},
        {"KRV_func_api_AF_Config_GetCapability", 500},
        {"KRV_func_api_AF_Config_Set_AF_Mode_Param", 503},
        {"KRV_func_api_AF_Config_Set_AF_Area_Param", 504},
        {"KRV_func_api_Exposure_GetCapability", 550},
        {"KRV_func_api_Exposure_GetParam", 551},
        {"KRV_func_api_Exposure_Set_Param", 553},
        {"KRV_func_api_Get_ObjectInfo", 900},
        {"KRV_func_api_Get_Object", 901},
        {"KRV_func_api_Get_Object_FormatType", 902},
        {"KRV_func_api_Get_Object_DataSize", 903},
        {"KRV_func_api_Get_ObjectNum", 905},
        {"KRV_func_api_Get_StorageIDs", 906},
        {"KRV_func_api_Get_ObjectHandleList", 907},
        {"KRV_func_api_Get_Object_FileName", 908},
        {"KRV_func_api_Get_Partial_Object", 911},
        {"KRV_func_api_Get_Partial_ObjectEx", 912},
        {"KRV_func_api_Skip_Object_Transfer", 913},
        {"KRV_func_api_Get_StorageInfo", 914},
        {"KRV_func_api_Get_Object_AssociatType", 920},
        {"KRV_func_api_Get_Object_AssociatDesc", 921},
        {"KRV_func_api_Get_Thumb", 950},
        {"KRV_func_api_Get_Thumb_DataSize", 951},
        {"KRV_func_api_CameraMode_GetCapability", 1000},
        {"KRV_func_api_CameraMode_Get_DriveMode", 1001},
        {"KRV_func_api_CameraMode_Get_Mode_Pos", 1002},
        {"KRV_func_api_CameraMode_Get_CreativeMode", 1003},
        {"KRV_func_api_CameraMode_Get_iA_Mode", 1004},
        {"KRV_func_api_CameraMode_Set_DriveMode", 1005},
        {"KRV_func_api_CameraMode_Set_Mode_Pos", 1006},
        {"KRV_func_api_CameraMode_Set_CreatvieMode", 1007},
        {"KRV_func_api_CameraMode_Set_iA_Mode", 1008},
        {"KRV_func_api_CameraMode_Get_4k_Mode", 1009},
        {"KRV_func_api_CameraMode_Set_4k_Mode", 1010},
        {"KRV_func_api_CameraMode_Get_C3_Param", 1013},
        {"KRV_func_api_CameraMode_Set_C3_Param", 1014},
        {"KRV_func_api_CameraMode_Get_Exposure_Param", 1015},
        {"KRV_func_api_CameraMode_Set_Exposure_Param", 1016},
        {"KRV_func_api_ImageInfo_GetCapability", 1100},
        {"KRV_func_api_ImageInfo_Get_ImageSize", 1101},
        {"KRV_func_api_ImageInfo_Get_ImageQuality", 1102},
        {"KRV_func_api_ImageInfo_Get_ImageAspect", 1103},
        {"KRV_func_api_ImageInfo_Get_ImageJpegHeifMode", 1105},
        {"KRV_func_api_ImageInfo_Set_ImageSize", 1107},
        {"KRV_func_api_ImageInfo_Set_ImageQuality", 1108},
        {"KRV_func_api_ImageInfo_Set_ImageAspect", 1109},
        {"KRV_func_api_ImageInfo_Set_ImageFormat", 1110},
        {"KRV_func_api_GetImageInfo", 1112},
        {"KRV_func_api_RecInfo_Metering_GetCapability", 1150},
        {"KRV_func_api_MeteringInfo_Get_Mode", 1151},
        {"KRV_func_api_MeteringInfo_Set_Mode", 1152},
        {"KRV_func_api_RecInfo_ExTelecon_Get_Cfg", 1153},
        {"KRV_func_api_RecInfo_ExTelecon_Set_Cfg", 1154},
        {"KRV_func_api_RecInfo_HLG_Get_Cfg", 1155},
        {"KRV_func_api_RecInfo_HLG_Set_Cfg", 1156},
        {"KRV_func_api_IntervalInfo_GetCapability", 2500},
        {"KRV_func_api_IntervalInfo_Get_Interval_Mode", 2501},
        {"KRV_func_api_IntervalInfo_Set_Mode", 2505},
        {"KRV_func_api_AFMF_Cfg2_GetCapability", 4500},
        {"KRV_func_api_AFMF_Cfg2_Info_Get_AFMFMode_Param", 4501},
        {"KRV_func_api_AFMF_Cfg2_Info_Get_MFAssist_Mode", 4503},
        {"KRV_func_api_AFMF_Cfg2_Info_Set_AFMF_Mode_Param", 4505},
        {"KRV_func_api_AFMF_Cfg2_Info_Set_MF_Assist_Mode", 4507},
        {"KRV_func_api_AFMF_Cfg2_Info_Get_AF_Pinpoint_Mode", 4511},
        {"KRV_func_api_AFMF_Cfg2_Info_Set_AF_Pinpoint_Mode", 4513},
        {"KRV_func_api_AFMF_Cfg2_Info_Get_LV_Mag_Mode", 4514},
        {"KRV_func_api_AFMF_Cfg2_Info_Set_LV_Mag_Mode", 4515},
        {"KRV_func_api_AFMF_Cfg2_Info_Get_PinP_Aspect_Info", 4516},
        {"KRV_func_api_AFMF_Cfg2_Info_Set_PinP_Aspect_Info", 4517},
        {"KRV_func_api_Get_Tag_CapabilityInfo_Size", 6000},
        {"KRV_func_api_Get_Tag_CapabilityInfo", 6001},
        {"KRV_func_api_RecInfo_BurstBracket_GetCapability", 6801},
        {"KRV_func_api_RecInfo_BurstBracker_Set_Burst_Param", 6803},
        {"KRV_func_api_RecInfo_4K6K_GetCapability", 6900},
        {"KRV_func_api_RecInfo_4K6K_Get_RecFormat_Param", 6901},
        {"KRV_func_api_RecInfo_4K6K_Set_RecFormat_Param", 6902},
        {"KRV_func_api_RecInfo_4K6K_Get_FocusSelect_Param", 6903},
        {"KRV_func_api_RecInfo_4K6K_Set_FocusSelect_Param", 6904},
        {"KRV_func_api_Get_4K6K_Info", 6905},
        {"KRV_func_api_RecInfo_SelfTimer_GetCapability", 7100},
        {"KRV_func_api_RecInfo_SelfTimer_Set_Param", 7102},
        {"KRV_func_api_RecInfo_SelfTimer_Set_Custom_Param", 7104},
        {"KRV_func_api_ExpInShot_GetAperture", 7200},
        {"KRV_func_api_ExpInShot_GetSS", 7201},
        {"KRV_func_api_ExpInShot_GetAutoISO", 7202},
        {"KRV_func_api_4k6k_Cutting_GetNumOfFrames", 7350},
        {"KRV_func_api_4k6k_Cutting_Get_StreamFrame_data", 7352},
        {"KRV_func_api_ptpip_Set_Connection_Type", 9100},
        {"KRV_func_api_ptpip_Get_Connection_Type", 9101},
        {"KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config", 9102},
        {"KRV_func_api_ptpip_Get_SendCommand_TimeOutVal_Config", 9103},
        {"KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config", 9104},
        {"KRV_func_api_ptpip_Get_SearchDev_TimeOutVal_Config", 9105},
        {"KRV_func_api_ptpip_Set_Pc_Name", 9106},
        {"KRV_func_api_ptpip_Get_Pc_Name", 9107},
        {"KRV_func_api_ptpip_Set_Ip_Addr", 9108},
        {"KRV_func_api_ptpip_Get_Ip_Addr", 9109},
        {"KRV_func_api_ptpip_StopGetDeviceInfo", 9200},
        {"KRV_func_api_ptpip_CloseDevice", 9201},
        {"KRV_func_api_ptpip_GetCertPEM", 9202},
        {"KRV_func_api_ptpip_SetCerFilePath", 9203},
        {"KRV_func_api_ptpip_UpdateCer", 9204},
        {"KRV_func_api_ptpip_Reg_Callback", 9300},
        {"KRV_func_api_ptpip_Get_Callback", 9301},
        {"KRV_func_api_ptpip_Delete_Callback", 9302},
        // recording display and preview, movie, photo style, setup, flash, power saving
        {"KRV_func_api_PhotoStyle_GetCapability", 220},
        {"KRV_func_api_PhotoStyle_Get_StyleMode", 223},
        {"KRV_func_api_PhotoStyle_Set_StyleMode", 260},
        {"KRV_func_api_PhotoStyle_Set_Contrast", 261},
        {"KRV_func_api_PhotoStyle_Set_Sharpness", 262},
        {"KRV_func_api_PhotoStyle_Set_NoseReduction", 263},
        {"KRV_func_api_PhotoStyle_Set_Saturation", 264},
        {"KRV_func_api_PhotoStyle_Set_Filter", 265},
        {"KRV_func_api_PhotoStyle_Set_Chroma_Phase", 266},
        {"KRV_func_api_PhotoStyle_Set_Grain", 267},
        {"KRV_func_api_PhotoStyle_Set_Knee_Mode", 268},
        {"KRV_func_api_PhotoStyle_Set_Color_Tone", 269},
        {"KRV_func_api_PhotoStyle_Set_High_Light", 270},
        {"KRV_func_api_PhotoStyle_Set_Shadow", 271},
        {"KRV_func_api_PhotoStyle_Set_ISO", 272},
        {"KRV_func_api_PhotoStyle_Set_WB", 273},
        {"KRV_func_api_PhotoStyle_Set_Base", 274},
        {"KRV_func_api_Mov_Config_GetCapability", 600},
        {"KRV_func_api_Mov_Config_Get_C_Movie_mode_Param", 601},
        {"KRV_func_api_Mov_Config_Set_C_Movie_mode_Param", 603},
        {"KRV_func_api_Mov_Config_Get_Quality_mode_Param", 605},
        {"KRV_func_api_Mov_Config_Get_Rec_mode_Param", 606},
        {"KRV_func_api_Mov_Config_Set_Quality_mode_Param", 607},
        {"KRV_func_api_Mov_Config_Set_Rec_mode_Param", 608},
        {"KRV_func_api_Mov_Config_Get_Quality_Detail_Display", 611},
        {"KRV_func_api_Mov_Config_Get_Quality_Detail_List", 612},
        {"KRV_func_api_Mov_Config_Set_SS_Gain_Param", 614},
        {"KRV_func_api_Setup_Ctrl_MenuSave", 700},
        {"KRV_func_api_MoveRec_Ctrl_Start", 1200},
        {"KRV_func_api_MoveRec_Ctrl_Stop", 1201},
        {"KRV_func_api_SetupCfgInfo_GetCapability", 1350},
        {"KRV_func_api_SetupConfig_Get_SystemFreq_Mode", 1360},
        {"KRV_func_api_SetupFilesConfigSetting_Get_Data", 1801},
        {"KRV_func_api_SetupFilesConfigSetting_Set_Data", 1802},
        {"KRV_func_api_SetupFilesConfigSetting_Get_Info", 1803},
        {"KRV_func_api_SetupFilesConfigSetting_Get_MaxRecvBuff", 1805},
        {"KRV_func_api_SetupFilesConfigSetting_Get_Compatible", 1806},
        {"KRV_func_api_RecDisp_Config_Set_Histgram_Mode_Param", 3506},
        {"KRV_func_api_Strobe_GetCapability", 4000},
        {"KRV_func_api_StrobeInfo_Set_StrobeMode_Param", 4002},
        {"KRV_func_api_RecInfo_Flash_Set_Dimmer", 4006},
        {"KRV_func_api_RecInfo_Flash_Set_Sync", 4008},
        {"KRV_func_api_RecInfo_Flash_Set_Adjust", 4010},
        {"KRV_func_api_RecInfo_Flash_Set_Exposure_Link", 4012},
        {"KRV_func_api_RecInfo_Flash_Set_Manual", 4014},
        {"KRV_func_api_RecInfo_Flash_Set_Wireless_Mode", 4016},
        {"KRV_func_api_RecInfo_Flash_Set_Wireless_Ch", 4018},
        {"KRV_func_api_RecInfo_Flash_Set_Wireless_FP", 4020},
        {"KRV_func_api_RecInfo_Flash_Set_Wireless_ComPower", 4022},
        {"KRV_func_api_Strobe2_GetCapability", 4200},
        {"KRV_func_api_RecInfo_Flash2_Set_Dimmer", 4202},
        {"KRV_func_api_RecInfo_Flash2_Set_Adjust", 4204},
        {"KRV_func_api_RecInfo_Flash2_Set_Manual", 4206},
        {"KRV_func_api_RecPreview_Cfg_GetCapability", 5000},
        {"KRV_func_api_RecPreview_Cfg_Info_Get_Monitor_Disp", 5005},
        {"KRV_func_api_RecPreview_Cfg_Info_Set_Monitor_Disp", 5006},
        {"KRV_func_api_SetupFilesCfgInfo_GetCapability", 6500},
        {"KRV_func_api_SetupFilesConfig_Get_Target", 6501},
        {"KRV_func_api_SetupFilesConfig_Set_Target", 6502},
        {"KRV_func_api_GetSetupInfoError", 7300},
        {"KRV_func_api_Mov_Filter_GetCapability", 7750},
        {"KRV_func_api_Mov_Filter_Set_Frame_rate_Param", 7751},
        {"KRV_func_api_Mov_Filter_Set_Pixel_Param", 7752},
        {"KRV_func_api_Mov_Filter_Set_Compression_method_Param", 7753},
        {"KRV_func_api_Mov_Filter_Set_Bit_rate_Param", 7754},
        {"KRV_func_api_Mov_Filter_Set_VFR_Param", 7755},
        {"KRV_func_api_Mov_Filter_Set_HLG_Param", 7756},
        {"KRV_func_api_MovieFilter_Ctrl_Start", 7800},
        {"KRV_func_api_MovieFilter_Ctrl_End", 7801},
        {"KRV_func_api_PhotoStyle2_GetCapability", 7850},
        {"KRV_func_api_PhotoStyle2_Set_Dual_Native_ISO", 7851},
        {"KRV_func_api_PhotoStyle2_Set_ColorNoise", 7853},
        {"KRV_func_api_PhotoStyle2_Set_LUT", 7854},
        {"KRV_func_api_PhotoStyle2_Set_Gain", 7855},
        {"KRV_func_api_PhotoStyle2_Set_Base", 7856},
        {"KRV_func_api_PhotoStyle2_Set_LUT2", 7857},
        {"KRV_func_api_PhotoStyle2_Set_DENSITY", 7858},
        {"KRV_func_api_PhotoStyle2_Set_DENSITY2", 7859},
        {"KRV_func_api_PowerSaving_GetCapability", 8050},
        {"KRV_func_api_Power_SavingInfo_Get_Tether_Connect_Mode", 8055},
        {"KRV_func_api_Power_SavingInfo_Set_Tether_Connect_Mode", 8056},
        {"KRV_func_api_Body_SettingInfo_Get_Individual_Id", 8107},
    };
    // Should a name occur twice, the last ordinal wins here; the first test reports the duplicate.
    // An entry that lost its number is stored as -1 and so differs from each pinned value.
    std::map<std::string, int> def;
    for (const auto& e : readDef())
        def[e.name] = e.ordinal;
    for (const auto& fixed : kFixed) {
        auto it = def.find(fixed.name);
        // Has to be an ASSERT, since the next line dereferences the iterator. A missing name
        // therefore ends the test, while a moved ordinal is recorded and the loop goes on to the
        // rest.
        ASSERT_NE(it, def.end()) << fixed.name;
        EXPECT_EQ(it->second, fixed.ordinal) << fixed.name;
    }
}
