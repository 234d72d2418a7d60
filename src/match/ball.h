#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"

class CoreGame;
class Player;

/// The match ball: the one record of possession, and the place where the user's controls meet the match.
class Ball : public engine::Behaviour {
public:
    static inline engine::Handle<Ball> share;

    engine::Handle<engine::Object> ballT;
    engine::Handle<engine::Rigidbody> BallRigidbody;
    engine::Handle<engine::SphereCollider> collider;
    engine::Handle<engine::Object> shadowBall;
    /// The ring under the controlled player.
    engine::Handle<engine::Object> blobPlayerSelected;
    /// Runs for a while after a hard shot.
    engine::Handle<engine::Component> trail;
    /// Empty in training.
    engine::Handle<CoreGame> coreGame;

    /// The outfield player or keeper who holds the ball; empty while it is loose.
    engine::Handle<engine::Object> owner;
    engine::Handle<engine::Object> lastBallOwner;
    /// The player whom the user controls, and the one whom the stick last moved.
    engine::Handle<engine::Object> inputPlayer;
    engine::Handle<engine::Object> controlPlayer;
    /// Who held the ball when the shoot control was last down.
    engine::Handle<engine::Object> playerPressing;

    bool isPassing = false;
    engine::Handle<engine::Object> passingDest;
    /// An own shot, or a throw-in, has just left.
    bool hasShoot = false;
    bool hasThrown = false;
    /// The holder's run animation is playing.
    bool isRunning = false;

    // The controls in this frame.
    float fHorizontal = 0;
    float fVertical = 0;
    bool bPassButton = false;
    bool bShootButton = false;
    float timeShootButtonPressed = 0;

    // Written by the on-screen buttons.
    bool pressiPhonePassButton = false;
    bool pressiPhoneShootButton = false;
    bool pressiPhoneShootButtonEnded = false;

    engine::Vec3 position() const { return object().position(); }
    void placeAt(engine::Vec3 point) { object().setPosition(point); }
    void setHeight(float height) { placeAt({position().x, height, position().z}); }
    bool isHeldBy(std::string_view tag) const { return owner && owner->tag == tag; }
    bool isStickMoved() const { return fHorizontal != 0 || fVertical != 0; }
    /// Lets the ball fly, tumbling at random.
    void launch(engine::Vec3 velocity);
    void endPass();

    /// Of the active, selectable players that `qualifies` lets through, the one nearest to the ball; the earlier one
    /// of two equally near.
    engine::Handle<engine::Object> nearestOf(const std::vector<engine::Handle<engine::Object>>& team,
                                             const std::function<bool(const Player&)>& qualifies = {}) const;

    /// Hands the user's control to the nearest own player, at most twice a second.
    void ActivateNearestPlayer();
    /// Sends the nearest opponent after the ball, and the others back to their zones.
    void ActivateNearestOponent() { ActivateNearest2ndOponent(nullptr); }
    void ActivateNearest2ndOponent(const engine::Object* candidate1);

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContactEnter(const engine::Contact& contact) override;

    void keepHeight();
    void readControls();
    void dribble(Player& holder);

    float timeInAir = 0;
    float timeToSelectAgain = 0;
    engine::Handle<engine::Object> lastCandidatePlayer;
};
