#pragma once

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Scene;

// Frame steps 8 and 9 for the director: draws the running scene with the renderer (clear,
// visit, present) and writes screen captures. A capture takes the frame as drawn, the PNG is
// written after the draw and the completion runs on the main thread in the next frame. In a
// renderer without pixels the capture is a transparent image of the frame's size.
class FrameDrawer {
public:
    using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;

    static FrameDrawer* getInstance();

    // Hands the renderer to the director and takes over its draw and after-draw steps.
    void install(Renderer* renderer);
    // Gives the director back its own steps and forgets pending captures.
    void uninstall();
    Renderer* getRenderer() const { return _renderer; }

    void setClearColor(RenderColor color) { _clearColor = color; }

    // Relative names go into the writable folder. Without a renderer installed the capture
    // fails (completion with false on the next frame).
    void captureScreen(const CaptureCallback& callback, const std::string& fileName);
    // Tests: captures fail (completion with false) until switched off again.
    void setForceCaptureFailure(bool fail) { _forceFailure = fail; }
    std::size_t pendingCaptureCount() const { return _requests.size() + _taken.size(); }

    // The steps themselves, for drivers that run frames without the director.
    void drawFrame(Scene* scene);
    void writeCaptures();

private:
    FrameDrawer() = default;

    struct Request {
        CaptureCallback callback;
        std::string path;
    };

    static void completeLater(const CaptureCallback& callback, bool succeeded, const std::string& path);

    Renderer* _renderer = nullptr;
    RenderColor _clearColor{0, 0, 0, 255};
    bool _forceFailure = false;
    std::vector<Request> _requests; // waiting for a frame
    std::vector<Request> _taken;    // their frame is in `_frame`
    PixelBuffer _frame;
    bool _frameRead = false;
};

} // namespace engine
