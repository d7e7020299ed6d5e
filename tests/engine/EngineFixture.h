/*
 * Gives engine tests a director in a known state: SetUp resets the shared Director before sizing
 * it and running a fresh scene, and step() then drives its main loop by hand. The director
 * outlives a test, so TearDown resets it too, and only then removes the log sink, whose lambda
 * writes to this object's logLines.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

constexpr double kFrame = 1.0 / 60.0;

// A running scene in a 640 x 960 window, the fixed 1/60 s step, and the log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director& d = engine::Director::shared();
        d.reset();
        d.setWinSize({640, 960});
        d.setDrawingEnabled(false);
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        scene = engine::Scene::create();
        d.runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::shared().reset();
        engine::setLogSink({});
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().mainLoop(kFrame);
    }

    bool logged(const std::string& fragment) const {
        for (const auto& l : logLines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    // Not owned: once the director lets the scene go, this may dangle.
    engine::Scene* scene = nullptr;
    std::vector<std::string> logLines;
};

}  // namespace enginetest
