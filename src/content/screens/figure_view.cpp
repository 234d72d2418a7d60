/*
 * Shows one dressed figure through a model view inside a UI node, playing either the given clip or
 * the idle behaviour.
 */
#include "content/screens/figure_view.h"

#include "engine/ui/model_view.h"
#include "shell/menu_decorations.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {

engine::Node figureView(const FigureView& view) {
    // `view` is copied because this step runs when the node is built, perhaps after the caller's
    // argument is gone. `clip` is a string_view, so its characters must live until then.
    return engine::stack().then([view](engine::Object& object) {
        auto& camera = object.add<engine::ModelView>();
        camera.eye = {0, 1.35f, 4.6f};
        camera.target = {0, 0.99f, 0};

        engine::Object& figure = object.addChild("Figure");
        figure.turn(engine::kUp, view.turnDegrees);
        const engine::MaterialRef kit = view.kit ? view.kit : kitMaterial(sprites::kit(GameConstants::getUniformNumber()));
        engine::ClipPlayer& player =
            dressFigure(figure, {.kit = kit, .build = view.build, .detail = Detail::Fine, .looks = view.looks});
        player.unscaled = true;
        if (view.clip.empty()) {
            figure.add<idlePlayerAnimations>();
        } else {
            player.play(view.clip);
        }
    });
}

}  // namespace content
