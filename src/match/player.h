#pragma once

#include <vector>

#include "engine/animation/bone.h"
#include "engine/audio/audio_clip.h"
#include "match/athlete.h"

class GoalKeeper;

/// An outfield footballer of either team: a state machine that runs once a frame. Kicks happen in the events of its
/// clips.
class Player : public Athlete {
public:
    enum class Player_State {
        PREPARE_TO_KICK_OFF,
        KICK_OFFER,
        RESTING,
        GO_ORIGIN,
        CONTROLLING,
        PASSING,
        SHOOTING,
        MOVE_AUTOMATIC,
        ONE_STEP_BACK,
        STOLE_BALL,
        OPONENT_ATTACK,
        PICK_BALL,
        CHANGE_DIRECTION,
        SAQUE_BANDA,
        SAQUE_CORNER,
        TACKLE,
        WAITING_FOR_PASS,
        CELEBRATION,
        CELEBRATION_WAITING,
        SAD,
        CORNER_KICK,
        VICTORY_RUN,
        THROW_IN,
        WALK_OUT_GROUND,
        WALK_IN_GROUND,
    };
    enum class TypePlayer { DEFENDER, MIDDLER, ATTACKER };

    /// Where a held ball sits, at the feet.
    engine::Handle<engine::Object> nodeBall;
    /// The goal that this player attacks; it faces into the pitch.
    engine::Handle<engine::Object> goalPosition;
    engine::Handle<engine::Object> groundEntryGatePosition;
    engine::AudioClipRef passSound, kickSound;

    Player_State state = Player_State::PREPARE_TO_KICK_OFF;
    Player_State prevState = Player_State::PREPARE_TO_KICK_OFF;
    TypePlayer type = TypePlayer::DEFENDER;
    /// The formation spot, and the radius of the zone kept around it.
    engine::Vec3 initialPosition;
    float maxDistanceFromPosition = 3;

    /// Left out when someone is picked to be controlled, to chase or to take a set piece.
    bool temporallyUnselectable = false;
    float timeToBeSelectable = 1;
    bool celebCompleted = false;
    /// The shot bar, from 0 to 100.
    float barPosition = 0;

    // In metres a second, set by the team's skills.
    float Speed = 0;
    float playerRunningSpeed = 0;
    float playerAttackSpeed = 0;
    float opponentAttackSpeed = 0;

    Player_State GetState() const { return state; }
    /// Changes the state and records the previous one.
    void SetState(Player_State next) { prevState = std::exchange(state, next); }
    void makeUnselectable(float seconds);
    bool isOpponent() const;

    void playAnimation(std::string_view animName, float blendValue);
    void stopAnimation(std::string_view boolState);
    /// That parameter is on, with that clip chosen.
    bool isPlaying(std::string_view animName, float blendValue) const;

    // Events of the clips.
    void _eventPass();
    void _eventShoot();
    void _eventThrow();
    void _eventTackle();
    void resetPlayerPos();
    void SetRandomDistanceToShoot();
    void CheckRayCollision(float distance);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContactEnter(const engine::Contact& contact) override;
    void onContactStay(const engine::Contact& contact) override;

    // player.cpp
    void takeSpeedsFromSkills();
    void handleState();
    void prepareToKickOff();
    void takeKickOff();
    void endKickWithItsClip();
    void walkOn();
    void playRestAnimation();
    void Reposo();
    void PlayCelebrationAnimation();

    // player_control.cpp
    void Case_Controlling();
    void steer();
    void playerPower();
    void obeyButtons();
    void startPass();
    void startShot();
    void startTackle();
    void TurnControlPlayer(engine::Vec3 target);
    void SelectWalkOrPlay(float result);

    // player_ai.cpp
    void goToOrigin();
    void moveAutomatically();
    void PlayerComeBack();
    void MoveInsideLimits(float distBall);
    void chase();
    engine::Vec3 chaseTarget() const;
    void Case_Oponent_Attack();
    bool SomeoneInFront(const std::vector<engine::Handle<engine::Object>>& team_players) const;
    void pickBall();
    void slide();
    void waitForPass();
    void takeBallOnFirstTouch();
    void UpdateGameStatsPassValues();
    void UpdateGameStatsAttackValues();

    // player_kicks.cpp
    engine::Handle<engine::Object> chooseReceiver() const;
    engine::Vec3 ownShotVelocity();
    engine::Vec3 opponentShotVelocity();
    engine::Vec3 ahead(float speed, float lift) const;
    void followUpPass();
    void activePlayerToMove();
    void carryBallForThrowIn();
    void playPassSound() { playIfQuiet(passSound); }
    void playKickSound() { playIfQuiet(kickSound); }
    void playIfQuiet(const engine::AudioClipRef& sound);
    void stopAction();
    void trailOff();
    void disableThrowCheck();

    /// The two teams, whichever side this player is on.
    std::vector<engine::Handle<engine::Object>> players, opponents;
    engine::Handle<GoalKeeper> goalKeeperOponent;
    engine::Handle<engine::Object> camera_;
    engine::Bone rightHandBone;

    /// The last way moved under the stick or while coasting.
    engine::Vec3 actualVelocityPlayer;
    float randomDistanceToShoot = 0;

    /// The receiver of this player's last pass, who is steered onto it while `shouldGetPass`.
    engine::Handle<engine::Object> activePlayer;
    bool shouldGetPass = false;

    // Timers, in seconds.
    float timeSpan = 0;
    float stoleTime = 0;
    float timeToPass = 1;
    float timeToWaitStole = 0;
    float timeToFinishWaitForPass = 1.5f;
    float secondsAsTaker_ = 0;
};
