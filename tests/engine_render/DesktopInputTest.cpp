// The desktop's event translation: mouse and fingers to touch ids, focus to the
// application's hooks, Escape to the back key. (The desktop sources are not in a library,
// so the translation unit is compiled in here.)
#include "RenderTestSupport.h"

#include "app/desktop/DesktopInput.cpp"

#include "engine/director/View.h"
#include "engine/events/KeyboardListener.h"
#include "engine/scene/Scene.h"
#include "engine/events/TouchAllAtOnceListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Application.h"

#include <SDL.h>

#include <utility>
#include <vector>

using namespace engine;

namespace {

// Constructing one is enough for DesktopInput to find it, as the focus test does not hand it over.
// It notes the hooks in the order they run.
class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// SDL_Event is a union, so the position has to go into the member that matches the type. A which
// of 0 marks a real mouse, as against the id SDL gives to mouse events made from touches.
SDL_Event mouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = 0;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = 0;
    }
    return event;
}

// SDL reports fingers as fractions of the window from 0 to 1 with y growing downwards, unlike the
// mouse, which comes in window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

} // namespace

class DesktopInputTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("test", 0, 0, 960, 640, 0);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        View* view = View::create(Size(960, 640), "test");
        // The window is exactly twice the design size with the same proportions, so ShowAll adds
        // no bars and one design point is two window units.
        view->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
        Director::getInstance()->setView(view);

        _scene = Scene::create();
        Director::getInstance()->runWithScene(_scene);
        auto* listener = TouchAllAtOnceListener::create();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
            for (Touch* touch : touches)
                _began.emplace_back(touch->getId(), touch->getLocation());
        };
        listener->onTouchesMoved = [this](const std::vector<Touch*>& touches, Event*) {
            // Each event keeps its own list, so a test can tell one event with two fingers from
            // two events with one.
            std::vector<std::pair<int, Vec2>> event;
            for (Touch* touch : touches)
                event.emplace_back(touch->getId(), touch->getDelta());
            _moves.push_back(event);
        };
        listener->onTouchesEnded = [this](const std::vector<Touch*>& touches, Event*) {
            for (Touch* touch : touches)
                _ended.emplace_back(touch->getId(), touch->getLocation());
        };
        listener->onTouchesCancelled = [this](const std::vector<Touch*>& touches, Event*) {
            _cancelled += static_cast<int>(touches.size());
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _scene);
    }
    // Runs even when an assertion stopped SetUp() halfway, hence the check for a null window. The
    // order is the reverse of the setup: the director lets go of scene and view before the window
    // and then the video subsystem disappear.
    void TearDown() override
    {
        Director::getInstance()->reset();
        Director::getInstance()->setView(nullptr);
        if (_window != nullptr)
            SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        RenderTest::TearDown();
    }

    SDL_Window* _window = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::pair<int, Vec2>> _began;
    std::vector<std::pair<int, Vec2>> _ended;
    std::vector<std::vector<std::pair<int, Vec2>>> _moves; // per event: id and delta
    int _cancelled = 0;
};

TEST_F(DesktopInputTest, MouseIsTouchZeroInDesignPointsWithTheOriginBottomLeft)
{
    DesktopInput input(_window);
    // Window y grows downwards and design y upwards. The bottom-left corner (0, 640) becomes (0,
    // 0), and the top-right corner (960, 0) becomes (960 / 2, 640 / 2) = (480, 320).
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 0, 640));
    input.handle(mouse(SDL_MOUSEMOTION, 100, 100));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 960, 0));
    ASSERT_EQ(_began.size(), 1u);
    EXPECT_EQ(_began[0].first, 0);
    EXPECT_EQ(_began[0].second, Vec2(0, 0));
    ASSERT_EQ(_ended.size(), 1u);
    EXPECT_EQ(_ended[0].second, Vec2(480, 320));
}

TEST_F(DesktopInputTest, FirstFingerIsZeroAndASecondFingerOne)
{
    DesktopInput input(_window);
    // SDL's finger ids can be any number, so each finger gets the lowest free touch id: 77 takes
    // 0, 78 takes 1, and 79 takes 0 once 77 is lifted. Positions scale to the design size with y
    // flipped, so (0.25, 0.75) becomes (0.25 * 480, 0.25 * 320) = (120, 80).
    input.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 78, 0.25f, 0.75f));
    input.handle(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f)); // takes the free id 0 again
    ASSERT_EQ(_began.size(), 3u);
    EXPECT_EQ(_began[0].first, 0);
    EXPECT_EQ(_began[0].second, Vec2(240, 160));
    EXPECT_EQ(_began[1].first, 1);
    EXPECT_EQ(_began[1].second, Vec2(120, 80));
    EXPECT_EQ(_began[2].first, 0);
    // Mouse events SDL makes up from fingers are not touches of their own.
    SDL_Event synthetic = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL marks such events with this id. Passing them on would count one finger twice.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    input.handle(synthetic);
    EXPECT_EQ(_began.size(), 3u);
}

TEST_F(DesktopInputTest, FingersThatMovedInOneFrameComeInOneEvent)
{
    DesktopInput input(_window);
    input.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 78, 0.25f, 0.5f));
    // Creating the window may have queued events of its own, and a focus change among them would
    // reach poll() and disturb the touches.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // One frame's queue: the first finger reports twice, the second once.
    for (SDL_Event event : {finger(SDL_FINGERMOTION, 77, 0.55f, 0.5f), finger(SDL_FINGERMOTION, 78, 0.2f, 0.5f),
                            finger(SDL_FINGERMOTION, 77, 0.625f, 0.5f)})
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    input.poll();
    ASSERT_EQ(_moves.size(), 1u);
    ASSERT_EQ(_moves[0].size(), 2u);
    // The two reports of the first finger merge into one delta from 0.5 to 0.625, which is 0.125 *
    // 480 = 60. The second finger goes from 0.25 to 0.2, which is -24.
    EXPECT_EQ(_moves[0][0], std::make_pair(0, Vec2(60, 0))) << "from where it was before the frame";
    EXPECT_EQ(_moves[0][1], std::make_pair(1, Vec2(-24, 0)));

    // A move followed by a lift in one frame: the move first, then the end.
    input.handle(finger(SDL_FINGERMOTION, 78, 0.1f, 0.5f));
    // A move collected for the frame must go out before the lift, since a touch that has ended can
    // no longer move. Its delta runs from 0.2 to 0.1, which is -48.
    input.handle(finger(SDL_FINGERUP, 78, 0.1f, 0.5f));
    ASSERT_EQ(_moves.size(), 2u);
    EXPECT_EQ(_moves[1], (std::vector<std::pair<int, Vec2>>{{1, Vec2(-48, 0)}}));
    ASSERT_EQ(_ended.size(), 1u);
}

TEST_F(DesktopInputTest, FocusLossCancelsTouchesAndRunsTheBackgroundHook)
{
    // Declared before the input, so the application exists for as long as the input can call its
    // hooks.
    RecordingApplication app;
    DesktopInput input(_window);
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(_cancelled, 1);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    // The mouse button's release after the focus came back is no touch of its own.
    input.handle(mouse(SDL_MOUSEBUTTONUP, 10, 10));
    // The cancel already closed the touch, so the release finds none to end.
    EXPECT_TRUE(_ended.empty());
}

TEST_F(DesktopInputTest, WithoutAnApplicationFocusStopsAndStartsTheAnimationLoop)
{
    // No Application object is alive in this test, so a focus change has no hooks to call and acts
    // on the director itself.
    DesktopInput input(_window);
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Director::getInstance()->isAnimating());
}

TEST_F(DesktopInputTest, EscapeIsTheBackKeyAndQuitIsAskedFor)
{
    std::vector<std::pair<KeyCode, bool>> keys;
    auto* listener = KeyboardListener::create();
    listener->onKeyPressed = [&](KeyCode key, Event*) { keys.emplace_back(key, true); };
    listener->onKeyReleased = [&](KeyCode key, Event*) { keys.emplace_back(key, false); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _scene);
    DesktopInput input(_window);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    input.handle(key);
    key.type = SDL_KEYUP;
    input.handle(key);
    // The same event is reused with another key. The letter must leave no trace, so the list still
    // holds just the press and release of Escape.
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    input.handle(key);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], std::make_pair(KeyCode::Back, true));
    EXPECT_EQ(keys[1], std::make_pair(KeyCode::Back, false));

    EXPECT_FALSE(input.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting only raises a flag; leaving the main loop is up to whoever asks for it.
    input.handle(quit);
    EXPECT_TRUE(input.quitRequested());
}
