// The simulator program karvo-camsim run as a child process (from the test binaries' folder),
// with its standard input for commands and its output read line by line. Stopped with SIGTERM;
// killed when the test process ends without stopping it (the program serves on after its input
// ends).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ends_with_parent.h"

namespace krv::test {

class Camsim {
public:
    explicit Camsim(const std::vector<std::string>& arguments) {
        std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "karvo-camsim")
                .string();
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            endWithParent(parent);
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<std::string> args{program};
            args.insert(args.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toChild_ = in[1];
        fromChild_ = ::fdopen(out[0], "r");
    }
    ~Camsim() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (toChild_ >= 0)
            ::close(toChild_);
        if (fromChild_ != nullptr)
            std::fclose(fromChild_);
    }
    Camsim(const Camsim&) = delete;
    Camsim& operator=(const Camsim&) = delete;

    // The next line of the program's output, "" at its end.
    std::string line() {
        char buffer[512];
        if (fromChild_ == nullptr || std::fgets(buffer, sizeof buffer, fromChild_) == nullptr)
            return "";
        return buffer;
    }
    std::string command(const std::string& text) {
        if (!write(text + "\n"))
            return "";
        return line();
    }
    // Writes to the program's standard input in one write, as it stands.
    bool write(const std::string& text) {
        return ::write(toChild_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    FILE* fromChild_ = nullptr;
};

}  // namespace krv::test
