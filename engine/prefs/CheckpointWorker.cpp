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

namespace {

// Passes over the log while the committing side keeps adding to it, before waiting for the next
// request.
constexpr int kMaxPasses = 3;

// Starts the log over from its first frame while nobody else writes. The writer that starts the
// log over syncs its new header to the disk; done here, that sync stays off the committing
// thread. The write rewrites one header field with its own value: the file's content does not
// change. False when the other connection was writing (it then starts the log over itself).
bool StartLogOver(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    int version = 0;
    bool ok = false;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW) {
        version = sqlite3_column_int(read, 0);
        ok = true;
    }
    sqlite3_finalize(read);
    const std::string write = "PRAGMA user_version = " + std::to_string(version);
    ok = ok && sqlite3_exec(db, write.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

}  // namespace

void CheckpointWorker::Run() {
    sqlite3* db = nullptr;
    // Read-write without create: the owner made the file; a checkpoint writes into it.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Fail(std::string("cannot open the file: ") + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return;
    }
    // Never waits for a lock: what is busy now waits for the next request. This connection's own
    // commits never checkpoint inside themselves either.
    sqlite3_busy_timeout(db, 0);
    sqlite3_wal_autocheckpoint(db, 0);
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
        int logFrames = 0;
        int copiedFrames = 0;
        bool failed = false;
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
            // Busy: another checkpoint, or the log being started over; any other error is the
            // file's, and the owner takes over.
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) break;
            if (rc != SQLITE_OK) {
                failed = true;
                break;
            }
            if (copiedFrames == logFrames) break;
        }
        if (failed) {
            Fail(std::string("checkpoint failed: ") + sqlite3_errmsg(db));
            break;
        }
        if (logFrames > 0 && copiedFrames == logFrames) StartLogOver(db);
    }
    sqlite3_close(db);
}

}  // namespace Engine
