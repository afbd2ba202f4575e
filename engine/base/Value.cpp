/*
 * Stores one dynamically typed value as a type tag plus number, string, vector or map storage,
 * where the tag says which is in use. The const readers convert between types and fall back to
 * zero, false or empty when no conversion applies, while the non-const container readers turn the
 * value itself into a container. Containers are owned and copied deeply, so a copy shares nothing
 * with its source.
 */
#include "engine/base/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace engine {

const Value Value::Null;

namespace {
// The const container readers return references, so their empty result must outlive the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Out of range, a plain conversion would be undefined; the nearest end of the range it is.
std::int64_t wholeFrom(double v)
{
    // Infinities stop here too and become 0, not an end of the range.
    if (!std::isfinite(v))
        return 0;
    // This is 2 to the 63rd, one past INT64_MAX, which has no exact double of its own. The lower
    // bound is exact, so only values below it are cut.
    if (v >= 9223372036854775808.0)
        return INT64_MAX;
    if (v < -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<std::int64_t>(v);
}
} // namespace

Value::Value() = default;
Value::Value(bool v) : _type(Type::Bool) { _number.b = v; }
Value::Value(int v) : _type(Type::Integer) { _number.i = v; }
Value::Value(unsigned int v) : _type(Type::Integer) { _number.i = v; }
Value::Value(long v) : _type(Type::Integer) { _number.i = v; }
Value::Value(long long v) : _type(Type::Integer) { _number.i = v; }
Value::Value(unsigned long v) : _type(Type::Integer) { _number.i = static_cast<std::int64_t>(v); }
// Values above INT64_MAX wrap to negative: 18446744073709551615 is stored as -1.
Value::Value(unsigned long long v) : _type(Type::Integer) { _number.i = static_cast<std::int64_t>(v); }
Value::Value(float v) : _type(Type::Double) { _number.d = v; }
Value::Value(double v) : _type(Type::Double) { _number.d = v; }
// Null becomes an empty string, because building a std::string from a null pointer is undefined.
Value::Value(const char* v) : _type(Type::String), _string(v != nullptr ? v : "") {}
Value::Value(std::string v) : _type(Type::String), _string(std::move(v)) {}
Value::Value(ValueVector v) : _type(Type::Vector), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::Map), _map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : _type(other._type), _number(other._number), _string(std::move(other._string)),
      _vector(std::move(other._vector)), _map(std::move(other._map))
{
    // Retagged so that the source does not claim a container whose pointer was just taken.
    other._type = Type::Null;
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes, so a value can be assigned one of its
        // own elements.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        _type = other._type;
        _number = other._number;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        other._type = Type::Null;
    }
    return *this;
}

Value::~Value() = default;

void Value::reset()
{
    _type = Type::Null;
    _string.clear();
    _vector.reset();
    _map.reset();
}

void Value::copyFrom(const Value& other)
{
    reset();
    _type = other._type;
    _number = other._number;
    _string = other._string;
    if (other._vector) {
        _vector = std::make_unique<ValueVector>(*other._vector);
    }
    if (other._map) {
        _map = std::make_unique<ValueMap>(*other._map);
    }
}

bool Value::asBool() const
{
    switch (_type) {
    case Type::Bool:
        return _number.b;
    case Type::Integer:
        return _number.i != 0;
    case Type::Double:
        return _number.d != 0.0;
    case Type::String:
        // Only these exact spellings are false: "0.0", "no" and "FALSE" all give true.
        return !(_string.empty() || _string == "0" || _string == "false" || _string == "NO");
    default:
        return false;
    }
}

std::int64_t Value::asInt64() const
{
    switch (_type) {
    case Type::Bool:
        return _number.b ? 1 : 0;
    case Type::Integer:
        return _number.i;
    case Type::Double:
        return wholeFrom(_number.d);
    case Type::String: {
        char* end = nullptr;
        errno = 0;
        // Reading whole numbers directly keeps all 64 bits, which a double could not.
        const long long v = std::strtoll(_string.c_str(), &end, 10);
        // What follows the digits decides: "12abc" gives 0, while "12.7" and "1e3" are read again
        // as doubles and give 12 and 1000.
        if (end != _string.c_str() && (*end == '\0' || *end == '.' || *end == 'e' || *end == 'E')) {
            if (*end != '\0') {
                return wholeFrom(std::strtod(_string.c_str(), nullptr));
            }
            return v;
        }
        return 0;
    }
    default:
        return 0;
    }
}

// Keeps the low 32 bits instead of clamping: 4294967297 gives 1 and 4294967295 gives -1.
int Value::asInt() const { return static_cast<int>(static_cast<std::uint32_t>(asInt64() & 0xffffffffLL)); }

unsigned int Value::asUnsignedInt() const { return static_cast<unsigned int>(asInt64() & 0xffffffffLL); }

double Value::asDouble() const
{
    switch (_type) {
    case Type::Bool:
        return _number.b ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(_number.i);
    case Type::Double:
        return _number.d;
    case Type::String: {
        char* end = nullptr;
        const double v = std::strtod(_string.c_str(), &end);
        // Unlike in asInt64(), trailing text is ignored: "12abc" gives 12.
        return end != _string.c_str() ? v : 0.0;
    }
    default:
        return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const
{
    switch (_type) {
    case Type::Bool:
        return _number.b ? "true" : "false";
    case Type::Integer:
        return std::to_string(_number.i);
    case Type::Double: {
        std::ostringstream out;
        // With 17 significant digits the text reads back as the same double, though 0.1 prints as
        // 0.10000000000000001.
        out.precision(17);
        out << _number.d;
        return out.str();
    }
    case Type::String:
        return _string;
    default:
        return std::string();
    }
}

const ValueVector& Value::asValueVector() const { return _vector ? *_vector : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return _map ? *_map : kEmptyMap; }

ValueVector& Value::asValueVector()
{
    // Other content is dropped here, so calling this on a string loses the text. To read without
    // converting, go through a const Value.
    if (!_vector) {
        reset();
        _type = Type::Vector;
        _vector = std::make_unique<ValueVector>();
    }
    return *_vector;
}

ValueMap& Value::asValueMap()
{
    if (!_map) {
        reset();
        _type = Type::Map;
        _map = std::make_unique<ValueMap>();
    }
    return *_map;
}

bool Value::operator==(const Value& other) const
{
    if (isNumber() && other.isNumber()) {
        // Doubles hold 53 bits, so as doubles 9007199254740993 and 9007199254740992 would compare
        // equal.
        if (_type == Type::Integer && other._type == Type::Integer) {
            return _number.i == other._number.i;
        }
        return asDouble() == other.asDouble();
    }
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::Null:
        return true;
    case Type::Bool:
        return _number.b == other._number.b;
    case Type::String:
        return _string == other._string;
    case Type::Vector:
        // The tag vouches for the pointer: constructors and asValueVector() set both together, and
        // a move retags its source.
        return *_vector == *other._vector;
    case Type::Map:
        return *_map == *other._map;
    default:
        return false;
    }
}

} // namespace engine
