#pragma once

#include "career/challenges/core_levels.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "playtest/match_control.h"
#include "support/journey.h"

using MatchState = CoreGame::InGameState;

/// A test that begins in a match.
class MatchTest : public Journey {
protected:
    using Play = std::function<void(Game&, CoreGame&)>;

    /// With the intro on the screen.
    void load(GameMode mode, int opponent, const Play& play) {
        launch([&](Game& game) {
            game.waitUntil([] { return bool(CoreLevels::instance); }, 30);
            playtest::loadMatch(game, mode, "America", opponent);
            play(game, playtest::runningMatch());
        });
    }

    /// In open play. Opponent 0 starts at the first minute, opponent 1 in the second half.
    void inOpenPlay(const Play& play, int opponent = 0) {
        load(GameMode::QUICK_MATCH, opponent, [&](Game& game, CoreGame& match) {
            playtest::kickOff(game);
            game.wait(1);
            play(game, match);
        });
    }

    /// Sends the ball off from there, as if `toucher` had played it.
    static void playBall(engine::Handle<engine::Object> toucher, engine::Vec3 from, engine::Vec3 velocity) {
        CoreGame& match = *CoreGame::inGame;
        for (const auto& keeper : {match.goalKeeperOwn, match.goalKeeperOpponent})
            keeper->get<GoalKeeper>()->returnToGoal();
        match.lastTouched = toucher;
        match.Ball->owner = nullptr;
        match.Ball->endPass();
        match.Ball->BallRigidbody->setKinematic(false);
        match.Ball->placeAt(from);
        match.Ball->launch(velocity);
    }

    static bool reaches(Game& game, MatchState state, double seconds) {
        return game.waitUntil([=] { return CoreGame::inGame->state == state; }, seconds);
    }
};
