#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: null, boolean, integer, real, string, array or dictionary. Conversions are lenient
// the way data files need them: a number stored as text reads as an int or a float (its leading number, 0
// when there is none), a number reads as text, and a look-up that misses yields a shared null value.
class Value {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Array, Dictionary };

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(i) {}
    Value(double d) : data(d) {}
    Value(float f) : data(static_cast<double>(f)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(ValueVector v) : data(std::move(v)) {}
    Value(ValueMap m) : data(std::move(m)) {}

    Type type() const { return static_cast<Type>(data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asArray() const;
    const ValueMap& asDictionary() const;
    ValueVector& asArray();
    ValueMap& asDictionary();

    const Value& operator[](const std::string& key) const;
    const Value& operator[](size_t index) const;
    bool contains(const std::string& key) const;
    // Number of elements of an array or a dictionary; 0 for anything else.
    size_t size() const;

    static const Value& null();

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> data;
};

// Leading-number parsing shared by the lenient conversions: optional sign and digits (and for the real
// form a fraction and exponent) after optional blanks; 0 when the text does not start with a number.
int parseLeadingInt(const std::string& text);
double parseLeadingDouble(const std::string& text);

}  // namespace engine
