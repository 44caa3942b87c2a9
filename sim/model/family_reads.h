// How the camera answers the reads of its setting families: which operation reads each
// family, the most bytes one reply of it may take (the camera never sends a family more than
// its record holds), and the reads that name another tag than the main tag. Written from the
// camera's side; nothing here is shared with the library.
#pragma once

#include <cstdint>
#include <vector>

namespace krv::sim {

struct FamilyRead {
    uint32_t mainTag;
    uint16_t readOp;
    uint32_t budget;  // bytes of one reply
};

// A read that names a tag other than a family's main tag.
struct ReadOverride {
    uint32_t param;    // parameter 1 of the read
    uint16_t readOp;
    bool wholeFamily;  // answers the family of `mainTag`; else only the item `param`
    uint32_t mainTag;
    uint32_t budget;
};

const std::vector<FamilyRead>& familyReads();
const std::vector<ReadOverride>& readOverrides();

struct ReadRoute {
    enum class Kind {
        Family,  // the items of `tag`'s family
        Item,    // the one item `tag`
        Refused, // another operation than the family's, or a member tag read on its own
        Free,    // no family of the table: the store answers as it can
    };
    Kind kind = Kind::Free;
    uint32_t tag = 0;
    uint32_t budget = 0;
};

// Where a read with operation `op` and parameter 1 `param` goes.
ReadRoute routeRead(uint16_t op, uint32_t param);

}  // namespace krv::sim
