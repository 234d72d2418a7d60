#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "match/player.h"

namespace engine {
class Label;
}

class Ball;
class Camera_Script;
class ScorerTimeHUD;

/// The match director, on the main camera. It is a blackboard: players, triggers and the HUD move the match on by
/// writing its fields, and each physics step runs the handler of the present state.
class CoreGame : public engine::Behaviour {
public:
    using Team = std::vector<engine::Handle<engine::Object>>;

    enum class InGameState {
        CAMERA_SHOW,
        PLAYING,
        TRAINING,
        TRAINING_FINISH,
        PREPARE_TO_KICK_OFF,
        KICK_OFF,
        PRE_GOAL,
        GOAL,
        CORNER,
        CORNER_CHASING,
        CORNER_DOING,
        CORNER_DOING_2,
        CORNER_DONE,
        GOAL_KICK,
        GOAL_KICK_RUNNING,
        BREAK_TIME,
        GOAL_KICK_KICKING,
        THROW_IN,
        THROW_IN_CHASING,
        THROW_IN_DOING,
        THROW_IN_DONE,
        START_TIME,
        GAME_OVER,
    };
    enum class LevelOfDifficulty { EASY, MEDIUM, HARD };
    enum class player_config { C3_4_3, C4_1_5, C4_3_3 };

    static inline engine::Handle<CoreGame> inGame;
    /// The formation in which both sides line up.
    static inline player_config configState = player_config::C3_4_3;
    /// Whole match minutes, written by the clock.
    static inline int gameTime = 0;

    // The pitch. End 1 lies at +z, where the own keeper starts; goal point 1 is the one that the opponents attack.
    /// Two names for the match ball.
    engine::Handle<::Ball> Ball, sphere;
    engine::Handle<engine::Object> center;
    engine::Handle<engine::Object> goalKeeperOwn, goalKeeperOpponent;
    engine::Handle<engine::Object> goalPosition1, goalPosition2;
    /// The goal-kick spots, which follow their keepers at the change of ends.
    engine::Handle<engine::Object> goal_kick_own, goal_kick_opponent;
    engine::Handle<engine::Object> cornerTrigger1, cornerTrigger2;
    engine::Handle<engine::Object> goalTrigger1, goalTrigger2;
    engine::Handle<engine::Object> areaTrigger1, areaTrigger2;
    engine::Handle<engine::Object> maleOpponents, femaleOpponents;
    engine::Handle<engine::Object> bombInitializer;
    engine::Handle<engine::Object> referee;
    engine::MaterialRef playerMat, opponentMat;

    // The HUD.
    engine::Handle<engine::Object> gameplayHud, goalHud, actionButtons, goalIndicators;
    engine::Handle<engine::Object> spriteShieldLocal, spriteShieldVisit;
    engine::Handle<engine::Label> passButtonHUDLabel;
    engine::Handle<ScorerTimeHUD> scorerTime;

    InGameState state = InGameState::PLAYING;
    /// No state handler runs until this many seconds have passed.
    float timeToChangeState = 0;
    /// The outfield players; those left out or injured stay in the list, inactive.
    Team players, opponents;
    LevelOfDifficulty difficulty = LevelOfDifficulty::MEDIUM;

    int score_local = 0;
    int score_visiting = 0;
    /// Who scored last; the other side kicks off.
    bool scoredbylocal = false;
    bool scoredbyvisiting = true;
    /// From a goal until the next kick-off is prepared.
    bool isGoalScored = false;
    /// 0 in the first half, 2 in the second.
    int bFirstHalf = 0;
    /// Both are set when the intro ends.
    bool shouldKickOffNow = false;
    bool isCutSceneEnd = false;
    /// The match ended early, by injuries or by a challenge that was met.
    bool gameOver = false;

    /// An injury notice is showing, and for how long it has been.
    bool playerDead = false;
    float playerDeadTime = 0;
    /// The permit to count one pass or attack; it comes back two seconds after it is used.
    bool gameStatsUpdate = true;
    /// Own shots since the last one that was aimed for the user.
    int goalAttempts = 0;

    engine::Handle<engine::Object> lastTouched;
    /// The last holder who was no keeper.
    engine::Handle<engine::Object> lastFootballer;

    // The coming set piece, as the line triggers saw it.
    engine::Handle<engine::Object> cornerTrigger, cornerSource, areaCorner, goal_kick, goalKeeper;
    engine::Vec3 positionSide;
    bool sideTrigger = false;
    bool ballTransformToHand = false;
    /// The taker of a corner or throw-in, and the point aimed at.
    engine::Handle<engine::Object> candidateToThrowIn;
    engine::Vec3 target_throw_in;

    InGameState GetState() const { return state; }
    void SetState(InGameState next) { state = next; }
    /// The result stands, or the user has quit: nothing puts the match back into play.
    bool hasEnded() const { return hasEnded_; }
    /// Between the whistle for a ball over a line and the setting up of what follows.
    bool isBallDead() const { return state == InGameState::CORNER || state == InGameState::THROW_IN; }
    /// An own kick-off, corner or throw-in waits for a button.
    bool isWaitingForUser() const;

    void setAllPlayers(Player::Player_State next);
    /// Records where each player belongs, without moving anyone.
    void SetInitialPositions();
    /// Lines both teams up and picks the kick-off pairs.
    void SetKickOffPositions();
    engine::Handle<engine::Object> SearchPlayerNearBall(const Team& list) const;

    /// Stops play for a ball over a line; the set piece follows after a moment.
    void stopPlayFor(InGameState setPiece);
    /// Goes straight to the kick-off; does nothing unless a goal is being celebrated.
    void skipCelebration();
    /// Starts the second half; does nothing except at half time.
    void SetupGameAfterHalf();
    /// Ends the match by its score and opens the round-up, unless it has ended already.
    void gamefinished();
    /// Ends the match for a user who quits: no result is recorded and no round-up opens.
    void abandon();

    // For scenes to wire up; the match itself needs none of these.
    void SetStartPositions();
    void PutPlayersInCornerArea(const Team& list, Player::TypePlayer type);
    static void ChangeMaterialMacOX(engine::Object& figure);
    void finishShieldTween();
    engine::Routine PlayFinalSound();
    engine::Routine LoadScene(std::string name);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onPhysicsStep() override;

    // core_game.cpp
    void keepBooks();
    void handleState();
    void watchTheClock();
    void setPassCaption(std::string_view caption);
    void showGameplayHud();

    // core_game_setup.cpp
    void fieldTeams();
    void dressTeams();
    void readDifficulty();

    // core_game_set_pieces.cpp
    void prepareKickOff();
    void enablePlayer_BallAfterGoal();
    void offerRating();
    void placeKickOffPair(Player& kicker, Player& receiver);
    void kickOff();
    void decideCorner();
    void aimCorner();
    void runUpToCorner();
    void kickCorner();
    void setUpGoalKick();
    void runUpToGoalKick();
    void takeGoalKick();
    void setUpThrowIn();
    void aimThrowIn();
    void throwIn();
    bool placeTaker(engine::Vec3 spot, Player::Player_State role);
    void holdTaker(Player::Player_State role);
    bool isOpponentsSetPiece() const;
    void resumePlay();
    Player& taker() const;

    // core_game_breaks.cpp
    void startCelebration();
    void celebrate();
    void stopForBreak();
    void walkAll(Player::Player_State walk);
    void blowForHalfTime();
    void PlayHalfTimeAnimation();
    void setupTeamsAfterHalftimeGoalChange();
    void setParametersForHalfTime();
    void deathGameOver();
    void endMatch(int ownLead);
    void displayMatchEndMenu();
    void showHudMenu(std::string_view text);
    void showKeepers(bool shown);
    void copyScoreToStats() const;

    /// The kick-off pairs: `passer` kicks and `passed` receives.
    engine::Handle<Player> passer, passed, passer_opponent, passed_opponent;
    engine::Handle<engine::Object> whoLastTouched;
    engine::Handle<Camera_Script> cameraScript;
    std::size_t teamPlayersLimit = 0;
    float target_throw_in_z_value = 0;
    bool shouldNativeRate = true;
    bool playedFinalSound = false;
    bool hasEnded_ = false;

    // Seconds left of the celebration (which runs slow), and before an automatic throw-in, an automatic corner and
    // any corner's run-up.
    static constexpr float kCelebrationTime = 4, kThrowInDelay = 0.1f, kCornerDelay = 2.1f, kRunUpDelay = 0.1f;
    float timeToKickOff = kCelebrationTime;
    float timeToSaqueopponent = kThrowInDelay;
    float timeToSaqueopponentCorner = kCornerDelay;
    float timeToCornerKick = kRunUpDelay;
    float gameStatsUpdateTime = 0;
};
