#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"

namespace content {

enum class Build { Man, Woman };
/// A keeper has long sleeves and gloves, a referee no number, a dancer a skirt and pom-poms.
enum class Role { Player, Keeper, Referee, Dancer };
/// `Fine` is for a figure that fills much of the screen; `Outline` is only good for throwing a shadow.
enum class Detail { Outline, Match, Fine };

struct Figure {
    /// From `kitMaterial`. A team shares one, so a new texture dresses them all. Keepers, referees and dancers have a
    /// kit of their own to fall back on, and players kit 1.
    engine::MaterialRef kit;
    Build build = Build::Man;
    Role role = Role::Player;
    Detail detail = Detail::Match;
    /// On the back of the shirt, from 1 to 11.
    int number = 10;
    /// Any number from 0 up stands for one face with one hair style. Without it they are drawn when the figure starts.
    std::optional<int> looks;
};

/// A fresh material with the kit texture at that path, such as `sprites::kit(3)`.
engine::MaterialRef kitMaterial(std::string_view texturePath);

/// Makes `object` a figure 1.8 tall that stands on its origin and faces +z, playing `clips::kIdle`. The object gets the
/// returned player and a renderer whose materials are the kit and the skin; the hair hangs under it.
engine::ClipPlayer& dressFigure(engine::Object& object, const Figure& figure = {});

}  // namespace content
