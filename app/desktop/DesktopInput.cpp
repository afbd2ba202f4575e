/*
 * Translates SDL events into touches, back-key events and application hooks, with poll() as the
 * once-per-frame entry. Presses and releases go to TouchInput at once, while moves wait in _moves
 * and are flushed as one batch before the next event that is not a move, or at the end of the
 * poll. _mouseDown and _fingers remember which touches are open, so a move or release without a
 * known press is dropped. Positions pass through fromWindow, which turns window coordinates into
 * design points. Quit and resize are only recorded as flags, for the owner to read after polling.
 */
#include "DesktopInput.h"

#include "engine/director/Director.h"
#include "engine/director/TouchInput.h"
#include "engine/director/View.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/render/RendererEvents.h"

using engine::Director;
using engine::Vec2;

DesktopInput::DesktopInput(SDL_Window* window)
    : _window(window)
{
}

void DesktopInput::poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        handle(event);
    // Moves at the tail of the queue have no later event to flush them, so without this they would
    // wait for another frame.
    deliverMoves();
}

void DesktopInput::moved(int id, const Vec2& location) { _moves.push_back(engine::TouchPoint{id, location}); }

void DesktopInput::deliverMoves()
{
    if (_moves.empty())
        return;
    // The batch is swapped into a local first, so _moves is already empty while the touch handlers
    // run and a nested delivery cannot send the same moves twice.
    std::vector<engine::TouchPoint> moves;
    moves.swap(_moves);
    Director::getInstance()->getTouchInput()->touchesMoved(moves);
}

// Reading clears the flag, so several size changes within one poll are reported as a single
// resize.
bool DesktopInput::takeResized()
{
    const bool resized = _resized;
    _resized = false;
    return resized;
}

// In a 960 by 640 window with a 1920 by 1280 drawable, x = 100 becomes pixel 200 before the view
// converts it. If a size comes back as zero, the scaling is skipped, which also avoids dividing by
// zero; without a view the pixel position is returned as it is.
Vec2 DesktopInput::fromWindow(float x, float y) const
{
    // Window coordinates to drawable pixels (they differ on high-density screens), then to
    // design points through the view's letterbox.
    float px = x;
    float py = y;
    if (_window != nullptr) {
        int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
        SDL_GetWindowSize(_window, &windowW, &windowH);
        SDL_GetRendererOutputSize(SDL_GetRenderer(_window), &drawableW, &drawableH);
        if (windowW > 0 && windowH > 0 && drawableW > 0 && drawableH > 0) {
            px = x * static_cast<float>(drawableW) / static_cast<float>(windowW);
            py = y * static_cast<float>(drawableH) / static_cast<float>(windowH);
        }
    }
    const engine::View* view = Director::getInstance()->getView();
    return view != nullptr ? view->convertFramePointToDesign(px, py) : Vec2(px, py);
}

Vec2 DesktopInput::fromFinger(float x, float y) const
{
    // Fingers come normalised to the window.
    int windowW = 0, windowH = 0;
    if (_window != nullptr)
        SDL_GetWindowSize(_window, &windowW, &windowH);
    return fromWindow(x * static_cast<float>(windowW), y * static_cast<float>(windowH));
}

// Ids are reused: with fingers on 0 and 1, lifting the first frees 0 and the next finger gets 0
// again. The loop ends because _fingers is finite, so some id is always free.
int DesktopInput::touchIdForNewFinger() const
{
    // The lowest id not in use: the first finger is 0 (unless the mouse holds it), the next 1.
    for (int id = 0;; ++id) {
        bool taken = id == 0 && _mouseDown;
        for (const auto& entry : _fingers)
            taken = taken || entry.second == id;
        if (!taken)
            return id;
    }
}

void DesktopInput::handle(const SDL_Event& event)
{
    Director* director = Director::getInstance();
    engine::TouchInput* touches = director->getTouchInput();
    const bool isMove = event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION;
    // Flushing here keeps the order of events: a drag reaches its final position before its
    // release is reported. Runs of moves alone stay gathered.
    if (!isMove)
        deliverMoves(); // moves come before whatever follows them
    switch (event.type) {
    case SDL_QUIT:
        _quit = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. They are skipped here
        // because the finger cases handle the same touch, which would otherwise begin twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !_mouseDown) {
            _mouseDown = true;
            touches->touchBegan(0, fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && _mouseDown)
            moved(0, fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // The _mouseDown test drops a release whose press was never passed on or was already
        // cancelled by a loss of focus.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            touches->touchEnded(0, fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_FINGERDOWN: {
        const int id = touchIdForNewFinger();
        _fingers[event.tfinger.fingerId] = id;
        touches->touchBegan(id, fromFinger(event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_FINGERMOTION: {
        const auto found = _fingers.find(event.tfinger.fingerId);
        if (found != _fingers.end())
            moved(found->second, fromFinger(event.tfinger.x, event.tfinger.y));
        break;
    }
    case SDL_FINGERUP: {
        const auto found = _fingers.find(event.tfinger.fingerId);
        if (found != _fingers.end()) {
            // The touch id is read through the iterator, so the entry is erased only after the
            // touch has ended. From then on the id is free for a new finger.
            touches->touchEnded(found->second, fromFinger(event.tfinger.x, event.tfinger.y));
            _fingers.erase(found);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Holding the key makes SDL repeat key-down events; only the first counts, so one press
        // gives one down and one up.
        if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) && event.key.repeat == 0)
            director->getEventDispatcher()->dispatchKeyEvent(engine::KeyCode::Back, event.type == SDL_KEYDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Open touches are cancelled before the application goes to the background, and the
            // local records are cleared with them, so a release arriving later finds nothing to
            // end.
            touches->cancelAll();
            _mouseDown = false;
            _fingers.clear();
            if (engine::Application* app = engine::Application::getInstance())
                app->applicationDidEnterBackground();
            else
                director->stopAnimation();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            if (engine::Application* app = engine::Application::getInstance())
                app->applicationWillEnterForeground();
            else
                director->startAnimation();
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Only noted here; the new size takes effect when the caller asks takeResized().
            _resized = true;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        director->getEventDispatcher()->dispatchCustomEvent(engine::RendererRecreatedEvent);
        break;
    default:
        break;
    }
}
