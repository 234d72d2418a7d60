/*
 * Builds the short-lived effects out of particle swarms, plus the scorch mark, which is a textured
 * square on the ground. `defineEffects` hands each builder over under a template path, and a
 * builder fills the root object it is given and also arranges for its removal. Effects on the
 * pitch use emitters in the world, while goal rain and coins go through `showOverScreen` onto a
 * canvas. `fallingConfetti` differs: it only describes a looping swarm, and whoever asks for it
 * decides where it plays and for how long.
 */
#include "content/art/stadium/effects.h"

#include "content/art/stadium/glow.h"
#include "content/art/stadium/modeller.h"
#include "content/screens/kit.h"
#include "engine/random.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/particle_view.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace content {
namespace {

using engine::Blend;
using engine::rgb;
using engine::Swarm;

// Gold is listed twice to make it more frequent.
const std::vector<Colour> kPartyColours{theme::kGold,  theme::kGold,  theme::kRed,   theme::kSky,
                                        theme::kGreen, rgb(0xff7ad9), engine::kWhite};

const engine::TextureRef& puffTexture() {
    static const engine::TextureRef texture = paintedTexture(128, 128, [](Painter& painter) {
        // Each lump holds its centre in x and y and its radius in z. All six are shaded by the
        // same gradient around (56, 52), so they merge into one cloud instead of looking like
        // separate balls.
        for (const Vec3& lump :
             {Vec3{42, 80, 30}, {84, 84, 28}, {92, 52, 28}, {40, 48, 26}, {64, 36, 28}, {62, 64, 32}}) {
            painter.circle(lump, lump.z).fillRadial({56, 52}, 70, engine::kWhite, rgb(0xdcd2cc));
        }
    });
    return texture;
}

const engine::TextureRef& starTexture() {
    static const engine::TextureRef texture = paintedTexture(64, 64, [](Painter& painter) {
        painter.star({32, 34}, 30).fill(engine::kWhite);
    });
    return texture;
}

void buildExplosion(Object& root) {
    // Must outlast the slowest swarm: the smoke emits for 0.3 s and lives for 1.3 s, so it needs
    // 1.6 s.
    root.add<engine::Lifetime>(2.5f);
    // Of equally distant swarms, the one added later is drawn on top.
    const auto burst = [&](Swarm swarm, Blend blend) {
        root.addChild("Burst", {0, 0.5f, 0}).add<engine::ParticleEmitter>(std::move(swarm), blend);
    };
    // Smoke comes first so that the fire, the stars and the flash cover it. Its gravity points
    // upwards, which makes it keep rising.
    burst({.texture = puffTexture(),
           .colours = {rgb(0x9a96a4), rgb(0xc4c0ca), rgb(0x7b7786)},
           .count = 14,
           .emitSeconds = 0.3f,
           .lifeSeconds = 1.3f,
           .velocity = {0, 2, 0},
           .scatter = {5, 2, 5},
           .gravity = {0, 2, 0},
           .drag = 4,
           .size = Vec2{1.1f},
           .growth = 1.5f,
           .fade = 0.6f},
          Blend::Transparent);
    burst({.texture = puffTexture(),
           .colours = {rgb(0xffe14a), rgb(0xff9a1f), rgb(0xff5a1a)},
           .count = 20,
           .emitSeconds = 0.12f,
           .lifeSeconds = 0.6f,
           .velocity = {0, 4, 0},
           .scatter = {9, 6, 9},
           .drag = 6,
           .size = Vec2{1.7f},
           .growth = 0.4f},
          Blend::Transparent);
    // Unlike the smoke, the stars are thrown up and pulled down again.
    burst({.texture = starTexture(),
           .colours = {rgb(0xfff3a0), rgb(0xffb020)},
           .count = 36,
           .lifeSeconds = 1.1f,
           .velocity = {0, 6, 0},
           .scatter = {9, 5, 9},
           .gravity = {0, -9, 0},
           .drag = 1,
           .size = Vec2{0.22f},
           .tumble = 9},
          Blend::Transparent);
    // A single glow, blended additively to brighten what lies behind it, and gone within 0.3 s.
    burst({.texture = glowTexture(),
           .colours = {rgb(0xffe9a8)},
           .count = 1,
           .lifeSeconds = 0.3f,
           .velocity = {0, 30, 0},
           .drag = 40,
           .size = Vec2{3.6f},
           .growth = 1.5f,
           .fade = 1},
          Blend::Additive);
}

void paintScorchMark(Painter& painter) {
    constexpr Colour kSoot = rgb(0x1a1208);
    engine::Random random(7);
    painter.translate({128, 128});
    for (int ray = 0; ray < 40; ++ray) {
        const float length = random.real(70, 126);
        // The turns add up, as nothing undoes them: 40 rays at 9 degrees on average make about one
        // full circle. At most 126 long, the rays stay inside the 128 from the centre to the edge.
        painter.rotate(random.real(4, 14)).polygon({{0, -13}, {length, 0}, {0, 13}});
        painter.fill({0, 0}, kSoot.withAlpha(0.6f), {length, 0}, kSoot.withAlpha(0.25f));
    }
    // Covers the blunt inner ends of the rays and fades to nothing at its rim, so that only the
    // longer rays stick out.
    painter.circle({0, 0}, 84).fillRadial({0, 0}, 84, kSoot, rgb(0x4a3414, 0));
}

void buildScorchMark(Object& root) {
    constexpr float kStaySeconds = 12, kFadeSeconds = 3;
    // It is laid at a height of 0.1.
    static const engine::MeshRef mesh =
        modelled([](Modeller& model) { model.floor(Vec2{-1.3f}, Vec2{1.3f}, -0.085f); });
    static const auto texture = paintedTexture(256, 256, paintScorchMark);
    // Each mark needs a material of its own, because the tween below changes its alpha; with a
    // shared one, all marks would fade together. The mesh and texture never change and are shared.
    // At 0.1 - 0.085 = 0.015 the mark lies just above the pitch lines, which are at 0.01.
    const auto soot =
        engine::makeMaterial({.texture = texture, .blend = Blend::Transparent, .lit = false, .order = -2});
    root.add<engine::MeshRenderer>(mesh, soot);
    // The mark stays for 12 s, fades for 3 s and is destroyed when the fade completes, after 15 s
    // in all.
    engine::tweenValue(
        root, [soot](float faded) { soot->colour.a = 1 - faded; },
        {.seconds = kFadeSeconds, .delay = kStaySeconds, .ease = engine::Ease::Linear, .onComplete = [&root] {
             root.destroy();
         }});
}

/// Plays the swarms over the screen from one point of it, wherever `root` is put, and then removes `root`.
void showOverScreen(Object& root, Layer layer, Vec2 from, const std::vector<Swarm>& swarms) {
    // A source of one unit, so that only each swarm's own spread decides how wide it starts.
    Node source = stack().size(1, 1).anchored(from);
    float seconds = 0;
    for (const Swarm& swarm : swarms) {
        source.with<engine::ParticleView>(swarm);
        // The last particle may appear at the end of the emission and still has its whole life
        // ahead: 2.2 + 2.6 = 4.8 s for the goal rain. A looping swarm would be cut off at this
        // time too.
        seconds = std::max(seconds, swarm.emitSeconds + swarm.lifeSeconds);
    }
    canvas(root.addChild("Particles"), layer, {source});
    root.add<engine::Lifetime>(seconds);
}

void buildGoalRain(Object& root) {
    const Swarm confetti{.colours = kPartyColours,
                         .count = 260,
                         .emitSeconds = 2.2f,
                         .lifeSeconds = 2.6f,
                         .spread = {860, 0, 0},
                         .velocity = {0, -240, 0},
                         .scatter = {110, 130, 0},
                         .gravity = {0, -60, 0},
                         .size = {20, 12},
                         .tumble = 11};
    // Copied so that the stars fall with the same spread, speed and timing as the confetti; only
    // the looks, number and tumbling differ.
    Swarm stars = confetti;
    stars.texture = starTexture();
    stars.colours = {theme::kGold};
    stars.count = 36;
    stars.size = Vec2{38};
    stars.tumble = 5;
    showOverScreen(root, Layer::Hud, anchor::kTop, {confetti, stars});
}

void buildCoinBurst(Object& root) {
    // Without scatter or drag, a coin would peak after 560 / 1500 = 0.37 s and pass its starting
    // point again at about 0.75 s, so within its 1.3 s it is seen to fall away.
    const Swarm coins{.texture = engine::Resources<engine::Texture>::load(sprites::icon("coin")),
                      .count = 34,
                      .emitSeconds = 0.25f,
                      .lifeSeconds = 1.3f,
                      .velocity = {0, 560, 0},
                      .scatter = {560, 380, 0},
                      .gravity = {0, -1500, 0},
                      .size = Vec2{54},
                      .tumble = 9};
    const Swarm sparkles{.texture = starTexture(),
                         .colours = {rgb(0xfff6c0)},
                         .count = 24,
                         .lifeSeconds = 0.7f,
                         .scatter = {1300, 1300, 0},
                         .drag = 4,
                         .size = Vec2{30},
                         .growth = 0.3f};
    showOverScreen(root, Layer::Overlay, anchor::kCentre, {sparkles, coins});
}

}  // namespace

Swarm fallingConfetti(Vec2 halfArea, float height, int count) {
    constexpr float kFallSpeed = 1.3f;
    return {.colours = kPartyColours,
            .count = count,
            .lifeSeconds = height / kFallSpeed,
            .loops = true,
            .spread = {halfArea.x, 0, halfArea.y},
            .velocity = {0, -kFallSpeed, 0},
            .scatter = {0.5f, 0.2f, 0.5f},
            .size = {0.11f, 0.07f},
            .tumble = 10,
            .fade = 0.05f};
}

// Builders must match the `void(Object&)` form used here; the bomb print is the scorch mark.
void defineEffects() {
    engine::defineTemplate(templates::kExplosion, buildExplosion);
    engine::defineTemplate(templates::kBombPrint, buildScorchMark);
    engine::defineTemplate(templates::kGoalRain, buildGoalRain);
    engine::defineTemplate(templates::kCoinBurst, buildCoinBurst);
}

}  // namespace content
