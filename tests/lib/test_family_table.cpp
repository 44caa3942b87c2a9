// The family export table agrees with the ordinals file and with the family descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/family.h"
#include "api/family_table.h"

using namespace krv::api;
using namespace krv::api::families;

namespace {

struct Row {
    std::string name;
    int ordinal;
    const FamilyDesc* family;
    uint32_t itemTag;  // 0 for capabilities
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
#define KRV_FAMILY_CAPABILITY(name, ordinal, family, Record) {#name, ordinal, &family, 0},
#define KRV_FAMILY_GET_INT(name, ordinal, family, readTag, itemTag) \
    {#name, ordinal, &family, itemTag},
#define KRV_FAMILY_GET_U16(name, ordinal, family, readTag, itemTag) \
    {#name, ordinal, &family, itemTag},
#define KRV_FAMILY_GET_RANGE(name, ordinal, family, readTag, itemTag) \
    {#name, ordinal, &family, itemTag},
#define KRV_FAMILY_SET_INT(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag},
#define KRV_FAMILY_SET_RANGE(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag},
#include "api/family_exports.inc"
    };
    return table;
}

std::map<std::string, int> defOrdinals() {
    const auto def = std::filesystem::path(__FILE__).parent_path() / "../../lib/krvptpif.def";
    std::ifstream in(def);
    std::map<std::string, int> out;
    std::string line;
    while (std::getline(in, line)) {
        // "    NAME @ORDINAL"
        std::istringstream fields(line);
        std::string name, ordinal;
        if (line.empty() || line[0] != ' ' || !(fields >> name >> ordinal))
            continue;
        if (ordinal.size() > 1 && ordinal[0] == '@')
            out[name] = std::stoi(ordinal.substr(1));
    }
    return out;
}

}  // namespace

TEST(FamilyTable, OrdinalsMatchTheDefFile) {
    const auto def = defOrdinals();
    ASSERT_FALSE(def.empty());
    for (const Row& row : rows()) {
        auto it = def.find(row.name);
        ASSERT_NE(it, def.end()) << row.name << " missing from krvptpif.def";
        EXPECT_EQ(it->second, row.ordinal) << row.name;
    }
}

TEST(FamilyTable, EveryExportNamesASlotOfItsFamily) {
    for (const Row& row : rows()) {
        if (row.itemTag == 0) {
            EXPECT_NE(row.family->capability, nullptr) << row.name;
        } else {
            EXPECT_NE(findSlot(*row.family, row.itemTag), nullptr) << row.name;
        }
    }
}
