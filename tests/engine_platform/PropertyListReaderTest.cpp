// The XML property-list reader: what each element becomes, how dictionaries pair keys with
// values, 64-bit integers, and the documents it refuses.
#include "engine/platform/PropertyListReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using engine::PropertyListReader;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Wraps the body in the XML declaration, document type and root element. An empty body gives a
// <plist> without a value, which is itself one of the cases below.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

// Takes the inside of a dictionary, so callers write only keys and values. A refused document
// fails the test with the reader's reason but does not stop it; the caller then gets whatever root
// holds.
ValueMap dictionary(const std::string& body)
{
    ValueMap root;
    std::string error;
    EXPECT_TRUE(PropertyListReader::parseDictionary(plist("<dict>" + body + "</dict>"), root, &error)) << error;
    return root;
}

// Puts all openings before all closings: "<array>", "</array>" and depth 2 give
// "<array><array></array></array>". The opening text may carry a key, so that dictionaries can be
// nested as well.
std::string nested(const char* open, const char* close, int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

} // namespace

TEST(PropertyListReader, EachElementBecomesItsValue)
{
    struct Case {
        const char* element;
        Value::Type type;
        Value expected;
    };
    // The element name gives the preferred type and the text can overrule it. An <integer> becomes
    // a Double when its text is a real number and a String when it is no number at all, so "12
    // cars" keeps its text; a <real> stays a Double even for "3". Space around an integer is
    // dropped, while a <string> keeps its blanks. A decimal comma does not make a number.
    const Case cases[] = {
        {"<string>a &amp; b</string>", Value::Type::String, Value("a & b")},
        {"<string/>", Value::Type::String, Value("")},
        {"<string>  </string>", Value::Type::String, Value("  ")},
        {"<string><![CDATA[<b>]]></string>", Value::Type::String, Value("<b>")},
        {"<string>ex<!-- note -->plosion 3</string>", Value::Type::String, Value("explosion 3")},
        // Textures embedded in particle files are decoded by their reader, not here.
        {"<data>H4sI\n  AAAA</data>", Value::Type::String, Value("H4sI\n  AAAA")},
        {"<integer>42</integer>", Value::Type::Integer, Value(42)},
        {"<integer> -7\n</integer>", Value::Type::Integer, Value(-7)},
        {"<integer>+3</integer>", Value::Type::Integer, Value(3)},
        {"<integer>0012</integer>", Value::Type::Integer, Value(12)}, // decimal, not octal
        {"<integer>9223372036854775807</integer>", Value::Type::Integer, Value(INT64_MAX)},
        {"<integer>1.5</integer>", Value::Type::Double, Value(1.5)},
        {"<integer>12 cars</integer>", Value::Type::String, Value("12 cars")},
        {"<integer/>", Value::Type::String, Value("")},
        {"<real>2.5</real>", Value::Type::Double, Value(2.5)},
        {"<real>-1e3</real>", Value::Type::Double, Value(-1000.0)},
        {"<real>3</real>", Value::Type::Double, Value(3.0)},
        {"<real>fast</real>", Value::Type::String, Value("fast")},
        {"<real>1,5</real>", Value::Type::String, Value("1,5")},
        {"<true/>", Value::Type::Bool, Value(true)},
        {"<false></false>", Value::Type::Bool, Value(false)},
        {"<dict/>", Value::Type::Map, Value(ValueMap())},
        {"<array></array>", Value::Type::Vector, Value(ValueVector())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // The element needs a key in front of it, because a dictionary drops values that have
        // none.
        const ValueMap root = dictionary(std::string("<key>v</key>") + c.element);
        ASSERT_EQ(root.count("v"), 1u);
        // The type is checked apart from the value, so a case holds even where equality might
        // accept 3 for 3.0.
        EXPECT_EQ(root.at("v").getType(), c.type);
        EXPECT_EQ(root.at("v"), c.expected);
    }
}

TEST(PropertyListReader, UnknownElementsAreSkippedWithTheirKeys)
{
    // A key waits for the next element. The unknown <date> uses up "when" and both vanish; "lost"
    // is replaced by "kept" before a value arrives; "no key" comes when 1 has already taken the
    // waiting key; "last" meets the end of the dictionary. In the array the unknown elements leave
    // no gap, so "a" and 2 become neighbours. What remains is "kept", "list" and "twice".
    const ValueMap root = dictionary("<key>when</key><date>2020-01-01T00:00:00Z</date>"
                                     "<key>lost</key><key>kept</key><integer>1</integer>"
                                     "<string>no key</string>"
                                     "<key>list</key><array><string>a</string><date/><colour>red</colour>"
                                     "<integer>2</integer></array>"
                                     "<key>twice</key><integer>1</integer><key>twice</key><integer>2</integer>"
                                     "<key>last</key>");
    EXPECT_EQ(root.count("when"), 0u);
    EXPECT_EQ(root.count("lost"), 0u);
    EXPECT_EQ(root.at("kept"), Value(1));
    EXPECT_EQ(root.at("list"), Value(ValueVector{Value("a"), Value(2)}));
    EXPECT_EQ(root.at("twice"), Value(2)); // the later entry wins
    EXPECT_EQ(root.count("last"), 0u);
    EXPECT_EQ(root.size(), 3u);
}

TEST(PropertyListReader, NestedContainersKeepTheirShape)
{
    // The shape of a physics-body file.
    const ValueMap root = dictionary(R"(
        <key>metadata</key><dict><key>format</key><integer>1</integer></dict>
        <key>bodies</key><dict>
          <key>car1</key><dict>
            <key>anchorpoint</key><string>{0.5,0.5}</string>
            <key>fixtures</key><array>
              <dict>
                <key>fixture_type</key><string>POLYGON</string>
                <key>polygons</key><array>
                  <array><string>{0,0}</string><string>{4,0}</string><string>{0,4}</string></array>
                  <array><string>{1,1}</string></array>
                </array>
              </dict>
              <dict><key>fixture_type</key><string>CIRCLE</string>
                <key>circle</key><dict><key>radius</key><real>30</real><key>position</key><string>{10,10}</string></dict>
              </dict>
            </array>
          </dict>
        </dict>)");
    EXPECT_EQ(root.at("metadata").asValueMap().at("format").asInt(), 1);
    // These references point into root, which has to stay alive and unchanged while they are used.
    // at() throws for an absent key, which fails the test, where operator[] would not even compile
    // on a const map.
    const ValueMap& car = root.at("bodies").asValueMap().at("car1").asValueMap();
    EXPECT_EQ(car.at("anchorpoint").asString(), "{0.5,0.5}");
    const ValueVector& fixtures = car.at("fixtures").asValueVector();
    // The sizes are asserted before indexing, since reading past the end of a vector is undefined.
    ASSERT_EQ(fixtures.size(), 2u);
    const ValueVector& polygons = fixtures[0].asValueMap().at("polygons").asValueVector();
    ASSERT_EQ(polygons.size(), 2u);
    // Points stay strings such as "{4,0}": the reader keeps the shape of the containers and leaves
    // their meaning to whoever uses them.
    EXPECT_EQ(polygons[0], Value(ValueVector{Value("{0,0}"), Value("{4,0}"), Value("{0,4}")}));
    EXPECT_EQ(polygons[1].asValueVector().size(), 1u);
    const ValueMap& circle = fixtures[1].asValueMap().at("circle").asValueMap();
    EXPECT_FLOAT_EQ(circle.at("radius").asFloat(), 30.0f);
}

// Masks are written both as -1 and as large unsigned numbers, and both spellings must give the
// same bits. 4294967295 is 2^32 - 1, whose low 32 bits are all ones, so asInt() gives -1 while
// asInt64() keeps the full number. 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit
// integer, and wraps to -1.
TEST(PropertyListReader, IntegersKeepSixtyFourBitsAndMasksGiveAllBits)
{
    const ValueMap root = dictionary("<key>minus</key><integer>-1</integer>"
                                     "<key>unsigned</key><integer>4294967295</integer>"
                                     "<key>wide</key><integer>18446744073709551615</integer>"
                                     "<key>big</key><integer>8589934593</integer>");
    for (const char* key : {"minus", "unsigned", "wide"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(root.at(key).asInt(), -1);
        EXPECT_EQ(root.at(key).asUnsignedInt(), 0xffffffffu);
    }
    EXPECT_EQ(root.at("minus").asInt64(), -1);
    EXPECT_EQ(root.at("unsigned").asInt64(), 4294967295LL);
    EXPECT_EQ(root.at("wide").asInt64(), -1); // all 64 bits
    EXPECT_EQ(root.at("big").asInt64(), 8589934593LL);
    // 8589934593 is 2^33 + 1, so narrowing keeps only the low 32 bits, which hold 1.
    EXPECT_EQ(root.at("big").asInt(), 1);
}

// A real read as an integer loses its fraction, so 2.75 gives 2. 4294967295 does not fit an int
// and yields -1, as its integer spelling does. Beyond 64 bits the result stops at the nearest
// limit, and NaN gives 0; these need their own handling because converting such a double directly
// is undefined in C++.
TEST(PropertyListReader, IntegersAndRealsReadEitherWay)
{
    const ValueMap root = dictionary("<key>i</key><integer>2</integer><key>r</key><real>2.75</real>"
                                     "<key>mask</key><real>4294967295</real><key>huge</key><real>1e300</real>"
                                     "<key>tiny</key><real>-1e300</real><key>nan</key><real>nan</real>");
    EXPECT_FLOAT_EQ(root.at("i").asFloat(), 2.0f);
    EXPECT_DOUBLE_EQ(root.at("i").asDouble(), 2.0);
    EXPECT_EQ(root.at("r").asInt(), 2);
    EXPECT_EQ(root.at("mask").asInt(), -1);
    EXPECT_EQ(root.at("huge").asInt64(), INT64_MAX);
    EXPECT_EQ(root.at("tiny").asInt64(), INT64_MIN);
    EXPECT_EQ(root.at("nan").asInt(), 0);
    EXPECT_TRUE(root.at("i").asBool());
}

TEST(PropertyListReader, RootsOfOtherShapes)
{
    // One root serves several parses in a row, so each success must replace the earlier value,
    // including with null.
    Value root;
    std::string error;
    ASSERT_TRUE(PropertyListReader::parse("<dict><key>a</key><true/></dict>", root, &error)) << error;
    EXPECT_TRUE(root.asValueMap().at("a").asBool()); // a bare dictionary without <plist>

    ASSERT_TRUE(PropertyListReader::parse(plist("<array><integer>1</integer></array>"), root, &error));
    EXPECT_EQ(root, Value(ValueVector{Value(1)}));
    ValueMap map{{"left", Value(1)}};
    // The array is a valid property list, so only parseDictionary() refuses it. The map starts
    // with an entry to show that a refusal does not clear it.
    EXPECT_FALSE(PropertyListReader::parseDictionary(plist("<array/>"), map, &error));
    EXPECT_NE(error.find("dictionary"), std::string::npos) << error;
    EXPECT_EQ(map.size(), 1u); // left as it was

    ASSERT_TRUE(PropertyListReader::parse(plist(""), root, &error));
    EXPECT_TRUE(root.isNull());
    // Well-formed XML whose root element is unknown counts as a success with a null value. The
    // caller has to look at the value as well as the result to know that something was read.
    ASSERT_TRUE(PropertyListReader::parse("<html><body/></html>", root, &error));
    EXPECT_TRUE(root.isNull());
}

TEST(PropertyListReader, RefusedDocumentsSayWhy)
{
    struct Case {
        const char* what;
        // Held as a string, because plist() returns a temporary that a bare pointer would outlive.
        std::string text;
        const char* reason;
    };
    // The limit comes from the reader, so these cases stay right at the edge when it changes:
    // limit + 1 levels are refused here, and exactly limit levels are accepted at the end.
    const int limit = PropertyListReader::MaxDepth;
    const Case cases[] = {
        {"empty", "", "not valid XML"},
        {"not xml", "frames = {}", "not valid XML"},
        {"truncated", plist("<dict><key>speed</key><real>1"), "not valid XML"},
        {"mismatched", plist("<dict><array></dict></array>"), "not valid XML"},
        {"one level too deep", plist(nested("<array>", "</array>", limit + 1)), "nested deeper"},
        {"dictionaries too deep", plist(nested("<dict><key>k</key>", "</dict>", limit + 1)), "nested deeper"},
        // Far deeper than any stack would take if each level were a call.
        {"hostile depth", plist(nested("<array>", "</array>", 200000)), "nested deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value 5 stands in for what a caller had before; a refused document must leave it
        // alone, with no half-read tree in its place.
        Value root(5);
        std::string error;
        EXPECT_FALSE(PropertyListReader::parse(c.text, root, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(root, Value(5));
    }
    Value root;
    std::string error;
    // The arrays alone use up the limit, so the <plist> around them must not count as a level.
    EXPECT_TRUE(PropertyListReader::parse(plist(nested("<array>", "</array>", limit)), root, &error)) << error;
}
