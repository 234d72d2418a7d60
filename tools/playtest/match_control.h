#pragma once

#include <string_view>

#include "career/game_mode_manager.h"
#include "playtest/driver.h"

class CoreGame;

/// Shortcuts for setting a match up. Each throws `std::runtime_error` when it cannot be done.
namespace playtest {

inline constexpr std::string_view kRoundUpContinue = "RoundUpMenuListener.continueButtonClicked";

/// Once the menu scene has been up: loads a match against that opponent, and returns with its intro on the screen.
void loadMatch(Driver& game, GameMode mode, std::string_view region, int opponentIndex);

CoreGame& runningMatch();
void setScore(int own, int opponent);
float gameSeconds();
void setGameSeconds(float seconds);

/// Waits for the match scene and taps through its intro, unless that is over.
void passIntro(Driver& game);
/// Passes the intro and takes the kick-off; returns in open play.
void kickOff(Driver& game);
/// Closes any pop-up or advert in front of the round-up; false if no round-up is within reach yet.
bool reachRoundUp(Driver& game);
/// Takes the match that is running or loading to that final score, by way of half time if that is still to come, and
/// leaves the full-time round-up open. It switches the bot off.
void finishMatch(Driver& game, int own, int opponent);

std::string_view nameOfState(const CoreGame& match);

}  // namespace playtest
