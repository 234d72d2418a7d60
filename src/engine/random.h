#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator that gives the same numbers on every machine. Art and effects keep one of their own, so that
/// drawing never changes the course of a game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// Both ends included.
    int integer(int low, int high);
    /// Between `a` and `b`, in either order.
    float real(float a = 0, float b = 1);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The game's one source of chance.
void seedRandom(std::uint64_t seed);
int randomInt(int low, int high);
float randomReal(float a, float b);

/// `items` must not be empty.
decltype(auto) randomElement(auto& items) {
    return items[randomInt(0, static_cast<int>(std::size(items)) - 1)];
}

}  // namespace engine
