/*
 * Turns the ball's crossing of a line into a corner or a throw-in, and sends back players who run
 * into the line without it. The shared base decides whether the crossing counts; each derived
 * trigger fills in what the director needs for its set piece.
 */
#include "match/triggers/line_triggers.h"

#include "match/ball.h"
#include "match/core_game.h"
#include "match/pitch.h"
#include "state/tags.h"

using enum Player::Player_State;

namespace {

bool isOpenPlay() {
    const auto& director = CoreGame::inGame;
    return director && director->state == CoreGame::InGameState::PLAYING && !director->isGoalScored;
}

}  // namespace

void LineTrigger::onTriggerEnter(engine::Collider& other) {
    // Entering and staying are checked alike, so a ball that came in while play was stopped is
    // still noticed once play is open.
    onTriggerStay(other);
    const auto player = other.object().get<Player>();
    if (!isOpenPlay() || !player || player->hasBall()) return;
    player->makeUnselectable(0.5f);
    player->SetState(GO_ORIGIN);
}

void LineTrigger::onTriggerStay(engine::Collider& other) {
    if (other.object().tag == tags::kBall && isOpenPlay()) ballCrossed(*CoreGame::inGame);
}

void Corner_Script::ballCrossed(CoreGame& director) {
    director.stopPlayFor(CoreGame::InGameState::CORNER);
    director.areaCorner = area;
    director.goal_kick = point_goalkick;
    director.goalKeeper = goalKeeper;
    director.cornerTrigger = object();

    const engine::Vec3 ball = director.Ball->position();
    // At equal distances the down position is taken.
    const bool isUpNearer = glm::distance(ball, upPosition->position()) < glm::distance(ball, downPosition->position());
    director.cornerSource = isUpNearer ? upPosition : downPosition;

    for (const auto& opponent : director.opponents) {
        Player& player = *opponent->get<Player>();
        if (player.state == STOLE_BALL) player.SetState(GO_ORIGIN);
    }
}

void Side_Script::ballCrossed(CoreGame& director) {
    director.stopPlayFor(CoreGame::InGameState::THROW_IN);
    director.sideTrigger = true;
    director.setAllPlayers(GO_ORIGIN);
    // A fast ball, or one that left during a set piece, is well past the line by the time it is seen.
    const engine::Vec3 furthest{pitch::kHalfWidth + 0.3f, 0, pitch::kHalfLength - 0.5f};
    // A ball 4 metres over the touchline is brought back to 0.3 metres over it. The zero height in
    // the bounds also puts the spot on the ground.
    director.positionSide = glm::clamp(director.Ball->position(), -furthest, furthest);
}
