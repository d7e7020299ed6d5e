// The persistent settings store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Random.h"
#include "engine/platform/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Drives the one shared settings store through open, set, flush, close and reopen, checking both
// what it returns and which files it leaves behind. Each test gets its own temporary directory,
// and since the store is shared by the whole process, it is closed before that directory goes. Two
// ways of looking at the disk recur: a plain close and reopen, and a reopen from a copy taken
// before close() can write. The later tests bring in what a single thread cannot show: another
// SQLite connection, host threads, file permissions and limits, and a child process killed while
// it writes.
class SettingsStoreTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("oxu-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed under the same process id may have left files here, and an old
        // settings.db would change what the first open() finds.
        fs::remove_all(dir);
    }
    void TearDown() override {
        store().close();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    SettingsStore& store() { return SettingsStore::shared(); }
    // What a process killed now leaves behind: copies the store's files as they are on disk, closes the
    // store and opens the copy.
    void reopenAsOnDisk() {
        const fs::path copy = dir / "copy";
        fs::create_directories(copy);
        // In SQLite's WAL mode, committed changes can sit in the -wal file until a checkpoint, so
        // settings.db alone could miss a finished flush. The -shm file is left out because SQLite
        // rebuilds it from the -wal.
        for (const char* f : {"settings.db", "settings.db-wal"})
            if (fs::exists(dir / f)) fs::copy_file(dir / f, copy / f);
        store().close();
        // A failed ASSERT here leaves just this helper; the calling test runs on.
        ASSERT_TRUE(store().open(copy.string()));
    }
    fs::path dir;
};

TEST_F(SettingsStoreTest, ValuesRoundTripThroughAFlush) {
    ASSERT_TRUE(store().open(dir.string()));
    store().setBool("ISFIRSTTIMEV2.2", true);
    store().setInt("KBZ-SDK-POINTS", 25);
    store().setInt("NUMBEROFCOINS", -3);
    // Quotes and a semicolon would end the literal early if the value were pasted into the SQL
    // text.
    store().setString("PLAYERNAME", "it's \"quoted\"; DROP TABLE settings;");
    EXPECT_TRUE(store().flush());
    store().close();

    ASSERT_TRUE(store().open(dir.string()));
    EXPECT_TRUE(store().getBool("ISFIRSTTIMEV2.2", false));
    EXPECT_EQ(store().getInt("KBZ-SDK-POINTS", 0), 25);
    EXPECT_EQ(store().getInt("NUMBEROFCOINS", 0), -3);
    EXPECT_EQ(store().getString("PLAYERNAME", ""), "it's \"quoted\"; DROP TABLE settings;");
}

TEST_F(SettingsStoreTest, AbsentKeysReadTheirDefaultsAndTypesConvert) {
    ASSERT_TRUE(store().open(dir.string()));
    EXPECT_FALSE(store().getBool("nothing", false));
    EXPECT_EQ(store().getInt("nothing", 7), 7);
    EXPECT_EQ(store().getString("nothing", "x"), "x");
    // One key of each type, each read below as another: 2 reads as true, true as 1, "12" as 12,
    // and 2 as "2".
    store().setInt("n", 2);
    store().setBool("b", true);
    store().setString("s", "12");
    EXPECT_TRUE(store().getBool("n"));
    EXPECT_EQ(store().getInt("b"), 1);
    EXPECT_EQ(store().getInt("s"), 12);
    EXPECT_EQ(store().getString("n"), "2");
}

TEST_F(SettingsStoreTest, UnflushedValuesAreNotWritten) {
    ASSERT_TRUE(store().open(dir.string()));
    store().setInt("a", 1);
    store().flush();
    // This value is set after the last flush, so the copy on disk must still give 1.
    store().setInt("a", 2);
    // Simulate a crash: the files as they are on disk before close() would flush.
    reopenAsOnDisk();
    EXPECT_EQ(store().getInt("a"), 1);
}

TEST_F(SettingsStoreTest, CorruptStoreIsMovedAsideAndTheGameStartsFresh) {
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the whole block is on disk
    // before open() looks at it.
    std::ofstream(dir / "settings.db") << std::string(4096, 'x');
    EXPECT_TRUE(store().open(dir.string()));
    EXPECT_TRUE(logged("moved aside"));
    EXPECT_EQ(store().getInt("NUMBEROFCOINS", 0), 0);
    store().setInt("NUMBEROFCOINS", 100);
    EXPECT_TRUE(store().flush());
    bool kept = false;
    for (auto& e : fs::directory_iterator(dir))
        kept |= e.path().filename().string().starts_with("settings.db.broken-");
    EXPECT_TRUE(kept) << "the broken file is kept for inspection";
    store().close();
    ASSERT_TRUE(store().open(dir.string()));
    EXPECT_EQ(store().getInt("NUMBEROFCOINS", 0), 100);
}

TEST_F(SettingsStoreTest, StoreHeldByAnotherProcessIsLeftAlone) {
    ASSERT_TRUE(store().open(dir.string()));
    store().setInt("NUMBEROFCOINS", 250);
    // There is no flush() before this; the 250 expected at the end gets to disk through close().
    store().close();

    // Another connection takes the store for itself, as a second running copy of the game could.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").string().c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode is what
    // shuts them out as well.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    logLines.clear();
    EXPECT_FALSE(store().open(dir.string()));
    EXPECT_TRUE(logged("in use by another process"));
    EXPECT_FALSE(logged("moved aside"));
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    // In exclusive locking mode the COMMIT does not give up the file locks; closing the connection
    // does, so the open below depends on it.
    sqlite3_close(other);

    ASSERT_TRUE(store().open(dir.string()));
    EXPECT_EQ(store().getInt("NUMBEROFCOINS"), 250) << "nothing was lost";
}

TEST_F(SettingsStoreTest, UnopenableDirectoryKeepsValuesInMemory) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "not a directory";
    // The path names a regular file, so no settings.db can be created beneath it.
    EXPECT_FALSE(store().open((dir / "file").string()));
    store().setInt("x", 5);
    EXPECT_EQ(store().getInt("x"), 5);
    EXPECT_FALSE(store().flush());
}

// Host threads add to a count through update() while the game thread reads, writes and flushes other
// keys: no addition is lost, and each is on disk when its update returns.
TEST_F(SettingsStoreTest, UpdatesFromOtherThreadsAreGuardedAndOnDiskWhenTheyReturn) {
    ASSERT_TRUE(store().open(dir.string()));
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t)
        hosts.emplace_back([this] {
            // Reading and writing inside one update() is what makes the count exact: as separate
            // calls, two threads could both read 7 and both store 8. Four threads of 50 additions
            // must give 200.
            for (int i = 0; i < 50; ++i)
                store().update([](SettingsStore& s) { s.setInt("points", s.getInt("points") + 1); });
        });
    for (int i = 0; i < 200; ++i) {
        store().setInt("frame", i);
        store().setString("name", std::string(i % 7, 'x'));
        EXPECT_GE(store().getInt("points"), 0);
        if (i % 10 == 0) store().flush();
    }
    for (std::thread& t : hosts)
        t.join();
    EXPECT_EQ(store().getInt("points"), 200);

    // Set outside update() and not flushed, so -1 stays off the disk. Reading 200 from the copy
    // then shows that the updates wrote their own values.
    store().setInt("points", -1);
    reopenAsOnDisk();
    EXPECT_EQ(store().getInt("points"), 200);
}

// Opening a store that fails: only a store SQLite calls corrupt or not a database is moved aside. Any other
// failure leaves the files untouched, runs on what can be read (read-only), says in words what failed and
// opens the store normally at the next launch, once the cause is gone. Permissions are checked as a player
// (when the tests run as root, as the unprivileged "nobody").
TEST_F(SettingsStoreTest, OnlyACorruptStoreIsMovedAsideOtherOpenFailuresLeaveItUntouched) {
    enum class Fault { Unreadable, ForeignWal, FullDisk, Corrupt, NotADatabase };
    struct Case {
        const char* what;
        Fault fault;
        // Also the result expected of open() and flush(): a fresh store takes writes, a store left
        // in place does not.
        bool movedAside;
        int coinsRead;  // what the failed launch reads
        const char* words;
    };
    const Case cases[] = {
        {"a file without read permission", Fault::Unreadable, false, 0, "Permission denied"},
        {"-wal and -shm files of another user", Fault::ForeignWal, false, 250,
         "cannot be opened for writing"},
        {"a full disk", Fault::FullDisk, false, 250, "cannot be opened for writing"},
        {"a corrupt store", Fault::Corrupt, true, 0, "moved aside"},
        {"not a database", Fault::NotADatabase, true, 0, "moved aside"},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Done while still root, so that the unprivileged user can create its files in a directory
        // root made.
        fs::permissions(dir, fs::perms::all);
        // Root passes permission checks whatever the mode bits say, so those cases would not fail.
        // Just the effective id changes, which lets the end of the loop switch back.
        if (root) ASSERT_EQ(::seteuid(65534), 0);
        ASSERT_TRUE(store().open(dir.string()));
        store().setInt("NUMBEROFCOINS", 250);
        for (int i = 0; i < 200; ++i)  // enough rows for a few pages
            store().setString("key" + std::to_string(i), std::string(40, 'v'));
        store().close();
        const fs::path db = dir / "settings.db";
        auto bytesOf = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };

        const std::string before = bytesOf(db);
        rlimit noLimit{};
        ::getrlimit(RLIMIT_FSIZE, &noLimit);
        switch (c.fault) {
            case Fault::Unreadable:
                fs::permissions(db, fs::perms::none);
                break;
            case Fault::ForeignWal:
                // Mode 0 shuts this process out of both files as another user's ownership would,
                // while settings.db itself stays readable; hence the 250 expected.
                for (const char* f : {"settings.db-wal", "settings.db-shm"}) {
                    std::ofstream(dir / f) << "another user's";
                    fs::permissions(dir / f, fs::perms::none);
                }
                break;
            case Fault::FullDisk: {
                ::signal(SIGXFSZ, SIG_IGN);
                // A write beyond the limit raises SIGXFSZ, which ends the process by default; with
                // the signal ignored the write fails with an error instead. Lowering just the soft
                // limit lets an unprivileged process raise it again.
                rlimit full = noLimit;
                full.rlim_cur = 0;  // no file may grow
                ::setrlimit(RLIMIT_FSIZE, &full);
                break;
            }
            case Fault::Corrupt: {
                std::string bytes = bytesOf(db);
                ASSERT_GT(bytes.size(), 3 * 4096u);
                // The first 4096 bytes, which hold the SQLite header, stay intact, so the file
                // still passes for a database and the damage shows when its contents are read. The
                // next case destroys the header itself.
                bytes.replace(4096, 2 * 4096, std::string(2 * 4096, '\x5a'));  // the table and its index
                std::ofstream(db, std::ios::binary) << bytes;
                break;
            }
            case Fault::NotADatabase:
                std::ofstream(db) << std::string(4096, 'x');
                break;
        }

        logLines.clear();
        const bool opened = store().open(dir.string());
        EXPECT_EQ(opened, c.movedAside) << "a fresh store opens in place of a broken one";
        EXPECT_EQ(store().getInt("NUMBEROFCOINS", 0), c.coinsRead);
        store().setInt("NUMBEROFCOINS", 7);
        EXPECT_EQ(store().flush(), c.movedAside) << "an untouched store takes no writes";
        // Closing comes before the limit is lifted, so a write attempted by close() would still
        // meet the full disk.
        store().close();
        ::setrlimit(RLIMIT_FSIZE, &noLimit);
        EXPECT_TRUE(logged(c.words));
        // "not an error" is SQLite's text for SQLITE_OK; finding it would mean the message was
        // made from a code that does not hold the failure.
        EXPECT_FALSE(logged("not an error"));
        bool aside = false;
        for (auto& e : fs::directory_iterator(dir))
            aside |= e.path().filename().string().starts_with("settings.db.broken-");
        EXPECT_EQ(aside, c.movedAside);

        if (!c.movedAside) {
            if (c.fault == Fault::Unreadable)
                fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(bytesOf(db), before) << "the store is untouched";
            // Removing a file needs write permission on the directory, not on the file, so the
            // mode 0 files can go too. Where there is none, remove() just returns false.
            fs::remove(dir / "settings.db-wal");
            fs::remove(dir / "settings.db-shm");
            logLines.clear();
            EXPECT_TRUE(store().open(dir.string())) << "the next launch opens it";
            EXPECT_EQ(store().getInt("NUMBEROFCOINS", 0), 250) << "nothing was lost";
            EXPECT_EQ(store().getString("key199"), std::string(40, 'v'));
            store().close();
        }
        if (root) ASSERT_EQ(::seteuid(0), 0);
    }
}

// A child process sets and flushes values in a loop and reports each finished flush; the parent kills it
// at random points. Every reopen must find a readable store holding at least the last reported flush,
// with the values of one flush consistent with each other.
TEST_F(SettingsStoreTest, SurvivesBeingKilledAtRandomMoments) {
    // The fixed seed repeats the number of reports awaited in each round; the exact moment of the
    // kill still varies.
    Random::shared().seed(20261226);
    int lastReported = 0;
    for (int round = 0; round < 50; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The store is closed in the parent at each fork, because an open SQLite connection must
        // not be carried into a child.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SettingsStore& s = SettingsStore::shared();
            // _exit() skips the test's TearDown and exit handlers, which would otherwise delete
            // the directory under the parent.
            if (!s.open(dir.string())) _exit(2);
            // Counting on from the stored value keeps the counter rising over the rounds, so
            // lastReported stays a valid lower bound.
            for (int i = s.getInt("counter", 0) + 1;; ++i) {
                s.setInt("counter", i);
                s.setString("text", "value " + std::to_string(i));
                s.setBool("even", i % 2 == 0);
                s.setInt("KBZ-SDK-POINTS", i * 5);
                if (!s.flush()) _exit(3);
                // The report follows the flush, so a number in the pipe stands for values already
                // stored.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // With the parent's copy of the write end open, read() would wait forever on a child that
        // had exited; closed, it returns 0 and the loop ends.
        close(fds[1]);
        const int reportsToWait = static_cast<int>(Random::shared().next() % 12);
        // Waits for 1 to 12 reports, so even the first round has a finished flush to find.
        for (int n = 0; n <= reportsToWait; ++n) {
            int value = 0;
            if (read(fds[0], &value, sizeof value) != sizeof value) break;
            lastReported = value;
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone also means its file locks are released before the parent
        // opens the store.
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        logLines.clear();
        ASSERT_TRUE(store().open(dir.string()));
        EXPECT_FALSE(logged("moved aside")) << "round " << round;
        const int counter = store().getInt("counter", 0);
        // The counter may be ahead, since the child can finish more flushes between the last
        // report read and the kill.
        EXPECT_GE(counter, lastReported) << "round " << round;
        // All three values derive from the counter: 9 goes with "value 9", false and 45. A flush
        // stored in part would break the match.
        EXPECT_EQ(store().getString("text"), "value " + std::to_string(counter));
        EXPECT_EQ(store().getBool("even"), counter % 2 == 0);
        EXPECT_EQ(store().getInt("KBZ-SDK-POINTS"), counter * 5);
        store().close();
    }
}

}  // namespace
