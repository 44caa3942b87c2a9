// The library's debug log written to a file of its own while the object lives, for tests that
// check the lines the library logs.
#pragma once

#include <string>
#include <vector>

#include "core/debug_log.h"
#include "krvptpif.h"
#include "support/temp_dir.h"

namespace krv::test {

class LogCapture {
public:
    LogCapture() {
        core::dbg::setLogFolder(dir_.str());
        KRV_func_api_DbgLog_Config(DbgLogMode_File, nullptr);
    }
    ~LogCapture() { KRV_func_api_DbgLog_Config(DbgLogMode_Off, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What was logged so far.
    std::string text() const { return TempDir::read(core::dbg::currentLogFile()); }

    size_t count(const std::string& piece) const {
        const std::string all = text();
        size_t n = 0;
        for (size_t at = all.find(piece); at != std::string::npos; at = all.find(piece, at + 1))
            ++n;
        return n;
    }

    // True when the pieces appear in this order (each after the one before).
    bool inOrder(const std::vector<std::string>& pieces) const {
        const std::string all = text();
        size_t at = 0;
        for (const std::string& piece : pieces) {
            at = all.find(piece, at);
            if (at == std::string::npos)
                return false;
            at += piece.size();
        }
        return true;
    }

private:
    TempDir dir_;
};

}  // namespace krv::test
