// Asset look-up and property lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes small files to a temporary directory and reads them back through the shared file
// utilities and the property list reader. SetUp makes that directory part of the search paths, so
// tests can use bare names. TearDown clears the paths before it deletes the directory, because the
// shared object outlives the test.
class PlatformTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("oxu-platform-" + std::to_string(::getpid()));
        // Only "second" is created. The search path "first" does not exist, so every look-up by
        // bare name has to get past it.
        fs::create_directories(dir / "second");
        FileUtils::shared().setSearchPaths({(dir / "first").string(), (dir / "second").string()});
    }
    void TearDown() override {
        FileUtils::shared().setSearchPaths({});
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path dir;
};

TEST_F(PlatformTest, BareNamesAreFoundInTheSearchPaths) {
    write(dir / "second" / "a.txt", "hello");
    EXPECT_EQ(FileUtils::shared().fullPathForFilename("a.txt"), (dir / "second" / "a.txt").string());
    EXPECT_EQ(FileUtils::shared().getFileData("a.txt"), "hello");
}

TEST_F(PlatformTest, MissingFileIsLoggedByNameAndReadsEmpty) {
    EXPECT_EQ(FileUtils::shared().getFileData("nothing-here.png"), "");
    EXPECT_TRUE(logged("nothing-here.png"));
}

TEST_F(PlatformTest, PlistReadsEveryValueType) {
    write(dir / "second" / "p.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>Root</key><array>
    <array><string>NA</string><string>3</string><integer>7</integer><real>0.25</real><true/><false/></array>
  </array>
  <key>frame</key><string>{{1,2},{3,4}}</string>
  <key>empty</key><dict/>
</dict></plist>)");
    Value v = readPlistFile("p.plist");
    const Value& entry = v["Root"][0];
    EXPECT_EQ(entry[0].asString(), "NA");
    // This entry is a string element in the file, and asInt converts its text.
    EXPECT_EQ(entry[1].asInt(), 3);
    EXPECT_EQ(entry[2].type(), Value::Type::Integer);
    EXPECT_FLOAT_EQ(entry[3].asFloat(), 0.25f);
    EXPECT_TRUE(entry[4].asBool());
    EXPECT_FALSE(entry[5].asBool());
    EXPECT_EQ(v["frame"].asString(), "{{1,2},{3,4}}");
    EXPECT_TRUE(v["empty"].isDictionary());
}

TEST_F(PlatformTest, BrokenPlistsReadAsEmptyDictionariesAndAreLogged) {
    // The nesting is well formed, so depth alone is the reason to reject it.
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i)
        deep += "<array>";
    for (int i = 0; i < 100000; ++i)
        deep += "</array>";
    deep += "</plist>";
    const std::string broken[] = {
        "<plist><dict><key>a</key>",                        // truncated
        "<plist><dict><string>x</string></dict></plist>",   // value without key
        "<plist><dict><key>a</key></dict></plist>",         // key without value
        "<plist><dict><key>a</key><blob/></dict></plist>",  // unknown element
        "not xml at all",
        deep,  // nested deeper than reading it could go
    };
    for (const std::string& full : broken) {
        // Shortens the failure message, as the deep case is about 1.5 million characters long.
        const std::string text = full.substr(0, 60);
        // Every case uses the same file name, so an older message would otherwise satisfy the
        // check below.
        logLines.clear();
        write(dir / "second" / "bad.plist", full);
        Value v = readPlistFile((dir / "second" / "bad.plist").string());
        // Failure gives an empty dictionary rather than some other type of value, and the log is
        // what tells it from a file that is really empty.
        EXPECT_TRUE(v.isDictionary()) << text;
        EXPECT_EQ(v.size(), 0u) << text;
        EXPECT_TRUE(logged("bad.plist")) << text;
    }
    logLines.clear();
    EXPECT_EQ(readPlistFile("absent.plist").size(), 0u);
    EXPECT_TRUE(logged("absent.plist"));
}

}  // namespace
