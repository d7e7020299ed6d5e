#pragma once

namespace engine {

// The game's application object: the host creates it on the first surface and calls its hooks.
// There is one at a time; constructing it makes it the shared one.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The first surface exists: set up and run the first scene. False stops the application.
    virtual bool applicationDidFinishLaunching() = 0;
    // The application went to the background / came back.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static Application* shared();

private:
    static Application* instance;
};

}  // namespace engine
