// A case's own library time scale (the process's is KRVPTPIF_TIME_SCALE, read once), given back
// when the case ends: a member of the fixture, made before SetUp and gone after TearDown.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace krv::test {

class CaseTimeScale {
public:
    explicit CaseTimeScale(uint32_t scale) : before_(platform::timeScale()) {
        platform::setTimeScale(scale);
    }
    ~CaseTimeScale() { platform::setTimeScale(before_); }
    CaseTimeScale(const CaseTimeScale&) = delete;
    CaseTimeScale& operator=(const CaseTimeScale&) = delete;

private:
    uint32_t before_;
};

}  // namespace krv::test
