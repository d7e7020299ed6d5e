/*
 * Keeps typed settings in memory and saves them in an SQLite file. open loads the table into
 * values; the getters and set work on that map alone, and flush carries the keys noted in dirty
 * and erased to the file in one transaction. When the file cannot be used, db stays null and the
 * store goes on in memory, with flush answering false while changes are pending. open, close, set,
 * flush and the getters lock one recursive mutex, so they may nest on a thread; the helpers of
 * open take no lock and rely on the one it holds.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// These numbers are written to the type column, so changing one would make existing files read
// back with the wrong types.
enum StoredType { kBool = 0, kInt = 1, kString = 2 };

bool exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        log("SettingsStore: \"%s\" failed: %s", sql, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

// RAII for a prepared statement.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare leaves stmt null, which operator bool reports and sqlite3_finalize accepts.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};
}  // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() {
    close();
}

// True means that the file is open for writing. After false the store can still be used, holding
// whatever could be read, but nothing is saved.
bool SettingsStore::open(const std::string& directory) {
    std::lock_guard<std::recursive_mutex> lock(guard);
    // Must come before the maps are emptied, since it writes pending changes to the file that was
    // open until now.
    close();
    values.clear();
    dirty.clear();
    erased.clear();
    std::error_code ec;
    fs::create_directories(directory, ec);
    const std::string file = (fs::path(directory) / "settings.db").string();
    if (openDatabase(file) && load()) return true;
    // Copied because a second openDatabase resets failure, while the reason is still needed below.
    const Failure failed = failure;
    closeDatabase();
    // load may have filled in some rows before it failed.
    values.clear();
    if (failed.code == SQLITE_CORRUPT || failed.code == SQLITE_NOTADB) {
        // Broken for good: keep the old file for inspection and start afresh.
        moveAside(file, failed.words.c_str());
        if (openDatabase(file) && load()) return true;
        log("SettingsStore: cannot create \"%s\" (%s); settings are kept in memory only", file.c_str(),
            failure.words.c_str());
        closeDatabase();
        return false;
    }
    if (failed.code == SQLITE_BUSY || failed.code == SQLITE_LOCKED) {
        // Another process holds the store: it is not broken, so it is left as it is.
        log("SettingsStore: \"%s\" is in use by another process; settings are kept in memory only",
            file.c_str());
        return false;
    }
    // It cannot be opened now (permissions, files of another user, a full disk): the store may be healthy,
    // so it is left untouched and read, when it can be, without writing anything; the next launch tries
    // again.
    log("SettingsStore: \"%s\" cannot be opened for writing (%s); it is left untouched, settings are kept "
        "in memory only and the next launch tries again",
        file.c_str(), failed.words.c_str());
    readUntouched(file);
    return false;
}

void SettingsStore::readUntouched(const std::string& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    // "immutable" reads the database file alone: no lock, journal or shared-memory file is made or read.
    std::string uri = "file:";
    for (const char c : fs::absolute(file, ec).string()) {
        // These characters have a meaning of their own in a URI: unescaped, a '#' or '?' would end
        // the path early. "/a#b/settings.db" becomes "file:/a%23b/settings.db?immutable=1".
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    path = file;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        load()) {
        log("SettingsStore: read %zu settings from \"%s\" without writing to it", values.size(),
            file.c_str());
    } else {
        values.clear();
        log("SettingsStore: \"%s\" cannot be read either (%s); starting from the first-run values",
            file.c_str(), failure.words.c_str());
    }
    closeDatabase();
}

void SettingsStore::closeDatabase() {
    // A failed sqlite3_open_v2 usually still leaves a handle that has to be closed, so this is
    // called after failures as well.
    if (db) sqlite3_close(db);
    db = nullptr;
}

void SettingsStore::noteFailure(int code, const std::string& what) {
    // The low byte of an extended code is its primary code, which is what open compares with:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    failure.code = code & 0xff;
    failure.words = what + ": " + sqlite3_errstr(code);
    if (db) {
        if (const int error = sqlite3_system_errno(db))
            failure.words += std::string(" (") + std::strerror(error) + ")";
    }
}

bool SettingsStore::openDatabase(const std::string& file) {
    path = file;
    failure = {};
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        noteFailure(rc, "opening it");
        return false;
    }
    // Set before the statements below, so that they wait up to 2000 ms for another process's lock
    // before failing as busy.
    sqlite3_busy_timeout(db, 2000);
    // SQLite does not read the file's content on opening, so a file that is no database is first
    // noticed here, as SQLITE_NOTADB.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
          "NOT NULL, value TEXT NOT NULL)"}) {
        if (const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            noteFailure(sqlite3_extended_errcode(db), std::string("\"") + sql + "\"");
            return false;
        }
    }
    return true;
}

bool SettingsStore::load() {
    {
        // The check answers with the single row "ok" or with rows that describe damage, so the
        // first row decides. The surrounding block finalises the statement before the settings are
        // read.
        Statement check(db, "PRAGMA quick_check");
        const int rc = check ? sqlite3_step(check.stmt) : sqlite3_extended_errcode(db);
        if (rc != SQLITE_ROW) {
            noteFailure(check ? sqlite3_extended_errcode(db) : rc, "checking it");
            return false;
        }
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict || std::string(verdict) != "ok") {
            std::string words = std::string("it fails its integrity check: ") + (verdict ? verdict : "");
            std::replace(words.begin(), words.end(), '\n', ' ');
            // Filled in by hand, because the check itself ran without an error. This code is what
            // makes open move the file aside.
            failure = {SQLITE_CORRUPT, words};
            return false;
        }
    }
    Statement read(db, "SELECT key, type, value FROM settings");
    if (!read) {
        noteFailure(sqlite3_extended_errcode(db), "reading it");
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(read.stmt)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 0));
        const int type = sqlite3_column_int(read.stmt, 1);
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 2));
        if (!key || !text) continue;
        switch (type) {
            case kBool:
                // flush writes true as "1"; any other text reads as false.
                values[key] = std::string(text) == "1";
                break;
            case kInt:
                values[key] = parseLeadingInt(text);
                break;
            case kString:
                values[key] = std::string(text);
                break;
            default:
                log("SettingsStore: key \"%s\" has an unknown type %d; skipped", key, type);
        }
    }
    // Any end but SQLITE_DONE means the reading stopped early, and a partial map must not pass for
    // the whole store.
    if (rc != SQLITE_DONE) {
        noteFailure(sqlite3_extended_errcode(db), "reading it");
        return false;
    }
    return true;
}

void SettingsStore::moveAside(const std::string& file, const char* why) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string aside = file + ".broken-" + std::to_string(stamp);
    std::error_code ec;
    bool moved = false;
    // SQLite finds the two side files by the database's name plus a suffix. They move along so
    // that the new database does not meet an old log, and the suffix stays last: with a stamp of
    // 1000 the log becomes "settings.db.broken-1000-wal".
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = file + suffix;
        if (fs::exists(from, ec)) {
            fs::rename(from, aside + suffix, ec);
            moved |= !ec;
        }
    }
    if (!moved) return;
    log("SettingsStore: \"%s\" was moved aside to \"%s\" because %s; starting with fresh settings",
        file.c_str(), aside.c_str(), why);
}

// The values stay in memory, so the getters go on answering after closing. A store without a file
// returns at once and keeps its pending changes.
void SettingsStore::close() {
    std::lock_guard<std::recursive_mutex> lock(guard);
    if (!db) return;
    if (!flush())
        log("SettingsStore: %zu changed settings could not be written and are lost",
            dirty.size() + erased.size());
    sqlite3_close(db);
    db = nullptr;
}

void SettingsStore::set(const std::string& key, Stored value) {
    std::lock_guard<std::recursive_mutex> lock(guard);
    values[key] = std::move(value);
    // A key is in at most one of dirty and erased; in both, flush would write its row and then
    // delete it.
    dirty.insert(key);
    erased.erase(key);
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    // Settings are converted to the type asked for, not refused: here text goes through Value's
    // own reading of a boolean.
    return Value(std::get<std::string>(it->second)).asBool();
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // The reverse of getBool's rule for ints: true reads as 1, while there any int but 0 reads as
    // true.
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return parseLeadingInt(std::get<std::string>(it->second));
}

std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    // Callers see a bool as a word, though flush stores it as "1" or "0".
    return std::get<bool>(it->second) ? "true" : "false";
}

bool SettingsStore::flush() {
    std::lock_guard<std::recursive_mutex> lock(guard);
    // With nothing to write the answer is true even when no file is open.
    if (dirty.empty() && erased.empty()) return true;
    if (!db) return false;
    // IMMEDIATE takes the write lock at once, so a file in use by another process fails here
    // before any row is touched.
    if (!exec(db, "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    {
        Statement upsert(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
        ok = static_cast<bool>(upsert);
        for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
            // at() relies on each dirty key having a value: set adds to both maps, and wherever
            // values is emptied, dirty is empty or emptied too.
            const Stored& v = values.at(*it);
            // The value is stored as text beside its type: an int 7 becomes type 1 and "7", which
            // load turns back into the int 7.
            int type = kString;
            std::string text;
            if (auto* b = std::get_if<bool>(&v)) {
                type = kBool;
                text = *b ? "1" : "0";
            } else if (auto* i = std::get_if<int>(&v)) {
                type = kInt;
                text = std::to_string(*i);
            } else {
                text = std::get<std::string>(v);
            }
            sqlite3_bind_text(upsert.stmt, 1, it->c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert.stmt, 2, type);
            sqlite3_bind_text(upsert.stmt, 3, text.c_str(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(upsert.stmt) == SQLITE_DONE;
            // A statement that has been stepped must be reset before the next key can be bound to
            // it.
            sqlite3_reset(upsert.stmt);
        }
        Statement remove(db, "DELETE FROM settings WHERE key = ?1");
        ok = ok && static_cast<bool>(remove);
        for (auto it = erased.begin(); ok && it != erased.end(); ++it) {
            sqlite3_bind_text(remove.stmt, 1, it->c_str(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(remove.stmt) == SQLITE_DONE;
            sqlite3_reset(remove.stmt);
        }
    }
    if (ok && exec(db, "COMMIT")) {
        // Forgotten only after the commit, so a failed flush leaves the keys for the next attempt.
        dirty.clear();
        erased.clear();
        return true;
    }
    log("SettingsStore: flushing \"%s\" failed: %s; the changes stay pending", path.c_str(),
        sqlite3_errmsg(db));
    // Undoes the rows already written and ends the transaction, without which the next BEGIN would
    // fail.
    exec(db, "ROLLBACK");
    return false;
}

bool SettingsStore::update(const std::function<void(SettingsStore&)>& change) {
    // Held over both the change and the flush, so other threads see none of the new values until
    // the write has been tried. change may call set or the getters, as the mutex is recursive. A
    // failed flush does not take the new values back.
    std::lock_guard<std::recursive_mutex> lock(guard);
    if (change) change(*this);
    return flush();
}

bool SettingsStore::isOpen() const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    return db != nullptr;
}

std::string SettingsStore::getPath() const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    return path;
}

bool SettingsStore::contains(const std::string& key) const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    return values.count(key) != 0;
}

bool SettingsStore::hasPendingChanges() const {
    std::lock_guard<std::recursive_mutex> lock(guard);
    return !dirty.empty();
}

void SettingsStore::clearForTesting() {
    std::lock_guard<std::recursive_mutex> lock(guard);
    // Noting the keys makes the next flush delete their rows; until then the file is unchanged.
    // For a key that was never saved, the DELETE matches no row.
    for (auto& [key, value] : values)
        erased.insert(key);
    values.clear();
    dirty.clear();
}

}  // namespace engine
