#pragma once

#include "engine/platform/Application.h"

// The game's application object, created once by the library's native init on the first surface. Its
// launch hook sets the layout globals, writes the first-run settings and the one-time grant, sets the
// volumes and the frame interval and runs the loading page. Going to the background pauses a running
// battle through its HUD's pause button.
class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
