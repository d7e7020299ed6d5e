#pragma once

#include "engine/platform/Application.h"

// The game's application object, created by the library's native init on the first surface.
//
// For now it starts the engine on an empty scene and handles the background and foreground hooks the
// way the engine expects (stop and pause, start and resume); the game's own start-up replaces it.
class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
