#pragma once

#include <map>
#include <string>

#include "Painter.h"

namespace assetgen {

// A look draws one picture of the manifest into the painter's canvas, reading its parameters from the
// entry. Looks are found by the entry's `look` parameter.
using LookFn = void (*)(Painter&);
using LookTable = std::map<std::string, LookFn>;

void addCreatureLooks(LookTable& table);
void addEffectLooks(LookTable& table);
void addUiLooks(LookTable& table);
void addSceneLooks(LookTable& table);

const LookTable& looks();

// Draws the entry's look. An unknown look draws a visible placeholder (magenta, crossed, with the name)
// and answers false.
bool drawLook(Painter& p);

// Draws another look inside the rectangle (x, y, w, h) of the painter's canvas, with its own parameters
// written as in the manifest ("look=ant kind=warrior pose=walk i=2"). Used by composite pictures.
void drawNested(Painter& p, const std::string& description, double x, double y, double w, double h);

// Text files beside the manifest that some pictures read (the credits, the encyclopedia entries).
void setArtDirectory(const std::string& dir);
// The file's text, or an empty string (with a warning on the painter) when it cannot be read.
std::string readArtText(Painter& p, const std::string& name);

}  // namespace assetgen
