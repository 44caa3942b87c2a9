// For a child process a test starts (a simulator, a bus daemon): called in the child between
// fork and exec, it makes the child end with the test process, however that ends (a failed
// assertion, a crash, a kill at the time-out), so that no test leaves it running. The kernel's
// signal comes when the forking thread ends: children are started from the test's main thread.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace krv::test {

// `parent` is the test's process id, read before the fork.
inline void endWithParent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)  // it ended before the signal was asked for
        ::_exit(127);
}

}  // namespace krv::test
