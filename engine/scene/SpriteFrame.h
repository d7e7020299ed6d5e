#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

namespace engine {

// A rectangle of a texture that a sprite shows: its place in the texture (pixels, origin top-left),
// whether it is stored turned a quarter in the sheet, and where it sits in the untrimmed original.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

    Texture2D* getTexture() const { return texture.get(); }
    const Rect& getRect() const { return rect; }
    bool isRotated() const { return rotated; }
    const Vec2& getOffset() const { return offset; }
    const Size& getOriginalSize() const { return originalSize; }

private:
    RefPtr<Texture2D> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// The frames of every sprite sheet loaded so far, by frame name. Sheets are texture-atlas plists:
// "frames" (name -> "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize" "{w,h}") and
// "metadata" ("textureFileName").
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds the frames of a sheet; adding a sheet again does nothing. A missing or malformed sheet, or a
    // missing texture, is logged and adds nothing. Returns the number of frames added.
    size_t addSpriteFramesWithFile(const std::string& plist);
    bool isSheetLoaded(const std::string& plist) const { return loadedSheets.count(plist) != 0; }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    size_t frameCount() const { return frames.size(); }
    void removeAll();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames;
    std::unordered_set<std::string> loadedSheets;
};

}  // namespace engine
