/*
 * Tracks the most recently constructed application; destroying an older one leaves that pointer
 * alone.
 */
#include "engine/platform/Application.h"

namespace engine {

Application* Application::instance = nullptr;

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::shared() {
    return instance;
}

}  // namespace engine
