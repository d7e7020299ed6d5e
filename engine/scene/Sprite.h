#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A node that shows a texture rectangle (a sprite frame). Its content size is the frame's original size
// and its anchor is its centre. Creation from a missing image or frame logs it and yields null.
class Sprite : public Node {
public:
    static Sprite* create();  // an empty sprite, to show a frame later
    static Sprite* create(const std::string& imageFile);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    bool initWithFile(const std::string& imageFile);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);

    // Shows another frame; the content size follows it. Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame.get(); }
    bool isFrameDisplayed(const SpriteFrame* f) const { return frame.get() == f; }
    Texture2D* getTexture() const { return frame ? frame->getTexture() : nullptr; }

    bool isFlipX() const { return flipX; }
    bool isFlipY() const { return flipY; }
    void setFlipX(bool on) { flipX = on; }
    void setFlipY(bool on) { flipY = on; }

    BlendFunc getBlendFunc() const { return blend; }
    void setBlendFunc(BlendFunc b) { blend = b; }

    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    RefPtr<SpriteFrame> frame;
    bool flipX = false;
    bool flipY = false;
    BlendFunc blend = kBlendAlpha;
};

}  // namespace engine
