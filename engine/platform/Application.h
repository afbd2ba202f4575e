#pragma once

namespace engine {

// The game's application object: one for the run, with the hooks the platform calls. The
// desktop entry calls them on start-up and when the window loses or regains focus.
class Application {
public:
    // What a GL context would be asked for; only recorded (the SDL renderer needs none).
    struct ContextAttributes {
        int red = 8;
        int green = 8;
        int blue = 8;
        int alpha = 8;
        int depth = 24;
        int stencil = 8;
    };

    // The one application, or null before it is made.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void initContextAttributes() {}
    // False stops the start-up.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();
};

} // namespace engine
