#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

class CheckpointWorker;

// The key-value preference store: int, float and text values in memory, written to an SQLite
// file only by Save, in one transaction. What Save wrote survives a killed process; what it had
// not written is not half-written. A damaged file, or one that is not such a store, is moved aside
// (reported once) before anything is written into it, and the store starts empty; if no file can
// be used at all, the store works in memory only. Floats keep every value, NaN included.
// Save only appends to the file's write-ahead log and never waits for the disk: folding the log
// back into the file and starting it over, with their disk syncs, happen on a worker
// (CheckpointWorker) each time the log grows by CheckpointPages pages, and on the game's thread
// only when the store closes.
class PreferenceStore {
public:
    enum class Kind { Int, Float, String };
    // SQLite's own default for its automatic checkpoint: about 4 MB of log.
    static constexpr int CheckpointPages = 1000;

    // In memory only.
    PreferenceStore();
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A value stored under another kind reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;
    std::optional<Kind> KindOf(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last Save; false (logged) when the file could not be written,
    // in which case the changes stay pending for the next Save.
    bool Save();
    std::size_t PendingChanges() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    // The saves that had something to write to the file, and the real time they took, since the
    // store opened (for frame profiles).
    struct SaveTotals {
        std::uint64_t saves = 0;
        double seconds = 0.0;
    };
    const SaveTotals& Totals() const { return totals_; }
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Problem {
        enum Kind { Damaged, Foreign } kind;
        std::string reason;
    };
    void Open();
    static std::optional<Problem> HeaderProblem(const std::filesystem::path& file);
    std::optional<Problem> Load();
    std::optional<Problem> SchemaProblem();
    // Journal settings and the table; the first writes into the file.
    bool Prepare();
    void SetAside(const Problem& problem);
    // Save's transaction; the changes stay pending when it fails.
    bool WriteChanges();
    void CloseDb();
    static int WaitWhileBusy(void* unused, int tries);
    static int OnCommit(void* store, sqlite3* db, const char* schema, int logPages);
    // Asks for a checkpoint each time the log grows by CheckpointPages since it started or since
    // the last request.
    void CheckpointIfDue(int logPages);
    void Set(const std::string& key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<CheckpointWorker> checkpoints_;
    int logPages_ = 0;
    int checkpointAskedAt_ = 0;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
    SaveTotals totals_;
};

}  // namespace Engine
