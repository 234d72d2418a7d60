/*
 * Turns the host's reports of touches, keys and text into one steady picture for each frame. The
 * `post` functions only queue; `takeQueuedInput` ages the last frame's state, then applies events
 * in order until one has to wait. That one holds back all those behind it, so fingers, keys and
 * text keep their order among each other. The stick bypasses the queue and takes effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <variant>

#include "engine/launch.h"

namespace engine {
namespace {

constexpr auto kKeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// In the order of `Key` after Z, since `keyName` finds an entry by subtracting the 26 letters:
// `Left` has index 26 and takes entry 0.
constexpr std::array<std::string_view, kKeyCount - kLetters.size()> kOtherKeyNames{
    "Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Shift", "Backspace"};

struct KeyChange {
    Key key;
    bool down;
};

std::deque<std::variant<Touch, KeyChange, std::string>> queue;
std::vector<Touch> fingers;
std::bitset<kKeyCount> held, changed;
std::string typed;
Vec2 stick;
bool touchSeen = false;
const LaunchStep forgetInput{StartingValues(queue, fingers, held, changed, typed, stick, touchSeen)};

bool isLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

// Each `take` returns false when the event has to wait for the next frame.

bool take(const Touch& event) {
    const auto finger = std::ranges::find(fingers, event.finger, &Touch::finger);
    if (finger == fingers.end()) {
        // Without its beginning a touch is unknown, so stray moves and lifts are dropped.
        if (event.phase != TouchPhase::Began) return true;
        fingers.push_back(event);
        touchSeen |= event.finger != kMouseFinger;
        return true;
    }
    // A finger that began or lifted in this frame takes nothing more: a quick tap shows as Began
    // in one frame and Ended in the next. A new touch with the same number waits until the lifted
    // one is erased.
    if (finger->phase == TouchPhase::Began || isLifted(*finger)) return false;
    // Several moves in one frame add up: x going from 10 to 14 to 20 leaves a delta of 10.
    finger->delta += event.position - finger->position;
    finger->position = event.position;
    finger->phase = isLifted(event) ? event.phase : TouchPhase::Moved;
    return true;
}

bool take(const KeyChange& event) {
    const auto index = static_cast<std::size_t>(event.key);
    // A repeated press of a held key is dropped and does not count as a change.
    if (held[index] == event.down) return true;
    if (changed[index]) return false;
    held[index] = event.down;
    changed[index] = true;
    return true;
}

bool take(const std::string& text) {
    // Readers see text and keys without their order, so text that follows Enter or Backspace waits
    // a frame rather than seem to come before it.
    if (changed[static_cast<std::size_t>(Key::Backspace)] || changed[static_cast<std::size_t>(Key::Enter)])
        return false;
    typed += text;
    return true;
}

}  // namespace

std::string_view keyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kLetters.size() ? kLetters.substr(index, 1) : kOtherKeyNames[index - kLetters.size()];
}

std::optional<Key> keyFromName(std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); };
    if (name == "Return") return Key::Enter;
    for (std::size_t index = 0; index < kKeyCount; ++index) {
        if (std::ranges::equal(keyName(Key(index)), name, sameLetter)) return Key(index);
    }
    return {};
}

const std::vector<Touch>& touches() {
    return fingers;
}

bool isKeyHeld(Key key) {
    return held[static_cast<std::size_t>(key)];
}

bool wasKeyPressed(Key key) {
    return changed[static_cast<std::size_t>(key)] && isKeyHeld(key);
}

bool wasKeyReleased(Key key) {
    return changed[static_cast<std::size_t>(key)] && !isKeyHeld(key);
}

const std::string& typedText() {
    return typed;
}

bool hasSeenTouch() {
    return touchSeen;
}

Vec2 stickAxes() {
    return stick;
}

void setStickAxes(Vec2 axes) {
    stick = axes;
}

void postTouch(int finger, TouchPhase phase, Vec2 position) {
    queue.emplace_back(Touch{finger, phase, position});
}

void postKey(Key key, bool down) {
    queue.emplace_back(KeyChange{key, down});
}

void postText(std::string_view text) {
    queue.emplace_back(std::string(text));
}

// Drops what was still waiting, then queues a lift for everything. Lifts of fingers already gone
// and of keys already up have no effect when they are taken.
void releaseAllInput() {
    queue.clear();
    for (const Touch& touch : fingers) postTouch(touch.finger, TouchPhase::Cancelled, touch.position);
    for (std::size_t index = 0; index < kKeyCount; ++index) postKey(Key(index), false);
}

void takeQueuedInput() {
    // A lifted finger stays visible for the one frame in which it lifted.
    std::erase_if(fingers, isLifted);
    // Leaving out `delta` sets it to zero, so a finger without news reads as held and still.
    for (Touch& touch : fingers) touch = {touch.finger, TouchPhase::Held, touch.position};
    changed.reset();
    typed.clear();
    while (!queue.empty() && std::visit([](const auto& event) { return take(event); }, queue.front()))
        queue.pop_front();
}

}  // namespace engine
