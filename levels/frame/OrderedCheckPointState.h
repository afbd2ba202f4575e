#pragma once

#include <array>

// Where the car stands on an ordered check-point course: the category of the last numbered
// gate counted in order. Gates are told apart by their category compared as a whole value,
// never bit by bit (1001, 1003 and 1005 share a bit with the edge box, 1004 to 1006 one with
// the finish).
class OrderedCheckPointState {
public:
    // The categories of "start", "1", ..., "6"; "finish" carries the level's finish category.
    static constexpr int NumberedGates = 6;
    using Categories = std::array<int, NumberedGates + 1>;
    static constexpr Categories DefaultCategories = {1000, 1001, 1002, 1003, 1004, 1005, 1006};

    // One test of the gate handler for a contact whose shapes carry these categories: gate
    // k ("1" to "6") counts when either shape carries its category and gate k - 1 was the
    // last counted ("start" meaning none yet). True when it counted.
    bool passGate(int k, int categoryA, int categoryB);
    // The finish test: either shape of the finish category once gate "6" has counted. The
    // state stays on "6", so every further finish contact counts again.
    bool passFinish(int categoryA, int categoryB, int finishCategory) const;

    // Back to "no numbered gate counted".
    void restart() { _current = _categories[0]; }

    const Categories& checkPointTags() const { return _categories; }
    int currentCheckPointTag() const { return _current; }

private:
    Categories _categories = DefaultCategories;
    int _current = DefaultCategories[0];
};
