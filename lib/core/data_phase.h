#pragma once

#include <cstdint>

// The data phase of an operation code: 3 data-in, 4 data-out, 5 no data; 0 for a code that
// cannot be sent.
uint32_t Krv_lib_ptpif_Get_DataPhase_from_OpCode(uint16_t opCode);
