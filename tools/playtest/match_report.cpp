/*
 * Watches a match that a bot plays and gathers statistics and signs of trouble into a MatchReport.
 * watchMatch runs one frame at a time and hands each to a Spectator, which compares the ball's
 * holder and the match state with those of the frame before. Passes and shots stay pending from
 * the release until somebody takes the ball or play stops, and are judged then. The possession
 * step has to precede the state step, since a change of state clears what is pending.
 */
#include "playtest/match_report.h"

#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "match/pitch.h"
#include "playtest/match_control.h"
#include "state/tags.h"

namespace playtest {
namespace {

using engine::kFrameSeconds;
using engine::Vec3;
using enum CoreGame::InGameState;
using Side = MatchReport::Side;

// Serves twice: a stoppage longer than this ends the watching, and a stoppage or deadlock that
// reaches it makes the report unsound.
constexpr float kLongestStoppageSeconds = 20;
constexpr float kLongestMatchSeconds = 1800;

Side sideOf(const engine::Object& athlete) {
    return athlete.tag == tags::kOwnPlayer || athlete.tag == tags::kOwnKeeper ? Side::kOwn : Side::kOpponents;
}

// Comparisons with NaN are false, so such a point counts as off the pitch.
bool isOnPitch(Vec3 point, float margin) {
    return std::abs(point.x) < pitch::kHalfWidth + margin && std::abs(point.z) < pitch::kHalfLength + margin;
}

/// Whether a ball that flew on unhindered would cross the goal line at `goalZ` inside the frame.
bool isGoalBound(const Ball& ball, float goalZ) {
    Vec3 place = ball.position(), velocity = ball.BallRigidbody->velocity;
    // Steps the flight frame by frame for three seconds at most, applying gravity and drag to the
    // velocity before the ball is moved.
    for (int frame = 0; frame < 3 * engine::kFramesPerSecond; ++frame) {
        velocity = (velocity - engine::kUp * engine::Rigidbody::kGravity * kFrameSeconds) *
                   (1 - ball.BallRigidbody->drag * kFrameSeconds);
        place += velocity * kFrameSeconds;
        // Dividing by goalZ makes one test do for both ends: a z of -51 against a goal at -50
        // gives 1.02, and at the far end the quotient is negative. The first step past the line
        // decides.
        if (place.z / goalZ >= 1) return std::abs(place.x) < pitch::kGoalWidth / 2 && place.y < pitch::kGoalHeight;
    }
    return false;
}

class Spectator {
public:
    explicit Spectator(const CoreGame& match) : match_(match), ball_(*match.Ball) {}

    MatchReport report;

    void watchFrame() {
        report.simulatedSeconds += kFrameSeconds;
        // The two weights differ so that swapped coordinates show: x 1, z 2 adds 5, while x 2, z 1
        // adds 4.
        report.fingerprint += ball_.position().x + 2 * ball_.position().z;
        watchPossession();
        // exchange stores the new state and returns the old one, so noteNewState already sees the
        // new state in state_.
        if (std::exchange(state_, match_.state) != match_.state) noteNewState();
        watchHealth();
    }
    bool isStuck() const { return stoppage_ > kLongestStoppageSeconds; }

private:
    // Integer division picks the half: 0 and 1 lead to the first tally, 2 and 3 to the second.
    Tally& tally(Side side) { return report.tallies[side][match_.bFirstHalf / 2]; }
    /// The z of the goal that the side defends, by the rules of the game rather than by the scene.
    float homeZ(Side side) const {
        // The own side defends positive z while bFirstHalf is 0 and negative z afterwards; the
        // opponents have the other end.
        return pitch::kHalfLength * ((side == Side::kOwn) == (match_.bFirstHalf == 0) ? 1 : -1);
    }

    void watchPossession();
    void noteRelease(const Player& kicker);
    void noteNewState();
    void watchHealth();

    const CoreGame& match_;
    const Ball& ball_;
    CoreGame::InGameState state_ = PREPARE_TO_KICK_OFF;
    engine::Handle<engine::Object> holder_, passer_;
    std::optional<Side> shooter_;
    bool isSetPieceOwed_ = false;
    Vec3 restingPlace_;
    float stoppage_ = 0, deadlock_ = 0;
};

void Spectator::watchPossession() {
    const auto before = std::exchange(holder_, ball_.owner);
    if (holder_ && match_.state == PLAYING) ++tally(sideOf(*holder_)).framesWithBall;
    if (before == holder_) return;
    if (!holder_) {
        // Asks the previous holder, as the ball no longer has an owner. Only a release in open
        // play can start a pass or shot.
        if (const auto kicker = before->get<Player>(); kicker && match_.state == PLAYING) noteRelease(*kicker);
        return;
    }
    // A pass arrives only with another member of the same side. If the passer regains the ball or
    // an opponent takes it, it just lapses below.
    if (passer_ && passer_ != holder_ && sideOf(*passer_) == sideOf(*holder_)) ++tally(sideOf(*passer_)).passesReceived;
    // Only the other side's keeper makes a save. A shot picked up by an outfield player counts
    // neither as saved nor as on target.
    if (shooter_ && shooter_ != sideOf(*holder_) && holder_->get<GoalKeeper>()) {
        ++tally(*shooter_).shotsOnTarget;
        ++tally(*shooter_).shotsSaved;
    }
    passer_ = nullptr;
    shooter_.reset();
}

void Spectator::noteRelease(const Player& kicker) {
    const Side side = sideOf(kicker.object());
    if (kicker.state == Player::Player_State::PASSING) {
        ++tally(side).passes;
        passer_ = kicker.object();
    }
    // The target is the goal opposite to the kicker's own, hence the minus sign.
    if (kicker.state == Player::Player_State::SHOOTING && isGoalBound(ball_, -homeZ(side))) shooter_ = side;
}

void Spectator::noteNewState() {
    // The quotient is the ball's place as a share of the way from the centre to that side's goal
    // line: 0.9 close to it, -0.9 at the other end.
    const auto isAtEndOf = [&](Side side) { return ball_.position().z / homeZ(side) > 0.8f; };
    if (state_ == PRE_GOAL) {
        const Side side = match_.scoredbylocal ? Side::kOwn : Side::kOpponents;
        ++tally(side).goals;
        // Adds one only if this side's shot was still pending, so a goal that came from no noted
        // shot raises goals alone.
        tally(side).shotsOnTarget += shooter_ == side;
    } else if (state_ == THROW_IN_DOING) {
        ++tally(sideOf(*match_.candidateToThrowIn)).throwIns;
    } else if (state_ == CORNER_DOING) {
        const Side side = sideOf(*match_.candidateToThrowIn);
        ++tally(side).corners;
        // A corner belongs at the end of the side that did not win it, a goal kick at the keeper's
        // own.
        report.badSetPieces += !isAtEndOf(side == Side::kOwn ? Side::kOpponents : Side::kOwn);
    } else if (state_ == GOAL_KICK_KICKING) {
        ++tally(sideOf(*match_.goalKeeper)).goalKicks;
        report.badSetPieces += !isAtEndOf(sideOf(*match_.goalKeeper));
    }
    // Uses the flag left by the previous state, so it must run before the next line overwrites it.
    if (state_ == PLAYING && isSetPieceOwed_) report.badSetPieces += !isOnPitch(ball_.position(), pitch::kBallRadius);
    isSetPieceOwed_ = state_ == CORNER_DONE || state_ == THROW_IN_DONE || state_ == GOAL_KICK_KICKING;
    // Entering open play keeps a pending pass or shot; any other state drops it.
    if (state_ == PLAYING) return;
    passer_ = nullptr;
    shooter_.reset();
}

void Spectator::watchHealth() {
    const bool isOpenPlay = state_ == PLAYING;
    stoppage_ = isOpenPlay ? 0 : stoppage_ + kFrameSeconds;
    report.longestStoppage = std::max(report.longestStoppage, stoppage_);

    // The user is free to stand on the ball.
    const auto carrier = ball_.owner ? ball_.owner->get<Player>() : nullptr;
    const bool isUsersChoice = carrier && carrier->state == Player::Player_State::CONTROLLING;
    // The ball has to get more than two metres from where the count began, so rolling about on the
    // spot does not restart it.
    if (!isOpenPlay || isUsersChoice || glm::distance(restingPlace_, ball_.position()) > 2) {
        restingPlace_ = ball_.position();
        deadlock_ = 0;
    }
    deadlock_ += kFrameSeconds;
    report.longestDeadlock = std::max(report.longestDeadlock, deadlock_);

    // Written so that a position that is no number fails too.
    bool isInPlace = isOnPitch(ball_.position(), isOpenPlay && !match_.isGoalScored ? 1.5f : 100);
    // Athletes may leave the pitch in the normal course of play, so their margin is wide at all
    // times.
    for (const CoreGame::Team* team : {&match_.players, &match_.opponents}) {
        for (const auto& member : *team) isInPlace &= isOnPitch(member->position(), 100);
    }
    for (const auto& keeper : {match_.goalKeeperOwn, match_.goalKeeperOpponent})
        isInPlace &= isOnPitch(keeper->position(), 100);
    report.framesAstray += !isInPlace;
}

}  // namespace

// Works through a list of member pointers, so a new count in Tally has to be added here or totals
// will miss it.
Tally& Tally::operator+=(const Tally& other) {
    for (const auto count :
         {&Tally::goals, &Tally::shotsOnTarget, &Tally::shotsSaved, &Tally::passes, &Tally::passesReceived,
          &Tally::throwIns, &Tally::corners, &Tally::goalKicks, &Tally::framesWithBall}) {
        this->*count += other.*count;
    }
    return *this;
}

Tally MatchReport::total(Side side) const {
    Tally sum = tallies[side][0];
    return sum += tallies[side][1];
}

bool MatchReport::isSound() const {
    return reachedFullTime && framesAstray == 0 && std::max(longestStoppage, longestDeadlock) < kLongestStoppageSeconds;
}

MatchReport watchMatch(Driver& game, BotStyle style) {
    passIntro(game);
    setBot(game, style);
    const CoreGame& match = runningMatch();
    Spectator spectator(match);
    while (!match.hasEnded() && !spectator.isStuck() && spectator.report.simulatedSeconds < kLongestMatchSeconds) {
        game.runFrames(1);
        spectator.watchFrame();
        // Outside open play, a round-up or pop-up is looked for only on frames whose number is a
        // multiple of kFramesPerSecond.
        if (match.state == PLAYING || engine::frameCount() % engine::kFramesPerSecond != 0) continue;
        if (reachRoundUp(game)) game.tap(kRoundUpContinue);
    }
    setBot(game, BotStyle::Off);
    // Asked of the match itself, as the loop also ends on a long stoppage or on the time limit.
    spectator.report.reachedFullTime = match.hasEnded();
    return spectator.report;
}

}  // namespace playtest
