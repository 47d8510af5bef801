/*
 * Starts the opener program as a child process and remembers its process id. Each Open first
 * collects the children that have ended, so finished ones do not pile up as zombies.
 */
#include "engine/window/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <system_error>

#include "engine/log/Log.h"

extern char** environ;

namespace Engine {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

DesktopUrlOpener::~DesktopUrlOpener() { ReapEnded(); }

void DesktopUrlOpener::Open(const std::string& url) {
    ReapEnded();
    // The argument array takes pointers to writable characters, so local copies are passed.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH for a bare name, as a shell would, but runs nothing else.
    const int rc = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("Open URL: cannot start {}: {}", program_, std::generic_category().message(rc));
        return;
    }
    running_.push_back(child);
}

void DesktopUrlOpener::ReapEnded() {
    std::erase_if(running_, [this](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        // Zero means the child is still running and stays listed. An ended child, or one that
        // waitpid cannot find, is dropped.
        if (done == 0) return false;
        // Exit code 3 is logged as 3; a child ended by a signal has no exit code and is logged as
        // -1.
        if (done == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            Log::Warning("Open URL: {} failed (status {})", program_, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return true;
    });
}

}  // namespace Engine
