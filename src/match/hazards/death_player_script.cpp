/*
 * Plays a victim's fall as one timed routine: launch, death clip after 1.3 seconds, and removal at
 * 2.8 seconds outside the menu.
 */
#include "match/hazards/death_player_script.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "match/animation_parameters.h"
#include "state/scene_names.h"

using namespace motion;

engine::Routine DeathPlayerScript::fall() {
    constexpr float kBlastImpulse = 620;
    const auto animator = object().get<engine::Animator>();
    const auto capsule = object().get<engine::CapsuleCollider>();
    for (const std::string_view parameter : {kMoving, kAction, kCelebration}) animator->setBool(parameter, false);
    animator->setBool(kAirborne, true);
    capsule->height = 1.9f;
    // Half the height, 0.95, puts the capsule's bottom level with the object's origin.
    capsule->centre.y = capsule->height / 2;

    engine::Rigidbody& body = *object().get<engine::Rigidbody>();
    // Only y stays free, so the impulse cannot carry him sideways.
    body.freezePosition = {true, false, true};
    body.freezeRotation = true;
    body.useGravity = true;
    body.drag = 0;
    // Comes before the impulse, so that the speed he ran at has no part in the launch.
    body.halt();
    body.addImpulse(engine::kUp * kBlastImpulse);

    co_await engine::seconds(0.5f);
    capsule->setEnabled(true);
    co_await engine::seconds(0.8f);
    animator->setBool(kDeath, true);
    co_await engine::seconds(1.5f);
    if (engine::currentScene() != scenes::kMainMenu) object().setActive(false);
}
