// The generator writes the same bytes on every run: a second run into a fresh folder matches the tree.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "AssetReaders.h"

using namespace assettest;

TEST(Determinism, ASecondRunWritesTheSameFiles) {
    namespace fs = std::filesystem;
    fs::path out = fs::temp_directory_path() / ("oxu-assetgen-" + std::to_string(::getpid()));
    // Process ids are reused, and files left by an earlier run would be compared as if this run
    // had written them.
    fs::remove_all(out);
    // The log lies beside the output folder, not in it, so the loop below does not meet it as a
    // generated file.
    std::string command = std::string("\"") + OXU_ASSETGEN_EXE + "\" --art \"" + artDir() + "\" --out \"" +
                          out.string() + "\" > \"" + out.string() + ".log\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the generator failed; see " << out.string() << ".log";
    int compared = 0;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(out, ec)) {
        std::string name = f.path().filename().string();
        auto fresh = readFile(f.path().string());
        auto built = readFile(assetDir() + "/" + name);
        ASSERT_TRUE(built.has_value()) << name << " is not in the build tree";
        EXPECT_TRUE(*fresh == *built) << name << " differs between runs";
        ++compared;
    }
    // A run that wrote nothing would otherwise pass, since the loop would have nothing to compare.
    EXPECT_GT(compared, 100);
    // A failed ASSERT returns before this line, so the folder and log then remain for inspection.
    fs::remove_all(out);
    fs::remove(out.string() + ".log");
}
