#pragma once

// Every action the game runs.
#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Move.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tint.h"
