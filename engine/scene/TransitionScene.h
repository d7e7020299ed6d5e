#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that stands in for the running scene while one screen gives way to the next. The incoming
// scene enters when the transition starts; the outgoing one keeps running. When the duration has passed
// the outgoing scene exits and is cleaned up, the incoming one gets its end-of-entry-transition hook and
// becomes the running scene. No touch or key is dispatched meanwhile.
class TransitionScene : public Scene {
public:
    bool initWithDuration(float seconds, Scene* incoming);

    Scene* getInScene() const { return inScene.get(); }
    Scene* getOutScene() const { return outScene.get(); }
    float getDuration() const { return duration; }
    // Fraction of the duration that has passed, 0 to 1.
    float getProgress() const;

    // Set by the director before the transition enters.
    void setOutScene(Scene* scene) { outScene = scene; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Draws the outgoing scene over the first half and the incoming one over the second.
    void visit(Renderer& renderer, const DrawState& parent) const override;

    // Completes the transition now (called when the duration has passed, or by the director when a new
    // scene change cuts it short).
    void finish();
    // Drops both scenes without completing (the director is being reset).
    void abandon();

private:
    void tick(float dt);

    RefPtr<Scene> inScene;
    RefPtr<Scene> outScene;
    float duration = 0;
    double elapsed = 0;
    bool finished = false;
};

// Fades the outgoing scene to a colour over the first half and the incoming one in from it over the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float seconds, Scene* incoming, Color3B color = colors::black);
    Color3B getFadeColor() const { return fadeColor; }
    // Opacity of the colour over the scenes: rises to 255 at mid-point, then falls.
    uint8_t getOverlayOpacity() const;
    void visit(Renderer& renderer, const DrawState& parent) const override;

private:
    Color3B fadeColor;
};

}  // namespace engine
