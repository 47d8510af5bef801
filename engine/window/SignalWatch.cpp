/*
 * Records SIGTERM and SIGINT in a process-wide variable that the host loops poll between frames.
 * The saved handlers are shared too, so a nested watch would overwrite them.
 */
#include "engine/window/SignalWatch.h"

#include <csignal>

namespace Engine {
namespace {

volatile std::sig_atomic_t raised = 0;
struct sigaction previousTerm {};
struct sigaction previousInt {};

extern "C" void OnSignal(int signal) { raised = signal; }

}  // namespace

SignalWatch::SignalWatch() {
    // Cleared before the handlers go in, so a signal from an earlier watch does not count.
    raised = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

SignalWatch::~SignalWatch() {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
}

bool SignalWatch::Raised() const { return raised != 0; }
int SignalWatch::Signal() const { return static_cast<int>(raised); }

}  // namespace Engine
