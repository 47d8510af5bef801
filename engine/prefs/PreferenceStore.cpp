/*
 * Loads a whole SQLite table into a map, serves reads from the map and writes changed keys back in
 * one transaction. Open checks the file in rising depth (header, integrity, schema) before Prepare
 * writes anything into it; a file that fails is set aside and the open is tried once more. Setters
 * and deletions only touch values_, dirty_ and clearAll_, which WriteChanges turns into rows. Its
 * commit calls OnCommit, which decides from the log's size whether to wake the CheckpointWorker. A
 * null db_ means memory only, and the calls still work.
 */
#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/prefs/CheckpointWorker.h"

namespace Engine {
namespace {

// Owns one prepared statement. sqlite3_close refuses a connection with unfinalized statements, so
// these must go out of scope before CloseDb runs.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return ok_; }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// SQLite turns a NaN into NULL: a NaN is stored as the float's own four bytes instead, every
// other value as a REAL.
void BindFloat(sqlite3_stmt* statement, int index, float value) {
    if (!std::isnan(value)) {
        sqlite3_bind_double(statement, index, value);
        return;
    }
    unsigned char bytes[sizeof(float)];
    std::memcpy(bytes, &value, sizeof(float));
    // TRANSIENT makes SQLite copy the bytes now; the local array is gone by the time the statement
    // is stepped.
    sqlite3_bind_blob(statement, index, bytes, sizeof(bytes), SQLITE_TRANSIENT);
}

float ReadFloat(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_BLOB: {
            float value = 0.0f;
            // A blob of another length was not written by BindFloat and reads as 0.
            if (sqlite3_column_bytes(statement, column) == static_cast<int>(sizeof(float)))
                std::memcpy(&value, sqlite3_column_blob(statement, column), sizeof(float));
            return value;
        }
        // What a NaN became in files written before it had a form of its own.
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
        default: return static_cast<float>(sqlite3_column_double(statement, column));
    }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Open(); }

PreferenceStore::~PreferenceStore() { CloseDb(); }

void PreferenceStore::CloseDb() {
    // The worker's connection goes first: the last one to close folds the log into the file.
    checkpoints_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// The first attempt may find a bad file and set it aside, so that the second creates a fresh one.
// If the bad file is still in place, the second attempt finds it bad again and the store stays in
// memory.
void PreferenceStore::Open() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto problem = HeaderProblem(file_)) {
            if (attempt == 0) {
                SetAside(*problem);
                continue;
            }
            break;
        }
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // A failed open can still leave a handle, which holds the message: copy the text
            // before CloseDb frees it.
            const std::string reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
            CloseDb();
            if (attempt == 0 && std::filesystem::exists(file_)) {
                SetAside({Problem::Damaged, reason});
                continue;
            }
            Log::Error("Preferences: cannot open {} ({}); keeping preferences in memory only", file_.string(), reason);
            return;
        }
        // The worker's short writes, or another program's: waits in small steps, up to 2 s.
        sqlite3_busy_handler(db_, &PreferenceStore::WaitWhileBusy, nullptr);
        const std::optional<Problem> problem = Load();
        if (!problem) return;
        CloseDb();
        values_.clear();
        if (attempt == 0) SetAside(*problem);
    }
    Log::Error("Preferences: {} is unusable; keeping preferences in memory only", file_.string());
}

std::optional<PreferenceStore::Problem> PreferenceStore::HeaderProblem(const std::filesystem::path& file) {
    // SQLite takes a file shorter than its header for an empty database and would write over it.
    static constexpr std::size_t HeaderBytes = 100;
    static constexpr char Magic[] = "SQLite format 3";  // with its terminating NUL: 16 bytes
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) return std::nullopt;  // missing or empty: a new store
    // For example, a file of 40 bytes is damaged, one of 0 bytes is a new store, and one of 100 or
    // more goes on to the comparison of its first 16 bytes.
    if (size < HeaderBytes) return Problem{Problem::Damaged, fmt::format("{} bytes, too short for a database", size)};
    char head[sizeof(Magic)] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(head, sizeof(head))) return std::nullopt;  // unreadable: the open reports it
    if (std::memcmp(head, Magic, sizeof(Magic)) != 0) return Problem{Problem::Damaged, "not an SQLite file"};
    return std::nullopt;
}

// The checks must precede Prepare, which writes. A failure can leave db_ open and values_ half
// filled; Open cleans up both.
std::optional<PreferenceStore::Problem> PreferenceStore::Load() {
    const auto damaged = [this] { return Problem{Problem::Damaged, sqlite3_errmsg(db_)}; };
    {
        // The full check: a quick check misses indexes that no longer match their table.
        Statement check(db_, "PRAGMA integrity_check(1)");
        // Only the first row is read: it is ok or the first fault found. The block then finalizes
        // the statement, which is still mid-run and would make SQLite refuse the switch to WAL in
        // Prepare.
        if (!check.Ok() || sqlite3_step(check.Get()) != SQLITE_ROW) return damaged();
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (!verdict) return damaged();
        if (std::string(verdict) != "ok") return Problem{Problem::Damaged, verdict};
    }
    if (auto foreign = SchemaProblem()) return foreign;
    if (!Prepare()) return damaged();
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) return damaged();
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        if (!key) continue;
        switch (sqlite3_column_int(select.Get(), 1)) {
            case 0: values_[key] = sqlite3_column_int(select.Get(), 2); break;
            case 1: values_[key] = ReadFloat(select.Get(), 2); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 2));
                // Asked for after column_text, so it is the length of that text; passing it on
                // keeps NUL characters inside a value.
                const int bytes = sqlite3_column_bytes(select.Get(), 2);
                values_[key] = text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
            }
        }
    }
    if (rc != SQLITE_DONE) return damaged();
    return std::nullopt;
}

// Accepts a database with no objects (new, for Prepare to fill) or one with just the prefs table,
// the index SQLite itself makes for the text primary key, and the three columns in this order. Any
// other object makes it foreign: a table named scores gives the reason "holds table scores".
std::optional<PreferenceStore::Problem> PreferenceStore::SchemaProblem() {
    const auto foreign = [](std::string what) { return Problem{Problem::Foreign, std::move(what)}; };
    Statement objects(db_, "SELECT type, name FROM sqlite_master");
    if (!objects.Ok()) return Problem{Problem::Damaged, sqlite3_errmsg(db_)};
    bool hasTable = false;
    int rc;
    while ((rc = sqlite3_step(objects.Get())) == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(objects.Get(), 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(objects.Get(), 1));
        const std::string object = fmt::format("{} {}", type ? type : "?", name ? name : "?");
        if (object == "table prefs") hasTable = true;
        else if (object != "index sqlite_autoindex_prefs_1") return foreign("holds " + object);
    }
    if (rc != SQLITE_DONE) return Problem{Problem::Damaged, sqlite3_errmsg(db_)};
    if (!hasTable) return std::nullopt;
    Statement columns(db_, "PRAGMA table_info(prefs)");
    if (!columns.Ok()) return Problem{Problem::Damaged, sqlite3_errmsg(db_)};
    std::string names;
    while ((rc = sqlite3_step(columns.Get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.Get(), 1));
        names += names.empty() ? "" : ",";
        names += name ? name : "?";
    }
    if (rc != SQLITE_DONE) return Problem{Problem::Damaged, sqlite3_errmsg(db_)};
    if (names != "key,kind,value") return foreign("a prefs table with the columns " + names);
    return std::nullopt;
}

bool PreferenceStore::Prepare() {
    // In the log's mode, with the normal sync level, a commit only appends to the log: nothing is
    // synced then, and a killed process loses nothing committed. The hook replaces SQLite's
    // automatic checkpoint, which would run inside a commit.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL")) return false;
    checkpoints_ = std::make_unique<CheckpointWorker>(file_);
    // Set before the table is created, so that this commit already counts towards the log's size.
    sqlite3_wal_hook(db_, &PreferenceStore::OnCommit, this);
    return Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

// Returning 1 makes SQLite try the lock again, 0 makes the call fail as busy. The limit is
// 2,000,000 / 100 = 20,000 sleeps of 100 microseconds.
int PreferenceStore::WaitWhileBusy(void*, int tries) {
    constexpr int StepMicroseconds = 100;
    constexpr int MaxTries = 2'000'000 / StepMicroseconds;
    if (tries >= MaxTries) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(StepMicroseconds));
    return 1;
}

// Runs inside the committing call, after the commit itself is done. An error returned here would
// become that call's result, although the data is already in the log.
int PreferenceStore::OnCommit(void* store, sqlite3*, const char*, int logPages) {
    static_cast<PreferenceStore*>(store)->CheckpointIfDue(logPages);
    return SQLITE_OK;
}

// With CheckpointPages at 1000, a log that reaches 1004 pages asks once, and the next request is
// due at 2004. When the log starts over, say at 3 pages, the mark returns to 0 and the next
// request is due at 1000.
void PreferenceStore::CheckpointIfDue(int logPages) {
    if (logPages < logPages_) checkpointAskedAt_ = 0;  // the log started over
    logPages_ = logPages;
    if (logPages < checkpointAskedAt_ + CheckpointPages) return;
    checkpointAskedAt_ = logPages;
    if (checkpoints_) {
        const std::optional<std::string> failure = checkpoints_->Failure();
        if (!failure) {
            checkpoints_->Request();
            return;
        }
        Log::Error("Preferences: the background checkpoint of {} {}; checkpointing after saves instead",
                   file_.string(), *failure);
        // With the worker gone, later calls skip this branch: the failure is logged once, and each
        // checkpoint that falls due runs on the store's own connection.
        checkpoints_.reset();
    }
    // What SQLite's automatic checkpoint would do, so that the log does not grow without end.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Renames the bad file to a free name beside it: prefs.db becomes prefs.db.damaged-500 at a clock
// reading of 500, or prefs.db.damaged-500-2 if that is taken. The connection must be closed first.
void PreferenceStore::SetAside(const Problem& problem) {
    const char* label = problem.kind == Problem::Damaged ? "damaged" : "foreign";
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    // An earlier file set aside in the same second is kept too.
    std::filesystem::path aside = fmt::format("{}.{}-{}", file_.string(), label, stamp);
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.{}-{}-{}", file_.string(), label, stamp, n);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    const std::string what = problem.kind == Problem::Damaged ? "is damaged" : "is not a preference store";
    if (ec) {
        Log::Error("Preferences: {} {} ({}) and could not be moved aside: {}", file_.string(), what, problem.reason,
                   ec.message());
        // Another program's file is never removed: the store then keeps to memory.
        if (problem.kind == Problem::Foreign) return;
        // A damaged file that cannot be renamed is deleted instead, so that the second attempt in
        // Open can start empty.
        std::filesystem::remove(file_, ec);
    } else {
        Log::Error("Preferences: {} {} ({}); moved it to {} and started empty", file_.string(), what, problem.reason,
                   aside.string());
    }
    // SQLite finds these by the database's name, so leftovers would be taken for those of the new
    // file and could be replayed into it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        std::filesystem::remove(file_.string() + suffix, ignored);
    }
}

// dirty_ records only that the key changed; the value is looked up when saving, so ten sets
// between two saves write one row.
void PreferenceStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::optional<PreferenceStore::Kind> PreferenceStore::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Holds only while Kind lists its enumerators in the order of Value's alternatives: int 0,
    // float 1, string 2. The file stores the same index, so that order must not change.
    return static_cast<Kind>(it->second.index());
}

// A key in dirty_ with no entry in values_ is how WriteChanges knows to delete the row. Deleting
// an unknown key marks nothing.
void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_.insert(key);
}

// Earlier pending changes are dropped, as emptying the table covers them. Keys set afterwards
// enter dirty_ again.
void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PreferenceStore::Save() {
    if (!db_) {
        // Memory only: by choice (no file) nothing is lost; otherwise the open already reported it.
        dirty_.clear();
        clearAll_ = false;
        return file_.empty();
    }
    if (dirty_.empty() && !clearAll_) return true;
    const auto started = std::chrono::steady_clock::now();
    const bool written = WriteChanges();
    totals_.saves += 1;
    totals_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return written;
}

bool PreferenceStore::WriteChanges() {
    // IMMEDIATE takes the write lock at once, so a conflict with another connection shows up here
    // and not halfway through the rows. Nothing has changed yet, so no rollback is needed.
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        Log::Error("Preferences: save failed: {}", sqlite3_errmsg(db_));
        return false;
    }
    // Must come before the rows: after DeleteAll and then SetInt("a", 1), the table is emptied
    // first and the row for a survives.
    bool ok = !clearAll_ || Exec(db_, "DELETE FROM prefs");
    {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        ok = ok && upsert.Ok() && remove.Ok();
        for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
            const std::string& key = *it;
            auto value = values_.find(key);
            sqlite3_stmt* s = value == values_.end() ? remove.Get() : upsert.Get();
            // A statement that has been stepped takes no new bindings until it is reset.
            sqlite3_reset(s);
            // STATIC makes SQLite use the string in place, which holds because neither dirty_ nor
            // values_ changes before both statements are finalized at the end of the block.
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value != values_.end()) {
                sqlite3_bind_int(s, 2, static_cast<int>(value->second.index()));
                if (auto* i = std::get_if<int>(&value->second)) sqlite3_bind_int(s, 3, *i);
                else if (auto* f = std::get_if<float>(&value->second)) BindFloat(s, 3, *f);
                else {
                    const auto& text = std::get<std::string>(value->second);
                    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                }
            }
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
    }
    if (ok && Exec(db_, "COMMIT")) {
        dirty_.clear();
        clearAll_ = false;
        return true;
    }
    // Read the message before the rollback, which would replace it.
    Log::Error("Preferences: save failed: {}", sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
}

}  // namespace Engine
