/*
 * Builds the looks of the ball, selection ring, bomb, trophy, cone and pointer. The model
 * functions describe shapes to a Modeller, the paint functions make textures, and the add
 * functions hang both on scene objects with their tweens. Meshes and painted textures are function
 * statics, so copies of a prop share them, while materials are made anew for each object. The
 * solid props take their colours from the mesh's vertices, so their materials set little more than
 * gloss.
 */
#include "content/art/stadium/props.h"

#include <algorithm>

#include "content/art/stadium/glow.h"
#include "content/art/stadium/modeller.h"
#include "engine/render/particles.h"
#include "engine/ui/tween_components.h"
#include "match/pitch.h"
#include "presentation/scenery/scene_dressing.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Blend;
using engine::kPi;
using engine::makeMaterial;
using engine::MeshRef;
using engine::MeshRenderer;
using engine::rgb;

/// Larger than the ball that is kicked, so that it can be followed from the stands.
constexpr float kShownBallRadius = pitch::kBallRadius * 1.3f;
constexpr Colour kMarkerYellow = rgb(0xffe433);

/// The middles of a football's twelve pentagons.
std::vector<Vec3> pentagonCentres() {
    // The twelve are the corners of an icosahedron: two signs each for `a` and `b`, times three
    // orders of the axes. paintBallPanels has an array of exactly twelve to receive them.
    constexpr float kGoldenRatio = 1.618034f;
    std::vector<Vec3> centres;
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-kGoldenRatio, kGoldenRatio}) {
            for (const Vec3& centre : {Vec3{0, a, b}, {a, b, 0}, {b, 0, a}}) centres.push_back(glm::normalize(centre));
        }
    }
    return centres;
}

engine::Bitmap paintBallPanels() {
    constexpr int kWidth = 256, kHeight = 128;
    const std::vector<Vec3> centres = pentagonCentres();
    engine::Bitmap bitmap{kWidth, kHeight};
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
        // The direction that Modeller::sphere gives to this spot of the texture, taken at the
        // pixel's middle. The two formulas must stay alike, or the panels would be distorted on
        // the ball.
        const float around = (pixel % kWidth + 0.5f) / kWidth * 2 * kPi, down = (pixel / kWidth + 0.5f) / kHeight * kPi;
        const Vec3 point{std::cos(around) * std::sin(down), std::cos(down), std::sin(around) * std::sin(down)};
        std::array<float, 12> nearness;
        // The dot product is the cosine of the angle to a centre, so larger means nearer.
        std::ranges::transform(centres, nearness.begin(), [&](Vec3 centre) { return glm::dot(centre, point); });
        // Puts the three largest in front in falling order and leaves the other nine unsorted,
        // which is why the fourth is searched for below.
        std::ranges::partial_sort(nearness, nearness.begin() + 3, std::greater{});
        // A pentagon's corners point at its five neighbours, and a seam runs on from each corner.
        const float pentagon = glm::smoothstep(0.735f, 0.765f, 2 * nearness[0] - nearness[1] - nearness[2]);
        // A seam lies where the third and fourth nearest centres are equally far. The smoothstep's
        // edges are reversed, giving 1 at no difference and 0 from 0.03 on.
        const float seam = glm::smoothstep(
            0.03f, 0.0f, std::abs(nearness[2] - *std::max_element(nearness.begin() + 3, nearness.end())));
        // The pentagon is mixed in last to cover the seams, which would otherwise run on to its
        // middle. At a centre the measure is about 2 - 0.447 - 0.447 = 1.1, well inside; where
        // three centres are equally near it is 0, and so white.
        const Colour colour = mix(mix(engine::kWhite, rgb(0xb4bccb), seam), rgb(0x16203c), pentagon);
        for (const float channel : {colour.r, colour.g, colour.b, 1.0f}) bitmap.pixels.push_back(channel * 255);
    }
    return bitmap;
}

void paintSelectionRing(Painter& painter) {
    painter.circle({128, 128}, 76).fill(kMarkerYellow.withAlpha(0.2f));
    // Both strokes follow the same circle. The yellow one must come second: it leaves 3.5 of the
    // dark one showing on each side as an outline.
    painter.stroke(rgb(0x14351a, 0.55f), 23).stroke(kMarkerYellow, 16);
    painter.path("M128 250 L96 212 Q128 222 160 212 Z").stroke(rgb(0x14351a, 0.55f), 8).fill(engine::kWhite);
}

void modelBomb(Modeller& model) {
    model.colour(rgb(0x232838)).sphere({0, 0.22f, 0}, kBombRadius, 20);
    // At these heights the sphere's radius is at most 0.36, and 0.353 at the band's edges, so the
    // band stands just clear of it.
    model.colour(rgb(0xf03a2e)).lathe({{0.355f, 0.15f}, {0.372f, 0.17f}, {0.372f, 0.27f}, {0.355f, 0.29f}});
    model.colour(rgb(0xe8b53a)).lathe({{0.13f, 0.53f}, {0.13f, 0.63f}, {0.11f, 0.65f}, {0, 0.65f}}, 12);
    for (int stud = 0; stud < 6; ++stud) {
        // Six studs at steps of 60 degrees, sunk to their middles near the band's surface.
        model.sphere(engine::turnAbout(engine::kUp, stud * 60) * Vec3{0.365f, 0.22f, 0}, 0.04f, 6);
    }
}

void modelSpring(Modeller& model) {
    constexpr int kSteps = 50;
    constexpr float kHeight = 0.6f, kRadius = 0.085f, kTurns = 5;
    std::vector<Vec3> coil;
    for (int step = 0; step <= kSteps; ++step) {
        // Fifty steps over five turns put a point every 36 degrees. With far fewer the coil would
        // show corners.
        const float share = static_cast<float>(step) / kSteps, angle = share * kTurns * 2 * kPi;
        coil.push_back({kRadius * std::cos(angle), kHeight * share, kRadius * std::sin(angle)});
    }
    // The ball's middle is 0.08 above the coil and its radius 0.12, so it swallows the open end of
    // the tube.
    model.colour(rgb(0xdfe6f2)).tube(coil, 0.02f, 4).colour(rgb(0xff5230)).sphere({0, kHeight + 0.08f, 0}, 0.12f, 9);
}

void modelTrophy(Modeller& model) {
    model.colour(rgb(0x1b2550)).lathe({{0.21f, 0}, {0.21f, 0.01f}, {0.19f, 0.15f}, {0.18f, 0.16f}, {0, 0.16f}}, 32);
    // A gold band that stands 0.003 to 0.004 clear of the sloping plinth, so that the two surfaces
    // do not coincide.
    model.colour(rgb(0xffc21f)).lathe({{0.207f, 0.05f}, {0.2f, 0.11f}}, 32);
    // The outline climbs the outside to the rim at a height of 1, then comes back down to 0.6 on
    // the axis. That falling stretch is the inside of the bowl, and its normals face inwards.
    model.lathe({{0.16f, 0.16f},
                 {0.15f, 0.19f},
                 {0.08f, 0.23f},
                 {0.04f, 0.29f},
                 {0.035f, 0.35f},
                 {0.07f, 0.38f},
                 {0.07f, 0.4f},
                 {0.04f, 0.43f},
                 {0.07f, 0.47f},
                 {0.14f, 0.53f},
                 {0.19f, 0.61f},
                 {0.22f, 0.71f},
                 {0.23f, 0.82f},
                 {0.235f, 0.92f},
                 {0.27f, 0.98f},
                 {0.26f, 1},
                 {0.22f, 0.96f},
                 {0.19f, 0.75f},
                 {0, 0.6f}},
                32);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> handle;
        // The steps are exact in binary, so the loop ends on 200 after 15 points.
        for (float degrees = -45; degrees <= 200; degrees += 17.5f) {
            const float angle = glm::radians(degrees);
            // Dividing the degrees by 2400 draws the lower end in: at 200 degrees the handle is
            // 0.166 from the axis at a height of 0.57, about the cup's own radius there. `side`
            // mirrors it.
            handle.push_back(
                {side * (0.29f + 0.12f * std::sin(angle) - degrees / 2400), 0.75f + 0.19f * std::cos(angle), 0});
        }
        model.tube(handle, 0.022f);
    }
}

void modelCone(Modeller& model) {
    constexpr Colour kOrange = rgb(0xff7a1a);
    // The cone is three lathes, which meet at 0.24 and 0.36. Splitting it there gives the white
    // band clean edges, since a shared ring would blend the colours.
    model.colour(kOrange).box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f}).lathe({{0.17f, 0.04f}, {0.115f, 0.24f}}, 12);
    model.lathe({{0.08f, 0.36f}, {0.035f, 0.53f}, {0, 0.54f}}, 12);
    model.colour(engine::kWhite).lathe({{0.115f, 0.24f}, {0.08f, 0.36f}}, 12);
}

void modelPointer(Modeller& model) {
    // The tip is at the origin and the shape widens upwards, so it points down at whatever it is
    // placed on. The lid is a lathe of its own to keep the rim sharp.
    model.colour(kMarkerYellow).lathe({{0, 0}, {0.42f, 0.6f}}).lathe({{0.42f, 0.6f}, {0, 0.6f}});
    model.lathe({{0.18f, 0.6f}, {0.18f, 1.15f}, {0.16f, 1.18f}, {0, 1.18f}});
}

/// A square in the xy plane that faces back along z, a little clear of the origin on that side.
MeshRef flatSquare(float side, float clearance) {
    // Captures by value because the mesh is modelled later, when the arguments are gone.
    return modelled([=](Modeller& model) {
        model.wall({-side / 2, -side / 2, -clearance}, {side / 2, -side / 2, -clearance}, side);
    });
}

engine::MaterialRef decal(engine::TextureRef texture, Colour colour = {}) {
    return makeMaterial({.colour = colour,
                         .texture = std::move(texture),
                         .blend = Blend::Transparent,
                         .lit = false,
                         .doubleSided = true,
                         .order = -1});
}

Object& addSolid(Object& parent, std::string_view name, Vec3 position, const MeshRef& mesh, float gloss) {
    Object& prop = parent.addChild(name, position);
    prop.add<MeshRenderer>(mesh, makeMaterial({.gloss = gloss})).castsShadow = true;
    return prop;
}

}  // namespace

engine::Trail& addBallModel(Object& ball) {
    static const MeshRef mesh = modelled([](Modeller& model) { model.sphere({}, kShownBallRadius, 21); });
    static const auto panels = std::make_shared<engine::Texture>(paintBallPanels);
    // Brighter than white, which lifts the panels under the scene's light.
    ball.add<MeshRenderer>(mesh, makeMaterial({.colour = engine::kWhite.shaded(1.15f), .texture = panels}));

    Object& shadow = ball.addChild("Shadow");
    // The tag lets other code find the shadow among the ball's children.
    shadow.tag = tags::kBallShadow;
    shadow.add<MeshRenderer>(flatSquare(0.62f, 0), decal(glowTexture(), rgb(0x04140a, 0.65f)));
    shadow.add<Shadow>();
    shadow.add<KeepOnGround>();

    auto& trail = ball.add<engine::Trail>();
    trail.head = rgb(0xfff6b0, 0.9f);
    trail.tail = rgb(0xff5a1a, 0);
    trail.setEnabled(false);
    return trail;
}

void addSelectionRingModel(Object& ring) {
    static const auto texture = paintedTexture(256, 256, paintSelectionRing);
    ring.add<MeshRenderer>(flatSquare(2.3f, 0.03f), decal(texture));
    // The quarter turn lays the square down with its front up, so its clearance of 0.03 lifts it
    // off the grass. The half turn makes the pointer, which is along -y, aim along the parent's
    // forward axis.
    ring.localRotation = engine::fromEuler({90, 180, 0});
}

Object& addBombModel(Object& bomb) {
    static const MeshRef body = modelled(modelBomb), coil = modelled(modelSpring);
    static const MeshRef halo = modelled([](Modeller& model) { model.floor(Vec2{-1}, Vec2{1}, 0); });
    bomb.add<MeshRenderer>(body, makeMaterial({.gloss = 0.55f}));
    // Two whole turns, so the bomb ends facing the way it began.
    bomb.add<engine::TweenRotation>(Vec3{}, Vec3{0, 720, 0},
                                    engine::TweenOptions{.seconds = 1.8f, .ease = engine::Ease::OutQuad});

    // With the bomb resting at 0.12 this puts the halo 0.03 above the grass.
    Object& warning = bomb.addChild("Warning", {0, -0.09f, 0});
    warning.add<MeshRenderer>(halo, decal(glowTexture(), rgb(0xff2a14)));
    // Fades from opaque red to an orange with no alpha, so the halo vanishes at the end of the
    // tween.
    warning.add<engine::TweenColour>(rgb(0xff2a14), rgb(0xffb020, 0),
                                     engine::TweenOptions{.ease = engine::Ease::InQuad});

    // Starts 0.01 below the top of the cap at 0.65, so no gap shows. The coil's foot is the
    // child's origin, so turning or scaling it keeps the foot in place.
    Object& spring = bomb.addChild("Spring", {0, 0.64f, 0});
    spring.add<MeshRenderer>(coil, makeMaterial({.gloss = 0.4f}));
    return spring;
}

Object& addTrophy(Object& parent, Vec3 position) {
    static const MeshRef mesh = modelled(modelTrophy);
    return addSolid(parent, "Trophy", position, mesh, 0.8f);
}

Object& addTrainingCone(Object& parent, Vec3 position) {
    static const MeshRef mesh = modelled(modelCone);
    return addSolid(parent, "Cone", position, mesh, 0);
}

Object& addPointerArrow(Object& parent, Vec3 position) {
    static const MeshRef mesh = modelled(modelPointer);
    Object& pointer = parent.addChild("Pointer", position);
    const engine::TweenOptions bob{
        .seconds = 0.5f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong, .unscaled = true};
    // The tween moves the inner arrow and not the returned object, so the caller can place or move
    // the pointer without the bobbing overwriting it.
    addSolid(pointer, "Arrow", {}, mesh, 0.4f).add<engine::TweenPosition>(Vec3{}, Vec3{0, 0.4f, 0}, bob);
    return pointer;
}

}  // namespace content
