// The export table, the built library and the public header must agree.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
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

// The def file is the one source of the exports and of the ordinals the application imports
// by number (one that moves breaks it without a link error: they change only there, on
// purpose). Every name resolves in the built library, names and ordinals are unique, and each
// is declared in the public header.
TEST(Exports, EveryDefEntryResolvesOnceAndIsDeclared) {
    const auto entries = readDef();
    ASSERT_FALSE(entries.empty());
    std::ifstream in(KRVPTPIF_HEADER);
    const std::string header((std::istreambuf_iterator<char>(in)), {});
    void* library = dlopen(KRVPTPIF_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    std::set<std::string> names;
    std::set<int> ordinals;
    for (const auto& e : entries) {
        EXPECT_NE(dlsym(library, e.name.c_str()), nullptr) << e.name;
        EXPECT_TRUE(names.insert(e.name).second) << "twice: " << e.name;
        if (e.ordinal >= 0) {
            EXPECT_GT(e.ordinal, 0) << e.name;
            EXPECT_TRUE(ordinals.insert(e.ordinal).second) << "ordinal twice: " << e.ordinal;
        }
        EXPECT_TRUE(std::regex_search(header, std::regex("\\b" + e.name + "\\s*\\(")))
            << e.name << " is not declared in krvptpif.h";
    }
    EXPECT_FALSE(ordinals.empty()) << "the ordinals the application imports are pinned here";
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
