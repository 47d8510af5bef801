#include "engine/prefs/CheckpointWorker.h"

#include <system_error>

#include <sqlite3.h>

namespace Engine {

CheckpointWorker::CheckpointWorker(std::filesystem::path file) : file_(std::move(file)) {}

CheckpointWorker::~CheckpointWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void CheckpointWorker::Request() {
    {
        std::lock_guard lock(mutex_);
        if (failure_) return;
        requested_ = true;
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error& e) {
            Fail(std::string("cannot start its thread: ") + e.what());
            return;
        }
    }
    wake_.notify_one();
}

std::optional<std::string> CheckpointWorker::Failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

void CheckpointWorker::Fail(std::string reason) {
    std::lock_guard lock(mutex_);
    requested_ = false;
    failure_ = std::move(reason);
}

void CheckpointWorker::Run() {
    sqlite3* db = nullptr;
    // Read-write without create: the owner made the file; a checkpoint writes into it.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot open the file: ") + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return;
    }
    // A connection learns that the file is in the log's mode only from its first read; until
    // then a checkpoint finds no log and does nothing.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot read the file: ") + sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) break;
            requested_ = false;
        }
        // Busy (another checkpoint, or the log being reset) only means that part waits for the
        // next request; any other error is the file's and the owner takes over.
        const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
            Fail(std::string("checkpoint failed: ") + sqlite3_errmsg(db));
            break;
        }
    }
    sqlite3_close(db);
}

}  // namespace Engine
