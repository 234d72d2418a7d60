// The events of the clips, raised where foot or hands meet the ball.

#include "engine/audio/audio_source.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "match/animation_parameters.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/player.h"
#include "presentation/hud/hud_button_listener.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

using engine::randomInt;
using engine::randomReal;
using engine::Vec3;
using enum Player::Player_State;

namespace {

// Readings of the shot bar above which a shot leaves a trail, and thunders.
constexpr float kTrailBar = 30, kThunderBar = 50;
constexpr float kTrailSeconds = 3;
constexpr float kFollowThroughSeconds = 0.85f;
constexpr float kPassFollowUpSeconds = 1.5f;
/// At its full speed an own throw-in would cross the whole pitch.
constexpr float kOwnThrowShare = 0.4f;

void showKickButtons() {
    // In training it is the lesson that reveals the buttons.
    if (CoreGame::inGame && HudButtonListener::share) HudButtonListener::share->showKickAndSprint(true);
}

}  // namespace

Vec3 Player::ahead(float speed, float lift) const {
    return engine::level(object().forward()) * speed + engine::kUp * lift;
}

// Gravity and the buttons come back even when the ball was lost during the clip; the rest needs a
// kicker who still owns it. Without a receiver the ball is simply kicked ahead.
void Player::_eventPass() {
    Ball->BallRigidbody->useGravity = true;
    showKickButtons();
    if (!hasBall()) return;
    if (coreGame) playPassSound();
    Ball->owner = nullptr;

    const auto receiver = chooseReceiver();
    if (!receiver) {
        Ball->endPass();
        return Ball->launch(ahead(10, 3));
    }
    face(receiver->position());
    receiver->get<Player>()->state = WAITING_FOR_PASS;
    activePlayer = Ball->inputPlayer = Ball->passingDest = receiver;
    shouldGetPass = Ball->isPassing = true;

    const Vec3 way = receiver->position() - Ball->position();
    // Three times the distance, held between 14 and 30: a mate 6 metres away at the ball's height
    // gives 18, so the ball leaves at 12 along the ground and 1.8 upwards. From 10 metres on it
    // stays at 20 and 3.
    const float strength = std::clamp(glm::length(way) * 3, 14.0f, 30.0f);
    Ball->launch(engine::level(engine::normalised(way)) * strength / 1.5f + engine::kUp * strength / 10.0f);
}

// The team-mate who is most nearly straight ahead, however far away.
engine::Handle<engine::Object> Player::chooseReceiver() const {
    engine::Handle<engine::Object> receiver;
    // Starting at 90 leaves out mates square to the player or behind him, so the result is empty
    // when no running mate is in front. Of two at the same angle the earlier in the list wins.
    float smallestAngle = 90;
    for (const auto& mate : isOpponent() ? opponents : players) {
        if (mate == &object() || !mate->get<Player>()->isRunning()) continue;
        const float angle = engine::angleBetween(object().forward(), mate->position() - position());
        if (angle >= smallestAngle) continue;
        receiver = mate;
        smallestAngle = angle;
    }
    return receiver;
}

void Player::followUpPass() {
    timeSpan += engine::deltaTime();
    activePlayerToMove();
    if (timeSpan <= kPassFollowUpSeconds && activePlayer != Ball->owner) return;
    timeSpan = 0;
    shouldGetPass = false;
}

void Player::activePlayerToMove() {
    if (Ball->owner) return;
    Player& receiver = *activePlayer->get<Player>();
    receiver.SetState(PICK_BALL);
    receiver.face(Ball->position());
}

// The action clip is stopped after the follow-through even if the ball has gone. The bar is
// cleared last, because the trail and ownShotVelocity() both read it.
void Player::_eventShoot() {
    showKickButtons();
    callAfter(kFollowThroughSeconds, &Player::stopAction);
    if (hasBall()) {
        Ball->BallRigidbody->setKinematic(false);
        Ball->owner = nullptr;
        if (barPosition > kTrailBar && Ball->trail) {
            Ball->trail->setEnabled(true);
            callAfter(kTrailSeconds, &Player::trailOff);
        }
        Ball->launch(isOpponent() ? opponentShotVelocity() : ownShotVelocity());
    }
    barPosition = 0;
}

Vec3 Player::ownShotVelocity() {
    Ball->hasShoot = true;
    barPosition > kThunderBar ? SoundEffectManager::playPowerKickSound() : playKickSound();
    // A bar of 60 gives 21. The floor of 15 keeps a third of the speed at 5 or more, so the random
    // lift that starts at 4 has a proper range.
    const float speed = std::clamp(barPosition * 7 / 20, 15.0f, 35.0f);
    return ahead(speed, isPlaying(motion::kAction, motion::kShotClip) ? randomReal(4, speed / 3) : randomInt(4, 7));
}

Vec3 Player::opponentShotVelocity() {
    playKickSound();
    // An attack value of 70 with draws of 30 and 20 makes 10 * 30 / 20, a speed of 15.
    const float strike = GameConstants::ENEMY_ATTACK_VALUE / 7 * randomInt(30, 69);
    const float speed = strike / randomInt(20, 29);
    // The turn has to come before ahead(), which takes the shot's direction from the player's
    // heading: straight at the goal, or slightly off where he already looks.
    if (randomInt(0, 1) == 0) {
        face(goalPosition->position());
    } else {
        object().turn(engine::kUp, randomReal(-2, 3));
    }
    return ahead(speed, randomReal(4, speed / 3));
}

void Player::carryBallForThrowIn() {
    // Set once the ball has crossed the touchline and dropped in _eventThrow(). The flag belongs
    // to the match, not to a player, so the conditions below single out the chosen thrower.
    if (coreGame->sideTrigger) coreGame->ballTransformToHand = true;
    if (coreGame->ballTransformToHand && isPlaying(motion::kAction, motion::kThrowInClip) &&
        coreGame->candidateToThrowIn == &object() && coreGame->state == CoreGame::InGameState::THROW_IN_DOING) {
        Ball->placeAt(rightHandBone.position());
    }
}

void Player::_eventThrow() {
    Ball->BallRigidbody->setKinematic(false);
    showKickButtons();
    coreGame->ballTransformToHand = false;
    Ball->hasThrown = true;
    Ball->owner = nullptr;
    callAfter(2, &Player::disableThrowCheck);

    if (isOpponent()) {
        const float speed = GameConstants::ENEMY_ATTACK_VALUE / 10 * randomInt(30, 39) / 15;
        face(coreGame->center->position());
        return Ball->launch(ahead(speed, randomReal(8, speed / 3)));
    }
    // A bar of 70 with an attack value of 100 gives 35: 14 along the ground after the share is
    // taken, while the lift is drawn between 8 and a third of the full 35.
    const float speed = std::clamp(barPosition * GameConstants::PLAYER_ATTACK_VALUE / 200, 30.0f, 40.0f);
    Ball->launch(ahead(speed * kOwnThrowShare, randomReal(8, speed / 3)));
    engine::log("Velocity of ball is {}", glm::length(Ball->BallRigidbody->velocity));
    barPosition = 0;
}

void Player::_eventTackle() {
    if (!hasBall()) return;
    Ball->BallRigidbody->setKinematic(false);
    Ball->owner = nullptr;
    Ball->BallRigidbody->addImpulse(ahead(25, 20));
}

void Player::resetPlayerPos() {
    if (coreGame && !coreGame->hasEnded()) coreGame->state = CoreGame::InGameState::KICK_OFF;
}

void Player::SetRandomDistanceToShoot() {
    randomDistanceToShoot = randomReal(10, 18);
}

void Player::playIfQuiet(const engine::AudioClipRef& sound) {
    engine::AudioSource& source = *object().get<engine::AudioSource>();
    // A sound asked for while the source is busy is dropped, not queued.
    if (ControllerScript::isSoundOn() && !source.isPlaying()) source.playOneShot(sound);
}

void Player::stopAction() {
    // By now the player may be into the next kick, or taking a set piece.
    if (state != PASSING && state != THROW_IN && state != CORNER_KICK) stopAnimation(motion::kAction);
}

void Player::trailOff() {
    Ball->trail->setEnabled(false);
}

void Player::disableThrowCheck() {
    Ball->hasThrown = false;
}
