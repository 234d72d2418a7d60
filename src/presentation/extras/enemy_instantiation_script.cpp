/*
 * Opens the opponent's model, whose path is a fixed prefix followed by `team2`, and poses it under
 * this object.
 */
#include "presentation/extras/enemy_instantiation_script.h"

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "state/clip_names.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

void EnemyInstantiationScript::onCreate() {
    engine::log("{}", ControllerScript::team2);
    const auto model =
        engine::openUnder(fmt::format("{}{}", templates::kOpponentModel, ControllerScript::team2), object());
    // Logged before the next line replaces the name that the model came with.
    engine::log("{}", model->name);
    model->name = bones::kHips;
    model->localPosition = {1, 0.99f, 1};
    model->setRotation(engine::fromEuler({1, 14.8f, -1.52f}));
}
