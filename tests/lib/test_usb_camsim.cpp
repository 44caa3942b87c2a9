// The simulator program with two cameras: the library lists, connects, commands and hears both.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "support/usb_sim.h"

using namespace krv::test;

namespace {

class Camsim {
public:
    explicit Camsim(const std::vector<std::string>& sockets) {
        std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "karvo-camsim")
                .string();
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<std::string> args{program};
            for (const auto& s : sockets) {
                args.push_back("--usb-socket");
                args.push_back(s);
            }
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
    // The next line of the program's output, "" at its end.
    std::string line() {
        char buffer[512];
        if (fromChild_ == nullptr || std::fgets(buffer, sizeof buffer, fromChild_) == nullptr)
            return "";
        return buffer;
    }
    std::string command(const std::string& text) {
        std::string withEnd = text + "\n";
        if (::write(toChild_, withEnd.data(), withEnd.size()) < 0)
            return "";
        return line();
    }

private:
    pid_t pid_ = -1;
    int toChild_ = -1;
    FILE* fromChild_ = nullptr;
};

class UsbCamsim : public UsbSim {};

TEST_F(UsbCamsim, ProgramServesTwoCameras) {
    const std::string a = dir_.str() + "/a.sock";
    const std::string b = dir_.str() + "/b.sock";
    Camsim program({a, b});
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(program.line().find("ready"), std::string::npos);
    setenv("KRVPTPIF_SIMULATED_USB", (a + ":" + b).c_str(), 1);

    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    int err = -1;
    ASSERT_EQ(KRV_func_api_GetPnPDeviceInfo(table.get(), &err), 1);
    ASSERT_EQ(table->count, 2u);
    std::string uuids[2];
    for (uint32_t j = 0; j < 2; ++j) {
        char uuid[37] = {};
        ASSERT_EQ(KRV_func_api_SelectPnPDevice(j, table.get(), uuid, nullptr, nullptr, 0, &err), 1);
        uuids[j] = uuid;
        uint32_t value = 0;
        EXPECT_EQ(KRV_func_api_OpenSession(1, &value, uuid, &err), 1);
        free(table->device_path[j]);
    }
    EXPECT_NE(uuids[0], uuids[1]);

    CallbackLog::record(NotifyEvent_ObjectAdded);
    EXPECT_EQ(program.command("event 1 0xC108 5"), "ok\n");
    EXPECT_EQ(program.command("event 0 0xC108 6"), "ok\n");
    auto events = CallbackLog::get().waitFor(2);
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events)
        EXPECT_EQ(e.uuid, e.param == 5 ? uuids[1] : uuids[0]);

    EXPECT_EQ(program.command("fault 0 0x9103 code 0x2019"), "ok\n");
    EXPECT_EQ(KRV_func_api_CloseSession(uuids[0].c_str(), &err), 0);
    EXPECT_EQ(KRV_func_api_CloseSession(uuids[1].c_str(), &err), 1);
}

}  // namespace
