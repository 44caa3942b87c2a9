// A case's own library time scale (the process's is KRVPTPIF_TIME_SCALE, read once), given back
// when the case ends: a member of the fixture, made before SetUp and gone after TearDown.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace krv::test {

// The scale of a case whose library limits (a command's, a fetch's) are not what it tests: a
// fourth of real time, which a loaded machine meets; real time under the thread sanitizer, whose
// code runs many times slower.
#if defined(__SANITIZE_THREAD__)
inline constexpr uint32_t kUnhurriedScale = 1;
#else
inline constexpr uint32_t kUnhurriedScale = 4;
#endif

// A test's limit of `ms` of real time, set for the tests' usual scale of a twentieth and
// stretched as far as the library runs slower: what the test waits for takes library time.
inline int stretchedMs(int ms) {
    const uint32_t scale = platform::timeScale();
    return scale >= 20 ? ms : int(int64_t(ms) * 20 / scale);
}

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
