/*
 * Keeps gate progress as one category value that moves on only when the next gate in order is
 * touched.
 */
#include "levels/frame/OrderedCheckPointState.h"

namespace {

bool eitherIs(int categoryA, int categoryB, int category)
{
    return categoryA == category || categoryB == category;
}

} // namespace

bool OrderedCheckPointState::passGate(int k, int categoryA, int categoryB)
{
    if (k < 1 || k > NumberedGates) {
        return false;
    }
    const auto gate = static_cast<std::size_t>(k);
    // With 1002 current, a contact carrying 1003 counts as gate 3, but 1004 does not, since gate 4
    // needs 1003 first.
    if (!eitherIs(categoryA, categoryB, _categories[gate]) || _current != _categories[gate - 1]) {
        return false;
    }
    _current = _categories[gate];
    return true;
}

bool OrderedCheckPointState::passFinish(int categoryA, int categoryB, int finishCategory) const
{
    return eitherIs(categoryA, categoryB, finishCategory) && _current == _categories[NumberedGates];
}
