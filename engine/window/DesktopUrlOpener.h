#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/IUrlOpener.h"

namespace Engine {

// Opens addresses with the desktop's opener program (xdg-open), started directly with the
// address as its one argument, never through a shell. It does not wait for the program: ended
// ones are reaped on the next Open and at destruction; one still running then is left to the
// system.
class DesktopUrlOpener final : public IUrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open");
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    // Logs when the program cannot be started or has failed.
    void Open(const std::string& url) override;

private:
    void ReapEnded();

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace Engine
