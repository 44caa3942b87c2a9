// The suite's time scale, which follows the machine, and a case's own library time scale.
//
// ctest gives every test process a nominal KRVPTPIF_TIME_SCALE (a twentieth of real time as a
// rule), set for a machine that has a core for each busy thread. On a loaded machine the code
// under test runs as many times slower as the machine is loaded over its cores, so the scale is
// lowered as far: the machine's slowdown, its 1-minute load over the cores the process may run
// on (at least 1, at most kMostSlowdown), is read once per run by the first test process, which
// sets KRVPTPIF_TIME_SCALE to the nominal scale divided by it (at least 1) before the library or
// the simulator reads it (time_scale.cpp, linked into every test program). Its children
// (simulator processes, the program, a case run in a process of its own) inherit both, so that
// the library, the simulator and the tests' limits stay in step. The scripts follow the same rule
// (time_scale.sh). KRV_TEST_SLOWDOWN=1 in the environment keeps the nominal scales on any
// machine.
//
// Which bound to use:
// - a wait for what the library or the simulator does in their time (a time-out, a camera's
//   delay, a restart): stretchedMs, which follows the library's scale;
// - a wait for what the code does as fast as the machine lets it: slowedMs (pumpUntil), which
//   follows the machine's slowdown;
// - a limit the user meets, which is itself what the test holds (the program asks a busy camera
//   again within 10 s, a quit ends within 10 s): a fixed time, never stretched, so that a fault
//   that breaks it fails on a loaded machine too.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "support/slowdown.h"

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
// Stretched to at most kLongestStretchedMs, as every bound.
inline int stretchedMs(int ms) {
    const uint32_t scale = platform::timeScale();
    return scale >= 20 ? ms : stretchedBy(ms, 20.0 / scale);
}

// A case's own scale, nominal as the suite's is (followed as far as the machine is loaded, to
// no less than `least`: a case whose library waits are long must still end within ctest's limit),
// given back when the case ends: a member of the fixture, made before SetUp and gone after
// TearDown.
class CaseTimeScale {
public:
    explicit CaseTimeScale(uint32_t nominal, uint32_t least = 1)
        : before_(platform::timeScale()) {
        const uint32_t followed = followingTheMachine(nominal);
        platform::setTimeScale(followed > least ? followed : least);
    }
    ~CaseTimeScale() { platform::setTimeScale(before_); }
    CaseTimeScale(const CaseTimeScale&) = delete;
    CaseTimeScale& operator=(const CaseTimeScale&) = delete;

private:
    uint32_t before_;
};

}  // namespace krv::test
