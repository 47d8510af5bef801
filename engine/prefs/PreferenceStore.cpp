#include "engine/prefs/PreferenceStore.h"

#include <chrono>

#include <sqlite3.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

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

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Open(); }

PreferenceStore::~PreferenceStore() { CloseDb(); }

void PreferenceStore::CloseDb() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void PreferenceStore::Open() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            const std::string reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
            CloseDb();
            if (attempt == 0 && std::filesystem::exists(file_)) {
                SetAside(reason);
                continue;
            }
            Log::Error("Preferences: cannot open {} ({}); keeping preferences in memory only", file_.string(), reason);
            return;
        }
        sqlite3_busy_timeout(db_, 2000);
        if (Load()) return;
        const std::string reason = sqlite3_errmsg(db_);
        CloseDb();
        values_.clear();
        if (attempt == 0) SetAside(reason);
    }
    Log::Error("Preferences: {} is unusable; keeping preferences in memory only", file_.string());
}

bool PreferenceStore::Load() {
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Ok() || sqlite3_step(check.Get()) != SQLITE_ROW) return false;
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (!verdict || std::string(verdict) != "ok") return false;
    }
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL") ||
        !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
        return false;
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) return false;
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        if (!key) continue;
        switch (sqlite3_column_int(select.Get(), 1)) {
            case 0: values_[key] = sqlite3_column_int(select.Get(), 2); break;
            case 1: values_[key] = static_cast<float>(sqlite3_column_double(select.Get(), 2)); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 2));
                const int bytes = sqlite3_column_bytes(select.Get(), 2);
                values_[key] = text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
            }
        }
    }
    return rc == SQLITE_DONE;
}

void PreferenceStore::SetAside(const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    const std::filesystem::path aside = file_.string() + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        std::filesystem::remove(file_.string() + suffix, ignored);
    }
    if (ec) {
        Log::Error("Preferences: {} is damaged ({}) and could not be moved aside: {}", file_.string(), reason, ec.message());
        std::filesystem::remove(file_, ec);
    } else {
        Log::Error("Preferences: {} is damaged ({}); moved it to {} and started empty", file_.string(), reason, aside.string());
    }
}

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
    return static_cast<Kind>(it->second.index());
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_.insert(key);
}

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
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        Log::Error("Preferences: save failed: {}", sqlite3_errmsg(db_));
        return false;
    }
    bool ok = !clearAll_ || Exec(db_, "DELETE FROM prefs");
    {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        ok = ok && upsert.Ok() && remove.Ok();
        for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
            const std::string& key = *it;
            auto value = values_.find(key);
            sqlite3_stmt* s = value == values_.end() ? remove.Get() : upsert.Get();
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value != values_.end()) {
                sqlite3_bind_int(s, 2, static_cast<int>(value->second.index()));
                if (auto* i = std::get_if<int>(&value->second)) sqlite3_bind_int(s, 3, *i);
                else if (auto* f = std::get_if<float>(&value->second)) sqlite3_bind_double(s, 3, *f);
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
    Log::Error("Preferences: save failed: {}", sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
}

}  // namespace Engine
