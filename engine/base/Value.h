#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: null, bool, integer (kept in 64 bits), real, string, array or
// dictionary. Typed reads convert where that makes sense (integers and reals interchange,
// numeric strings read as numbers); reading a container of the wrong kind gives an empty one.
class Value {
public:
    enum class Type { Null, Bool, Integer, Double, String, Vector, Map };

    Value();
    Value(bool v);
    Value(int v);
    Value(unsigned int v);
    Value(long v);
    Value(long long v);
    Value(unsigned long v);
    Value(unsigned long long v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static const Value Null;

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::Null; }
    bool isNumber() const { return _type == Type::Integer || _type == Type::Double; }

    bool asBool() const;
    // Wraps to 32 bits: both -1 and 4294967295 give all bits set.
    int asInt() const;
    unsigned int asUnsignedInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // Empty containers when the value holds something else.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void reset();
    void copyFrom(const Value& other);

    Type _type = Type::Null;
    union {
        bool b;
        std::int64_t i;
        double d;
    } _number{};
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

} // namespace engine
