#pragma once

#include <string>

namespace desktop {

// The Java host activity inside this process: a Java VM started with the host's jar, whose class loads
// this program's copy of the game library. Every host method the game calls then goes through the real
// JNI bridge, and the host's stand-in services (offer wall, purchases) answer on the host's clock.
class JavaHost {
public:
    // Starts the VM; false (with the reason in `why`) when there is none, and then every host method is
    // missing. `imagePath` is where the host lets the game save a share screenshot.
    bool start(const std::string& imagePath, std::string& why);
    bool isRunning() const { return running; }
    // The host's clock: once a frame, before the frame.
    void frame();
    // Destroys the VM (on the thread that started it).
    void stop();

private:
    bool running = false;
};

}  // namespace desktop
