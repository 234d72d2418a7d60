/*
 * Sets matches up and hurries them along by writing the game's own state and pressing its buttons.
 * loadMatch fills in the selection and loads the scene; finishMatch then chains the intro, the
 * kick-off, a forced score and clock, and the wait for the round-up, once per half still to be
 * played. The waiting steps share persist, which retries an attempt while the game runs on.
 */
#include "playtest/match_control.h"

#include <stdexcept>

#include "career/challenges/core_levels.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "playtest/bot.h"
#include "presentation/hud/scorer_time_hud.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"

namespace playtest {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kSecondsBetweenLooks = 0.2;
constexpr float kHalfGameSeconds = 2700;

/// Repeats `attempt` until it succeeds.
void persist(Driver& game, std::string_view aim, const std::function<bool()>& attempt) {
    // The attempt comes first, so a goal already reached needs no waiting. Only the pauses count
    // towards the limit, not the frames that an attempt runs through its own taps.
    for (double waited = 0; !attempt(); waited += kSecondsBetweenLooks) {
        if (waited > kPatienceSeconds)
            throw std::runtime_error(fmt::format("cannot {} in {}", aim, engine::currentScene()));
        game.wait(kSecondsBetweenLooks);
    }
}

// Looks first because Driver::tap throws when the button is missing.
void tapIfThere(Driver& game, std::string_view handler) {
    if (findButton(handler)) game.tap(handler);
}

void playUntilRoundUp(Driver& game, float whistleAt, int own, int opponent) {
    kickOff(game);
    setScore(own, opponent);
    // Only ever moves the clock forward: with the whistle at 2700, a clock at 2000 jumps to 2700
    // and one at 2800 stays.
    setGameSeconds(std::max(whistleAt, gameSeconds()));
    persist(game, "reach the round-up", [&] { return reachRoundUp(game); });
}

}  // namespace

void loadMatch(Driver& game, GameMode mode, std::string_view region, int opponentIndex) {
    // All checks come before the first write, so a refused request leaves the current selection as
    // it was.
    if (!CoreLevels::instance) throw std::runtime_error("the menu scene is not up yet");
    if (ControllerScript::teamsOfRegion(region).empty()) throw std::runtime_error("no such region");
    if (opponentIndex < 0 || opponentIndex >= std::ssize(CoreLevels::levelsArray))
        throw std::runtime_error("no such opponent");

    GameModeManager::mode = mode;
    GameConstants::selectedContinent = region;
    // Countries count from one and team2 from zero: opponent 0 is stored as country 1 and team 0.
    GameConstants::selectedCountry = opponentIndex + 1;
    GameConstants::loadMySelectedTeam();
    CoreLevels::SetLevelValues();
    ControllerScript::team2 = opponentIndex;
    ControllerScript::team2Name = ControllerScript::getTeamNameInt(opponentIndex);
    ControllerScript::LoadGamePlayScene();
    game.waitUntil([] { return !engine::isLoadingScene(); }, kPatienceSeconds);
}

CoreGame& runningMatch() {
    if (!CoreGame::inGame) throw std::runtime_error("no match is running");
    return *CoreGame::inGame;
}

void setScore(int own, int opponent) {
    // The score is kept both in the match and in GameStatsScript, and the two are written together
    // so that they agree.
    GameStatsScript::ownTempTeamGoals = runningMatch().score_local = own;
    GameStatsScript::otherTempTeamGoals = runningMatch().score_visiting = opponent;
}

float gameSeconds() {
    // The clock goes with the HUD at the end of the match.
    const auto& clock = runningMatch().scorerTime;
    return clock ? clock->timeMatch : CoreLevels::instance->timeMatch;
}

void setGameSeconds(float seconds) {
    // Does nothing once the HUD's clock is gone; with no match at all, runningMatch throws.
    if (const auto& clock = runningMatch().scorerTime) clock->timeMatch = seconds;
}

void passIntro(Driver& game) {
    persist(game, "pass the intro", [&] {
        // Until the new match scene is up this just keeps persist waiting.
        if (!CoreGame::inGame || engine::isLoadingScene()) return false;
        if (CoreGame::inGame->isCutSceneEnd) return true;
        tapIfThere(game, "dismiss");
        tapIfThere(game, "CutSceneButton.disableMe");
        // Asked again, because the taps above have run frames in which the intro may have ended.
        return CoreGame::inGame->isCutSceneEnd;
    });
}

void kickOff(Driver& game) {
    passIntro(game);
    persist(game, "get the ball into play", [&] {
        const CoreGame& match = runningMatch();
        // Half time counts as done too, as there is no ball to bring into play, so finishMatch can
        // start from there.
        if (match.state == CoreGame::InGameState::BREAK_TIME) return true;
        // After a goal the state may still be PLAYING, so this waits for the goal to be dealt
        // with.
        if (match.state == CoreGame::InGameState::PLAYING) return !match.isGoalScored;
        tapIfThere(game, "dismiss");
        if (match.isWaitingForUser() || match.state == CoreGame::InGameState::PREPARE_TO_KICK_OFF) {
            tapIfThere(game, "passButtonPressed");
        }
        return false;
    });
}

bool reachRoundUp(Driver& game) {
    tapIfThere(game, "dismiss");
    tapIfThere(game, "RateUsMenuListener.LaterButtonClicked");
    return findButton(kRoundUpContinue).has_value();
}

void finishMatch(Driver& game, int own, int opponent) {
    setBot(game, BotStyle::Off);
    passIntro(game);
    // The first half is skipped when it is already over. At half time kickOff returns at once and
    // only the round-up is waited for.
    if (runningMatch().bFirstHalf == 0 || runningMatch().state == CoreGame::InGameState::BREAK_TIME) {
        playUntilRoundUp(game, kHalfGameSeconds, own, opponent);
        // The match may be over at this round-up, which is then left open for the caller.
        if (runningMatch().hasEnded()) return;
        game.tap(kRoundUpContinue);
    }
    playUntilRoundUp(game, 2 * kHalfGameSeconds, own, opponent);
}

// Looks the name up by the number of the state, so the table must follow the order of InGameState.
std::string_view nameOfState(const CoreGame& match) {
    // clang-format off
    static constexpr std::string_view kNames[]{
        "CAMERA_SHOW", "PLAYING", "TRAINING", "TRAINING_FINISH", "PREPARE_TO_KICK_OFF", "KICK_OFF", "PRE_GOAL", "GOAL",
        "CORNER", "CORNER_CHASING", "CORNER_DOING", "CORNER_DOING_2", "CORNER_DONE", "GOAL_KICK", "GOAL_KICK_RUNNING",
        "BREAK_TIME", "GOAL_KICK_KICKING", "THROW_IN", "THROW_IN_CHASING", "THROW_IN_DOING", "THROW_IN_DONE",
        "START_TIME", "GAME_OVER"};
    // clang-format on
    return kNames[static_cast<std::size_t>(match.state)];
}

}  // namespace playtest
