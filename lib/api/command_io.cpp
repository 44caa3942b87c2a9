/*
 * Runs one camera operation through the transport and reports what came back. controlOperation
 * builds an operation from a control record, exchange sends one with only the buffer its data
 * direction uses, and reportResponseError turns the response code into a library error. A
 * successful exchange may still carry a refusal, so callers check the code too.
 */
#include "api/command_io.h"

#include <algorithm>

#include "core/data_phase.h"
#include "core/errors.h"
#include "krvptpif.h"

namespace krv::api {

Operation controlOperation(uint16_t opCode, const KRV_STRUCT_REC_CTRL& record) {
    Operation op(opCode, {record.code});
    // With the record's code in front, at most five parameters go out; a count of 9 still sends
    // four of the record's.
    const uint32_t count = std::min<uint32_t>(record.count, 4);
    for (uint32_t i = 0; i < count; ++i)
        op.params[op.paramCount++] = record.params[i];
    return op;
}

Exchange exchange(const Operation& op, const uint8_t* out, uint32_t outLength, uint8_t* in,
                  uint32_t inCapacity, const char* device_uuid) {
    Exchange ex;
    core::SendCmdRecord cmd;
    cmd.opCode = op.opCode;
    for (uint32_t i = 0; i < op.paramCount; ++i)
        cmd.params[i] = op.params[i];
    cmd.paramCount = op.paramCount;
    cmd.dataPhase = Krv_lib_ptpif_Get_DataPhase_from_OpCode(op.opCode);
    // An operation code without a data phase is not sent: this returns before `sent` is set.
    if (cmd.dataPhase == 0)
        return ex;
    if (cmd.dataPhase != core::kDataPhaseIn) {
        in = nullptr;
        inCapacity = 0;
    }
    if (cmd.dataPhase != core::kDataPhaseOut) {
        out = nullptr;
        outLength = 0;
    }
    ex.sent = true;
    uint32_t received = 0;
    ex.ok = Krv_lib_wpdif_SendCommand(cmd, outLength, out, ex.response, inCapacity, in, &received,
                                      device_uuid) == 1;
    // A transport never reports more than the capacity; trust nothing beyond it all the same.
    ex.received = received <= inCapacity ? received : inCapacity;
    return ex;
}

// An OK response changes neither the last error nor `err`, which may be null.
void reportResponseError(const Exchange& ex, int* err) {
    uint32_t code = 0;
    if (ex.code() == core::kRspDeviceBusy) {
        code = KRV_ERR_BUSY;
    } else if (ex.code() != core::kRspOk) {
        code = KRV_ERR_MALFORMED_REPLY;
    } else {
        return;
    }
    core::setError(code);
    if (err != nullptr)
        *err = int(code);
}

}  // namespace krv::api
