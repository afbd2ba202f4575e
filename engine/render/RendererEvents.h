#pragma once

namespace engine {

// The custom event raised (on the main thread) after the renderer lost its device or its
// render targets and drawing state must be rebuilt. Never raised in headless runs.
constexpr const char* RendererRecreatedEvent = "engine_renderer_recreated";

} // namespace engine
