#pragma once

#include <array>

#include "playtest/bot.h"

namespace playtest {

/// What one side did in one half.
struct Tally {
    int goals = 0;
    /// Shots whose flight led into the goal, and those of them that the other keeper stopped.
    int shotsOnTarget = 0, shotsSaved = 0;
    int passes = 0, passesReceived = 0;
    int throwIns = 0, corners = 0, goalKicks = 0;
    int framesWithBall = 0;

    Tally& operator+=(const Tally& other);
};

/// A match as a spectator saw it. Plain data, so that it can be handed from process to process.
struct MatchReport {
    enum Side { kOwn, kOpponents };

    /// By side, then by half.
    std::array<std::array<Tally, 2>, 2> tallies;
    bool reachedFullTime = false;
    /// Set pieces that were taken at the wrong end, or did not get the ball onto the pitch.
    int badSetPieces = 0;
    /// Frames of open play with the ball well outside the pitch, or anything at no real position.
    int framesAstray = 0;
    /// The longest that the clock stood, and that the ball lay or was held in one place in open play; in seconds.
    float longestStoppage = 0, longestDeadlock = 0;
    float simulatedSeconds = 0;
    /// Sums up the ball's whole path.
    double fingerprint = 0;

    Tally total(Side side) const;
    bool isSound() const;
};

/// Has a bot play the match that is loaded to its end, through the intro and the half-time round-up.
MatchReport watchMatch(Driver& game, BotStyle style);

}  // namespace playtest
