#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/media/Image.h"

namespace engine {

class Node;

// Where frames are drawn: a window, or an offscreen target when headless. Opening it installs the
// director's draw hook; closing it removes the hook. Without a device, frames draw nothing.
class RenderDevice {
public:
    enum class Mode { Window, Headless };

    // Opens an SDL window (Window) or SDL's offscreen video driver (Headless) of the given size, with the
    // fastest renderer available (accelerated in a window, OpenGL on Mesa headless, else software), and
    // logs which renderer runs. Also sets the director's window size.
    static bool open(Mode mode, int width, int height, const std::string& title);
    static void close();
    static bool isOpen();

    // Shows the last drawn frame (windowed mode).
    static void present();
    // Draws the running scene now and writes it as a PNG; false when nothing could be written.
    static bool saveScreenshot(const std::string& path);
    // Name of the SDL renderer in use ("opengl", "software", ...); empty when closed.
    static std::string rendererName();
    // The SDL_Window* of windowed mode (as void*, so this header needs no SDL), or null.
    static void* nativeWindow();
    // Draws nodes (each as a root, in order) into a w x h picture cleared to `clear`. Uses the device when
    // it is open, else a software renderer of its own, so it works on any machine.
    static bool renderToImage(const std::vector<const Node*>& nodes, int width, int height, Color4B clear,
                              Image& out);
    // Drops every uploaded texture so that it is uploaded again at its next use (a lost GL context).
    static void reloadTextures();
};

}  // namespace engine
