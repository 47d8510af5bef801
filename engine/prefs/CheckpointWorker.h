#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

// Folds the write-ahead log of one SQLite file back into the file, on a thread and a connection
// of its own, so that the disk syncs of a checkpoint never hold up the thread that commits.
// Request() only wakes the worker (the thread starts on the first request); requests made while
// it is busy make one more checkpoint, not one each. Checkpoints are passive: they never wait for
// the committing connection nor make it wait; frames committed meanwhile go at the next request.
// A checkpoint killed halfway is safe: the log stays until every frame is in the file.
// Any thread may call Failure; the other calls belong to the owner's thread.
class CheckpointWorker {
public:
    explicit CheckpointWorker(std::filesystem::path file);
    // Waits for a checkpoint in progress; one only requested is dropped (the owner's last
    // connection folds the log in when it closes).
    ~CheckpointWorker();
    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;

    void Request();
    // Why the worker cannot checkpoint (its thread or its connection failed); once set it stays,
    // and the owner must checkpoint for itself.
    std::optional<std::string> Failure() const;

private:
    void Run();
    void Fail(std::string reason);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    std::thread thread_;
};

}  // namespace Engine
