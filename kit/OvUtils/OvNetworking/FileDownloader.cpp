/*
 * Fetches an address into memory and then writes the whole body to a file in one go. The callbacks
 * and the completion flag live in a state block shared with the transfer's callback, and a
 * generation counter there decides which transfer may still report. A successful transfer goes
 * through progress, file, completion callback and completed flag, in that order.
 */
#include "kit/OvUtils/OvNetworking/FileDownloader.h"

#include <fstream>
#include <memory>

#include "engine/http/HttpSystem.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"

namespace OvKit {

void FileDownloader::DownloadFile(const std::string& address, const std::string& location,
                                  std::function<void(const Progress&)> onProgress,
                                  std::function<void(const Completion&)> onDone) {
    std::shared_ptr<State> state = state_;
    state->_completed.store(false);
    state->_onProgress = std::move(onProgress);
    state->_onDone = std::move(onDone);
    const std::uint64_t generation = ++state->generation;
    Engine::HttpRequest request = Engine::HttpRequest::Get(address);
    request.timeoutSeconds = OvNetworkingSettings::i().RequestTimeoutSeconds();
    request.maxBodyBytes = OvNetworkingSettings::i().MaxAnswerBytes();
    // A newer DownloadFile takes the reports over.
    Engine::HttpSystem::Current().Send(std::move(request), [state, generation, location](Engine::HttpResponse response) {
        // Two calls in a row get generations 1 and 2: when the first answer arrives, 1 differs
        // from 2, so it leaves before touching its file or the callbacks, which by then belong to
        // the second call.
        if (generation != state->generation) return;
        Completion completion;
        completion.cancelled = response.error == Engine::HttpError::Cancelled;
        if (response.Ok()) {
            Progress progress;
            progress.bytesReceived = response.body.size();
            progress.totalBytesToReceive = static_cast<std::int64_t>(response.body.size());
            progress.progressPercentage = 100;
            if (state->_onProgress) state->_onProgress(progress);
            std::ofstream out(location, std::ios::binary | std::ios::trunc);
            out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
            if (!out) completion.error = "the file could not be written";
        } else {
            completion.error = response.errorMessage.empty() ? std::string(Engine::HttpErrorName(response.error))
                                                             : response.errorMessage;
        }
        // Taken out of the state before the call, so whatever the callbacks captured is released
        // when this one ends and is not held until the next download.
        auto done = std::move(state->_onDone);
        state->_onProgress = nullptr;
        state->_onDone = nullptr;
        if (done) done(completion);
        // Set after a failure as well as a success; inside onDone, DownloadCompleted still answers
        // false.
        state->_completed.store(true);
    });
}

}  // namespace OvKit
