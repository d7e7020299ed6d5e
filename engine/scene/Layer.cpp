/*
 * Ties touch and back-key delivery to the time a layer is running. The setters record the wish and
 * touch the dispatchers only on a running layer; otherwise onEnter registers from the recorded
 * flags, and onExit takes the registrations back but leaves the flags, so a layer that enters
 * again receives input again. The colour layer adds a filled rectangle of its content size.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/scene/Renderer.h"

namespace engine {

Layer* Layer::create() {
    return createWithInit<Layer>();
}

bool Layer::init() {
    // The position places the bottom-left corner, while scaling and rotation still turn about the
    // centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    Director::shared().getTouchDispatcher().addTargetedDelegate(this, this, touchPriority, swallowsTouches);
}

void Layer::setTouchEnabled(bool on) {
    if (touchEnabled == on) return;
    touchEnabled = on;
    if (!isRunning()) return;
    if (on) {
        registerWithTouchDispatcher();
    } else {
        Director::shared().getTouchDispatcher().removeDelegate(this);
    }
}

void Layer::setKeypadEnabled(bool on) {
    if (keypadEnabled == on) return;
    keypadEnabled = on;
    if (!isRunning()) return;
    auto& keypad = Director::shared().getKeypadDispatcher();
    if (on) {
        keypad.addDelegate(this, this);
    } else {
        keypad.removeDelegate(this);
    }
}

void Layer::onEnter() {
    if (touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled) Director::shared().getKeypadDispatcher().addDelegate(this, this);
}

void Layer::onExit() {
    auto& d = Director::shared();
    // Delegates go before Node::onExit, so the layer is unregistered by the time its children
    // exit.
    if (touchEnabled) d.getTouchDispatcher().removeDelegate(this);
    if (keypadEnabled) d.getKeypadDispatcher().removeDelegate(this);
    Node::onExit();
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::shared().getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& c, float width, float height) {
    if (!Layer::init()) return false;
    // Must follow Layer::init(), which sets the window size.
    setContentSize({width, height});
    color = {c.r, c.g, c.b};
    // Alpha becomes the node's opacity, so a later setOpacity() replaces it.
    opacity = c.a;
    return true;
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawRect(nullptr, {{0, 0}, contentSize}, {}, state, kBlendAlpha);
}

}  // namespace engine
