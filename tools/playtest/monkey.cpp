/*
 * Plays the game with random input and throws as soon as it looks broken. Each action is drawn
 * from a weighted table, followed by a few random frames and a check for reported faults, a
 * negative balance, a lack of buttons and a long time without progress. All choices come from one
 * seeded generator, so adding or reordering draws changes what a given seed does. The handlers
 * pressed lately are kept as a trail for the error message.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/frame.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "match/core_game.h"
#include "playtest/match_control.h"
#include "state/game_constants.h"

namespace playtest {
namespace {

using engine::Key;
using engine::TouchPhase;

constexpr double kLongestSecondsWithoutButtons = 60;
/// Buttons that only lead round in a circle are a dead end too.
constexpr int kMostActionsAwayFromMainRoad = 4000;

/// Pressed as often as any other, these would keep the monkey from ever getting far.
bool isDrastic(const SeenButton& button) {
    // Compared with the end of the first handler, so the class name in front does not matter.
    constexpr std::string_view kHandlers[] = {"exitButton", "clearAllProgress", "EndMatchButtonClicked",
                                              "exitButtonCLicked"};
    return std::ranges::any_of(kHandlers, [&](std::string_view name) { return button.handlers[0].ends_with(name); });
}

class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void act() {
        struct Habit {
            int percent;
            void (Monkey::*action)();
        };
        // The percentages must add up to exactly 100, or the search below could run off the end of
        // the table.
        static constexpr Habit kHabits[] = {
            {58, &Monkey::tapButton},     {4, &Monkey::tapTwoButtonsAtOnce},
            {10, &Monkey::moveFinger},    {9, &Monkey::workKey},
            {3, &Monkey::pressBack},      {2, &Monkey::typeText},
            {2, &Monkey::leaveAndReturn}, {5, &Monkey::dawdle},
            {7, &Monkey::cheat},
        };
        // A roll of 60 becomes 2 after the first entry's 58 and -2 after the second's 4, which
        // selects the two-button tap.
        int roll = random_.integer(0, 99);
        const Habit* habit = kHabits;
        while ((roll -= habit->percent) >= 0) ++habit;
        (this->*habit->action)();
        game_.runFrames(random_.integer(0, 8));
        check();
    }

private:
    // The list must not be empty, as there would be no index to draw.
    const auto& anyOf(const auto& items) { return items[random_.integer(0, std::ssize(items) - 1)]; }

    void tapWithFingers(int fingers) {
        const auto buttons = pressableButtons();
        // Leaves secondsOfLastButton_ alone, so the time without buttons keeps adding up until
        // check gives up.
        if (buttons.empty()) return dawdle();
        secondsOfLastButton_ = engine::unscaledTime();
        const auto isOfMainMenu = [](const SeenButton& button) {
            return button.handlers[0].ends_with(".quickButtonClicked");
        };
        // The main menu being in view is enough to count as progress, whichever button is then
        // pressed.
        if (std::ranges::any_of(buttons, isOfMainMenu)) actionsAway_ = 0;

        std::vector<engine::Vec2> places;
        while (std::ssize(places) < fingers) {
            const SeenButton& button = anyOf(buttons);
            // A drastic button is accepted one time in twenty; otherwise the draw is repeated.
            // Both fingers draw independently and may land on the same button.
            if (isDrastic(button) && random_.integer(1, 20) > 1) continue;
            if (!trail_.ends_with(button.handlers[0])) trail_ += " " + button.handlers[0];
            places.push_back(button.rect.centre());
        }
        // All fingers go down before any is lifted, which makes the presses overlap. Numbers from
        // 10 keep them apart from the fingers 0 to 2 of moveFinger.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            for (int finger = 0; finger < fingers; ++finger) engine::postTouch(10 + finger, phase, places[finger]);
        }
        game_.runFrames(2);
    }
    void tapButton() { tapWithFingers(1); }
    void tapTwoButtonsAtOnce() { tapWithFingers(2); }

    void moveFinger() {
        // The phase is drawn without regard to the finger's last one, so a move or lift can come
        // without a press.
        constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        game_.touch(random_.integer(0, 2), anyOf(kPhases),
                    engine::Vec2{random_.real(), random_.real()} * engine::screenSize());
    }

    void workKey() {
        constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up,    Key::Down,  Key::Z,     Key::X,
                                 Key::C,    Key::Q,     Key::Shift, Key::Space, Key::Enter, Key::Backspace};
        const Key key = anyOf(kKeys);
        // Flips the key, so it may stay down through many later actions.
        game_.key(key, !engine::isKeyHeld(key));
    }

    void pressBack() {
        game_.key(Key::Escape, true);
        game_.key(Key::Escape, false);
    }

    void typeText() {
        // Covers markup characters, several scripts, format signs, a lone space, bytes that are
        // not valid UTF-8 and an overlong word.
        constexpr std::string_view kTexts[] = {"Ann", "<&\"'>",   "Жора 花子",           "{}%s",
                                               " ",   "\xff\x01", "WWWWWWWWWWWWWWWWWWWW"};
        game_.type(anyOf(kTexts));
    }

    void leaveAndReturn() {
        engine::setInBackground(true);
        engine::setInBackground(false);
    }

    void dawdle() { game_.wait(random_.real(0.2f, 1.5f)); }

    /// Without help a monkey would finish few matches and afford nothing.
    void cheat() {
        // Outside a match, one call in ten grants coins. In a match the clock gains a whole half:
        // 100 seconds becomes 2800.
        if (!CoreGame::inGame) {
            if (random_.integer(0, 9) == 0) GameConstants::updateCoins(random_.integer(0, 900));
        } else if (!CoreGame::inGame->hasEnded()) {
            setScore(random_.integer(0, 6), random_.integer(0, 2));
            setGameSeconds(gameSeconds() + 2700);
        }
    }

    void check() {
        constexpr std::size_t kTrailLength = 600;
        // Cuts from the front, so that the most recent handlers survive.
        if (trail_.size() > kTrailLength) trail_.erase(0, trail_.size() - kTrailLength);
        if (engine::currentScene() != scene_) actionsAway_ = 0;
        // Stored before the checks below, because fail names this scene.
        scene_ = engine::currentScene();

        if (engine::faultCount() > faultsBefore_) fail("the game reported a fault");
        if (engine::prefs::getInt("COINS_KEY") < lowestBalance_) fail("the balance is negative");
        if (engine::unscaledTime() - secondsOfLastButton_ > kLongestSecondsWithoutButtons)
            fail("there is nothing to press");
        if (++actionsAway_ > kMostActionsAwayFromMainRoad) fail("there is no way on");
    }

    [[noreturn]] void fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("{} in {}, after ...{}", what, scene_, trail_));
    }

    Driver& game_;
    engine::Random random_;
    // Taken at construction, so faults from before the monkey started are not held against it.
    const int faultsBefore_ = engine::faultCount();
    /// Zero, unless the stored balance was tampered with beforehand.
    const int lowestBalance_ = std::min(0, engine::prefs::getInt("COINS_KEY"));
    double secondsOfLastButton_ = engine::unscaledTime();
    int actionsAway_ = 0;
    std::string scene_;
    /// The latest handlers, for the report of a failure.
    std::string trail_;
};

}  // namespace

// Returns how many actions were taken, which is fewer than asked for if the game requests to quit.
// A failed check leaves through the exception instead.
int runMonkey(Driver& game, std::uint64_t seed, int actions) {
    Monkey monkey(game, seed);
    int taken = 0;
    for (; taken < actions && !engine::isQuitRequested(); ++taken) monkey.act();
    return taken;
}

}  // namespace playtest
