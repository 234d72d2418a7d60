/*
 * Builds the stands as a few meshes and sets them round the pitch. A cross-section, given as
 * distances behind the front and heights, is swept along a `Frontage`, which is a straight line or
 * a quarter circle, so the same routines shape sides, ends and corners. The modeller's current
 * `Part` decides which material a surface gets, and the plain structure counts on `kStructure`
 * being current again after a crowd, banner or lamp. `addStands` models the meshes at its first
 * call, reuses them later, and hides a stand from a camera that is in it or behind it.
 */
#include "content/art/stadium/stands.h"

#include "content/art/logo.h"
#include "content/art/stadium/boards.h"
#include "content/art/stadium/crowd.h"
#include "content/art/stadium/field.h"
#include "content/art/stadium/glow.h"
#include "engine/scene/resources.h"
#include "match/pitch.h"

// Every stand is modelled as seen from the pitch: its front runs along x through the origin and it rises towards +z.
// A corner starts at the origin like that and bends to the right.

namespace content {
namespace {

using engine::kUp;
using engine::makeMaterial;
using engine::rgb;

// The values index the list that `standMaterials` returns, so both must change together.
enum Part { kStructure, kCrowd, kBanner, kLamps, kGlare, kPennants, kEmblem };

// x is the distance from the centre to the side stands and y that to the end stands. `addStands`
// swaps them for the quarters that it turns sideways.
constexpr Vec2 kFront{pitch::kBoardsX + 3.5f, pitch::kBoardsZ + 3};
constexpr float kCornerRadius = 6;
// A straight stand stops one corner radius short at both ends, where the quarter circle of the
// corner takes over.
constexpr float kSideLength = 2 * (kFront.y - kCornerRadius), kEndLength = 2 * (kFront.x - kCornerRadius);
constexpr float kSeatWidth = 0.72f;
constexpr float kTunnelHalfWidth = 1.9f;

constexpr Colour kNavy = rgb(0x17306e), kSteel = rgb(0xe4ebf7), kConcrete = rgb(0xaab6cc), kSeats = rgb(0x24489c);
constexpr Colour kBunting[] = {rgb(0xf03a2e), rgb(0xffd23e), rgb(0x2f9bff), rgb(0xffffff), rgb(0x3fc850)};

struct Tier {
    /// How far behind the stand's front, and how high, the first row is.
    Vec2 start;
    // Depth and rise of one row. Nine rows of (0.9, 0.56) take the lower tier from (0.3, 1.1) to
    // (8.4, 6.14).
    Vec2 step;
    int rows;
    /// The brightness of the last row.
    float shade;

    constexpr Vec2 row(int index) const { return {start.x + step.x * index, start.y + step.y * index}; }
    constexpr Vec2 end() const { return row(rows); }
};
constexpr Tier kLowerTier{{0.3f, 1.1f}, {0.9f, 0.56f}, 9, 0.88f};
constexpr float kBannerHeight = 1.5f;
constexpr Tier kUpperTier{
    {kLowerTier.end().x + 0.2f, kLowerTier.end().y + kBannerHeight + 0.4f}, {0.9f, 0.72f}, 7, 0.62f};

/// The line that a stand follows on the ground.
struct Frontage {
    /// 0 for a corner.
    float length;
    bool hasTunnel = false;

    // A straight stand is one flat piece; a corner takes six, of 15 degrees each.
    int segments() const { return length > 0 ? 1 : 6; }
    // A corner's rows get longer towards the back: the arc is about 9.4 at the front and 22.6 at
    // 8.4 behind it.
    float lengthAt(float behind) const { return length > 0 ? length : (kCornerRadius + behind) * engine::kPi / 2; }
    Vec3 outwards(float share) const { return engine::turnAbout(kUp, length > 0 ? 0 : 90 * share) * engine::kForward; }
    /// `section` is the distance behind the front and the height.
    Vec3 at(float share, Vec2 section) const {
        // A corner bends about this point. For a straight stand the radius added below cancels the
        // one here, which leaves z equal to the distance behind the front.
        const Vec3 centre{(share - 0.5f) * length, section.y, -kCornerRadius};
        return centre + outwards(share) * (kCornerRadius + section.x);
    }
};

/// The surface between two points of the cross-section, along the whole frontage.
void sweep(Modeller& model, const Frontage& frontage, Vec2 low, Vec2 high, float textureRepeats = 1) {
    // `low` and `high` must differ, or there is no direction to normalise. Their order picks the
    // lit face: a wall swept upwards faces the pitch, a tread swept backwards faces up, and the
    // roof, swept forwards from its eaves, faces down.
    const Vec2 slope = glm::normalize(high - low);
    model.sheet(frontage.segments(), 1, [&](Vec2 share) {
        return engine::Vertex{frontage.at(share.x, glm::mix(high, low, share.y)),
                              kUp * slope.x - frontage.outwards(share.x) * slope.y,
                              {share.x * textureRepeats, glm::mix(0.02f, 0.98f, share.y)}};
    });
}

void modelRow(Modeller& model, engine::Random& random, const Frontage& frontage, Vec2 section, float shade,
              int blocks) {
    constexpr float kAisleHalfWidth = 0.55f, kTakenShare = 0.94f;
    const float length = frontage.lengthAt(section.x);
    const int seats = static_cast<int>(length / kSeatWidth);
    for (int seat = 0; seat < seats; ++seat) {
        // The shift is at most 0.15 of a seat, so neighbours keep their order and `share` stays
        // between 0 and 1.
        const float share = (seat + 0.5f + random.real(-0.15f, 0.15f)) / seats;
        const Vec3 feet = frontage.at(share, section + Vec2{random.real(0.25f, 0.5f), -0.12f});
        // The remainder is the distance to the nearest block boundary, counted in blocks, and the
        // factor turns it into a length. With 5 blocks on a length of 50, a share of 0.21 is 0.05
        // blocks or 0.5 from an aisle, so the seat stays empty.
        const bool inAisle = std::abs(std::remainder(share * blocks, 1.0f)) * length / blocks < kAisleHalfWidth;
        // Feet in the lower tier's first three rows are at heights of 0.98, 1.54 and 2.1, so the
        // limit clears two rows above the tunnel.
        const bool inTunnel = frontage.hasTunnel && std::abs(feet.x) < kTunnelHalfWidth + 0.4f && feet.y < 2;
        if ((inAisle && blocks > 1) || inTunnel || random.real() > kTakenShare) continue;
        model.part(kCrowd).colour(engine::kWhite.shaded(shade * random.real(0.85f, 1)));
        modelSupporter(model, random, feet, -frontage.outwards(share), static_cast<int>(share * blocks) + blocks);
    }
}

void modelTier(Modeller& model, const Frontage& frontage, const Tier& tier) {
    // Setting the lowest bit makes the count odd, which puts a block and not an aisle in the
    // middle: a length of 44 gives 4, then 5. A corner has length 0 and gets one block without
    // aisles.
    const int blocks = std::max(1, static_cast<int>(frontage.length / 11) | 1);
    // The seed comes from the tier and the block count alone, so a stand has the same crowd
    // whenever it is modelled.
    engine::Random random(tier.rows + blocks);
    for (int row = 0; row < tier.rows; ++row) {
        const Vec2 edge = tier.row(row), back = edge + Vec2{tier.step.x, 0};
        const float shade = engine::lerp(1, tier.shade, static_cast<float>(row) / tier.rows);
        modelRow(model, random, frontage, edge, shade, blocks);
        // `modelRow` can leave the crowd's part current, so the tread has to switch back first.
        model.part(kStructure).colour(kSeats.shaded(shade * 0.8f));
        sweep(model, frontage, edge, back);
        sweep(model.colour(kSeats.shaded(shade)), frontage, back, tier.row(row + 1));
        for (int aisle = 1; aisle < blocks; ++aisle) {
            // The box comes 0.02 in front of the riser and 0.1 above the tread, so that their
            // faces do not coincide. It is not turned with the frontage, which works because a
            // corner has no aisles.
            const Vec3 step =
                frontage.at(static_cast<float>(aisle) / blocks, edge + Vec2{tier.step.x / 2 - 0.02f, -0.2f});
            model.colour(kConcrete.shaded(shade)).box(step, {0.9f, 0.6f, tier.step.x});
        }
    }
}

/// The front wall, the lower tier and the band of advertisements behind it, which go all the way round.
void modelBowl(Modeller& model, const Frontage& frontage) {
    const float wall = kLowerTier.start.y + 0.35f;
    sweep(model.colour(kNavy.shaded(1.3f)), frontage, {0, 0}, {0, wall - 0.2f});
    sweep(model.colour(rgb(0xffd23e)), frontage, {0, wall - 0.2f}, {0, wall});
    sweep(model.colour(kSteel), frontage, {0, wall}, {kLowerTier.start.x, wall});
    modelTier(model, frontage, kLowerTier);

    const Vec2 foot = kLowerTier.end() + Vec2{0, 0.3f}, top = foot + Vec2{0, kBannerHeight};
    sweep(model.colour(kNavy), frontage, kLowerTier.end(), foot);
    sweep(model.colour(kSteel), frontage, top, top + Vec2{0.05f, 0.25f});
    // Rounds to whole eighths of the strip, so that the band ends on a panel's edge: a length of
    // 4.3 strips gives 34 panels and 4.25 repeats.
    const float panels = std::round(frontage.lengthAt(foot.x) / (kBannerHeight * kBoardStripAspect) * 8);
    sweep(model.part(kBanner).colour(engine::kWhite.shaded(0.92f)), frontage, foot, top, panels / 8);
    model.part(kStructure);
}

void modelPennants(Modeller& model, float length, Vec2 section, int count) {
    constexpr float kPole = 3;
    for (int index = 0; index < count; ++index) {
        // Half a gap is left at each end: 3 poles on a length of 12 stand at -4, 0 and 4. The
        // section gives z directly, so this suits straight stands only.
        const Vec3 foot{((index + 0.5f) / count - 0.5f) * length, section.y, section.x}, top = foot + kUp * kPole;
        model.part(kStructure).colour(kSteel).tube({foot, top}, 0.06f, 4);
        modelCloth(model.part(kPennants).colour(kBunting[index % std::size(kBunting)]), top, {1.7f, 1}, 5);
    }
    model.part(kStructure);
}

/// A lamp that shines towards -z, with its glare.
void modelLamp(Modeller& model, Vec3 centre, float size, float glare) {
    // `ahead` moves the square towards the pitch. The glare goes further ahead than the lamp, so
    // that the lamp does not hide it.
    const auto square = [&](float side, float ahead) {
        model.wall(centre + Vec3{-side / 2, -side / 2, -ahead}, centre + Vec3{side / 2, -side / 2, -ahead}, side);
    };
    model.part(kLamps).colour(rgb(0xfffbe6));
    square(size, 0.05f);
    model.part(kGlare).colour(rgb(0xfff2c4, 0.4f));
    square(glare, 0.4f);
    model.part(kStructure);
}

void modelRoof(Modeller& model, const Frontage& frontage) {
    // The eaves come to (14.9, 15.68) and the brim to (4.5, 17.08), so the roof rises towards the
    // pitch and leaves the front rows uncovered.
    constexpr Vec2 kBack = kUpperTier.end(), kEaves{kBack.x, kBack.y + 2.6f}, kBrim{4.5f, kEaves.y + 1.4f};
    constexpr int kRibs = 9;
    sweep(model.colour(kNavy.shaded(0.8f)), frontage, kBack, kEaves);
    sweep(model.colour(rgb(0xd4d4ff).shaded(1.6f)), frontage, kEaves, kBrim);
    sweep(model.colour(kNavy.shaded(1.4f)), frontage, kBrim - Vec2{0, 0.5f}, kBrim + Vec2{0, 0.5f});
    for (int rib = 0; rib < kRibs; ++rib) {
        const float share = static_cast<float>(rib) / (kRibs - 1);
        const Vec3 knee = frontage.at(share, kBack + Vec2{-0.2f, 0.6f});
        model.colour(kSteel.shaded(1.2f))
            .tube({frontage.at(share, kEaves), frontage.at(share, kBrim + Vec2{0.3f, -0.2f})}, 0.2f, 4);
        model.tube({knee, frontage.at(share, glm::mix(kEaves, kBrim, 0.55f))}, 0.14f, 4);
        // Nine ribs leave eight gaps, with a lamp in the middle of each; the first is at a share
        // of 1/16.
        if (rib > 0) modelLamp(model, frontage.at(share - 0.5f / (kRibs - 1), kBrim), 0.6f, 2.6f);
    }
    // The upper tier ends where the lower corners begin, so its flanks are closed here, down to
    // the ground.
    for (const float share : {0.0f, 1.0f}) {
        const Vec2 front = kLowerTier.end();
        model.colour(kSteel).quad({frontage.at(share, kUpperTier.start + Vec2{-0.2f, 0.6f}),
                                   frontage.at(share, kBack + Vec2{0, 1}), frontage.at(share, {kBack.x, 0}),
                                   frontage.at(share, {front.x, 0})});
    }
    modelPennants(model, frontage.length, kBrim + Vec2{0.3f, 0}, 10);
}

void modelTunnel(Modeller& model) {
    constexpr float kLength = 3.6f, kHeight = 3;
    constexpr int kHoops = 6;
    const auto arch = [](float share) {
        const float angle = share * engine::kPi;
        // The root makes the sides steeper than a half ellipse: a quarter of the way along, the
        // height is 2.52 and not 2.12. Rounding can take the sine of pi just below zero, where the
        // root would not be a number, hence the `max`.
        return Vec3{-std::cos(angle) * kTunnelHalfWidth, std::sqrt(std::max(std::sin(angle), 0.0f)) * kHeight, 0};
    };
    for (int hoop = 0; hoop < kHoops; ++hoop) {
        model.colour(hoop % 2 ? rgb(0xe8362f) : kSteel).sheet(14, 1, [&](Vec2 share) {
            const Vec3 along{0, 0, -(hoop + share.y) * kLength / kHoops};
            return engine::Vertex{arch(share.x) + along, engine::normalised(arch(share.x))};
        });
    }
    // Shrinks the arch to a point on the ground to fill the mouth. It lies 0.05 in front of the
    // stand's wall, which would otherwise hide it.
    model.colour(rgb(0x070c20)).sheet(14, 1, [&](Vec2 share) {
        return engine::Vertex{arch(share.x) * (1 - share.y) - Vec3{0, 0, 0.05f}};
    });
    // Subtracting `kFront.x` turns a distance from the pitch's centre into the stand's own z,
    // which is right for a side stand only.
    model.colour(rgb(0xb8242a)).floor({-1.5f, pitch::kHalfWidth + 0.3f - kFront.x}, {1.5f, 0}, 0.008f);
}

void modelDugout(Modeller& model, float x, Colour seats) {
    constexpr float kHalfLength = 3, kBack = -1.2f, kDepth = 1.5f, kHeight = 2;
    model.colour(kNavy.shaded(1.5f)).box({x, kHeight / 2, kBack}, {2 * kHalfLength, kHeight, 0.1f});
    model.colour(seats).box({x, kHeight, kBack - kDepth / 2}, {2 * kHalfLength + 0.3f, 0.16f, kDepth + 0.2f});
    for (const float end : {-kHalfLength, kHalfLength}) {
        model.colour(rgb(0xb5dcf7)).box({x + end, kHeight / 2, kBack - kDepth / 2}, {0.08f, kHeight, kDepth});
    }
    // Gives eight seats, from -2.45 to 2.45, the same distance from both end walls.
    for (float along = 0.55f - kHalfLength; along < kHalfLength - 0.3f; along += 0.7f) {
        model.colour(seats).box({x + along, 0.45f, kBack - 0.45f}, {0.54f, 0.14f, 0.55f});
        model.box({x + along, 0.85f, kBack - 0.16f}, {0.54f, 0.8f, 0.14f});
    }
}

void modelSide(Modeller& model, bool hasTunnel) {
    const Frontage frontage{kSideLength, hasTunnel};
    modelBowl(model, frontage);
    modelTier(model, frontage, kUpperTier);
    modelRoof(model, frontage);
    if (!hasTunnel) return;
    modelTunnel(model);
    modelDugout(model, -7, rgb(0xe8362f));
    modelDugout(model, 7, rgb(0x2f9bff));
}

void modelEnd(Modeller& model) {
    constexpr Vec2 kRim = kUpperTier.start, kScreen{12, 4.7f};
    modelBowl(model, {kEndLength});
    const Vec3 foot{0, kRim.y + 1, kRim.x};
    // Frame, backing and picture come forward in steps of 0.1: their front faces are at 0.05,
    // -0.05 and -0.15 from the foot.
    model.colour(kSteel).box(foot + Vec3{0, kScreen.y / 2, 0.3f}, {kScreen.x + 1.2f, kScreen.y + 1, 0.5f});
    for (const float x : {-4.0f, 4.0f}) model.box(foot + Vec3{x, -1, 0.3f}, {0.5f, 2, 0.4f});
    model.colour(kNavy).box(foot + Vec3{0, kScreen.y / 2, 0.2f}, {kScreen.x + 0.7f, kScreen.y + 0.5f, 0.5f});
    model.part(kEmblem)
        .colour(engine::kWhite)
        .wall(foot - Vec3{kScreen.x / 2, 0, 0.15f}, foot + Vec3{kScreen.x / 2, 0, -0.15f}, kScreen.y);
    // Each group is 12 wide, so it begins 7.5 from the middle and clears the screen's frame, which
    // ends at 6.6.
    for (const float x : {-13.5f, 13.5f}) model.placed({x, 0, 0}, {}, [&] { modelPennants(model, 12, kRim, 3); });
}

void modelCorner(Modeller& model) {
    constexpr float kMastHeight = 19;
    const Frontage frontage{0};
    modelBowl(model, frontage);
    model.placed(frontage.at(0.5f, {kLowerTier.end().x + 1.5f, 0}), engine::turnAbout(kUp, 45), [&] {
        model.colour(kSteel).lathe({{0.7f, 0}, {0.28f, kMastHeight}}, 8);
        // The negative angle tips the lamps, which shine towards -z, down at the pitch.
        model.placed({0, kMastHeight, -0.5f}, engine::turnAbout(engine::kRight, -20), [&] {
            model.colour(kNavy).box({0, 0, 0.2f}, {6.2f, 3.8f, 0.4f});
            for (int lamp = 0; lamp < 15; ++lamp)
                modelLamp(model, Vec3(lamp % 5 - 2, lamp / 5 - 1, 0) * 1.18f, 0.9f, 3.4f);
        });
    });
}

/// In the order of `Part`.
std::vector<engine::MaterialRef> standMaterials() {
    using engine::Blend;
    return {makeMaterial({.doubleSided = true, .order = 1}),
            crowdMaterial(),
            makeMaterial({.texture = boardStrip(), .lit = false}),
            makeMaterial({.lit = false}),
            makeMaterial({.texture = glowTexture(), .blend = Blend::Additive, .lit = false}),
            makeMaterial({.lit = false, .doubleSided = true, .sway = {0, 0.1f, 0.25f}, .swayRate = 0.8f}),
            makeMaterial({.texture = engine::Resources<engine::Texture>::load(kLogoPicture),
                          .blend = Blend::Transparent,
                          .lit = false})};
}

}  // namespace

void addStands(Object& stadium) {
    // Static, so the modelling is done once and later stadiums share the meshes, while the
    // materials are made for each call.
    static const engine::MeshRef end = modelled(modelEnd), corner = modelled(modelCorner);
    static const engine::MeshRef plainSide = modelled([](Modeller& model) { modelSide(model, false); });
    static const engine::MeshRef tunnelSide = modelled([](Modeller& model) { modelSide(model, true); });
    // One for each quarter turn, starting at +z. The third turn leads to -x, where the tunnel
    // belongs.
    const engine::MeshRef meshes[] = {end, plainSide, end, tunnelSide};
    const auto materials = standMaterials();

    for (int quarter = 0; quarter < 4; ++quarter) {
        const engine::Quat rotation = engine::turnAbout(kUp, 90 * quarter);
        const Vec2 front = quarter % 2 ? Vec2{kFront.y, kFront.x} : kFront;
        const auto place = [&](const engine::MeshRef& mesh, float along, bool (*isClear)(Vec3 localEye)) {
            Object& stand = stadium.addChild("Stand", rotation * Vec3{along, 0, front.y});
            stand.localRotation = rotation;
            // The reference to the stand must stay valid for as long as its renderer asks this
            // question.
            stand.add<engine::MeshRenderer>(mesh, materials).isSeenFrom = [&stand, isClear](Vec3 eye) {
                return isClear(stand.toLocal(eye));
            };
        };
        place(meshes[quarter], 0, [](Vec3 eye) { return eye.z < 0; });
        // Measured from the centre of the bend, the corner fills the quadrant where both
        // coordinates are positive, from the radius outwards. An eye at (3, 3) is 4.2 away and
        // sees it; one at (5, 6) is 7.8 away and does not. The margin of 2 also hides it from an
        // eye just inside the neighbouring stands.
        place(corner, front.x - kCornerRadius, [](Vec3 eye) {
            const Vec2 fromCentre{eye.x, eye.z + kCornerRadius};
            return fromCentre.x < -2 || fromCentre.y < -2 || glm::length(fromCentre) < kCornerRadius;
        });
    }
}

}  // namespace content
