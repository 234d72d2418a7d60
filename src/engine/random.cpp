/*
 * Advances a 64-bit counter by a fixed odd step and scrambles it, in the manner of SplitMix64; the
 * free functions all draw from one shared generator.
 */
#include "engine/random.h"

#include "engine/launch.h"

namespace engine {
namespace {

Random gameRandom;
const LaunchStep reseed{StartingValues(gameRandom)};

}  // namespace

std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::integer(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting, since the span from the lowest int to the highest overflows an
    // int.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

float Random::real(float a, float b) {
    // A float holds 24 bits exactly, so the fraction stays below 1.
    return a + (b - a) * (static_cast<float>(next() >> 40) / (1 << 24));
}

void seedRandom(std::uint64_t seed) {
    gameRandom = Random(seed);
}

int randomInt(int low, int high) {
    return gameRandom.integer(low, high);
}

float randomReal(float a, float b) {
    return gameRandom.real(a, b);
}

}  // namespace engine
