#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The game's persistent key-value store: bool, int and string values by key, read with a default.
// Values live in memory; flush() writes what changed to an SQLite database in one transaction, so a
// crash loses at most what was set after the last flush and never leaves a half-written store. A store
// that SQLite reports as corrupt or not a database is moved aside (logged) and replaced by a fresh one; one
// that only cannot be opened now is left untouched, read when it can be, and kept in memory.
//
// Any thread may use it: every call holds the store's guard. A host callback that must keep something
// across launches does so through update(), on its own thread, before it returns.
class SettingsStore {
public:
    static SettingsStore& shared();

    // Opens (or creates) the store in `directory` as "settings.db", flushing and closing any open one.
    // Without a directory the store keeps values in memory only.
    bool open(const std::string& directory);
    void close();
    bool isOpen() const;
    std::string getPath() const;

    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool contains(const std::string& key) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    // Runs `change` and then flush() under the store's guard, as one step: no other thread's reads or
    // writes come in between, so a read-modify-write here never loses another's, and what it sets is on
    // disk when this returns (the store being open). Answers whether the flush succeeded.
    bool update(const std::function<void(SettingsStore&)>& change);

    // Writes every value set since the last flush; returns false (logged) when the write failed, in
    // which case the values stay pending for the next flush.
    bool flush();
    bool hasPendingChanges() const;

    // Forgets every value (memory only until the next flush); for tests.
    void clearForTesting();

private:
    using Stored = std::variant<bool, int, std::string>;
    SettingsStore() = default;
    ~SettingsStore();
    void set(const std::string& key, Stored value);
    // What the last open or read of the database failed on: SQLite's primary result code and, in words,
    // the step, SQLite's message and the system's.
    struct Failure {
        int code = 0;
        std::string words;
    };
    bool openDatabase(const std::string& file);
    bool load();
    void closeDatabase();
    void noteFailure(int code, const std::string& what);
    // Reads a store that cannot be opened for writing, without touching it; the store stays closed.
    void readUntouched(const std::string& file);
    void moveAside(const std::string& file, const char* why);

    // Recursive, so that update()'s change may call the store's other operations.
    mutable std::recursive_mutex guard;
    std::map<std::string, Stored> values;
    std::set<std::string> dirty;
    std::set<std::string> erased;
    sqlite3* db = nullptr;
    std::string path;
    Failure failure;
};

}  // namespace engine
