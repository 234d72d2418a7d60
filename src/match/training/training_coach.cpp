/*
 * Settles each frame who is controlled, then returns a ball that has stayed out, and last tells
 * the manager which step was done. All of this turns on the ball's inputPlayer, which onStart()
 * takes from the front of the list, so the list must not be empty. The ring, arrows and ball
 * pointer are placed in the late pass. Without a manager, control and the ball's return still
 * work.
 */
#include "match/training/training_coach.h"

#include <utility>

#include "engine/clock.h"
#include "match/ball.h"
#include "match/pitch.h"
#include "match/player.h"
#include "match/training/player_training_manager.h"

namespace {

using engine::Vec3;
using Step = PlayerTrainingManager::TutorialState;

constexpr Vec3 kPitchCorner{pitch::kHalfWidth, 0, pitch::kHalfLength};
constexpr float kSecondsUntilBallReturns = 0.8f;
constexpr float kSecondsToLearnTheStick = 1;
constexpr float kSecondsOfPraise = 1.5f;
/// A team-mate takes over a loose ball only when he is clearly nearer, so that control does not flicker.
constexpr float kHandOverMarginMetres = 2;

Vec3 keptWithin(Vec3 point, float margin) {
    // The corner has no height, so the clamp flattens the point and its own height is added back.
    // A point inside comes out unchanged, which lets bringBallBack() test for a ball that is out
    // with a plain comparison.
    const Vec3 corner = kPitchCorner + Vec3{margin, 0, margin};
    return glm::clamp(point, -corner, corner) + engine::kUp * point.y;
}

/// Lays an arrow on the grass ahead of `from`, pointing at `to`.
void aim(engine::Object& arrow, Vec3 from, Vec3 to) {
    const Vec3 way = engine::normalised(engine::level(to - from));
    arrow.setPosition(engine::level(from) + way * 2.2f);
    arrow.setRotation(engine::lookRotation(way));
}

}  // namespace

void TrainingCoach::onStart() {
    ball_ = Ball::share;
    ball_->inputPlayer = players.front();
}

void TrainingCoach::onFrame() {
    handOverControl();
    bringBallBack();
    if (PlayerTrainingManager::tInstance) reportSteps();
}

void TrainingCoach::handOverControl() {
    const auto distanceOf = [this](const auto& player) { return glm::distance(player->position(), ball_->position()); };
    if (ball_->owner) {
        ball_->inputPlayer = ball_->owner;
    } else if (const auto nearest = ball_->nearestOf(players); nearest && !ball_->isPassing) {
        // With the controlled player 6 metres from the ball, a mate takes over only when closer
        // than 4. During a pass nothing changes, so the receiver keeps the control that the pass
        // gave him.
        if (distanceOf(nearest) + kHandOverMarginMetres < distanceOf(ball_->inputPlayer)) ball_->inputPlayer = nearest;
    }
    using enum Player::Player_State;
    Player& player = *ball_->inputPlayer->get<Player>();
    // Only these idle or self-running states are taken over; a player in another state, such as
    // waiting for a pass, is left to finish it.
    if (player.state == MOVE_AUTOMATIC || player.state == RESTING || player.state == GO_ORIGIN)
        player.SetState(CONTROLLING);
    player.object().setPosition(keptWithin(player.position(), 1));
}

void TrainingCoach::bringBallBack() {
    const bool isOut = !ball_->owner && keptWithin(ball_->position(), 0) != ball_->position();
    secondsOut_ = isOut ? secondsOut_ + engine::deltaTime() : 0;
    if (secondsOut_ < kSecondsUntilBallReturns) return;
    // On the centre's side of the player, so that he has room to run.
    const Vec3 player = engine::level(ball_->inputPlayer->position());
    // The player may stand a metre outside the line. Three metres towards the centre then puts the
    // ball about two metres inside when he is level with the centre; nearer the centre than three
    // metres, it lands on the centre itself.
    ball_->placeAt(engine::moveTowards(player, {}, 3) + engine::kUp);
    // Speed left over from the kick would carry it out again, and a pass still marked as under way
    // would block the hand-over to a nearer mate.
    ball_->BallRigidbody->halt();
    ball_->BallRigidbody->useGravity = true;
    ball_->endPass();
}

void TrainingCoach::reportSteps() {
    PlayerTrainingManager& director = *PlayerTrainingManager::tInstance;
    const Step step = PlayerTrainingManager::state;
    if (step == Step::NO_OWNER && ball_->owner) {
        // Filling the count here means that a pupil who reaches the ball after 0.6 seconds of
        // steering gets no separate praise for the stick later.
        secondsSteered_ = kSecondsToLearnTheStick;
        director.collectedBall();
    }
    if (director.arrow->isActive() && ball_->isStickMoved() && secondsSteered_ < kSecondsToLearnTheStick) {
        secondsSteered_ += engine::deltaTime();
        if (secondsSteered_ >= kSecondsToLearnTheStick) {
            director.joystickCompleted();
            callAfter(kSecondsOfPraise, &TrainingCoach::repeatInstruction);
        }
    }
    // True only in the frame where hasShoot turns on. The old value is stored in every step, so a
    // shot already under way when the shooting step opens is not taken for a new one.
    const bool justShot = !std::exchange(wasShooting_, ball_->hasShoot) && ball_->hasShoot;
    if (step == Step::SHOOT && justShot && !director.shootArrow->isActive()) director.ShootCompleted();
}

// A pupil who has run past the ball would otherwise be left with the praise and nothing to do.
void TrainingCoach::repeatInstruction() {
    const engine::Handle<PlayerTrainingManager> director = PlayerTrainingManager::tInstance;
    // The ball may have been collected while the praise was showing, and the prompt would then
    // throw the lesson back a step.
    if (!director || PlayerTrainingManager::state != Step::NO_OWNER) return;
    director->callCollectBall();
    director->ballPointer->setActive(true);
}

void TrainingCoach::onLateFrame() {
    const engine::Object& player = *ball_->inputPlayer;
    engine::Object& ring = *ball_->blobPlayerSelected;
    ring.setPosition(engine::level(player.position()) + engine::kUp * 0.08f);
    ring.setRotation(player.rotation() * engine::fromEuler({90, 180, 0}));

    const engine::Handle<PlayerTrainingManager> director = PlayerTrainingManager::tInstance;
    if (!director) return;
    director->ballPointer->setPosition(ball_->position());
    aim(*director->arrow, player.position(), ball_->position());
    aim(*director->shootArrow, player.position(), director->goalPointer->position());
}
