/*
 * Puts numbered ranges of pedestrians on straight lines that they walk back and forth. The edge
 * lines are worked out from the level's size when the walk is set, and
 * addEdgeWalkersWhoSetOffLater adds its people at once but leaves the walking to delayed calls.
 */
#include "levels/frame/WalkLines.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

#include "game/level/LevelLayer.h"

#include <string>
#include <vector>

namespace {

// Both random offsets of these walks are the same, so every walk moves by exactly this.
constexpr int WalkOffset = 12;

} // namespace

void walkTheLines(LevelLayer& level, const WalkLine* lines, std::size_t lineCount, const WalkersOnLine* ranges,
    std::size_t rangeCount)
{
    std::vector<Person*> people = level.getPersonMapAsVector();
    for (std::size_t i = 0; i < rangeCount; ++i) {
        const WalkersOnLine& range = ranges[i];
        // A range naming a line outside the table is skipped, and the ranges after it are still
        // set.
        if (range.line < 0 || static_cast<std::size_t>(range.line) >= lineCount) {
            continue;
        }
        const WalkLine& line = lines[range.line];
        level.movePeopleBackAndForthFromPositions(people, range.first, range.last, line.from, line.to,
            line.legSeconds, line.rotationThere, line.rotationBack, WalkOffset, WalkOffset);
    }
}

// Rows follow the order of EdgeLine, which indexes them. Headings run clockwise from up: 90 is
// rightwards, 180 down. For a width of 1200, line A runs from (-20, 20) to (1220, 20) in 40
// seconds a leg.
std::array<WalkLine, EdgeLineCount> edgeWalkLines(const engine::Size& size)
{
    const float w = size.width;
    const float h = size.height;
    const float across = w / 30.0f;
    const float up = h / 30.0f;
    return {{
        {{-20, 20}, {w + 20, 20}, across, 90, 270},
        {{w + 20, 30}, {-20, 30}, across, 270, 90},
        {{-20, h - 20}, {w + 20, h - 20}, across, 90, 270},
        {{w + 20, h - 20}, {-20, h - 20}, across, 270, 90},
        {{50, h + 20}, {50, -20}, up, 180, 0},
        {{50, -20}, {50, h + 20}, up, 0, 180},
        {{w - 50, h + 20}, {w - 50, -20}, up, 180, 0},
        {{w - 50, -20}, {w - 50, h + 20}, up, 0, 180},
    }};
}

namespace {

constexpr int EdgeWalkers = 55;
// Both ends are included, so walker 10 is named for A and B and ends up on B, the later range.
const WalkersOnLine TopAndBottomWalkers[] = {{EdgeA, 1, 10}, {EdgeB, 10, 20}, {EdgeC, 20, 25}, {EdgeD, 25, 30}};
const WalkersOnLine SideWalkers[] = {{EdgeE, 35, 40}, {EdgeF, 40, 45}, {EdgeG, 45, 50}, {EdgeH, 50, 55}};
constexpr float TopAndBottomDelay = 2.0f;
constexpr float SideDelay = 1.0f;

} // namespace

void addEdgeWalkersWhoSetOffLater(LevelLayer& level)
{
    for (int k = 0; k < EdgeWalkers; ++k) {
        level.addSinglePerson(PersonType::Pedestrian, std::to_string(level.nextPersonId));
    }
    LevelLayer* self = &level;
    // Two separate actions, so both delays count from now; in one sequence they would add up to 3
    // seconds.
    level.runAction(engine::Sequence::create(engine::Delay::create(TopAndBottomDelay),
        engine::Call::create([self] { walkTheEdges(*self, TopAndBottomWalkers); })));
    level.runAction(engine::Sequence::create(
        engine::Delay::create(SideDelay), engine::Call::create([self] { walkTheEdges(*self, SideWalkers); })));
}
