#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

// The visible part of the screen, for placing nodes: its edges, centre and corners, in
// points. Every operation first copies the GL view's visible rectangle, so the answers follow
// changes of the view.
class VisibleRect {
public:
    VisibleRect() = delete;

    static engine::Rect getVisibleRect();

    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();

private:
    // Copies the view's visible rectangle into the stored one (main thread only).
    static void lazyInit();
    static engine::Rect s_visibleRect;
};
