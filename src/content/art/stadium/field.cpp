/*
 * Models the lawn, the painted lines, both goals and the corner flags, and adds them to the
 * stadium as child objects. Everything lies on the x-z plane with the goal lines at plus and minus
 * `kHalfLength`, and whatever exists at both ends is modelled once for +z and turned by 180
 * degrees for the other. Lines are ribbons of mesh whose texture coordinates tell the feathered
 * material where the paint ends. Nets and flags carry a sway per vertex, which is zero where they
 * are fastened. Meshes are built on first use and then shared.
 */
#include "content/art/stadium/field.h"

#include "content/art/painter.h"
#include "match/pitch.h"

namespace content {
namespace {

using namespace pitch;
using engine::Blend;
using engine::kUp;
using engine::makeMaterial;
using engine::MeshRenderer;
using engine::rgb;
using engine::Vertex;

/// The side of one grass texture: a whole number of them lies between the goal lines.
constexpr float kGrassTile = kHalfLength / 2;
constexpr float kLineWidth = 0.13f;
constexpr float kNetMesh = 0.17f;

void modelGrass(Modeller& model) {
    model.sheet(6, 8, [](Vec2 share) {
        const Vec2 place{share.x * 2 - 1, 1 - share.y * 2};
        const Vec3 position{place.x * kBoardsX, 0, place.y * kBoardsZ};
        // Brightest in the middle at 1.05, falling to 0.96 halfway along an edge and 0.87 in the
        // corners.
        const float floodlight = 1.05f - 0.09f * glm::dot(place, place);
        // The texture follows the position in metres, not the share of the sheet, so its tiles
        // stay aligned with the goal lines whatever the size of the lawn.
        return Vertex{position, kUp, Vec2(position.x, position.z) / kGrassTile, engine::kWhite.shaded(floodlight)};
    });
}

/// A ribbon far wider than the paint, so that its feathered edge has room even where the line is thinner than a pixel.
void modelLine(Modeller& model, int steps, const std::function<std::pair<Vec2, Vec2>(float)>& pointAndRight,
               float width = kLineWidth) {
    constexpr float kMargin = 0.2f, kHeight = 0.01f;
    model.sheet(1, steps, [&](Vec2 share) {
        const auto [point, right] = pointAndRight(share.y);
        const float aside = (share.x * 2 - 1) * (width / 2 + kMargin);
        const Vec2 place = point + right * aside;
        // The second texture coordinate is 0 in the middle of the line and 1 or -1 at the edge of
        // the paint. With a width of 0.13, the ribbon goes on to 0.265 / 0.065, about 4.1. The
        // height of 0.01 keeps it clear of the grass.
        return Vertex{{place.x, kHeight, place.y}, kUp, {0, aside / (width / 2)}};
    });
}

void modelStraight(Modeller& model, Vec2 from, Vec2 to) {
    // Half a line width is added at both ends so that lines meeting at a corner fill it squarely.
    // The two points must differ, as a zero length cannot be normalised.
    const Vec2 along = glm::normalize(to - from), overlap = along * (kLineWidth / 2);
    modelLine(model, 1, [&](float share) {
        return std::pair(glm::mix(from - overlap, to + overlap, share), Vec2(-along.y, along.x));
    });
}

/// Angles are in degrees, turning right from +z.
void modelArc(Modeller& model, Vec2 centre, float radius, float from, float to, float width = kLineWidth) {
    const auto pointAndRight = [&](float share) {
        const float angle = glm::radians(glm::mix(from, to, share));
        const Vec2 outwards{std::sin(angle), std::cos(angle)};
        // The outward direction plays the part of `right`: at 0 degrees the arc heads for +x and
        // this is +z, just as in `modelStraight`, so both kinds of ribbon face the same way.
        return std::pair(centre + outwards * radius, outwards);
    };
    // One step for every 5 degrees, so a full circle gets 72. Arcs must turn forwards and span at
    // least 5 degrees, or no step is left.
    modelLine(model, static_cast<int>((to - from) / 5), pointAndRight, width);
}

void modelSpot(Modeller& model, Vec2 centre) {
    // The half width of 0.1 exceeds the radius of 0.08, so the ring closes over its own centre and
    // becomes a disc of radius 0.18.
    modelArc(model, centre, 0.08f, 0, 360, 0.2f);
}

void modelArea(Modeller& model, float halfWidth, float depth) {
    // Only three sides are drawn, since the goal line already forms the fourth.
    const float front = kHalfLength - depth;
    modelStraight(model, {-halfWidth, front}, {halfWidth, front});
    for (const float x : {-halfWidth, halfWidth}) modelStraight(model, {x, front}, {x, kHalfLength});
}

void modelHalfMarkings(Modeller& model) {
    constexpr float kCornerRadius = 0.9f, kPenaltyArcRadius = 4.2f;
    modelStraight(model, {-kHalfWidth, kHalfLength}, {kHalfWidth, kHalfLength});
    // One touchline over the full length is enough: turning this half by 180 degrees supplies the
    // other.
    modelStraight(model, {kHalfWidth, -kHalfLength}, {kHalfWidth, kHalfLength});
    modelArea(model, kPenaltyAreaHalfWidth, kPenaltyAreaDepth);
    modelArea(model, kGoalAreaHalfWidth, kGoalAreaDepth);
    const Vec2 spot{0, kHalfLength - kPenaltySpotDistance};
    // Half the angle of the arc that shows outside the penalty area. If the area's front were 2.1
    // from the spot, acos(2.1 / 4.2) would give 60, and the arc would run from 120 to 240 degrees,
    // bulging away from the goal. That distance must not exceed the radius.
    const float reach = glm::degrees(std::acos((kPenaltyAreaDepth - kPenaltySpotDistance) / kPenaltyArcRadius));
    modelSpot(model, spot);
    modelArc(model, spot, kPenaltyArcRadius, 180 - reach, 180 + reach);
    modelArc(model, {kHalfWidth, kHalfLength}, kCornerRadius, 180, 270);
    modelArc(model, {-kHalfWidth, kHalfLength}, kCornerRadius, 90, 180);
}

void modelMarkings(Modeller& model) {
    modelStraight(model, {-kHalfWidth, 0}, {kHalfWidth, 0});
    modelArc(model, {}, kCentreCircleRadius, 0, 360);
    modelSpot(model, {});
    for (const float degrees : {0, 180})
        model.placed({}, engine::turnAbout(kUp, degrees), [&] { modelHalfMarkings(model); });
}

// A goal is modelled about the middle of its line, with the net towards +z.

constexpr float kPostX = kGoalWidth / 2 + kPostRadius;
// Adding the radius puts the underside of the bar exactly at `kGoalHeight`, just as `kPostX`
// leaves an opening of exactly `kGoalWidth` between the posts.
constexpr float kBarY = kGoalHeight + kPostRadius;
constexpr float kNetTop = kGoalHeight - 0.1f;

void modelGoalFrame(Modeller& model) {
    model.tube({{-kPostX, kBarY, 0}, {kPostX, kBarY, 0}}, kPostRadius, 10);
    // The sphere closes the corner where the post and the bar end.
    for (const float x : {-kPostX, kPostX})
        model.tube({{x, 0, 0}, {x, kBarY, 0}}, kPostRadius, 10).sphere({x, kBarY, 0}, kPostRadius, 9);
    model.colour(rgb(0xc9d3e4));
    const auto stay = [&](Vec3 from, Vec3 to) { model.tube({from, to}, 0.03f, 5); };
    for (const float x : {-kPostX, kPostX}) {
        stay({x, kBarY, 0}, {x, kNetTop, kGoalDepth});
        stay({x, 0, kGoalDepth}, {x, kNetTop, kGoalDepth});
        // A height equal to the stay's radius of 0.03 lets it rest on the ground instead of
        // sinking in.
        stay({x, 0.03f, 0}, {x, 0.03f, kGoalDepth});
    }
    for (const float y : {0.03f, kNetTop}) stay({-kPostX, y, kGoalDepth}, {kPostX, y, kGoalDepth});
}

/// A panel of net between four corners, listed clockwise, that sags in the middle and stirs in the wind.
void modelNetPanel(Modeller& model, const std::array<Vec3, 4>& corners, Vec3 sag) {
    // Counts meshes along the top and left edges, so that each repeat of the cord texture covers
    // about 0.17 m whatever the panel's size.
    const Vec2 meshes = Vec2(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])) / kNetMesh;
    model.sheet(6, 4, [&](Vec2 share) {
        // Zero along all four edges and 1 in the middle, so the panel stays attached to the frame
        // and to its neighbours while its middle sags and sways.
        const float slack = std::sin(share.x * engine::kPi) * std::sin(share.y * engine::kPi);
        const Vec3 taut =
            glm::mix(glm::mix(corners[0], corners[1], share.x), glm::mix(corners[3], corners[2], share.x), share.y);
        return Vertex{.position = taut + sag * slack, .uv = share * meshes, .sway = slack, .swayPhase = share.x * 5};
    });
}

void modelNet(Modeller& model) {
    const Vec3 backLeft{-kPostX, kNetTop, kGoalDepth}, backRight{kPostX, kNetTop, kGoalDepth};
    modelNetPanel(model, {backLeft, backRight, engine::level(backRight), engine::level(backLeft)}, {0, 0, 0.14f});
    modelNetPanel(model, {backLeft, backRight, {kPostX, kBarY, 0}, {-kPostX, kBarY, 0}}, {0, -0.16f, 0});
    // Both sides list their corners in the same order, so one faces into the goal and the other
    // out of it. The net's material is double-sided to show both.
    for (const Vec3& back : {backLeft, backRight}) {
        modelNetPanel(model, {Vec3{back.x, kBarY, 0}, back, engine::level(back), {back.x, 0, 0}}, {});
    }
}

void addGoal(Object& stadium, float degrees) {
    static const engine::MeshRef frame = modelled(modelGoalFrame), net = modelled(modelNet);
    // One cross of cord per tile, which repeats into a square net. A stroke of 4.5 out of 32
    // pixels on a mesh of 0.17 m makes cords about 2.4 cm thick.
    static const auto cords = paintedTexture(
        32, 32, [](Painter& painter) { painter.path("M16 0 V32 M0 16 H32").stroke(engine::kWhite, 4.5f); },
        {.repeats = true});
    const engine::Quat rotation = engine::turnAbout(kUp, degrees);
    // The turn is needed twice: here it moves the goal to its end of the pitch, and as the local
    // rotation it points the net away from the pitch.
    Object& goal = stadium.addChild("GoalModel", rotation * Vec3{0, 0, kHalfLength});
    goal.localRotation = rotation;
    goal.add<MeshRenderer>(frame, makeMaterial({.colour = engine::kWhite.shaded(1.15f)})).castsShadow = true;
    goal.add<MeshRenderer>(net, makeMaterial({.texture = cords,
                                              .blend = Blend::Transparent,
                                              .lit = false,
                                              .doubleSided = true,
                                              .sway = {0, 0.02f, 0.04f},
                                              .swayRate = 0.4f}));
}

void modelCornerFlags(Modeller& model) {
    constexpr float kHeight = 1.6f;
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        for (const float z : {-kHalfLength, kHalfLength}) {
            model.placed({x, 0, z}, engine::turnAbout(kUp, -50), [&] {
                model.colour(engine::kWhite).tube({{}, {0, kHeight, 0}}, 0.025f, 5);
                // The yellow strip hangs from 1.6 to 1.4 and the red one from 1.4 to 1.2. Both
                // start at the same x, so they sway in the same phase and no gap opens between
                // them.
                modelCloth(model.colour(rgb(0xffd92b)), {0, kHeight, 0}, {0.55f, 0.2f}, 4);
                modelCloth(model.colour(rgb(0xf03a2e)), {0, kHeight - 0.2f, 0}, {0.55f, 0.2f}, 4);
            });
        }
    }
}

}  // namespace

void modelCloth(Modeller& model, Vec3 topLeft, Vec2 size, int columns) {
    // The sway grows from 0 at the fastened left edge to 1 at the free one; with four columns it
    // is 0, 0.5, 0.71, 0.87 and 1. The phase shifts by 7 radians across the cloth, which makes it
    // ripple instead of swinging stiffly.
    model.sheet(columns, 1, [&](Vec2 share) {
        return Vertex{.position = topLeft + Vec3(share.x * size.x, -share.y * size.y, 0),
                      .uv = share,
                      .sway = std::sqrt(share.x),
                      .swayPhase = topLeft.x - 7 * share.x};
    });
}

void addField(Object& stadium, const engine::MaterialRef& grass) {
    static const engine::MeshRef lawn = modelled(modelGrass), markings = modelled(modelMarkings),
                                 flags = modelled(modelCornerFlags);
    stadium.addChild("Grass").add<MeshRenderer>(lawn, grass);
    // `feathered` goes with the texture coordinates from `modelLine`. The order of -3 is one below
    // the scorch marks' -2, which keeps the two transparent layers apart.
    stadium.addChild("Markings")
        .add<MeshRenderer>(markings, makeMaterial({.colour = rgb(0xf4fbf0),
                                                   .blend = Blend::Transparent,
                                                   .lit = false,
                                                   .doubleSided = true,
                                                   .feathered = true,
                                                   .order = -3}));
    stadium.addChild("CornerFlags")
        .add<MeshRenderer>(flags, makeMaterial({.doubleSided = true, .sway = {-0.05f, 0.02f, 0.05f}}))
        .castsShadow = true;
    addGoal(stadium, 0);
    addGoal(stadium, 180);
}

}  // namespace content
