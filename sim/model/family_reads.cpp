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
        // recording display and preview, movie, photo style, setup, flash, body, power
        {0x020000E0, 0x9402, 124},    // recording display
        {0x02000170, 0x9402, 30},     // recording preview
        {0x06000010, 0x9408, 24682},  // movie settings with the quality list
        {0x06000030, 0x9408, 62},     // movie filter
        {0x02000010, 0x9402, 152},    // photo style
        {0x020001F0, 0x9402, 80},     // second photo style
        {0x08000010, 0x940A, 212},    // setup
        {0x08000090, 0x940A, 10},     // file target
        {0x02000110, 0x9402, 110},    // flash
        {0x020001B0, 0x9402, 150},    // flash per group
        {0x08000070, 0x940A, 61},     // body setting
        {0x08000050, 0x940A, 20},     // power saving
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
        // the recording display's items, each read alone
        {0x020000E1, 0x9402, false, 0x020000E0, 10},
        {0x020000E2, 0x9402, false, 0x020000E0, 12},
        {0x020000E3, 0x9402, false, 0x020000E0, 10},
        {0x020000E4, 0x9402, false, 0x020000E0, 12},
        {0x020000E5, 0x9402, false, 0x020000E0, 10},
        {0x020000E7, 0x9402, false, 0x020000E0, 10},
        {0x020000E8, 0x9402, false, 0x020000E0, 10},
        {0x020000E9, 0x9402, false, 0x020000E0, 10},
        {0x020000EA, 0x9402, false, 0x020000E0, 10},
        {0x020000EB, 0x9402, false, 0x020000E0, 10},
        {0x020000EC, 0x9402, false, 0x020000E0, 10},
        {0x020000ED, 0x9402, false, 0x020000E0, 10},
        // the movie quality display flags alone (picture_setup_operations.cpp answers)
        {0x06000019, 0x9408, false, 0x06000010, 22},
        // the settings file's largest block and compatibility
        {0x080000A3, 0x940A, false, 0x080000A0, 12},
        {0x080000A4, 0x940A, false, 0x080000A0, 10},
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
