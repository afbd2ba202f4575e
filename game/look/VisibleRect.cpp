/*
 * Answers where the edges, corners and centre of the visible screen are, for placing nodes. Each
 * query first calls lazyInit to refresh one shared rectangle and then reads its point from it, so
 * no set-up call is needed. Since that rectangle is rewritten by every query, it is not a value to
 * rely on between calls.
 */
#include "game/look/VisibleRect.h"

#include "engine/director/Director.h"
#include "engine/director/View.h"

using engine::Rect;
using engine::Vec2;

Rect VisibleRect::s_visibleRect;

// Despite its name it fetches the rectangle on every call, not just the first. Without a view, the
// rectangle is put together from the director's visible origin and size.
void VisibleRect::lazyInit()
{
    engine::Director* director = engine::Director::getInstance();
    if (const engine::View* view = director->getView())
        s_visibleRect = view->getVisibleRect();
    else
        s_visibleRect = Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

Rect VisibleRect::getVisibleRect()
{
    lazyInit();
    return s_visibleRect;
}

Vec2 VisibleRect::left()
{
    lazyInit();
    return Vec2(s_visibleRect.getMinX(), s_visibleRect.getMidY());
}

Vec2 VisibleRect::right()
{
    lazyInit();
    return Vec2(s_visibleRect.getMaxX(), s_visibleRect.getMidY());
}

// The y axis points up, so the top edge is the largest y. For a rectangle at (0, 40) of 960 by
// 560, top is (480, 600), bottom (480, 40) and center (480, 320).
Vec2 VisibleRect::top()
{
    lazyInit();
    return Vec2(s_visibleRect.getMidX(), s_visibleRect.getMaxY());
}

Vec2 VisibleRect::bottom()
{
    lazyInit();
    return Vec2(s_visibleRect.getMidX(), s_visibleRect.getMinY());
}

Vec2 VisibleRect::center()
{
    lazyInit();
    return Vec2(s_visibleRect.getMidX(), s_visibleRect.getMidY());
}

Vec2 VisibleRect::leftTop()
{
    lazyInit();
    return Vec2(s_visibleRect.getMinX(), s_visibleRect.getMaxY());
}

Vec2 VisibleRect::rightTop()
{
    lazyInit();
    return Vec2(s_visibleRect.getMaxX(), s_visibleRect.getMaxY());
}

Vec2 VisibleRect::leftBottom()
{
    lazyInit();
    return Vec2(s_visibleRect.getMinX(), s_visibleRect.getMinY());
}

Vec2 VisibleRect::rightBottom()
{
    lazyInit();
    return Vec2(s_visibleRect.getMaxX(), s_visibleRect.getMinY());
}
