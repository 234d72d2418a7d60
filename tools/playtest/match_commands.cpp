/*
 * Turns the words of a script's match commands into calls on the driver, the bot and the match
 * shortcuts, and describes the running match as JSON. Each handler takes its words in the order
 * they are written and throws when a request cannot be met.
 */
#include "playtest/match_commands.h"

#include "match/ball.h"
#include "match/core_game.h"
#include "playtest/bot.h"
#include "playtest/match_control.h"
#include "playtest/stick_finger.h"

namespace playtest {
namespace {

using nlohmann::json;

void match(Driver& game, Words& words, json&) {
    const auto& names = GameModeManager::kModeNames;
    // The position of the name in kModeNames becomes the GameMode value, so the table has to keep
    // the order of the enum.
    const auto named = std::ranges::find(names, words.next());
    if (named == std::end(names)) throw std::runtime_error("no such mode");
    const std::string region = words.next();
    loadMatch(game, static_cast<GameMode>(named - std::begin(names)), region, words.next<int>());
}

void score(Driver&, Words& words, json&) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const int own = words.next<int>();
    setScore(own, words.next<int>());
}

void stick(Driver& game, Words& words, json&) {
    // Braces, unlike the parentheses of a call, guarantee that x is read before y.
    const engine::Vec2 axes{words.next<float>(), words.next<float>()};
    if (!game.scriptThumb().hold(glm::clamp(axes, -1.0f, 1.0f))) throw std::runtime_error("no stick is on the screen");
    game.runFrames(1);
}

void bot(Driver& game, Words& words, json&) {
    using enum BotStyle;
    setBot(game, words.choose<BotStyle>({{"play", Play}, {"idle", Idle}, {"off", Off}}));
}

}  // namespace

Commands matchCommands() {
    return {
        {"match", match},
        {"score", score},
        {"clock", [](Driver&, Words& words, json&) { setGameSeconds(words.next<float>()); }},
        {"stick", stick},
        {"bot", bot},
    };
}

void describeMatch(json& answer) {
    answer["mode"] = GameModeManager::kModeNames[static_cast<std::size_t>(GameModeManager::mode)];
    // Stays null when no match exists, so the key is present either way.
    answer["match"] = nullptr;
    if (!CoreGame::inGame) return;

    const CoreGame& match = *CoreGame::inGame;
    const engine::Vec3 ball = match.Ball->position();
    answer["match"] = {
        {"state", nameOfState(match)},
        {"seconds", gameSeconds()},
        {"score", {match.score_local, match.score_visiting}},
        {"ball", {ball.x, ball.y, ball.z}},
        {"owner", match.Ball->owner ? json(match.Ball->owner->tag) : json()},
    };
}

}  // namespace playtest
