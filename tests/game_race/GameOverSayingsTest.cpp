// What the game-over board says: one failed-stage saying 0.8 s after a failure and nothing
// before, "you_grubble.mp3" 0.3 s after a three-star pass.
#include "tests/game_race/GameOverBoardTestBed.h"

#include "engine/base/Random.h"
#include "game/look/SoundManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every draw takes its lowest value, so that a random saying is never the one a rule names
// by chance.
class LowestDraws : public RandomGenerator {
public:
    int nextInt(int a, int b) override { return std::min(a, b); }
    double nextReal(double a, double b) override { return std::min(a, b); }
};

class GameOverSayingsTest : public GameOverPopupLayerTest {
protected:
    void SetUp() override
    {
        GameOverPopupLayerTest::SetUp();
        Random::replace(std::make_unique<LowestDraws>());
    }
    void TearDown() override
    {
        Random::replace(nullptr);
        GameOverPopupLayerTest::TearDown();
    }

    // The stage-end sayings (passed or failed) played since the last clear, in order.
    std::vector<std::string> sayings() const
    {
        std::vector<std::string> family = SoundManager::PassedStageSayings();
        const auto& failed = SoundManager::FailedStageSayings();
        family.insert(family.end(), failed.begin(), failed.end());
        std::vector<std::string> said;
        for (const std::string& file : playedEffects())
            if (std::find(family.begin(), family.end(), file) != family.end())
                said.push_back(file);
        return said;
    }
};

TEST_F(GameOverSayingsTest, TheBoardSaysOneThingAtItsMoment)
{
    struct Case {
        const char* what;
        GamePlay play;
        float at;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"a failure", attempt(12.0, false), 0.8f, {SoundManager::FailedStageSayings().front()}},
        {"a three-star pass", attempt(5.0, true), 0.3f, {"you_grubble.mp3"}},
    };
    for (const Case& c : cases) {
        clearEffects();
        GameOverPopupLayer* board = showBoard(c.play);
        harness().stepSeconds(c.at - 0.05f);
        EXPECT_TRUE(sayings().empty()) << c.what;
        harness().stepSeconds(0.1f);
        EXPECT_EQ(sayings(), c.said) << c.what;
        harness().stepSeconds(2.0f);
        EXPECT_EQ(sayings(), c.said) << c.what << ", said once";
        board->removeFromParent();
    }
}

} // namespace
