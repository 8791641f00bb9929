// The scene every screen of the game draws: 800 x 600 pixels at 16 bits, origin top-left.
// The game, the data forge and the tests take its size from here.
// Needs: nothing.
#pragma once

constexpr short kScreenWidth = 800;
constexpr short kScreenHeight = 600;
constexpr short kScreenDepth = 16;
