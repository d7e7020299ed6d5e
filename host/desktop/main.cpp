// The program a player runs. For now it runs the engine's demo scene headless: a node that walks
// across the window with the fixed 1/60 s step.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

using namespace engine;

int main(int argc, char** argv) {
    long frames = 180;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) {
            FileUtils::shared().addSearchPath(argv[++i]);
        }
    }
    std::printf("oxu: no game yet; running the engine demo scene headless for %ld frames\n", frames);
    Director& director = Director::shared();
    director.setDrawingEnabled(false);
    Scene* scene = Scene::create();
    Node* walker = Node::create();
    scene->addChild(walker);
    walker->runAction(MoveTo::create(2.7f, {director.getWinSize().width, 100}));
    director.runWithScene(scene);
    for (long f = 0; f < frames && !director.hasEnded(); ++f)
        director.mainLoop(director.getAnimationInterval());
    std::printf("oxu: walker at (%.1f, %.1f) after %llu frames\n", walker->getPositionX(),
                walker->getPositionY(), static_cast<unsigned long long>(director.getFrameCount()));
    director.reset();
    return 0;
}
