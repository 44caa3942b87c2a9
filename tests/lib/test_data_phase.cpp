#include <gtest/gtest.h>

#include "api/data_phase.h"

TEST(DataPhase, KnownCodesAndUnknownOnes) {
    struct Case {
        uint16_t code;
        uint32_t phase;
    } cases[] = {{0x1001, 3}, {0x9414, 3}, {0x9707, 3}, {0x9403, 4}, {0x100C, 4}, {0x9704, 4},
                 {0x1002, 5}, {0x9603, 5}, {0x9705, 5}, {0x0000, 0}, {0x9999, 0}, {0x9101, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Krv_lib_ptpif_Get_DataPhase_from_OpCode(c.code), c.phase) << std::hex << c.code;
}
