// The export table, the built library and the public header must agree.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

struct DefEntry {
    std::string name;
    int ordinal;  // -1: none
};

std::vector<DefEntry> readDef() {
    std::ifstream in(KRVPTPIF_DEF);
    std::vector<DefEntry> entries;
    std::string line;
    bool inExports = false;
    const std::regex entry(R"(^\s+([A-Za-z_][A-Za-z0-9_]*)(\s+@(\d+))?\s*$)");
    while (std::getline(in, line)) {
        if (line.rfind("EXPORTS", 0) == 0) {
            inExports = true;
            continue;
        }
        std::smatch m;
        if (inExports && std::regex_match(line, m, entry))
            entries.push_back({m[1], m[3].matched ? std::stoi(m[3]) : -1});
    }
    return entries;
}

std::set<std::string> exportedSymbols() {
    std::set<std::string> names;
    std::string command = std::string("nm -D --defined-only ") + KRVPTPIF_PATH;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return names;
    char line[1024];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name && (type == "T" || type == "W")) {
            names.insert(name.substr(0, name.find('@')));
        }
    }
    pclose(pipe);
    return names;
}

}  // namespace

TEST(Exports, EveryDefNameResolvesInTheBuiltLibrary) {
    auto entries = readDef();
    ASSERT_FALSE(entries.empty());
    void* library = dlopen(KRVPTPIF_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const auto& e : entries)
        EXPECT_NE(dlsym(library, e.name.c_str()), nullptr) << e.name;
    dlclose(library);
}

TEST(Exports, TheLibraryExportsNothingBeyondTheDefFile) {
    std::set<std::string> def;
    for (const auto& e : readDef())
        def.insert(e.name);
    auto built = exportedSymbols();
    ASSERT_FALSE(built.empty());
    for (const auto& name : built)
        EXPECT_TRUE(def.count(name)) << name << " is not in the def file";
}

TEST(Exports, NamesAndOrdinalsAreUniqueAndDeclaredInTheHeader) {
    std::ifstream in(KRVPTPIF_HEADER);
    std::string header((std::istreambuf_iterator<char>(in)), {});
    std::set<std::string> names;
    std::set<int> ordinals;
    for (const auto& e : readDef()) {
        EXPECT_TRUE(names.insert(e.name).second) << "twice: " << e.name;
        if (e.ordinal >= 0) {
            EXPECT_TRUE(ordinals.insert(e.ordinal).second) << "ordinal twice: " << e.ordinal;
        }
        EXPECT_TRUE(std::regex_search(header, std::regex("\\b" + e.name + "\\s*\\(")))
            << e.name << " is not declared in krvptpif.h";
    }
}

// The application imports these by ordinal: an ordinal that moves breaks it without a
// link error, so each one is pinned here.
TEST(Exports, FixedOrdinalsStayWhereTheApplicationImportsThem) {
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
        {"KRV_func_api_Get_Tag_CapabilityInfo_Size", 6000},
        {"KRV_func_api_Get_Tag_CapabilityInfo", 6001},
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
    };
    std::map<std::string, int> def;
    for (const auto& e : readDef())
        def[e.name] = e.ordinal;
    for (const auto& fixed : kFixed) {
        auto it = def.find(fixed.name);
        ASSERT_NE(it, def.end()) << fixed.name;
        EXPECT_EQ(it->second, fixed.ordinal) << fixed.name;
    }
}
