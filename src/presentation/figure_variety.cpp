/*
 * Picks a figure's looks once at the start, or sets a posing figure's idle clip going.
 */
#include "presentation/figure_variety.h"

#include "engine/animation/clip_player.h"
#include "engine/random.h"
#include "state/clip_names.h"

void PlayerFacialScript::onStart() {
    // An empty list has nothing to pick from, so it is skipped.
    if (!hairs.empty()) engine::randomElement(hairs)->setActive(true);
    if (!face.empty()) FaceMaterial->materials.back() = engine::randomElement(face);
}

void PlayerPromoScript::onStart() {
    object().getInChildren<engine::ClipPlayer>()->play(clips::kIdle);
}
