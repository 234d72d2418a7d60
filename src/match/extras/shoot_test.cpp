/*
 * Runs an endless cycle of 6.3 seconds: free the ball and place it, wait, mime the kick, launch,
 * and watch the result. The keeper is reset twice in each round, first to give up the ball and
 * then to stand at home for the shot.
 */
#include "match/extras/shoot_test.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "match/ball.h"
#include "match/goal_keeper.h"
#include "state/clip_names.h"

void ShootTest::onFrame() {
    // Set on each frame, so a change to the field takes effect while the rig runs.
    engine::setTimeScale(scaleTime);
}

engine::Routine ShootTest::shootForever() {
    constexpr float kShotSpeed = 20;
    const auto figure = player->get<engine::ClipPlayer>();
    for (;;) {
        figure->crossFade(clips::kIdle);
        goalKeeper->letGo();
        Ball->owner = nullptr;
        // A keeper's grip leaves the ball kinematic, and it has to be undone before the next shot.
        Ball->BallRigidbody->setKinematic(false);
        Ball->BallRigidbody->halt();
        Ball->placeAt(object().position());
        if (random) offset = engine::Vec3{engine::randomReal(-0.3f, 0.3f), engine::randomReal(0, 0.4f), 0};

        co_await engine::seconds(2);
        figure->play(clips::kShot);
        co_await engine::seconds(0.3f);
        player->get<engine::AudioSource>()->play();
        goalKeeper->returnToGoal();
        Ball->BallRigidbody->useGravity = true;
        // The offset is added to a unit direction before scaling, so it changes the length too: a
        // level shot along z with offset 0.3, 0.4 gives about 22.4 instead of 20.
        Ball->launch((engine::normalised(positionTarget->position() - object().position()) + offset) * kShotSpeed);
        co_await engine::seconds(4);
    }
}
