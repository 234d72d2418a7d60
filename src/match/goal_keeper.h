#pragma once

#include <string>
#include <vector>

#include "engine/animation/bone.h"
#include "engine/audio/audio_clip.h"
#include "match/athlete.h"

/// A goalkeeper: guards the goal, comes out for the ball, holds it and throws it to a team-mate.
/// `GoalKeeperJumper` starts the dives, and the match director drives the goal kick.
class GoalKeeper : public Athlete {
public:
    /// The dives ending in `RASO` are the low ones.
    enum class GoalKeeper_State {
        RESTING,
        GO_ORIGIN_GOALKEEPER,
        GO_ON_SPOT,
        STOLE_BALL,
        PICK_BALL,
        GET_BALL,
        GET_BALL_DOWN,
        GET_BALL_UP,
        UP_WITH_BALL,
        PASS_HAND,
        SAQUE_PUERTA,
        JUMP_LEFT,
        JUMP_RIGHT,
        JUMP_LEFT_RASO,
        JUMP_RIGHT_RASO,
        GOAL_KICK,
    };

    /// A keeper's throw is under way, and no outfield player has touched it yet.
    static inline bool keeperThrow = false;

    /// The centre spot.
    engine::Handle<engine::Object> centro_campo;
    engine::AudioClipRef hitGround, kick;

    GoalKeeper_State state = GoalKeeper_State::RESTING;
    /// The keeper's home, in front of the goal.
    engine::Vec3 initial_Position;
    /// The sideways speed of a dive, in metres a second.
    float distanceToJump = 0;
    /// The parameter that `startNewAnimation` switched on last.
    std::string currentAnimation;

    GoalKeeper_State GetState() const { return state; }
    void SetState(GoalKeeper_State next) { state = next; }
    bool isDiving() const;
    void dive(GoalKeeper_State direction);
    /// Puts the ball in the keeper's hand.
    void hold();
    /// Drops whatever the keeper was doing and puts it back on its spot.
    void returnToGoal();
    /// Gives up a catch or a throw, for when play has stopped.
    void letGo();

    void playAnimation(std::string_view name);
    void stopAnimation(std::string_view name);
    void startNewAnimation(std::string_view playAnimationName, float blendValue);

    /// An event of the dive clips.
    void _eventHitGround();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContactEnter(const engine::Contact& contact) override;
    void onContactStay(const engine::Contact& contact) override;

    bool isOwnKeeper() const;
    /// Neither holding the ball nor diving.
    bool hasHandsFree() const;
    void playSound(const engine::AudioClipRef& sound);
    float blend() const;

    // goal_keeper.cpp
    void setKeeperPositions();
    void guard();
    void walkHome();
    void runOut();
    void fly();
    void stepAsideFrom(const engine::Contact& contact);
    void standCapsule();
    void SelectWalkOrPlay(float result);
    void TurnControlPlayer(engine::Vec3 target);

    // goal_keeper_hands.cpp
    void stopBall(const engine::Contact& contact);
    void catchBall(float height);
    void grip();
    void keepBall();
    void waitToPass();
    void throwBall();
    engine::Vec3 SetPlayerToPassWithHand();
    engine::Handle<engine::Object> SearchPlayerNearBall(
        const std::vector<engine::Handle<engine::Object>>& arrayPlayers) const;

    std::vector<engine::Handle<engine::Object>> players, oponents;
    engine::Bone hand_bone, headTransform;

    float stoleSpeed = 0;
    /// The ball touched the keeper during this dive.
    bool despeje = false;

    // Timers, in seconds.
    float originTime = 0;
    float timeToWaitForThrow = 0;
    float timeToSacar = 1;
};
