#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include <sqlite3.h>

namespace Testing {

// While it lives, SQLite's default file layer is wrapped so that every write into a main
// database file and every disk sync of any file is recorded with the thread that made it. A
// checkpoint is what writes a database file in the log's mode (commits only append to the log),
// so the records tell on which thread checkpoints ran. Open the connections to watch after
// making it, and close them before it goes.
class RecordingVfs {
public:
    enum class Kind { DatabaseWrite, Sync };
    struct Record {
        Kind kind;
        std::thread::id thread;
    };

    RecordingVfs();
    ~RecordingVfs();
    RecordingVfs(const RecordingVfs&) = delete;
    RecordingVfs& operator=(const RecordingVfs&) = delete;

    void Clear();
    // Records of that kind made on that thread, or on any other thread.
    int CountOn(Kind kind, std::thread::id thread) const;
    int CountOff(Kind kind, std::thread::id thread) const;

    void Add(Kind kind);
    sqlite3_vfs* Real() const { return real_; }

private:
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace Testing
