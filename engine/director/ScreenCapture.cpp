/*
 * Passes the capture request unchanged to the shared `FrameDrawer`, which queues it and later
 * calls the completion.
 */
#include "engine/director/ScreenCapture.h"

#include "engine/director/FrameDrawer.h"

namespace engine {

void ScreenCapture::captureScreen(const std::function<void(bool, const std::string&)>& afterCaptured,
                                  const std::string& fileName)
{
    FrameDrawer::getInstance()->captureScreen(afterCaptured, fileName);
}

} // namespace engine
