// Any bytes as a camera's capability blob and as a reply of items: the parsers and the walk
// must stay inside what arrived (ASan) and never hang.
#include <cstdint>
#include <cstring>
#include <vector>

#include "api/capability.h"
#include "api/family.h"
#include "api/family_table.h"
#include "api/shooting_extras.h"

using namespace krv::api;

namespace {

uint32_t wordAt(const uint8_t* data, size_t size, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4 && at + i < size; ++i)
        v |= uint32_t(data[at + i]) << (8 * i);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy so that reads past the end are caught.
    std::vector<uint8_t> bytes(data, data + size);
    const TagCapabilityBlob blob{bytes.data(), uint32_t(bytes.size())};
    uint8_t headBuffer[kCapaHeadSize] = {};
    std::memcpy(headBuffer, bytes.data(), std::min<size_t>(size, sizeof headBuffer));
    const TagCapabilityHead head = capaHeadFromBuffer(headBuffer);

    // Sub-tags worth asking for: the first blocks' own, and a fixed one.
    const uint32_t subTags[] = {wordAt(data, size, 28), wordAt(data, size, 60), 0x02000041};
    for (uint32_t subTag : subTags) {
        KRV_STRUCT_CAPA_ENUM_LIST list{};
        KRV_STRUCT_CAPA_ENUM_LIST32 list32{};
        KRV_STRUCT_CAPA_RANGE range{};
        uint16_t current16 = 0;
        uint32_t current32 = 0;
        Krv_func_tag_capa_Get_Enum_List_from_buf(blob, &head, subTag, &list);
        Krv_func_tag_capa_Get_Enum_List32_from_buf(blob, &head, subTag, &list32);
        for (uint32_t entry = 1; entry <= 2; ++entry) {
            Krv_func_tag_capa_Get_Enum_List_Entry_from_buf(blob, &head, subTag, entry, &list,
                                                           &current16);
            Krv_func_tag_capa_Get_Range_from_buf(blob, &head, subTag, entry, &range);
        }
        Krv_func_tag_capa_Get_CurrVal_from_buf(blob, &head, &current32);
    }

    // Every family's walk, into a record of its size.
    for (const FamilyDesc* family : families::kAllFamilies) {
        std::vector<uint8_t> record(family->recordSize, 0);
        walkFamilyReply(*family, bytes.data(), uint32_t(bytes.size()), record.data());
    }
    constexpr FamilyDesc lenient{.name = "Fuzz",
                                 .mainTag = 0x02000110,
                                 .recordSize = 110,
                                 .walk = WalkMode::Lenient,
                                 .writer = Writer::None,
                                 .slots = families::kStrobeSlots};
    families::StrobeInfo strobe{};
    walkFamilyReply(lenient, bytes.data(), uint32_t(bytes.size()),
                    reinterpret_cast<uint8_t*>(&strobe));
    CuttingInfo cutting{};
    parseCuttingReply(bytes.data(), uint32_t(bytes.size()), &cutting);
    uint16_t abSep = 0;
    parseAbSepReply(bytes.data(), uint32_t(bytes.size()), &abSep);
    return 0;
}
