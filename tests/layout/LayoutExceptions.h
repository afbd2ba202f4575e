/*
 * Supplies the table of layout findings that are accepted as they stand, each with the geometry
 * that explains it. ReadableScreens::expectReadable hands this table and a screen's findings to
 * LayoutChecker::unexpected, and the test fails on what is left over. The header holds data and no
 * matching of its own. Its entries depend on text made elsewhere: the screen names the layout
 * tests pass, and the node texts, picture paths and layer names that appear in findings. Renaming
 * one of those can leave an entry without effect, and the finding it excused then fails the test.
 */
#pragma once
// Where the screens' own positions put a node over another or beyond the screen, on purpose:
// no size of the pictures or fonts moves them. Each entry names the screens (a part of their
// name), the fragments of the finding text and why the screen is so.
#include "tests/support/LayoutChecker.h"

#include <vector>

// The screen part of an entry is a piece of a name, so one entry can serve many screens:
// "levels-page" is contained in both time-trial-levels-page-1 and survival-levels-page-2, and
// "store-locked" in the name of each locked item's popup. A short part therefore reaches further
// than it may seem: "high-scores" is also contained in high-scores-bottom, and "lessons" in
// lessons-welcome. The fragments narrow an entry down again, by the kind of finding, the node and
// the layer it stands in; one game-over entry goes as far as naming the position 104.0,254.0.
inline const std::vector<LayoutException>& layoutExceptions()
{
    // Built once, on the first call, and shared by later ones. The reasons fit a screen 480 wide
    // and 320 tall with y growing upward. The game-type cards are centred at 160 + 10 = 170 and
    // 300 tall, so they end at 170 + 150 = 320, exactly the top edge. The outer cards stand 480/8
    // = 60 from the sides, and half of a 130-wide plaque is 65, so 5 stick out. The heading's
    // board reaches 0.75 line heights above its centre, which lies 0.667 below the edge, leaving
    // 0.083, a twelfth.
    static const std::vector<LayoutException> exceptions{
        {"", {"outside: image icons/board-title.png in SceneTitleLayer"},
         "the heading's board is 1.5 line heights tall, centred 1/1.5 line height below the top edge, so a "
         "twelfth of a line always reaches above the screen"},
        {"loading", {"outside: label \"Initializing Game", "in LoadingScene"},
         "the status line is as wide as the screen and placed at x = screen width - its width with its anchor "
         "in the middle, so its left-aligned text starts half a screen to the left, out of sight"},
        {"game-types", {"crowded: touchable layout", "button icons/back.png #back"},
         "the game-type cards are 120 by 300 at x = k w/4 - w/8 and y = h/2 + 10: they reach the top edge, "
         "under the back and home buttons drawn over them"},
        {"game-types", {"crowded: touchable layout", "button icons/menu-exit.png #home"},
         "the game-type cards reach the top edge, under the home button drawn over them"},
        {"game-types", {"covered: label \"Game Type\" in SceneTitleLayer", "under touchable layout"},
         "the game-type cards reach the top edge, so the heading lies on the middle cards"},
        {"game-types", {"outside: image icons/board-plaque.png"},
         "the description plaques are 130 wide on 120-wide cards whose outer ones stand 60 from the edges"},
        {"levels-page", {"crowded: touchable layout", "button icons/next.png"},
         "the right-hand column of level cells reaches under the next button at centre x + 200"},
        {"levels-page", {"covered: label", "in TitleLayer in ChooseLevelScene under button icons/next.png"},
         "the right-hand level titles are 10 wider than their cells and reach under the next button"},
        {"levels-page", {"hidden: label", "in TitleLayer in ChooseLevelScene under image icons/next.png"},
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
         "a long achievement title measures two or more lines in the TrueType font at 30; the title centred 20 below "
         "the board's top then reaches above the screen"},
        {"unlocked-achievement", {"outside: sprite sunburst.png in UnlockedAchievementPopupLayer"},
         "the sunburst turns for ever at scale 1.5 behind the board; its rays are meant to run past the board "
         "and the screen"},
        {"lesson-menu", {"outside:", "in TitleLayer in ExitGamePopupLayer"},
         "\"Have you finished practicing?\" measures two lines in the TrueType font at 30 on the 250-wide "
         "board; the title centred 10 below the board's top, with its text at the top of the measured box, then "
         "reaches above the screen"},
        {"stages-page", {"hidden: label \"Mission", "under sprite lock.png in ChooseStageScene"},
         "a locked stage's lock stands at the cell's centre, over its title"},
        {"achievements-page", {"crowded: touchable layout", "button icons/next.png"},
         "the right-hand column of achievement cells reaches under the next button at centre x + 200"},
        {"achievement-overview", {"outside:", "in TitleLayer in AchievementOverviewPopupLayer"},
         "an achievement title too long for one line in the TrueType font at 30 on the 250-wide board makes a "
         "two-line title; centred 10 below the board's top it reaches above the screen"},
        {"store-locked", {"outside: sprite lock.png in ItemLockedPopupLayer"},
         "the lock is fitted into 80 by 80 at (10, BH - 10), so it reaches 30 above the 280-tall board, 10 above "
         "the screen"},
        {"store-purchase", {"outside: image icons/board-title.png in TitleLayer in PurchaseableItemPopupLayer"},
         "\"You have N coins available.\" measures two lines in the TrueType font at 30 on the 350-wide board; "
         "centred 20 below the board's top the title reaches above the screen"},
        {"settings", {"crowded: button \"Save\"", "button \"Cancel\""},
         "Save and Cancel stand 96 apart and are 100 wide, 4 into each other"},
        {"lessons", {"covered: label \"Driving School\" in SceneTitleLayer", "under touchable layout"},
         "the upper lesson items are 100 tall at the centre's y + 80, reaching 30 below the top edge, into the "
         "heading's text"},
        {"high-scores", {"hidden: label \"Achieved", "under sprite stage-3.png in HighScoresScene"},
         "the three-star badge stands 5 above a progress item's bottom at z 10, and the two-line subtitle, "
         "centred on its title's top edge 25 below the item, reaches 3 above it: any badge covers its first line"},
        {"high-scores-bottom", {"hidden: label", "under image icons/board-title.png in SceneTitleLayer in HighScoresScene"},
         "the list is the screen's height - 70 tall at its centre and does not clip, so rows scrolled to its top "
         "pass under the heading's board"},
        {"", {"outside: image icons/board-title.png in TitleLayer in PopupLayer"},
         "a message popup's title stands 10 below the top of its 270-tall board (295 on the screen); one that "
         "measures two lines in the TrueType font at 30 reaches above the screen"},
        {"facebook-busy", {"outside: image icons/board-title.png in TitleLayer in ConnectingToStoreLayer"},
         "the busy board's title stands 10 below the board's top and measures two lines in the TrueType font at "
         "30, so it reaches above the screen"},
        {"home-rating", {"outside: image icons/board-title.png in TitleLayer in RatingPopupLayer"},
         "\"Do you want to rate the game?\" measures two lines in the TrueType font at 30; centred 10 below the "
         "board's top it reaches above the screen"},
        {"mission-", {"outside: image icons/board-title.png in TitleLayer in InstructionsPopupLayer"},
         "a mission title measures two or more lines in the TrueType font at 30 on the 250-wide board; its board, "
         "20 below the top of a 270- or 310-tall popup board, then reaches above the screen (the text, centred "
         "on it, stays on the screen)"},
        {"lesson-menu", {"text over text: label \"Have you finished practicing?\"", "\"Are you sure you want to end"},
         "the question stands 40 below the title's centre, and the title measures two lines in the TrueType "
         "font at 30 on the 250-wide board, so its two drawn lines reach into the question"},
        {"lesson-menu", {"text: label \"Are you sure you want to end", "leaves image icons/board-title.png in TitleLayer"},
         "the question stands 40 below the title's centre, and the two-line title's board, 90 tall, reaches 45 "
         "below it, so the question's first line starts on the board"},
        {"mission-", {"outside: label \"Mission", "Don't let the security guards", "in TitleLayer in InstructionsPopupLayer"},
         "this survival title takes three lines even in the title font on the 250-wide board; centred 20 below "
         "the top of the 310-tall demonstration board (295 on the screen) its first line reaches above the screen"},
    };
    // The reference stays valid until the program ends, so callers need no copy. The numbers in
    // the reasons repeat sizes set in the screens and tests, and have to be worked out again when
    // those change. For the lesson menu, a 270-tall board centred on the screen ends at 160 + 135
    // = 295; its title is centred 10 lower, at 285, and a two-line title board 90 tall reaches 285
    // + 45 = 330, 10 above the screen. Save and Cancel overlap because their half widths add up to
    // 50 + 50 = 100 while their centres are 96 apart.
    return exceptions;
}
