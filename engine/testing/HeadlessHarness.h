#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/TouchInput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HeadlessRenderer;
class Node;
class Scene;

// Drives the engine without a window, for tests of engine and game code.
//
// Construction resets the director to a clean state with a headless view (frame 960 x 640
// pixels, design 480 x 320 show-all, content scale 1 unless set), seeds the random
// generators (see `seedRandom`) and empties the main-thread queue; destruction ends every scene and drains the
// pool. Touches are given in design points (origin bottom-left) and dispatched at once.
//
// Unless told otherwise, frames are drawn by a headless renderer of the frame's size, so that
// screen captures write their (transparent) picture; a test that draws with a renderer of its
// own installs it over this one.
class HeadlessHarness {
public:
    static constexpr float DEFAULT_DT = 1.0f / 60.0f;
    static constexpr std::uint32_t DEFAULT_SEED = 12345u;

    enum class Rendering {
        Headless, // frames drawn by the harness's headless renderer
        None,     // no renderer: nothing is drawn and captures fail
    };

    explicit HeadlessHarness(const Size& frameSize = Size(960.0f, 640.0f), Rendering rendering = Rendering::Headless);
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    // Runs the scene as the first one (it enters at once).
    void runScene(Scene* scene);
    Scene* runningScene() const;
    // The harness's renderer, or null without one.
    HeadlessRenderer* renderer() const { return _renderer.get(); }

    // One frame, or several, each of `dt`.
    void step(float dt = DEFAULT_DT);
    void stepFrames(int frames, float dt = DEFAULT_DT);
    // Enough frames of `dt` to cover `seconds` (at least one).
    void stepSeconds(float seconds, float dt = DEFAULT_DT);

    void touchBegan(const Vec2& location, int id = 0);
    void touchMoved(const Vec2& location, int id = 0);
    // Several fingers moving in one input frame, as one event (two fingers of a pinch).
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchEnded(const Vec2& location, int id = 0);
    void touchCancelled(const Vec2& location, int id = 0);
    // Began and ended at one place, one frame of `dt` apart, as a real finger is down for
    // at least a frame; the frame of the end is the caller's next step.
    void tap(const Vec2& location, int id = 0, float dt = DEFAULT_DT);
    // Began and ended at one place with no frame in between.
    void tapInOneFrame(const Vec2& location, int id = 0);
    // Began at `from`, `steps` moves to `to`, ended there.
    void drag(const Vec2& from, const Vec2& to, int steps = 4, int id = 0);
    void pressBackKey();

    // Seeds the shared generator and the C library's 48-bit one (`lrand48`, which the game's
    // screen shake draws from), so that both repeat.
    void seedRandom(std::uint32_t seed);

    // Depth-first in draw order from `root` (the running scene when null), root included; a
    // transition is searched through the scene coming in, then the one going out.
    Node* findByTag(int tag, Node* root = nullptr) const;
    Node* findByName(const std::string& name, Node* root = nullptr) const;
    std::vector<Node*> findAllByTag(int tag, Node* root = nullptr) const;

private:
    std::unique_ptr<HeadlessRenderer> _renderer;
};

} // namespace engine
