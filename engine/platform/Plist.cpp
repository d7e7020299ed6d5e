/*
 * Turns an XML property list into a tree of Values. readPlistFile resolves the name and fetches
 * the bytes, readPlistData parses them and finds the top element, and readNode descends
 * recursively from there. A failure at any depth returns false through every level above it, so
 * the caller gets an empty dictionary and no partial tree.
 */
#include "engine/platform/Plist.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Deeper nesting than any property list the game reads is refused: each level costs stack here and in
// the Value that holds it.
constexpr int kMaxDepth = 64;

bool readNode(const pugi::xml_node& node, Value& out, const std::string& source, int depth = 0) {
    const std::string_view tag = node.name();
    // The top element has depth 0, so containers at depths 0 to 64 are read and one at 65 is
    // refused. Scalars pass, as they nest no further.
    if (depth > kMaxDepth && (tag == "dict" || tag == "array")) {
        log("plist \"%s\": nested deeper than %d levels", source.c_str(), kMaxDepth);
        return false;
    }
    if (tag == "dict") {
        ValueMap map;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            // Stray text between the elements is passed over.
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "key") {
                log("plist \"%s\": <%s> where a <key> was expected", source.c_str(), child.name());
                return false;
            }
            std::string key = child.text().get();
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element)
                valueNode = valueNode.next_sibling();
            if (!valueNode) {
                log("plist \"%s\": key \"%s\" has no value", source.c_str(), key.c_str());
                return false;
            }
            Value v;
            if (!readNode(valueNode, v, source, depth + 1)) return false;
            // When a key is repeated, the last value wins.
            map[key] = std::move(v);
            // Moves on to the value, so that the loop's own step lands on the next key: after key
            // a and its integer, the step goes from the integer to key b.
            child = valueNode;
        }
        out = Value(std::move(map));
    } else if (tag == "array") {
        ValueVector list;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            Value v;
            if (!readNode(child, v, source, depth + 1)) return false;
            list.push_back(std::move(v));
        }
        out = Value(std::move(list));
    } else if (tag == "string" || tag == "data" || tag == "date") {
        // Data and dates are kept as the text that stands in the file; base64 is not decoded.
        out = Value(std::string(node.text().get()));
    } else if (tag == "integer") {
        out = Value(parseLeadingInt(node.text().get()));
    } else if (tag == "real") {
        out = Value(parseLeadingDouble(node.text().get()));
    } else if (tag == "true") {
        out = Value(true);
    } else if (tag == "false") {
        out = Value(false);
    } else {
        log("plist \"%s\": unknown element <%s>", source.c_str(), node.name());
        return false;
    }
    return true;
}

}  // namespace

Value readPlistData(std::string_view xml, const std::string& source) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        log("plist \"%s\" is malformed (%s at offset %td); read as empty", source.c_str(),
            parsed.description(), parsed.offset);
        return Value(ValueMap{});
    }
    pugi::xml_node root = doc.child("plist");
    // A document without the plist wrapper is accepted too, with its first element taken as the
    // content.
    pugi::xml_node top = root ? root.first_child() : doc.first_child();
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    Value out;
    if (!top || !readNode(top, out, source)) {
        log("plist \"%s\" has no readable content; read as empty", source.c_str());
        return Value(ValueMap{});
    }
    return out;
}

Value readPlistFile(const std::string& name) {
    FileUtils& files = FileUtils::shared();
    std::string path = files.fullPathForFilename(name);
    // fullPathForFilename has already logged the missing file.
    if (path.empty()) return Value(ValueMap{});
    std::string data = files.getFileData(path);
    // Messages name the asset as the caller wrote it, not by its resolved path.
    return readPlistData(data, name);
}

}  // namespace engine
