// The shapes of the start-up globals: vectors, a colour (red, green, blue,
// alpha), a rotation and a transform, all single-precision floats.
#pragma once

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec3.h"
#include "game/engine/math/vec4.h"
#include "game/render/math/transform.h"
