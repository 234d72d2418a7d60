/*
 * Animates the menu's ornaments: a kit show, a drifting backdrop, resting figures and a changing
 * picture. The kit show runs on timeToFade. Up to 3 seconds the front figure stands opaque; from 3
 * to 4 it fades out while the back figure fades in and steps forward; from 4 to 5 the front
 * figure, now in the new kit, fades in at the same spot. Then indexTeam moves on and beginCycle
 * resets both figures.
 */
#include "shell/menu_decorations.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "state/clip_names.h"
#include "state/kits.h"
#include "state/sprite_paths.h"

namespace {

using engine::Blend;
using engine::MeshRenderer;

// Seconds into a cycle of the kit show
constexpr float kCrossFadeStart = 3;
// alpha changes by one per second, so both fades need phases one second long: 3 to 4 takes it from
// 1 to about 0, and 4 to 5 back to about 1.
constexpr float kFadeBackStart = 4;
constexpr float kCycleEnd = 5;

constexpr engine::Vec3 kScrollEnd{5.7f, -0.4f, -1.7f};
constexpr float kScrollSeconds = 40;
constexpr float kSpriteSeconds = 5;

/// Of kit, skin and hair alike.
void setOpacity(engine::Object& figure, float opacity, Blend blend = Blend::Transparent) {
    if (const auto renderer = figure.get<MeshRenderer>()) {
        for (const engine::MaterialRef& material : renderer->materials) {
            // alpha can overshoot by part of a frame: at -0.01 the back figure is given 1.01,
            // which becomes 1 here.
            material->colour.a = std::clamp(opacity, 0.0f, 1.0f);
            material->blend = blend;
        }
    }
    for (engine::Object* child : figure.children()) setOpacity(*child, opacity, blend);
}

}  // namespace

void MenuPlayerFadeControl::onStart() {
    matTraje = object().get<MeshRenderer>()->materials.front();
    matTrajeBack = backGuy->get<MeshRenderer>()->materials.front();
    beginCycle();
}

void MenuPlayerFadeControl::onFrame() {
    timeToFade += engine::deltaTime();
    if (timeToFade > kCrossFadeStart && timeToFade < kFadeBackStart) crossFade();
    if (timeToFade > kFadeBackStart) fadeBackIn();
    if (timeToFade > kCycleEnd) {
        indexTeam = (indexTeam + 1) % std::size(kits::kNations);
        beginCycle();
    }
}

void MenuPlayerFadeControl::crossFade() {
    matTrajeBack->texture = nextKit();
    setOpacity(object(), alpha);
    alpha -= engine::deltaTime();
    backGuy->moveBy(backGuy->forward() * engine::deltaTime());
    setOpacity(*backGuy, 1 - alpha);
}

void MenuPlayerFadeControl::fadeBackIn() {
    // Done once per cycle, while the front figure is all but invisible, so that its change of kit
    // does not show.
    if (std::exchange(onlyOneTick, false)) {
        matTraje->texture = nextKit();
        // Whole frames leave him a step short, which would show as a double image.
        backGuy->setPosition(object().position());
    }
    setOpacity(object(), alpha);
    alpha += engine::deltaTime();
}

void MenuPlayerFadeControl::beginCycle() {
    alpha = 1;
    timeToFade = 0;
    onlyOneTick = true;
    setOpacity(object(), 1, Blend::Opaque);
    setOpacity(*backGuy, 0);
    // One step behind the front figure, which crossFade makes up in its one second.
    backGuy->setPosition(object().position() - object().forward());
}

engine::TextureRef MenuPlayerFadeControl::nextKit() const {
    return engine::Resources<engine::Texture>::load(sprites::nationalKit(kits::kNations[indexTeam]));
}

void MeshScroll::onStart() {
    engine::moveTo(object(), kScrollEnd,
                   {.seconds = kScrollSeconds, .ease = engine::Ease::Linear, .loop = engine::Loop::Repeat});
}

void idlePlayerAnimations::playRestAnimation() {
    engine::ClipPlayer& player = *object().getInChildren<engine::ClipPlayer>();
    // This runs each frame, so a new clip may start just when no rest clip is playing; otherwise
    // the cross-fade would begin again constantly.
    if (std::ranges::none_of(clips::kRests, [&](std::string_view rest) { return player.isPlaying(rest); })) {
        player.crossFade(engine::randomElement(clips::kRests));
    }
}

void SpriteChanger::onStart() {
    thisSprite = object().get<engine::Image>();
    callEvery(1, kSpriteSeconds, &SpriteChanger::changeSprite);
}

void SpriteChanger::changeSprite() {
    engine::scaleTo(object(), engine::Vec3{0}, {.unscaled = true});
    thisSprite->setSprite(sprites::decoration(engine::randomInt(0, sprites::kDecorationCount - 1)));
    // The delay keeps the growth from starting together with the shrinking above.
    engine::scaleTo(object(), engine::Vec3{1}, {.delay = 1, .unscaled = true});
}
