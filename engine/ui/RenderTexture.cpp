/*
 * Gathers nodes first and draws them together in end, so a node changed after its visit is drawn
 * in its later state. saveToFile then encodes the image that end left behind.
 */
#include "engine/ui/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/media/RenderDevice.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: size %dx%d is not usable", width, height);
        return nullptr;
    }
    auto* rt = new RenderTexture();
    rt->width = width;
    rt->height = height;
    rt->autorelease();
    return rt;
}

void RenderTexture::begin() {
    visited.clear();
}

void RenderTexture::visit(const Node* node) {
    // The list's references keep the nodes alive until end or the next begin.
    if (node) visited.emplace_back(const_cast<Node*>(node));
}

bool RenderTexture::end() {
    std::vector<const Node*> nodes;
    for (const auto& n : visited)
        nodes.push_back(n.get());
    const bool ok = RenderDevice::renderToImage(nodes, width, height, {0, 0, 0, 0}, image);
    // Cleared on failure too, so a failed end cannot carry its nodes into a later picture.
    visited.clear();
    return ok;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    if (image.empty()) {
        log("RenderTexture: nothing drawn to save at \"%s\"", path.c_str());
        return false;
    }
    if (!writePng(path, image)) {
        log("RenderTexture: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
