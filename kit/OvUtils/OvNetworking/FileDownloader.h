#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace OvKit {

// One asynchronous download of an address into a file, on the engine's HTTP client (so every
// report arrives on the main thread, inside the frame's HTTP poll).
class FileDownloader {
public:
    struct Progress {
        std::uint64_t bytesReceived = 0;
        // -1 when the server did not say.
        std::int64_t totalBytesToReceive = -1;
        int progressPercentage = 0;
    };
    struct Completion {
        bool cancelled = false;
        // Empty on success.
        std::string error;
    };

    // The client reports progress once, when the body has arrived. The file is written only
    // when the transfer succeeded.
    void DownloadFile(const std::string& address, const std::string& location, std::function<void(const Progress&)> onProgress,
                      std::function<void(const Completion&)> onDone);
    bool DownloadCompleted() const { return state_->_completed.load(); }

private:
    // Shared with the transfer's callback, so the downloader may go away first.
    struct State {
        std::atomic<bool> _completed{false};
        std::function<void(const Progress&)> _onProgress;
        std::function<void(const Completion&)> _onDone;
        std::uint64_t generation = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace OvKit
