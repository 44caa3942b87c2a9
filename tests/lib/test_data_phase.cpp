/*
 * Checks the lookup from a 16-bit operation code to its data phase, which answers 3 for codes in
 * the in list, 4 for the out list, 5 for the none list and 0 for a code it does not know. A few
 * codes are tried first by hand; then all 65536 are compared with lists written out in the test,
 * so an extra entry in the table is found as well as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/data_phase.h"

TEST(DataPhase, KnownCodesAndUnknownOnes) {
    struct Case {
        uint16_t code;
        uint32_t phase;
    } cases[] = {{0x1001, 3}, {0x9414, 3}, {0x9707, 3}, {0x9403, 4}, {0x100C, 4}, {0x9704, 4},
                 {0x1002, 5}, {0x9603, 5}, {0x9705, 5}, {0x0000, 0}, {0x9999, 0}, {0x9101, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Krv_lib_ptpif_Get_DataPhase_from_OpCode(c.code), c.phase) << std::hex << c.code;
}

// A literal copy of the operation lists: a typo in the table shows as a wrong phase here.
TEST(DataPhase, EveryListedCode) {
    const std::vector<uint16_t> in = {
        0x1001, 0x1004, 0x1005, 0x1007, 0x1008, 0x1009, 0x100A, 0x1014, 0x1015, 0x101B,
        0x101E, 0x1020, 0x1021, 0x1022, 0x1023, 0x1024, 0x1025, 0x9104, 0x9107, 0x9108,
        0x9110, 0x9112, 0x9114, 0x9115, 0x9401, 0x9402, 0x9408, 0x940A, 0x9414, 0x9417,
        0x9421, 0x9601, 0x9602, 0x9605, 0x9702, 0x9703, 0x9706, 0x9707};
    const std::vector<uint16_t> out = {0x100C, 0x100D, 0x1016, 0x9116, 0x9403, 0x9409,
                                       0x940B, 0x940F, 0x9411, 0x9415, 0x9416, 0x9418,
                                       0x9422, 0x9423, 0x9606, 0x9607, 0x9701, 0x9704};
    const std::vector<uint16_t> none = {0x1002, 0x1003, 0x1006, 0x100B, 0x100E, 0x100F, 0x1010,
                                        0x1011, 0x1012, 0x1013, 0x1017, 0x1018, 0x1019, 0x101A,
                                        0x101C, 0x101D, 0x101F, 0x9102, 0x9103, 0x910C, 0x9113,
                                        0x9117, 0x9118, 0x9404, 0x9405, 0x9406, 0x9407, 0x940C,
                                        0x940D, 0x940E, 0x9410, 0x9412, 0x9603, 0x9705};
    // Guards the lists themselves: a line lost while editing them shows here.
    EXPECT_EQ(in.size(), 38u);
    EXPECT_EQ(out.size(), 18u);
    EXPECT_EQ(none.size(), 34u);
    size_t known = 0;
    // The counter is 32 bits wide because a 16-bit one would wrap after 0xFFFF and the loop would
    // never end.
    for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        uint32_t phase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(uint16_t(code));
        auto listed = [&](const std::vector<uint16_t>& list) {
            return std::find(list.begin(), list.end(), code) != list.end();
        };
        uint32_t expected = listed(in) ? 3 : listed(out) ? 4 : listed(none) ? 5 : 0;
        EXPECT_EQ(phase, expected) << std::hex << code;
        known += phase != 0;
    }
    // 38 + 18 + 34 = 90. As each code is counted once, reaching the full sum also shows that no
    // code is listed twice.
    EXPECT_EQ(known, 90u);
}
