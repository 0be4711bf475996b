// The angle helpers the whole engine shares: sine and cosine together, and
// wrapping and interpolating rotations (in the game's rotation unit, one turn
// being kFullTurn).
#pragma once

namespace game {

// sin and cos of an angle in radians, each taken in double and rounded.
void SinCos(float angle, float* sinOut, float* cosOut);
// Values in [0, kFullTurn) unchanged, others moved by whole turns; exactly
// −kFullTurn gives kFullTurn (the same direction).
float WrapAngle_2(float a);
// From a towards b the short way round, wrapped.
float LerpAngle(float a, float b, float t);

}  // namespace game
