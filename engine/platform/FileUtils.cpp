/*
 * Resolves asset names to paths and reads whole files as bytes. Lookups go through find, which
 * answers repeats from a cache that is emptied when the search paths change. Even const lookups
 * write that cache without a lock, so they must not overlap across threads.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

FileUtils& FileUtils::shared() {
    static FileUtils f;
    return f;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths = std::move(paths);
    cache.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths.push_back(path);
    cache.clear();
}

std::string FileUtils::find(const std::string& name) const {
    if (name.empty()) return {};
    auto hit = cache.find(name);
    if (hit != cache.end()) return hit->second;
    std::error_code ec;
    std::string found;
    fs::path p(name);
    if (p.is_absolute()) {
        if (fs::is_regular_file(p, ec)) found = name;
    } else {
        // The first match wins: with search paths a and b both holding x.png, the answer is
        // a/x.png.
        for (const auto& dir : searchPaths) {
            fs::path candidate = fs::path(dir) / p;
            if (fs::is_regular_file(candidate, ec)) {
                found = candidate.string();
                break;
            }
        }
        if (found.empty() && fs::is_regular_file(p, ec)) found = name;
    }
    // Misses are not cached, so a file created later is still found. A cached path is not checked
    // on disk again.
    if (!found.empty()) cache[name] = found;
    return found;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string path = find(name);
    if (path.empty()) log("FileUtils: file not found: \"%s\"", name.c_str());
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !find(name).empty();
}

std::string FileUtils::getFileData(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("FileUtils: cannot read \"%s\"", path.c_str());
        return {};
    }
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

}  // namespace engine
