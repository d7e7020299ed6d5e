/*
 * Reads loosely typed data without failing: each conversion switches on the stored type and falls
 * back to zero, false or an empty result when nothing fits. Text goes through the two
 * leading-number parsers, so strings follow the same number rules in the bool, int and double
 * conversions. Look-ups that miss return a reference to one shared null value, which lets chained
 * indexing run through absent keys.
 */
#include "engine/base/Value.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
const ValueVector emptyVector;
const ValueMap emptyMap;

// Nine significant digits are enough to tell any two floats apart; 0.5 gives "0.5" and 2.0 gives
// "2", without a decimal point.
std::string formatReal(double d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", d);
    return buf;
}
}  // namespace

// Text after the number is ignored, so "12px" gives 12. Values beyond the int range are clamped:
// "99999999999" gives INT_MAX.
int parseLeadingInt(const std::string& text) {
    const char* s = text.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (end == s) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Infinities and NaN count as no number, whether spelled out or reached by overflow, so "1e999"
// gives 0.
double parseLeadingDouble(const std::string& text) {
    const char* s = text.c_str();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || !std::isfinite(v)) return 0.0;
    return v;
}

const Value& Value::null() {
    static const Value n;
    return n;
}

bool Value::asBool() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data);
        case Type::Integer:
            return std::get<int>(data) != 0;
        case Type::Real:
            return std::get<double>(data) != 0.0;
        case Type::String: {
            const auto& s = std::get<std::string>(data);
            // The words are matched exactly, so "TRUE" is false, while "0.5" is true through its
            // number.
            return s == "true" || s == "YES" || s == "yes" || parseLeadingDouble(s) != 0.0;
        }
        default:
            return false;
    }
}

int Value::asInt() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data) ? 1 : 0;
        case Type::Integer:
            return std::get<int>(data);
        case Type::Real: {
            double d = std::get<double>(data);
            // The range checks come before the cast because converting an out-of-range double to
            // int is undefined. In range the fraction is cut towards zero: -2.9 gives -2.
            if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
            if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
            return static_cast<int>(d);
        }
        case Type::String:
            return parseLeadingInt(std::get<std::string>(data));
        default:
            return 0;
    }
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data) ? 1.0 : 0.0;
        case Type::Integer:
            return std::get<int>(data);
        case Type::Real:
            return std::get<double>(data);
        case Type::String:
            return parseLeadingDouble(std::get<std::string>(data));
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<int>(data));
        case Type::Real:
            return formatReal(std::get<double>(data));
        case Type::String:
            return std::get<std::string>(data);
        default:
            return {};
    }
}

const ValueVector& Value::asArray() const {
    return isArray() ? std::get<ValueVector>(data) : emptyVector;
}
const ValueMap& Value::asDictionary() const {
    return isDictionary() ? std::get<ValueMap>(data) : emptyMap;
}

// Turns any other type into an empty array and discards what it held. On a non-const Value this
// overload is chosen even for a plain read, so read through a const reference to keep the
// contents.
ValueVector& Value::asArray() {
    if (!isArray()) data = ValueVector{};
    return std::get<ValueVector>(data);
}

ValueMap& Value::asDictionary() {
    if (!isDictionary()) data = ValueMap{};
    return std::get<ValueMap>(data);
}

// A missing key is not inserted; the result refers into this value and must not outlive a change
// to it.
const Value& Value::operator[](const std::string& key) const {
    if (!isDictionary()) return null();
    const auto& m = std::get<ValueMap>(data);
    auto it = m.find(key);
    return it == m.end() ? null() : it->second;
}

const Value& Value::operator[](size_t index) const {
    if (!isArray()) return null();
    const auto& v = std::get<ValueVector>(data);
    return index < v.size() ? v[index] : null();
}

bool Value::contains(const std::string& key) const {
    return isDictionary() && std::get<ValueMap>(data).count(key) != 0;
}

size_t Value::size() const {
    if (isArray()) return std::get<ValueVector>(data).size();
    if (isDictionary()) return std::get<ValueMap>(data).size();
    return 0;
}

}  // namespace engine
