// The family export table agrees with the ordinals file and with the family descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/family.h"
#include "api/family_table.h"

using namespace krv::api;
using namespace krv::api::families;

namespace {

// One line of the export list, reduced to what the tests compare. An item tag of 0 means that the
// export has no single slot to look up.
struct Row {
    std::string name;
    int ordinal;
    const FamilyDesc* family;
    uint32_t itemTag;  // 0 for capabilities and whole records
    size_t values;     // values the export passes (0 for capabilities and whole records)
    bool writes = false;  // a setter of one item
};

// Includes the export list with each macro defined as a row initializer, so the table follows the
// list by itself. A new kind of macro in the list needs a definition here too, or this does not
// compile. The exports for a group name a kind instead of a tag, so the tag of slot 0 in that
// group stands for them. The table is built on the first call and then shared.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
#define KRV_FAMILY_CAPABILITY(name, ordinal, family, Record) {#name, ordinal, &family, 0, 0},
#define KRV_FAMILY_GET_INT(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 1},
#define KRV_FAMILY_GET_U16(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 1},
#define KRV_FAMILY_GET_PAIR(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 2},
#define KRV_FAMILY_GET_PAIR_U16(name, ordinal, family, itemTag) \
    {#name, ordinal, &family, itemTag, 2},
#define KRV_FAMILY_GET_FOUR_U16(name, ordinal, family, itemTag) \
    {#name, ordinal, &family, itemTag, 4},
#define KRV_FAMILY_SET_INT(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 1, true},
#define KRV_FAMILY_SET_PAIR(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 2, true},
#define KRV_FAMILY_SET_FOUR(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 4, true},
#define KRV_FAMILY_GET_INFO(name, ordinal, family, Record) {#name, ordinal, &family, 0, 0},
#define KRV_FAMILY_GET_INFO_TAG(name, ordinal, family, Record) {#name, ordinal, &family, 0, 0},
#define KRV_FAMILY_SET_INFO(name, ordinal, family, Record) {#name, ordinal, &family, 0, 0},
#define KRV_FAMILY_GET_BYTES(name, ordinal, family, itemTag, Record) \
    {#name, ordinal, &family, itemTag, 1},
#define KRV_FAMILY_GET_RECORD(name, ordinal, family, Record) {#name, ordinal, &family, 0, 0},
#define KRV_FAMILY_GET_FIVE_U16(name, ordinal, family, itemTag) \
    {#name, ordinal, &family, itemTag, 5},
#define KRV_FAMILY_SET_FIVE(name, ordinal, family, itemTag) {#name, ordinal, &family, itemTag, 5, true},
#define KRV_FAMILY_GET_SLOT(name, ordinal, family, itemTag, Record) \
    {#name, ordinal, &family, itemTag, 1},
#define KRV_FAMILY_GET_TEXT(name, ordinal, family, itemTag, size) \
    {#name, ordinal, &family, itemTag, 1},
#define KRV_FAMILY_SET_TEXT(name, ordinal, family, itemTag, size) \
    {#name, ordinal, &family, itemTag, 1, true},
#define KRV_FAMILY_GET_IN_GROUP(name, ordinal, family, kind) \
    {#name, ordinal, &family, groupSlot(family, kind, 0)->tag, 1},
#define KRV_FAMILY_SET_IN_GROUP(name, ordinal, family, kind) \
    {#name, ordinal, &family, groupSlot(family, kind, 0)->tag, 1, true},
#include "api/family_exports.inc"
    };
    return table;
}

// Maps each export name to its ordinal. A file that cannot be opened gives an empty map, which the
// caller checks for.
std::map<std::string, int> defOrdinals() {
    // By its absolute path: __FILE__ holds the path the compiler was given, relative to the
    // build folder under Ninja, so that it does not lead there from where the test runs.
    std::ifstream in(KRVPTPIF_DEF);
    std::map<std::string, int> out;
    std::string line;
    while (std::getline(in, line)) {
        // "    NAME @ORDINAL"
        std::istringstream fields(line);
        std::string name, ordinal;
        // Skips blank lines, lines that do not start with a space, and lines with fewer than two
        // fields. The empty test must come first, because line[0] is read next.
        if (line.empty() || line[0] != ' ' || !(fields >> name >> ordinal))
            continue;
        // The size test keeps a lone "@" away from stoi, which throws when it finds no digits. For
        // "@12" the number 12 is stored.
        if (ordinal.size() > 1 && ordinal[0] == '@')
            out[name] = std::stoi(ordinal.substr(1));
    }
    return out;
}

}  // namespace

// Checks one direction only: each row must be in the def file with the same ordinal, while the def
// file may hold names that have no row here.
TEST(FamilyTable, OrdinalsMatchTheDefFile) {
    const auto def = defOrdinals();
    ASSERT_FALSE(def.empty());
    for (const Row& row : rows()) {
        auto it = def.find(row.name);
        // Has to stop the test on a missing name, since the iterator is dereferenced on the next
        // line.
        ASSERT_NE(it, def.end()) << row.name << " missing from krvptpif.def";
        EXPECT_EQ(it->second, row.ordinal) << row.name;
    }
}

// Ties each one-item export to a slot of its family, so that a wrong tag, a wrong number of values
// or a setter on a read-only family shows up here and not at a camera.
TEST(FamilyTable, EveryExportNamesASlotOfItsFamilyWithItsShape) {
    for (const Row& row : rows()) {
        // Capability and whole-record rows have no slot to compare. For those with "Capability" in
        // the name, the family must at least have a capability description.
        if (row.itemTag == 0) {
            if (row.name.find("Capability") != std::string::npos) {
                EXPECT_NE(row.family->capability, nullptr) << row.name;
            }
            continue;
        }
        const SlotDesc* slot = findSlot(*row.family, row.itemTag);
        ASSERT_NE(slot, nullptr) << row.name;
        // The number of values an export passes must equal the parts of its slot: a five-value
        // getter on a slot of two parts fails here.
        EXPECT_EQ(row.values, size_t(slot->parts)) << row.name;
        EXPECT_TRUE(!row.writes || row.family->writer != Writer::None)
            << row.name << " writes a read-only family";
    }
}

// Main tags must be unique across the families, while slot tags need to be unique only within
// their own family, which is why the second set starts empty for each one.
TEST(FamilyTable, DescriptionsAreSoundAndDistinct) {
    std::set<uint32_t> mainTags;
    for (const FamilyDesc* f : kAllFamilies) {
        EXPECT_TRUE(validFamily(*f)) << f->name;
        // The second member of the insert result is false for a tag that is already in the set, so
        // this reports duplicates.
        EXPECT_TRUE(mainTags.insert(f->mainTag).second) << f->name;
        // The lowest four bits of a main tag must be zero.
        EXPECT_EQ(f->mainTag & 0xF, 0u) << f->name;
        std::set<uint32_t> tags;
        for (const SlotDesc& s : f->slots) {
            EXPECT_TRUE(tags.insert(s.tag).second) << f->name;
            // A slot tag may differ from the main tag in the lowest byte only. Slot 0x02000041
            // would fit a main tag of 0x02000040, but not 0x02000140.
            EXPECT_EQ(s.tag & ~0xFFu, f->mainTag & ~0xFFu) << f->name << " " << std::hex << s.tag;
        }
    }
}
