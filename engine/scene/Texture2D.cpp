/*
 * Keeps decoded images in a shared cache by key, and in each texture a list of the handles that
 * renderers have uploaded for it. A file is decoded on its first request and later requests return
 * the cached texture. A renderer looks up its handle by its id and stores one after uploading; the
 * destructor passes the remaining handles to the installed releaser.
 */
#include "engine/scene/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
Texture2D::HandleReleaser releaser = nullptr;
}

Texture2D::Texture2D(Image img, std::string n) : image(std::move(img)), name(std::move(n)) {}

Texture2D::~Texture2D() {
    // Without an installed releaser the handles are just dropped with the list.
    if (releaser)
        for (const Upload& u : uploads)
            releaser(u.renderer, u.handle);
}

void Texture2D::setHandleReleaser(HandleReleaser r) {
    releaser = r;
}

void* Texture2D::uploadedFor(uint32_t rendererId) const {
    for (const Upload& u : uploads)
        if (u.renderer == rendererId) return u.handle;
    return nullptr;
}

void Texture2D::setUploaded(uint32_t rendererId, void* handle) const {
    // One entry per renderer id: a second upload overwrites the handle in place, and the old
    // handle is not released here.
    for (Upload& u : uploads) {
        if (u.renderer == rendererId) {
            u.handle = handle;
            return;
        }
    }
    uploads.push_back({rendererId, handle});
}

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures.find(key);
    return it == textures.end() ? nullptr : it->second.get();
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* existing = textureForKey(name)) return existing;
    FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathForFilename(name);
    if (path.empty()) return nullptr;  // FileUtils logged the name
    Image image;
    if (!decodeImage(files.getFileData(path), image, path)) {
        log("TextureCache: \"%s\" is not a readable image", name.c_str());
        return nullptr;
    }
    return addImage(name, std::move(image));
}

Texture2D* TextureCache::addImage(const std::string& key, Image image) {
    // adopt takes over the reference that new created. After the return the map entry holds the
    // texture, so the returned pointer is borrowed; a caller that outlives removeAll() or a
    // replaced key needs its own reference.
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D(std::move(image), key));
    textures[key] = texture;
    return texture.get();
}

void TextureCache::removeAll() {
    textures.clear();
}

// The handles are forgotten without calling the releaser, while the textures and their pixels stay
// cached.
void TextureCache::forgetUploads() {
    for (auto& [k, t] : textures)
        t->forgetUploads();
}

}  // namespace engine
