#pragma once
// Where the player taps, in the game's 480 x 320 design points (y up), worked out from how each
// screen lays itself out, and the window pixel each design point falls on (the window is
// 960 x 640, twice the design size, y down).

#include <string>

struct DesignPoint {
    float x = 0;
    float y = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

namespace DesignPositions {

constexpr float DesignWidth = 480;
constexpr float DesignHeight = 320;
constexpr int WindowScale = 2;

inline ScreenPoint onScreen(DesignPoint point)
{
    return {static_cast<int>(point.x * WindowScale + 0.5f),
            static_cast<int>((DesignHeight - point.y) * WindowScale + 0.5f)};
}

// Home menu buttons stand at their own positions.
constexpr DesignPoint HomePlay{302, 185};
constexpr DesignPoint HomeDrivingLessons{80, 20};

// The back arrow of every menu page: a 100 x 60 picture at half scale, anchored a quarter of
// its width left of its own left edge and by its top, at the top-left corner.
constexpr DesignPoint BackButton{0.75f * 100 * 0.5f, DesignHeight - 0.5f * 60 * 0.5f};

// A centred popup board of the given height with one "Ok" (a 100 x 40 button) centred on its
// bottom edge half a button up: the mission statement and the lessons (250 x 310), the
// lessons' greeting (250 x 270), the unlocked achievement (390 x 270; its "Ok" sits on the
// bottom edge).
inline DesignPoint okOnBoard(float boardHeight, float buttonLift = 20)
{
    return {DesignWidth / 2, DesignHeight / 2 - boardHeight / 2 + buttonLift};
}
const DesignPoint GreetingOk = okOnBoard(270);
const DesignPoint MissionOk = okOnBoard(310);
const DesignPoint LessonOk = okOnBoard(310);
const DesignPoint AchievementOk = okOnBoard(270, 0);
const DesignPoint UnlockedCarOk = okOnBoard(255, 0);

// The game types stand in four columns across the middle, in this order left to right.
enum class GameTypeColumn { TimeTrial = 1, Survival = 2, Demolition = 3, BurnOut = 4 };
inline DesignPoint gameType(GameTypeColumn column)
{
    return {static_cast<float>(column) * DesignWidth / 4 - DesignWidth / 8, DesignHeight / 2 + 10};
}

// The wizard's 400 x 230 page view sits at the centre; its columns stand 400 / 3 apart.
constexpr float PageLeft = DesignWidth / 2 - 200;
constexpr float PageTop = DesignHeight / 2 + 115;
constexpr float PageColumn = 400.0f / 3;

// The car page: two 200 x 230 cards a page, each under a 10-point spacer.
constexpr DesignPoint FirstCar{PageLeft + 100, PageTop - 10 - 115};

// The level page: cells of a column's width by 115, two to a column; a tap on the picture,
// 20 below the cell's centre. `index` counts the levels on the first page.
inline DesignPoint level(int index)
{
    return {PageLeft + PageColumn * (static_cast<float>(index / 2) + 0.5f),
            PageTop - 115 * (static_cast<float>(index % 2) + 0.5f) - 20};
}

// The stage page: cells of a column's width by 230 / 3, three to a column.
inline DesignPoint stage(int index)
{
    return {PageLeft + PageColumn * (static_cast<float>(index / 3) + 0.5f),
            PageTop - 230.0f / 3 * (static_cast<float>(index % 3) + 0.5f)};
}

// The game-over board (450 x 300, centred): "Home" 20 in from its left edge, 30 above its middle.
constexpr DesignPoint GameOverHome{DesignWidth / 2 - 225 + 20, DesignHeight / 2 + 30};

// The driving lessons, around the centre: steering wheel, finger, burnout, donut.
constexpr DesignPoint Lessons[] = {{DesignWidth / 2 + 100, DesignHeight / 2 + 80},
                                   {DesignWidth / 2 - 100, DesignHeight / 2 + 80},
                                   {DesignWidth / 2 + 100, DesignHeight / 2 - 50},
                                   {DesignWidth / 2 - 100, DesignHeight / 2 - 50}};

} // namespace DesignPositions
