#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// `Escape` is the device's back key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Shift, Backspace, Count
};
// clang-format on

std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Held, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the top left.
    Vec2 position;
    /// The way moved since the last frame.
    Vec2 delta;
};

/// The mouse counts as the finger with this number.
inline constexpr int kMouseFinger = -1;

// What happened in this frame.
const std::vector<Touch>& touches();
bool isKeyHeld(Key key);
bool wasKeyPressed(Key key);
bool wasKeyReleased(Key key);
const std::string& typedText();
/// A real finger has touched the screen in this run, so key hints are of no use.
bool hasSeenTouch();

/// The on-screen stick: x is the horizontal axis and y the vertical one (up is positive), each from -1 to 1.
Vec2 stickAxes();
void setStickAxes(Vec2 axes);

// What the host reports. A press and its release never fall into one frame, however quickly they follow each other.
void postTouch(int finger, TouchPhase phase, Vec2 position);
void postKey(Key key, bool down);
void postText(std::string_view text);
/// Lifts every finger and key, for when the host will not report their release.
void releaseAllInput();

/// Only the frame loop calls it.
void takeQueuedInput();

}  // namespace engine
