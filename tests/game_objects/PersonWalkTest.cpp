// A person's walk: the figure changes between its two walking frames every 0.3 s.
#include "ObjectsTestSupport.h"

#include "game/objects/Person.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <vector>

using namespace engine;

namespace {

using PersonWalkTest = ObjectsTest;

// Times the frame changes of a walk, one sixtieth of a second at a time. The first step is taken
// before the shown frame is noted, so the start of the walk isn't counted as a change.
TEST_F(PersonWalkTest, TheWalkingFramesChangeEveryThreeTenthsOfASecond)
{
    Person* person = Person::create("cheerleader-2.png");
    ASSERT_NE(person, nullptr);
    background()->addChild(person);
    person->playWalkingAnimation();
    harness().step(1.0f / 60);

    std::vector<float> changes;
    SpriteFrame* shown = person->getSprite()->getSpriteFrame();
    // Together with the step above, the loop covers one second. Changes fall near 0.3, 0.6 and 0.9
    // s, and a fourth would come at 1.2 s.
    for (int frame = 2; frame <= 60; ++frame) {
        harness().step(1.0f / 60);
        if (person->getSprite()->getSpriteFrame() != shown) {
            shown = person->getSprite()->getSpriteFrame();
            changes.push_back(frame / 60.0f);
        }
    }
    ASSERT_EQ(changes.size(), 3u);
    for (std::size_t k = 0; k < changes.size(); ++k)
        EXPECT_NEAR(changes[k], 0.3f * static_cast<float>(k + 1), 1.5f / 60) << "change " << k;
}

} // namespace
