/*
 * Drives the engine's shared singletons from code: it puts them into a known state, feeds in
 * touches and keys, advances frames by a chosen time and searches the node tree. Since the
 * director, queues and random generators are shared, the constructor clears what earlier use left
 * behind and the destructor clears up again, so two harnesses alive at once would disturb each
 * other. Input calls pass no time by themselves, except tap(), which steps one frame.
 */
#include "engine/testing/HeadlessHarness.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/FrameDrawer.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/TaskPool.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Searches depth first, a node before its children. With firstOnly, the calls still to come return
// at once after a match; without it, the search also goes on below matching nodes. A null node is
// accepted, so a search with no running scene finds nothing.
template <class Match>
void collect(Node* node, const Match& match, std::vector<Node*>& out, bool firstOnly)
{
    if (node == nullptr || (firstOnly && !out.empty())) {
        return;
    }
    if (match(node)) {
        out.push_back(node);
        if (firstOnly) {
            return;
        }
    }
    for (Node* child : node->getChildren()) {
        collect(child, match, out, firstOnly);
    }
    // The scenes of a transition are not its children: the one coming in is searched first.
    if (auto* transition = dynamic_cast<TransitionScene*>(node)) {
        collect(transition->getInScene(), match, out, firstOnly);
        collect(transition->getOutScene(), match, out, firstOnly);
    }
}

} // namespace

HeadlessHarness::HeadlessHarness(const Size& frameSize, Rendering rendering)
{
    Director* director = Director::getInstance();
    // The reset comes before the queues are cleared, so work queued while old scenes are torn down
    // would be dropped as well.
    director->reset();
    FrameDrawer::getInstance()->uninstall();
    MainThreadQueue::getInstance()->clear();
    TaskPool::getInstance()->setMode(TaskPool::Mode::Manual);
    TaskPool::getInstance()->clear();
    View* view = View::create(frameSize, "headless");
    view->setDesignResolutionSize(Director::DEFAULT_DESIGN_WIDTH, Director::DEFAULT_DESIGN_HEIGHT,
                                  ResolutionPolicy::ShowAll);
    director->setView(view);
    // Without headless rendering _renderer stays null and the drawer stays uninstalled.
    if (rendering == Rendering::Headless) {
        _renderer = std::make_unique<HeadlessRenderer>(static_cast<int>(frameSize.width),
                                                       static_cast<int>(frameSize.height));
        _renderer->setDesignResolution(Director::DEFAULT_DESIGN_WIDTH, Director::DEFAULT_DESIGN_HEIGHT);
        FrameDrawer::getInstance()->install(_renderer.get());
    }
    Random::replace(nullptr);
    // The fixed seed makes random sequences repeat from one harness to the next.
    seedRandom(DEFAULT_SEED);
    AutoreleasePool::getInstance()->drain();
}

HeadlessHarness::~HeadlessHarness()
{
    Director::getInstance()->reset();
    // Another renderer may have been installed since; only this harness's own is taken out.
    if (_renderer != nullptr && FrameDrawer::getInstance()->getRenderer() == _renderer.get()) {
        FrameDrawer::getInstance()->uninstall();
    }
    TaskPool::getInstance()->clear();
    MainThreadQueue::getInstance()->clear();
    AutoreleasePool::getInstance()->drain();
    // The renderer goes last, so that whatever the reset and the drain destroy can still reach it.
    _renderer.reset();
}

void HeadlessHarness::runScene(Scene* scene) { Director::getInstance()->runWithScene(scene); }

Scene* HeadlessHarness::runningScene() const { return Director::getInstance()->getRunningScene(); }

void HeadlessHarness::step(float dt) { Director::getInstance()->stepFrame(dt); }

void HeadlessHarness::stepFrames(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) {
        step(dt);
    }
}

void HeadlessHarness::stepSeconds(float seconds, float dt)
{
    if (dt <= 0.0f) {
        return;
    }
    // Rounds up to whole frames: 0.25 at 0.1 gives 3. The small subtraction keeps a quotient such
    // as 60.00001 from costing an extra frame, and at least one frame is run even for 0 seconds.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-4)));
    stepFrames(frames, dt);
}

void HeadlessHarness::touchBegan(const Vec2& location, int id)
{
    Director::getInstance()->getTouchInput()->touchBegan(id, location);
}

void HeadlessHarness::touchMoved(const Vec2& location, int id)
{
    Director::getInstance()->getTouchInput()->touchMoved(id, location);
}

void HeadlessHarness::touchesMoved(const std::vector<TouchPoint>& points)
{
    Director::getInstance()->getTouchInput()->touchesMoved(points);
}

void HeadlessHarness::touchEnded(const Vec2& location, int id)
{
    Director::getInstance()->getTouchInput()->touchEnded(id, location);
}

void HeadlessHarness::touchCancelled(const Vec2& location, int id)
{
    Director::getInstance()->getTouchInput()->touchCancelled(id, location);
}

// The frame between press and release lets the scene update while the touch is down. None follows
// the release, so effects that need a frame show only after another step().
void HeadlessHarness::tap(const Vec2& location, int id, float dt)
{
    touchBegan(location, id);
    step(dt);
    touchEnded(location, id);
}

// Press and release arrive with no update between them.
void HeadlessHarness::tapInOneFrame(const Vec2& location, int id)
{
    touchBegan(location, id);
    touchEnded(location, id);
}

void HeadlessHarness::drag(const Vec2& from, const Vec2& to, int steps, int id)
{
    touchBegan(from, id);
    const int count = std::max(1, steps);
    // Counting from 1 to count makes the last move land on the end point: 0 to 100 in 4 steps
    // gives 25, 50, 75, 100. All moves fall within one frame.
    for (int i = 1; i <= count; ++i) {
        touchMoved(from.lerp(to, static_cast<float>(i) / static_cast<float>(count)), id);
    }
    touchEnded(to, id);
}

void HeadlessHarness::pressBackKey()
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyEvent(KeyCode::Back, true);
    dispatcher->dispatchKeyEvent(KeyCode::Back, false);
}

// Seeds the C library's drand48() family as well, which keeps a state of its own apart from
// Random.
void HeadlessHarness::seedRandom(std::uint32_t seed)
{
    Random::seed(seed);
    srand48(static_cast<long>(seed));
}

// A null root stands for the running scene. The root itself can match, and the first match in
// search order is returned.
Node* HeadlessHarness::findByTag(int tag, Node* root) const
{
    std::vector<Node*> found;
    collect(root != nullptr ? root : runningScene(), [tag](Node* n) { return n->getTag() == tag; }, found, true);
    return found.empty() ? nullptr : found.front();
}

Node* HeadlessHarness::findByName(const std::string& name, Node* root) const
{
    std::vector<Node*> found;
    collect(root != nullptr ? root : runningScene(), [&name](Node* n) { return n->getName() == name; }, found, true);
    return found.empty() ? nullptr : found.front();
}

// The result is in search order, parents before their children, and is empty when nothing matches.
std::vector<Node*> HeadlessHarness::findAllByTag(int tag, Node* root) const
{
    std::vector<Node*> found;
    collect(root != nullptr ? root : runningScene(), [tag](Node* n) { return n->getTag() == tag; }, found, false);
    return found;
}

} // namespace engine
