/*
 * Turns manifest text into a flat list of entries plus a list of messages. parse works in two
 * passes: it strips comments and joins continuation lines, then tokenizes, checks and expands each
 * logical line in file order. That order matters, since the current sheet and the names already
 * seen carry over from line to line. A line that fails a check adds a message and is skipped, so
 * one mistake doesn't stop the rest. The lookups scan the finished list and return pointers into
 * it.
 */
#include "Manifest.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// A new kind must be added here, or parse rejects it. Also decide in parse whether it ends the
// current sheet, needs a size and shares the "file:" names.
const std::set<std::string> kKinds = {"image", "sheet", "frame", "font", "particle", "sound"};

// Accepts digits, one lower-case x and digits: "64x32" gives 64 and 32, while "64x", "x32" and
// "1x2x3" fail. A zero on either side fails too, but by then w and h have been written.
bool parseSize(const std::string& token, int& w, int& h) {
    size_t x = token.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= token.size()) return false;
    for (size_t i = 0; i < token.size(); ++i) {
        if (i != x && !std::isdigit(static_cast<unsigned char>(token[i]))) return false;
    }
    w = std::atoi(token.substr(0, x).c_str());
    h = std::atoi(token.substr(x + 1).c_str());
    return w > 0 && h > 0;
}

// Moves past each inserted text, so a replacement that contains from isn't replaced again. from
// must not be empty, since an empty string matches everywhere and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

// Follows the quoting rules of tokenizeManifestLine, so a # inside quotes stays. The quote state
// starts afresh on each physical line, because this runs before lines are joined.
std::string trimComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\\' && quoted) {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            // A comment starts with "#" at the start of a word; "colour=#ff0000" is a value.
            return line.substr(0, i);
        }
    }
    return line;
}

bool blank(const std::string& s) {
    for (char c : s) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::string ManifestEntry::get(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

// Reads a leading number and ignores what follows: "12px" gives 12. Text with no number at its
// start leaves end unmoved and gives the fallback, as a missing key does.
double ManifestEntry::number(const std::string& key, double fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : v;
}

int ManifestEntry::integer(const std::string& key, int fallback) const {
    return static_cast<int>(number(key, fallback));
}

std::string ManifestEntry::where() const {
    return file + ":" + std::to_string(line);
}

std::optional<std::vector<std::string>> tokenizeManifestLine(const std::string& line, std::string& error) {
    std::vector<std::string> tokens;
    std::string current;
    // Kept apart from current.empty(), so that a pair of quotes with nothing inside still makes a
    // token.
    bool inToken = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size()) {
                char e = line[++i];
                current += e == 'n' ? '\n' : e;
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            // A quote may open in mid-token: title="a b" becomes the single token title=a b.
            quoted = true;
            inToken = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inToken) tokens.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (quoted) {
        error = "unterminated quote";
        return std::nullopt;
    }
    if (inToken) tokens.push_back(current);
    return tokens;
}

Manifest Manifest::load(const std::string& path) {
    // Binary mode leaves line ends untouched; parse drops the carriage return of CRLF files
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Manifest m;
        m.errors_.push_back(path + ": cannot be read");
        return m;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string name = path;
    return parse(text.str(), name);
}

Manifest Manifest::parse(const std::string& text, const std::string& fileName) {
    Manifest m;
    // Join continuation lines first, remembering where each logical line began.
    std::vector<std::pair<int, std::string>> logical;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string body = trimComment(raw);
        // Blank and comment-only lines vanish here, so they may stand between an entry and its
        // continuation. The skip also guarantees that body[0] below exists.
        if (blank(body)) continue;
        bool continuation = std::isspace(static_cast<unsigned char>(body[0]));
        if (continuation && !logical.empty()) {
            logical.back().second += " " + body;
        } else {
            logical.emplace_back(lineNo, body);
        }
    }

    std::string currentSheet;
    std::set<std::string> seen;
    for (const auto& [line, body] : logical) {
        std::string where = fileName + ":" + std::to_string(line);
        std::string error;
        auto tokens = tokenizeManifestLine(body, error);
        if (!tokens) {
            m.errors_.push_back(where + ": " + error);
            continue;
        }
        if (tokens->size() < 2) {
            m.errors_.push_back(where + ": an entry needs a kind and a name");
            continue;
        }
        ManifestEntry entry;
        entry.kind = (*tokens)[0];
        entry.name = (*tokens)[1];
        entry.file = fileName;
        entry.line = line;
        if (!kKinds.count(entry.kind)) {
            m.errors_.push_back(where + ": unknown kind \"" + entry.kind + "\"");
            continue;
        }
        size_t next = 2;
        // The size is optional and recognised only right after the name. A token that isn't a size
        // stays for the loop below, which reports it unless it is key=value.
        if (next < tokens->size() && parseSize((*tokens)[next], entry.width, entry.height)) ++next;
        bool bad = false;
        for (; next < tokens->size(); ++next) {
            const std::string& t = (*tokens)[next];
            size_t eq = t.find('=');
            if (eq == std::string::npos || eq == 0) {
                m.errors_.push_back(where + ": \"" + t + "\" is not key=value");
                bad = true;
                continue;
            }
            // Splits at the first =, so a=b=c stores "b=c" under a. A repeated key keeps its last
            // value.
            entry.params[t.substr(0, eq)] = t.substr(eq + 1);
        }
        if (bad) continue;

        if (entry.kind == "sheet") {
            currentSheet = entry.name;
        } else if (entry.kind == "frame") {
            if (currentSheet.empty()) {
                m.errors_.push_back(where + ": frame \"" + entry.name + "\" outside a sheet");
                continue;
            }
            entry.sheet = currentSheet;
        } else {
            // An image, font, particle or sound line closes the sheet; a frame after it needs a
            // new sheet line first.
            currentSheet.clear();
        }
        if ((entry.kind == "image" || entry.kind == "frame") && (entry.width <= 0 || entry.height <= 0)) {
            m.errors_.push_back(where + ": " + entry.name + " needs a size WxH");
            continue;
        }

        // Range expansion.
        std::vector<ManifestEntry> expanded;
        size_t open = entry.name.find('{');
        if (open != std::string::npos) {
            size_t close = entry.name.find('}', open);
            size_t dots = entry.name.find("..", open);
            // Must come before the lengths below are computed: with dots past close, the unsigned
            // subtraction would wrap round.
            if (close == std::string::npos || dots == std::string::npos || dots > close) {
                m.errors_.push_back(where + ": malformed range in \"" + entry.name + "\"");
                continue;
            }
            // In walk_{1..4}.png open is 5, dots 7 and close 10, which gives 1 and 4. Leading
            // zeros are lost, so {01..03} yields 1, 2 and 3; an end without digits counts as 0.
            int first = std::atoi(entry.name.substr(open + 1, dots - open - 1).c_str());
            int last = std::atoi(entry.name.substr(dots + 2, close - dots - 2).c_str());
            if (last < first) {
                m.errors_.push_back(where + ": empty range in \"" + entry.name + "\"");
                continue;
            }
            for (int i = first; i <= last; ++i) {
                ManifestEntry e = entry;
                e.name = entry.name.substr(0, open) + std::to_string(i) + entry.name.substr(close + 1);
                for (auto& [k, v] : e.params)
                    v = replaceAll(v, "{i}", std::to_string(i));
                e.params["i"] = std::to_string(i);
                e.params["n"] = std::to_string(last - first + 1);
                expanded.push_back(std::move(e));
            }
        } else {
            expanded.push_back(std::move(entry));
        }
        for (auto& e : expanded) {
            // Frames and files share one name space per kind: a frame may repeat an image's name (the same
            // picture both as a file and in a sheet), but no name may appear twice within one kind.
            std::string key = (e.kind == "frame"   ? "frame:"
                               : e.kind == "image" ? "image:"
                                                   : "file:") +
                              e.name;
            // insert tells whether the key is new: the first entry is kept and later ones are
            // reported. Sheets, fonts, particles and sounds share one prefix, so they can't reuse
            // each other's names, and frame names must differ across sheets too.
            if (!seen.insert(key).second) {
                m.errors_.push_back(e.where() + ": \"" + e.name + "\" is listed twice");
                continue;
            }
            m.entries_.push_back(std::move(e));
        }
    }
    return m;
}

// The pointers lead into entries_, so they hold only while this manifest lives unchanged; the same
// goes for framesOf and find.
std::vector<const ManifestEntry*> Manifest::ofKind(const std::string& kind) const {
    std::vector<const ManifestEntry*> out;
    for (const auto& e : entries_) {
        if (e.kind == kind) out.push_back(&e);
    }
    return out;
}

std::vector<const ManifestEntry*> Manifest::framesOf(const std::string& sheet) const {
    std::vector<const ManifestEntry*> out;
    for (const auto& e : entries_) {
        if (e.kind == "frame" && e.sheet == sheet) out.push_back(&e);
    }
    return out;
}

const ManifestEntry* Manifest::find(const std::string& kind, const std::string& name) const {
    for (const auto& e : entries_) {
        if (e.kind == kind && e.name == name) return &e;
    }
    return nullptr;
}

// Cuts at the last dot: hero.v2.plist becomes hero.v2.png. A name without a dot just gains .png.
std::string Manifest::sheetTexture(const ManifestEntry& sheet) {
    if (sheet.has("texture")) return sheet.get("texture");
    std::string base = sheet.name;
    size_t dot = base.rfind('.');
    if (dot != std::string::npos) base = base.substr(0, dot);
    return base + ".png";
}

std::string Manifest::fontPage(const ManifestEntry& font) {
    std::string base = font.name;
    size_t dot = base.rfind('.');
    if (dot != std::string::npos) base = base.substr(0, dot);
    return base + ".png";
}

// Text other than "ascii" is returned as it stands, with duplicates kept and no space added.
std::string Manifest::fontCharacters(const ManifestEntry& font) {
    std::string chars = font.get("chars", "ascii");
    if (chars != "ascii") return chars;
    std::string out;
    for (int c = 32; c <= 126; ++c)
        out += static_cast<char>(c);
    return out;
}

}  // namespace assetgen
