#pragma once

#include "engine/base/Vec2.h"
#include "game/level/LevelLayer.h"

#include <array>
#include <cstddef>

// A straight line pedestrians walk along and back, without end: its two ends,
// the seconds a leg takes and the headings there and back.
struct WalkLine {
    engine::Vec2 from;
    engine::Vec2 to;
    float legSeconds;
    float rotationThere;
    float rotationBack;
};

// Walkers first..last (counted from 1 in the order of their ids, both ends included) on
// the line of that index.
struct WalkersOnLine {
    int line;
    int first;
    int last;
};

// Sets each range of walkers on its line, in order, taking the level's people as they are
// now (a walker named twice walks the later line; a walker that is not there is skipped).
// Every walk has both ends shifted back by exactly (12, 12), and walker a waits a × 0.4 s
// before each trip.
void walkTheLines(LevelLayer& level, const WalkLine* lines, std::size_t lineCount, const WalkersOnLine* ranges,
    std::size_t rangeCount);

template <std::size_t Lines, std::size_t Ranges>
void walkTheLines(LevelLayer& level, const WalkLine (&lines)[Lines], const WalkersOnLine (&ranges)[Ranges])
{
    walkTheLines(level, lines, Lines, ranges, Ranges);
}

// The eight lines round a level's sides, each reaching 20 beyond the edges: A and B along
// the bottom (y 20 and 30), C and D along the top (h - 20), E and F up the left side
// (x 50), G and H up the right (w - 50); a leg takes w / 30 across and h / 30 up.
enum EdgeLine { EdgeA, EdgeB, EdgeC, EdgeD, EdgeE, EdgeF, EdgeG, EdgeH, EdgeLineCount };
std::array<WalkLine, EdgeLineCount> edgeWalkLines(const engine::Size& size);

// Ranges of walkers on the edge lines, set now with the level's size as it is.
template <std::size_t Ranges>
void walkTheEdges(LevelLayer& level, const WalkersOnLine (&ranges)[Ranges]);

// Fifty-five pedestrians added now, who walk the edge lines later: E to H (walkers 35 to 55)
// a second on, A to D (walkers 1 to 30) two seconds on, each call-back taking the people
// there are when it fires; walkers 31 to 34 are on no line. A reset cancels neither call.
void addEdgeWalkersWhoSetOffLater(LevelLayer& level);

template <std::size_t Ranges>
void walkTheEdges(LevelLayer& level, const WalkersOnLine (&ranges)[Ranges])
{
    const auto lines = edgeWalkLines(level.getSizeOfLevel());
    walkTheLines(level, lines.data(), lines.size(), ranges, Ranges);
}
