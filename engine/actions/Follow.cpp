/*
 * Scrolls a target so that another node appears at the middle of the screen. Setting up stores
 * half the screen size and, given a boundary, the range of target positions allowed on each axis;
 * every step then computes the centring position and clamps it to that range. The followed node is
 * retained, so it can be asked whether it is still running.
 */
#include "engine/actions/Follow.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <new>

namespace engine {

Follow* Follow::create(Node* followedNode, const Rect& boundary)
{
    Follow* follow = new (std::nothrow) Follow();
    if (follow != nullptr && follow->initWithTarget(followedNode, boundary)) {
        follow->autorelease();
        return follow;
    }
    // A failed set-up has retained nothing, so the destructor has nothing to release; deleting
    // null does nothing.
    delete follow;
    return nullptr;
}

Follow::~Follow()
{
    if (_followedNode != nullptr) {
        _followedNode->release();
    }
}

bool Follow::initWithTarget(Node* followedNode, const Rect& boundary)
{
    if (followedNode == nullptr) {
        return false;
    }
    followedNode->retain();
    _followedNode = followedNode;
    _worldRect = boundary;
    // A zero rectangle, the default argument, means following without limits.
    _boundarySet = !boundary.equals(Rect::zero());
    _boundaryFullyCovered = false;

    const Size screen = Director::getInstance()->getWinSize();
    _halfScreenSize = Vec2(screen.width * 0.5f, screen.height * 0.5f);

    if (_boundarySet) {
        // Positions of the target at which the rectangle's edges meet the screen's.
        _leftBoundary = -((boundary.origin.x + boundary.size.width) - screen.width);
        // A 2000 by 600 world at the origin on an 800 by 600 screen gives x from -1200 to 0 and y
        // fixed at 0.
        _rightBoundary = -boundary.origin.x;
        _topBoundary = -boundary.origin.y;
        _bottomBoundary = -((boundary.origin.y + boundary.size.height) - screen.height);
        // A world narrower than the screen makes the limits cross: width 400 on 800 gives left 400
        // and right 0, so both become 200, which centres it. It also keeps the lower limit from
        // exceeding the upper one, as std::clamp requires.
        if (_rightBoundary < _leftBoundary) {
            _rightBoundary = _leftBoundary = (_leftBoundary + _rightBoundary) * 0.5f;
        }
        if (_topBoundary < _bottomBoundary) {
            _topBoundary = _bottomBoundary = (_topBoundary + _bottomBoundary) * 0.5f;
        }
        _boundaryFullyCovered = _topBoundary == _bottomBoundary && _leftBoundary == _rightBoundary;
    }
    return true;
}

void Follow::step(float)
{
    if (_target == nullptr || _followedNode == nullptr) {
        return;
    }
    if (_boundarySet) {
        if (_boundaryFullyCovered) {
            return;
        }
        const Vec2 p = _halfScreenSize - _followedNode->getPosition();
        _target->setPosition(std::clamp(p.x, _leftBoundary, _rightBoundary),
                             std::clamp(p.y, _bottomBoundary, _topBoundary));
    } else {
        _target->setPosition(_halfScreenSize - _followedNode->getPosition());
    }
}

bool Follow::isDone() const { return _followedNode == nullptr || !_followedNode->isRunning(); }

void Follow::stop() { Action::stop(); }

// Runs the set-up again, so the copy's limits come from the window size at the time of cloning.
Follow* Follow::clone() const { return create(_followedNode, _worldRect); }

Follow* Follow::reverse() const { return clone(); }

} // namespace engine
