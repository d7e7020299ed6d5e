#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/media/Image.h"

namespace engine {

// An image the renderer can draw from. It keeps its pixels, so that it can be uploaded to any
// renderer, and again after a lost GL context; each renderer keeps its own uploaded copy here.
class Texture2D : public Ref {
public:
    explicit Texture2D(Image image, std::string name = {});
    ~Texture2D() override;

    int getPixelsWide() const { return image.width; }
    int getPixelsHigh() const { return image.height; }
    Size getContentSize() const {
        return Size(static_cast<float>(image.width), static_cast<float>(image.height));
    }
    const Image& getImage() const { return image; }
    const std::string& getName() const { return name; }

    // The renderer's uploaded copy, or null. Used by the media layer only.
    void* uploadedFor(uint32_t rendererId) const;
    void setUploaded(uint32_t rendererId, void* handle) const;
    void forgetUploads() const { uploads.clear(); }

    // Installed by the media layer: frees an uploaded copy when its texture goes.
    using HandleReleaser = void (*)(uint32_t rendererId, void* handle);
    static void setHandleReleaser(HandleReleaser releaser);

private:
    struct Upload {
        uint32_t renderer;
        void* handle;
    };
    Image image;
    std::string name;
    mutable std::vector<Upload> uploads;
};

// Loads images by bare name once and keeps them for the process (or until removeAll).
class TextureCache {
public:
    static TextureCache& shared();

    // The texture for an image file, loaded through FileUtils; null (logged by name) when the file is
    // missing or is not an image.
    Texture2D* addImage(const std::string& name);
    // A texture made from pixels under a key (used by text and by generated images).
    Texture2D* addImage(const std::string& key, Image image);
    Texture2D* textureForKey(const std::string& name) const;
    void removeAll();
    size_t size() const { return textures.size(); }
    // Drops every renderer's uploaded copy (a lost GL context); they are uploaded again when drawn.
    void forgetUploads();

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures;
};

}  // namespace engine
