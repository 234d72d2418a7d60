/*
 * Walks a figure in two legs, first along x to the line and then along z, until its distance from
 * z = 0 reaches `valZ`. Every frame chooses between `walk` and `rest`, and `rest` clears the flag
 * that keeps this going. The dancers' manager draws a single dance and plays it on all its
 * children.
 */
#include "presentation/entrance/entrance_player_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "state/clip_names.h"
#include "state/tags.h"

void EntrancePlayerManager::enableUpdate() {
    engine::log("{}", object().name);
}

void EntrancePlayerManager::onStart() {
    animator_ = object().get<engine::Animator>();
    animator_->setFloat("Celeb", engine::randomInt(0, 3));
}

void EntrancePlayerManager::onFrame() {
    if (!shouldUpdatePositions) return;
    // A figure that starts at or beyond `valZ` rests at once. From z = 0 with `valZ` at 12, the
    // second leg takes 12 seconds.
    std::abs(object().position().z) < valZ ? walk() : rest();
}

void EntrancePlayerManager::walk() {
    constexpr float kMetresPerSecond = 1;
    animator_->setBool("walk", true);
    animator_->setBool("Celebrations", true);
    const float step = kMetresPerSecond * engine::deltaTime();
    // The early return keeps z unchanged until the line is reached, so the legs do not mix.
    if (object().position().x < kLineX) return object().moveBy({step, 0, 0});

    const bool own = object().tag == tags::kOwnPlayer;
    if (!own && object().tag != tags::kOpponent) return;
    // Own figures go towards negative z and opponents towards positive, so the teams part.
    object().moveBy({0, 0, own ? -step : step});
    object().lookAt((own ? gate2 : gate3)->position());
}

void EntrancePlayerManager::rest() {
    animator_->setFloat("Blend", engine::randomInt(0, 3));
    animator_->setBool("Rest", true);
    animator_->setBool("Celebrations", false);
    shouldUpdatePositions = false;
    object().setRotation(engine::fromEuler({0, -90, 0}));
}

void DancingGirlsManager::startDancing() {
    const std::string_view dance = engine::randomElement(clips::kDances);
    for (engine::Object* dancer : object().children()) dancer->get<engine::ClipPlayer>()->play(dance);
}
