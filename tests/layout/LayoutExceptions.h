#pragma once
// Where the screens' own positions put a node over another or beyond the screen, on purpose:
// no size of the pictures or fonts moves them. Each entry names the screens (a part of their
// name), the parts of the finding and why the screen is so.
#include "tests/support/LayoutInspector.h"

#include <vector>

inline const std::vector<LayoutException>& layoutExceptions()
{
    static const std::vector<LayoutException> exceptions{
        {"", {"outside: image icons/board-title.png in SceneTitleLayer"},
         "the heading's board is 1.5 line heights tall, centred 1/1.5 line height below the top edge, so a "
         "twelfth of a line always reaches above the screen"},
        {"loading", {"outside: label \"Initializing Game", "in scene"},
         "the status line is as wide as the screen and placed at x = screen width - its width with its anchor "
         "in the middle, so its left-aligned text starts half a screen to the left, out of sight"},
        {"game-types", {"crowded: touchable layout", "button icons/back.png #back"},
         "the game-type cards are 120 by 300 at x = k w/4 - w/8 and y = h/2 + 10: they reach the top edge, "
         "under the back and home buttons drawn over them"},
        {"game-types", {"crowded: touchable layout", "button icons/menu-exit.png #home"},
         "the game-type cards reach the top edge, under the home button drawn over them"},
        {"game-types", {"covered: label \"Game Type\" in SceneTitleLayer under touchable layout"},
         "the game-type cards reach the top edge, so the heading lies on the middle cards"},
        {"game-types", {"outside: image icons/board-plaque.png"},
         "the description plaques are 130 wide on 120-wide cards whose outer ones stand 60 from the edges"},
        {"levels-page", {"crowded: touchable layout", "button icons/next.png"},
         "the right-hand column of level cells reaches under the next button at centre x + 200"},
        {"levels-page", {"covered: label", "in TitleLayer under button icons/next.png"},
         "the right-hand level titles are 10 wider than their cells and reach under the next button"},
        {"levels-page", {"hidden: label", "in TitleLayer under image icons/next.png"},
         "the right-hand level titles reach under the next button, which is drawn over the page"},
        {"stages-page", {"crowded: touchable layout", "button icons/next.png"},
         "the right-hand column of stage cells reaches under the next button at centre x + 200"},
        {"game-over", {"outside:", "in GameOverPopupLayer at"},
         "the game-type and level cards stand at (50, BH - 50) and (BW - 50, BH - 50), 300 tall and turned by "
         "19 degrees: their tops, titles and pictures lie above the screen"},
        {"game-over", {"outside: image icons/board-title.png in TitleLayer in GameOverPopupLayer at 104.0,254.0"},
         "the longest level name and \"Stage Passed!\" measure two lines in the TrueType font at 30; the top "
         "title 20 below the board's top then reaches above the screen"},
        {"unlocked-achievement", {"outside: image icons/board-title.png in TitleLayer in UnlockedAchievementPopupLayer"},
         "a long achievement title measures three lines in the TrueType font at 30; the title centred 20 below "
         "the board's top then reaches above the screen"},
        {"unlocked-car", {"outside:", "in TitleLayer in UnlockedCarPopupLayer"},
         "a long car make measures three lines in the TrueType font at 30; the title centred 20 below the "
         "board's top, with its text at the top of the measured box, then reaches above the screen"},
        {"unlocked-achievement", {"outside: sprite sunburst.png in UnlockedAchievementPopupLayer"},
         "the sunburst turns for ever at scale 1.5 behind the board; its rays are meant to run past the board "
         "and the screen"},
        {"lesson-menu", {"outside:", "in TitleLayer in ExitGamePopupLayer"},
         "\"Have you finished practicing?\" measures three lines in the TrueType font at 30 on the 250-wide "
         "board; the title centred 10 below the board's top, with its text at the top of the measured box, then "
         "reaches above the screen"},
    };
    return exceptions;
}
