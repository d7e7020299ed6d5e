#pragma once

#include "engine/base/Color.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A screen or part of one that takes input. With touches enabled, it registers a targeted touch delegate
// (priority 0, swallowing, unless changed) while it is running; with the keypad enabled, a back-key
// delegate. Subclasses override the touch and key handlers.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }
    // Priority and swallowing of the layer's touch delegate; takes effect at the next registration.
    void setTouchPriority(int priority) { touchPriority = priority; }
    int getTouchPriority() const { return touchPriority; }
    void setSwallowsTouches(bool on) { swallowsTouches = on; }

    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled; }

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch* touch) override { return false; }

protected:
    virtual void registerWithTouchDispatcher();

private:
    bool touchEnabled = false;
    bool keypadEnabled = false;
    int touchPriority = 0;
    bool swallowsTouches = true;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    // Spans the window when no size is given.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace engine
