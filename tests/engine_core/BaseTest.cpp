/*
 * Exercises the engine's basic building blocks without a scene: reference counting through the
 * autorelease pool, the Value variant, parsing of geometry text, random draws and affine
 * transforms. The pool and the random generator are shared by the whole process, so the pool tests
 * drain before they count, and the test that installs a substitute generator takes it out again.
 * Object lifetimes are followed through a counter on the test's stack, which destructors
 * increment.
 */
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GeometryText.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// The counter belongs to the test and must outlive the object, because the destructor writes
// through the pointer.
struct Counted : Ref {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

// Keeps itself alive for the whole run, as a singleton of the game does.
struct Immortal : Counted {
    using Counted::Counted;
    // The count stays at 1 whatever the pool does, so a pool that deleted objects itself instead
    // of calling the virtual release would be caught.
    void release() override {}
};

} // namespace

TEST(AutoreleasePool, DrainGivesBackTheCreatorsReferenceOnce)
{
    // Empties what earlier tests may have left behind, so that the 2 returned below stands for
    // this test's objects alone.
    AutoreleasePool::getInstance()->drain();
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // kept now counts 2 and the drain brings it to 1; dropped goes from 1 to 0 and dies.
    kept->retain();
    auto* dropped = new Counted(&deaths);
    dropped->autorelease();

    EXPECT_EQ(AutoreleasePool::getInstance()->drain(), 2u);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    // A drained entry has left the pool, so a second drain must not take the last reference of
    // kept.
    EXPECT_EQ(AutoreleasePool::getInstance()->drain(), 0u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(AutoreleasePool, HonoursAReleaseThatDoesNothing)
{
    AutoreleasePool::getInstance()->drain();
    int deaths = 0;
    auto* immortal = new Immortal(&deaths);
    immortal->autorelease();
    AutoreleasePool::getInstance()->drain();
    immortal->release();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(immortal->getReferenceCount(), 1u);
    delete immortal; // test clean-up only
}

TEST(AutoreleasePool, ObjectAutoreleasedDuringDrainWaitsForTheNextDrain)
{
    AutoreleasePool::getInstance()->drain();
    int deaths = 0;
    struct Chain : Counted {
        using Counted::Counted;
        Counted* next = nullptr;
        // Runs inside the drain that releases the chain, so it adds to the pool while the pool is
        // being emptied. The new entry must wait, which is why both drains report 1.
        ~Chain() override { next->autorelease(); }
    };
    auto* chain = new Chain(&deaths);
    chain->next = new Counted(&deaths);
    chain->autorelease();
    EXPECT_EQ(AutoreleasePool::getInstance()->drain(), 1u);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(AutoreleasePool::getInstance()->drain(), 1u);
    EXPECT_EQ(deaths, 2);
}

TEST(Value, IntegersKeepSixtyFourBitsAndWrapWhenReadAsInt)
{
    // 4294967295 is 2^32 - 1: its low 32 bits are all ones, which an int reads as -1.
    EXPECT_EQ(Value(4294967295LL).asInt(), -1);
    EXPECT_EQ(Value(-1).asInt(), -1);
    EXPECT_EQ(Value(4294967295LL).asInt64(), 4294967295LL);
    EXPECT_EQ(Value(-1).asUnsignedInt(), 0xffffffffu);
}

TEST(Value, NumbersStoredAsIntegersOrRealsReadEitherWay)
{
    EXPECT_FLOAT_EQ(Value(3).asFloat(), 3.0f);
    // The fraction is dropped, not rounded: rounding would give 3.
    EXPECT_EQ(Value(2.75).asInt(), 2);
    EXPECT_EQ(Value("12").asInt(), 12);
    EXPECT_DOUBLE_EQ(Value("-0.5").asDouble(), -0.5);
    EXPECT_EQ(Value("abc").asInt(), 0);
    EXPECT_TRUE(Value(1).asBool());
    EXPECT_FALSE(Value().asBool());
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(3), Value(3.0));
}

TEST(Value, ContainersCopyDeeplyAndWrongKindsReadEmpty)
{
    ValueMap inner{{"a", Value(1)}};
    Value map(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value(1), Value("x")})}});
    Value copy = map;
    // Writes through two levels of the copy. Had the nested maps been shared, the original would
    // read 2 as well.
    copy.asValueMap()["inner"].asValueMap()["a"] = Value(2);
    EXPECT_EQ(map.asValueMap().at("inner").asValueMap().at("a").asInt(), 1);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueMap().at("a").asInt(), 2);
    EXPECT_EQ(map.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_TRUE(Value(5).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
}

TEST(GeometryText, ReadsPointsSizesAndRectanglesWithBlanksAndSigns)
{
    EXPECT_EQ(pointFromString("{12.5,-3}"), Vec2(12.5f, -3.0f));
    EXPECT_EQ(pointFromString(" { -1 , 2 } "), Vec2(-1.0f, 2.0f));
    EXPECT_EQ(sizeFromString("{64,32}"), Size(64.0f, 32.0f));
    EXPECT_EQ(rectFromString("{{1,2},{30,40}}"), Rect(1.0f, 2.0f, 30.0f, 40.0f));
    EXPECT_EQ(rectFromString("{{1, 2}, {3.5, -4}}"), Rect(1.0f, 2.0f, 3.5f, -4.0f));
    EXPECT_EQ(pointFromString("garbage"), Vec2());
    // Rectangle text needs its nested braces; a lone pair gives the default rectangle, not a
    // half-filled one.
    EXPECT_EQ(rectFromString("{1,2}"), Rect());
}

TEST(Random, UniformIntegersIncludeBothEndsAndAcceptReversedBounds)
{
    Random::replace(nullptr);
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // The high bound comes first on purpose. With 400 draws over four values a missing one is
        // practically impossible, and the fixed seed makes each run alike.
        const int v = randomInt(4, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(randomInt(5, 5), 5);
}

TEST(Random, RealsStayBelowTheUpperBoundAndSeedingRepeats)
{
    Random::seed(99);
    std::vector<double> first;
    for (int i = 0; i < 50; ++i) {
        const double v = randomReal(0.5, 2.0);
        ASSERT_GE(v, 0.5);
        ASSERT_LT(v, 2.0);
        first.push_back(v);
    }
    Random::seed(99);
    for (double expected : first) {
        // Exact comparison is right here, as the same seed must give the same bits.
        EXPECT_EQ(randomReal(0.5, 2.0), expected);
    }
    const double reversed = randomReal(1.8, 1.3);
    EXPECT_GE(reversed, 1.3);
    EXPECT_LT(reversed, 1.8);
}

TEST(Random, ASubstituteGeneratorAnswersEveryDraw)
{
    // Integers answer with the first bound and reals with the second, so the results show which
    // method served the call.
    struct Fixed : RandomGenerator {
        int nextInt(int a, int) override { return a; }
        double nextReal(double, double b) override { return b; }
    };
    Random::replace(std::make_unique<Fixed>());
    EXPECT_EQ(randomInt(3, 9), 3);
    EXPECT_FLOAT_EQ(randomFloat(0.0f, 2.0f), 2.0f);
    // Without this, later tests would draw from Fixed.
    Random::replace(nullptr);
}

TEST(AffineTransform, InverseUndoesAndRectanglesMapToTheirBox)
{
    const AffineTransform t = AffineTransform::translation(10, 5) * AffineTransform::rotationDegrees(90) *
                              AffineTransform::scaling(2, 3);
    const Vec2 p(1.5f, -2.0f);
    const Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5);
    EXPECT_NEAR(back.y, p.y, 1e-5);
    // Clockwise: the x axis turns to point down.
    const Vec2 x = AffineTransform::rotationDegrees(90).apply(Vec2(1, 0));
    EXPECT_NEAR(x.x, 0.0f, 1e-6);
    EXPECT_NEAR(x.y, -1.0f, 1e-6);
    // A clockwise quarter turn sends (x, y) to (y, -x), so the 4 by 2 box covers x from 0 to 2 and
    // y from -4 to 0.
    const Rect box = AffineTransform::rotationDegrees(90).apply(Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.origin.x, 0.0f, 1e-5);
    EXPECT_NEAR(box.origin.y, -4.0f, 1e-5);
    EXPECT_NEAR(box.size.width, 2.0f, 1e-5);
    EXPECT_NEAR(box.size.height, 4.0f, 1e-5);
}
