// A control record (KRV_STRUCT_REC_CTRL) as the application fills one: zeroed, the code, the
// parameters and their count.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>

#include "krvptpif.h"

namespace krv::test {

inline KRV_STRUCT_REC_CTRL* control(std::unique_ptr<KRV_STRUCT_REC_CTRL>& holder, uint32_t code,
                                    std::initializer_list<uint32_t> params = {}) {
    holder = std::make_unique<KRV_STRUCT_REC_CTRL>();
    std::memset(holder.get(), 0, sizeof(KRV_STRUCT_REC_CTRL));
    holder->code = code;
    for (uint32_t p : params)
        holder->params[holder->count++] = p;
    return holder.get();
}

}  // namespace krv::test
