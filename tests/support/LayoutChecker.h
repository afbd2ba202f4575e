#pragma once
// Walks a drawn node tree in design coordinates and reports what a player could not read or
// reach:
// - text: a label's lines leave the board drawn under them (the topmost nine-slice or
//   stretched picture under the label's centre, else the visible screen);
// - text over text: two labels' lines overlap;
// - hidden: a picture drawn later lies over a label's lines;
// - covered: a touchable control overlaps a label that is not its own;
// - crowded: two touchable controls overlap, neither inside the other;
// - outside: a drawn picture or text reaches beyond the visible screen.
// What lies under a screen-wide colour layer (a popup's tint) is out of play and not checked.
// Each finding is one line naming the screen, the kind and the nodes. Places where a screen's
// own positions put things so are listed by the caller as exceptions, each with its reason.
#include "engine/base/Rect.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// A finding that is expected: every finding of the screens whose name contains `screen` and
// whose text contains each of `fragments` is let pass. `reason` says why the screen is so.
struct LayoutException {
    std::string screen;
    std::vector<std::string> fragments;
    std::string reason;
};

class LayoutChecker {
public:
    explicit LayoutChecker(const engine::Rect& visible = engine::Rect(0, 0, 480, 320));

    // Every finding under `root`, drawn as it stands now.
    std::vector<std::string> check(const std::string& screen, engine::Node* root) const;

    // The findings no exception covers.
    static std::vector<std::string> unexpected(const std::vector<std::string>& findings,
                                               const std::vector<LayoutException>& exceptions);

private:
    engine::Rect _visible;
};
