#pragma once

#include "content/art/figures/footballer.h"
#include "match/ball.h"
#include "match/goal_keeper.h"
#include "match/player.h"

/// Everyone and everything that moves on a pitch, with looks, bodies and rules.
namespace content {

/// The ball with its shadow, on the grass at `spot`.
Ball& addBall(engine::Vec3 spot = {});
/// The ring under the controlled player.
engine::Object& addSelectionRing();

/// `tag` tells the side. The caller gives the player his `goalPosition`.
Player& addPlayer(engine::Object& parent, std::string_view tag, const Figure& figure, engine::Vec3 spot = {});
/// Needs a match director in the scene. He faces the middle of the pitch.
GoalKeeper& addKeeper(std::string_view tag, engine::Vec3 spot, engine::Object& centreSpot);
void addReferee(Ball& ball);

/// The capsule and rigid body of a standing figure.
engine::CapsuleCollider& addHumanBody(engine::Object& figure);

}  // namespace content
