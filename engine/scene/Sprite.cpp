/*
 * Turns an image file, a texture, a named frame or a ready frame into a sprite, and draws it. The
 * initialisers lead into one another: a file becomes a texture, a texture becomes a frame that
 * covers it whole, and setDisplayFrame stores the frame and takes over its size. draw() derives
 * both the texture rectangle and the local rectangle from the stored frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
template <class Init>
Sprite* make(Init init) {
    auto* s = new Sprite();
    if (!init(s)) {
        // A sprite whose init failed has not been autoreleased yet, so it is deleted directly.
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* f) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(f); });
}
Sprite* Sprite::createWithTexture(Texture2D* t) {
    return make([&](Sprite* s) { return s->initWithTexture(t); });
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    if (!texture) {
        log("Sprite: no image \"%s\"", file.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!f) {
        log("Sprite: no sprite frame \"%s\"", name.c_str());
        return false;
    }
    return initWithSpriteFrame(f);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* f) {
    if (!f || !Sprite::init()) return false;  // not a subclass's init, which may itself call here
    setDisplayFrame(f);
    return true;
}

bool Sprite::initWithTexture(Texture2D* t) {
    if (!t) return false;
    return initWithSpriteFrame(SpriteFrame::create(t, Rect({0, 0}, t->getContentSize())));
}

void Sprite::setDisplayFrame(SpriteFrame* f) {
    if (!f) return;
    frame = f;
    setContentSize(f->getOriginalSize());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    // A sprite made by create() has no frame until one is set, and draws nothing.
    if (!frame) return;
    const Texture2D* texture = frame->getTexture();
    const Rect& r = frame->getRect();
    // The rect holds the upright size. A rotated frame of 30x50 takes up 50x30 in the sheet, so
    // width and height are swapped for the texture coordinates but not for the local rectangle.
    const Size stored = frame->isRotated() ? Size(r.size.height, r.size.width) : r.size;
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    if (tw <= 0 || th <= 0) return;
    const Rect uv(r.origin.x / tw, r.origin.y / th, stored.width / tw, stored.height / th);
    // The trimmed rectangle sits centred in the original, moved by the offset (y up).
    const Size& original = frame->getOriginalSize();
    const Vec2 offset = frame->getOffset();
    // With an original of 100x80, a trimmed size of 60x40 and an offset of (5, -3), the corner
    // lands at (20 + 5, 20 - 3) = (25, 17).
    const Rect local((original.width - r.size.width) / 2 + offset.x,
                     (original.height - r.size.height) / 2 + offset.y, r.size.width, r.size.height);
    renderer.drawRect(texture, local, uv, state, blend, flipX, flipY, frame->isRotated());
}

}  // namespace engine
