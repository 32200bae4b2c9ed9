#pragma once
// The game's one random source. Tests seed it (or install their own engine
// state) to make draws repeatable; nothing else reads a random device.
#include <cstdint>
#include <random>

namespace rnd {

std::mt19937_64& engine();
void seed(uint64_t s);

// Uniform whole number in [lo, hi], both ends included.
int32_t uniform_int(int32_t lo, int32_t hi);
// Uniform real in [0, 1).
double uniform01();

}  // namespace rnd
