#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds asset files by bare name in the search paths, in order, and reads them.
class FileUtils {
public:
    static FileUtils& shared();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    // The full path of a file: an absolute path that exists is itself; a relative name is looked up in
    // the search paths (then the working directory). Missing: logged by name, answered with "".
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The file's bytes; empty (and logged) when it is missing or unreadable.
    std::string getFileData(const std::string& name) const;

    // A writable directory for the game's own files (the settings store lives there).
    void setWritablePath(const std::string& path) { writablePath = path; }
    const std::string& getWritablePath() const { return writablePath; }

private:
    std::string find(const std::string& name) const;

    std::vector<std::string> searchPaths;
    std::string writablePath;
    mutable std::unordered_map<std::string, std::string> cache;
};

}  // namespace engine
