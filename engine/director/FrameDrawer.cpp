/*
 * Draws the director's running scene through the renderer and turns capture requests into PNG
 * files. Installing it hooks drawing and capture writing into two consecutive steps of the
 * director's frame. A request waits in one list until a frame has been drawn and its pixels read
 * back, then moves to a second list that the after-draw step empties by saving the file. Results
 * go through the main-thread queue, which the director drains at the start of a frame.
 */
#include "engine/director/FrameDrawer.h"

#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

FrameDrawer* FrameDrawer::getInstance()
{
    static FrameDrawer instance;
    return &instance;
}

void FrameDrawer::install(Renderer* renderer)
{
    _renderer = renderer;
    Director* director = Director::getInstance();
    director->setRenderer(renderer);
    // Both hooks hold a plain pointer to this object and stay in the director until uninstall or
    // the director's own reset clears them.
    director->setDrawFunction([this](Scene* scene) { drawFrame(scene); });
    director->setAfterDrawFunction([this]() { writeCaptures(); });
}

void FrameDrawer::uninstall()
{
    Director* director = Director::getInstance();
    // The hooks are taken out only while the director still uses this renderer; if another has
    // been set since, its drawing is left alone.
    if (director->getRenderer() == _renderer) {
        director->setRenderer(nullptr);
        director->setDrawFunction(nullptr);
        director->setAfterDrawFunction(nullptr);
    }
    _renderer = nullptr;
    _requests.clear();
    _taken.clear();
    _frame = PixelBuffer();
    _frameRead = false;
}

void FrameDrawer::captureScreen(const CaptureCallback& callback, const std::string& fileName)
{
    Request request;
    request.callback = callback;
    // A relative name is appended to the writable folder with no separator added. The resulting
    // path is also what the callback receives and the key dropped from the texture cache.
    request.path = FileUtils::isAbsolute(fileName) ? fileName : FileUtils::getInstance()->writableFolder() + fileName;
    if (_renderer == nullptr) {
        // Nothing draws frames, so none can be captured; waiting would leave the owner's
        // "capture in progress" state set for good.
        completeLater(request.callback, false, request.path);
        return;
    }
    _requests.push_back(std::move(request));
}

void FrameDrawer::completeLater(const CaptureCallback& callback, bool succeeded, const std::string& path)
{
    // The lambda copies the callback and path, so they outlive the request. An empty callback
    // posts nothing.
    if (callback)
        MainThreadQueue::getInstance()->post([callback, succeeded, path]() { callback(succeeded, path); });
}

void FrameDrawer::drawFrame(Scene* scene)
{
    if (_renderer == nullptr)
        return;
    // The view's design resolution is the one to letterbox.
    if (const View* view = Director::getInstance()->getView()) {
        const Size design = view->getDesignResolutionSize();
        // The renderer is told only when the size differs from its own, and a view without a
        // positive size leaves the renderer's setting as it is.
        if (design.width > 0.0f && design.height > 0.0f &&
            (design.width != _renderer->designWidth() || design.height != _renderer->designHeight()))
            _renderer->setDesignResolution(design.width, design.height);
    }
    _renderer->beginFrame(_clearColor);
    if (scene != nullptr)
        scene->visit(_renderer, AffineTransform::identity(), 0);

    // Tested after the visit, so a capture asked for while the scene draws still gets this frame.
    // One read-back serves all the waiting requests.
    if (!_requests.empty()) {
        // The letterboxed design area of the frame, before it is shown.
        PixelBuffer whole;
        _frameRead = _renderer->readPixels(whole.rgba, whole.width, whole.height);
        if (_frameRead) {
            const RenderRect area = _renderer->viewport();
            // The corner is clamped first, then the size to what remains. With a buffer 100 wide,
            // an area at x = 10.4 and 95 wide gives x0 = 10 and w = 90, which keeps the row copies
            // inside the buffer.
            const int x0 = std::clamp(static_cast<int>(std::lround(area.x)), 0, whole.width);
            const int y0 = std::clamp(static_cast<int>(std::lround(area.y)), 0, whole.height);
            const int w = std::clamp(static_cast<int>(std::lround(area.width)), 0, whole.width - x0);
            const int h = std::clamp(static_cast<int>(std::lround(area.height)), 0, whole.height - y0);
            _frame.allocate(w, h);
            for (int row = 0; row < h; ++row)
                std::memcpy(_frame.rgba.data() + static_cast<std::size_t>(row) * _frame.pitch(),
                            whole.at(x0, y0 + row), static_cast<std::size_t>(w) * 4u);
            // A frame read back as fully transparent pixels (no pixel backend) stays so; a
            // drawn frame is opaque, as on screen.
            if (_renderer->drawsPixels())
                for (std::size_t i = 3; i < _frame.rgba.size(); i += 4)
                    _frame.rgba[i] = 255;
        }
        // Requests move on even when the read-back failed, so writeCaptures can report the failure
        // instead of leaving them waiting.
        for (Request& request : _requests)
            _taken.push_back(std::move(request));
        _requests.clear();
    }
    _renderer->endFrame();
}

void FrameDrawer::writeCaptures()
{
    if (_taken.empty())
        return;
    std::vector<Request> taken;
    taken.swap(_taken);
    for (Request& request : taken) {
        // An empty frame, as when the clamped area has no width or height, counts as a failure and
        // no file is written.
        bool ok = !_forceFailure && _frameRead && !_frame.empty();
        if (ok)
            ok = ImageCodec::savePng(_frame, request.path);
        if (ok)
            TextureCache::getInstance()->removeTextureForKey(request.path); // decoded from the old file
        completeLater(request.callback, ok, request.path);
    }
    // Cleared only after the loop, since the requests share these pixels.
    _frame = PixelBuffer();
    _frameRead = false;
}

} // namespace engine
