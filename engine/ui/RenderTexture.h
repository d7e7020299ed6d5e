#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/media/Image.h"
#include "engine/scene/Node.h"

namespace engine {

// An offscreen picture: begin, visit the nodes to draw (each as a root, e.g. the running scene with all
// its children), end, then save it as a PNG.
class RenderTexture : public Ref {
public:
    // Null when the size is not positive.
    static RenderTexture* create(int width, int height);

    void begin();
    void visit(const Node* node);
    // Draws what was visited; false when nothing could be drawn.
    bool end();
    const Image& getImage() const { return image; }
    // Writes the picture as a PNG at a full path; returns whether the file was written.
    bool saveToFile(const std::string& path) const;

private:
    int width = 0, height = 0;
    std::vector<RefPtr<Node>> visited;
    Image image;
};

}  // namespace engine
