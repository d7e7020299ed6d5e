#pragma once

#include <string>

#include "engine/base/Ref.h"

// A piece of text that rides where the engine passes objects: a call-back's data, a creature's
// remembered state given back to `BaseAnts::resetToState` after its hurt blink.
class TextObject : public engine::Ref {
public:
    explicit TextObject(std::string text) : text(std::move(text)) {}
    static TextObject* create(const std::string& text) { return engine::makeAutoreleased<TextObject>(text); }
    const std::string& getString() const { return text; }

private:
    std::string text;
};
