#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// One asset of the art manifest (assets/art/manifest.txt), after range expansion.
//
// A manifest line reads `<kind> <name> [<W>x<H>] key=value ...`; a value with spaces is quoted. Lines that
// start with white space continue the line above; a word that starts with `#` starts a comment. A name may
// hold one range
// `{a..b}`: the line then stands for one entry per number, each with the parameters `i` (the number) and
// `n` (the count), and `{i}` inside a value is replaced by the number.
//
// Kinds: `image` (a PNG or JPG file), `sheet` (a sprite sheet: plist plus texture; the `frame` lines that
// follow belong to it), `frame`, `font` (a bitmap font), `particle` (a particle plist), `sound` (an MP3 or
// WAV file).
struct ManifestEntry {
    std::string kind;
    std::string name;
    int width = 0;
    int height = 0;
    std::map<std::string, std::string> params;
    std::string sheet;  // frames: the sheet that holds them
    std::string file;   // the manifest file and line, for messages
    int line = 0;

    bool has(const std::string& key) const { return params.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const;
    std::string where() const;
};

class Manifest {
public:
    // Parses manifest text. Problems are collected in errors(); the entries that could be read are kept.
    static Manifest parse(const std::string& text, const std::string& fileName);
    static Manifest load(const std::string& path);

    const std::vector<ManifestEntry>& entries() const { return entries_; }
    const std::vector<std::string>& errors() const { return errors_; }

    std::vector<const ManifestEntry*> ofKind(const std::string& kind) const;
    std::vector<const ManifestEntry*> framesOf(const std::string& sheet) const;
    const ManifestEntry* find(const std::string& kind, const std::string& name) const;

    // The texture file of a sheet: its `texture` parameter, else the plist name with ".png".
    static std::string sheetTexture(const ManifestEntry& sheet);
    // The page image of a bitmap font: the font name with ".png" in place of ".fnt".
    static std::string fontPage(const ManifestEntry& font);
    // The characters a bitmap font holds: its `chars` parameter, where "ascii" stands for 32 to 126.
    static std::string fontCharacters(const ManifestEntry& font);

private:
    std::vector<ManifestEntry> entries_;
    std::vector<std::string> errors_;
};

// Splits one logical line into tokens: white space separates, double quotes group, and inside quotes \n,
// \" and \\ are escapes. Answers nullopt (with a message in error) for an unterminated quote.
std::optional<std::vector<std::string>> tokenizeManifestLine(const std::string& line, std::string& error);

}  // namespace assetgen
