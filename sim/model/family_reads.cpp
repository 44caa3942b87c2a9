#include "model/family_reads.h"

namespace krv::sim {

const std::vector<FamilyRead>& familyReads() {
    static const std::vector<FamilyRead> table = {
        {0x02000020, 0x9402, 54},  // ISO
        {0x02000030, 0x9402, 48},  // shutter speed
        {0x02000040, 0x9402, 22},  // aperture
        {0x02000050, 0x9402, 50},  // white balance
        {0x02000060, 0x9402, 22},  // exposure compensation
        {0x02000070, 0x9402, 80},  // AF configuration
        {0x02000080, 0x9402, 80},  // camera mode
        {0x020000A0, 0x9402, 60},  // image information
        {0x020000B0, 0x9402, 60},  // metering
        {0x020000C0, 0x9402, 48},  // interval shooting
        {0x02000120, 0x9402, 80},  // AF+MF
        {0x02000140, 0x9402, 10},  // burst
        {0x020001A0, 0x9402, 20},  // self-timer
        {0x020001C0, 0x9402, 20},  // 4K/6K photo
        {0x020001E0, 0x9402, 30},  // highlight/shadow
        {0x080000B0, 0x940A, 56},  // setup range limits
        {0x12000020, 0x9414, 84},  // exposure in the shot
        {0x12800110, 0x9414, 16},  // 4K/6K cutting
        {0x18000010, 0x9414, 10},  // USB link speed
    };
    return table;
}

const std::vector<ReadOverride>& readOverrides() {
    static const std::vector<ReadOverride> table = {
        {0x020001A1, 0x9402, true, 0x020001A0, 20},   // self-timer by its first item
        {0x02000141, 0x9402, false, 0x02000140, 10},  // burst by its item
        {0x02000055, 0x9414, false, 0x02000050, 12},  // separate amber/blue as status
        {0x02000086, 0x9402, false, 0x02000080, 10},  // scene guide
        {0x02000087, 0x9402, false, 0x02000080, 10},  // C3 setting
        {0x02000088, 0x9402, false, 0x02000080, 10},  // exposure setting of the mode
    };
    return table;
}

ReadRoute routeRead(uint16_t op, uint32_t param) {
    for (const ReadOverride& o : readOverrides()) {
        if (o.param != param)
            continue;
        if (o.readOp != op)
            return {ReadRoute::Kind::Refused, param, 0};
        return {o.wholeFamily ? ReadRoute::Kind::Family : ReadRoute::Kind::Item,
                o.wholeFamily ? o.mainTag : param, o.budget};
    }
    for (const FamilyRead& f : familyReads()) {
        if (f.mainTag == param) {
            if (f.readOp != op)
                return {ReadRoute::Kind::Refused, param, 0};
            return {ReadRoute::Kind::Family, param, f.budget};
        }
        if ((param & ~0xFu) == f.mainTag)
            return {ReadRoute::Kind::Refused, param, 0};
    }
    return {ReadRoute::Kind::Free, param, 0};
}

}  // namespace krv::sim
