/*
 * Reads sprite sheets into one shared map from frame name to frame. Loading a sheet finds its
 * texture through the texture cache first, then makes a frame for each entry that has an area; the
 * frames hold references to that texture. Names are shared between sheets, so a later frame
 * replaces an earlier one of the same name.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/platform/Plist.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // A plain rectangle counts as untrimmed: no rotation, no offset, and an original size equal to
    // its own.
    return create(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame();
    f->texture = texture;
    f->rect = rect;
    f->rotated = rotated;
    f->offset = offset;
    f->originalSize = originalSize;
    f->autorelease();
    return f;
}

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

size_t SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (loadedSheets.count(plist)) return 0;
    Value sheet = readPlistFile(plist);
    const Value& frameDict = sheet["frames"];
    if (!frameDict.isDictionary() || frameDict.size() == 0) {
        log("SpriteFrameCache: \"%s\" holds no frames", plist.c_str());
        return 0;
    }
    std::string textureName = sheet["metadata"]["textureFileName"].asString();
    if (textureName.empty()) {
        // By convention the texture shares the sheet's name.
        textureName = plist.substr(0, plist.rfind('.')) + ".png";
    }
    Texture2D* texture = TextureCache::shared().addImage(textureName);
    if (!texture) {
        log("SpriteFrameCache: the texture \"%s\" of \"%s\" is missing", textureName.c_str(), plist.c_str());
        return 0;
    }
    size_t added = 0;
    for (const auto& [name, entry] : frameDict.asDictionary()) {
        Rect rect = rectFromString(entry["frame"].asString());
        if (rect.size.width <= 0 || rect.size.height <= 0) {
            log("SpriteFrameCache: frame \"%s\" of \"%s\" has no area; skipped", name.c_str(), plist.c_str());
            continue;
        }
        Size original = sizeFromString(entry["sourceSize"].asString());
        // An entry without a usable source size is treated as untrimmed.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        frames[name] = SpriteFrame::create(texture, rect, entry["rotated"].asBool(),
                                           pointFromString(entry["offset"].asString()), original);
        ++added;
    }
    // Recorded only after the texture was found, so a sheet that failed earlier can be tried
    // again.
    loadedSheets.insert(plist);
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : it->second.get();
}

// Both containers are cleared together: if the sheet names stayed, loading those sheets again
// would return 0 and their frames would stay missing.
void SpriteFrameCache::removeAll() {
    frames.clear();
    loadedSheets.clear();
}

}  // namespace engine
