#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "tests/game/GameTest.h"

namespace apptest {

namespace fs = std::filesystem;
using gametest::kFrame;
using gametest::resetGameGlobals;

// The application frame's tests run on the common game-test ground.
class AppTest : public gametest::GameTest {};

}  // namespace apptest
