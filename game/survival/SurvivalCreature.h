#pragma once

#include "engine/scene/Animation.h"
#include "game/war/CreatureSupport.h"

class BaseAnts;

// What the Survival creatures share beyond the creature base and the creature support they share with
// War's creatures: the park outside the window, the run to a bottom corner at the end of a path, and
// their looping animations.

// Stops everything and parks the creature outside the window, invisible (scale 0), opaque, its health
// back at its lives. The state is left as it is.
void parkCreature(BaseAnts* creature);

// Attacking state; the path stops; the creature runs at its speed to the nearer bottom corner and then
// goes back to idle.
void runToNearerBottomCorner(BaseAnts* creature);

// Plays the animation on the creature forever under the action tag (nothing without an animation).
void repeatAnimation(BaseAnts* creature, engine::Animation* animation, int tag);
