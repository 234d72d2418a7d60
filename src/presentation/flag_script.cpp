/*
 * Finds each side's flag by team name and puts it on that side's material, on enabling and
 * whenever updateFlags is called.
 */
#include "presentation/flag_script.h"

#include "engine/scene/resources.h"
#include "state/controller_script.h"
#include "state/sprite_paths.h"

engine::TextureRef FlagScript::flagOf(std::string_view team) {
    using Textures = engine::Resources<engine::Texture>;
    const std::string path = sprites::flag(team);
    // Asking first makes a name without a flag yield null instead of loading a missing path.
    return Textures::exists(path) ? Textures::load(path) : nullptr;
}

void FlagScript::onEnable() {
    share = this;
    updateFlags();
}

void FlagScript::updateFlags() {
    ownFlag->texture = flagOf(ControllerScript::team1Name);
    OppFlag->texture = flagOf(ControllerScript::team2Name);
}
