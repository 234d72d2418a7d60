/*
 * Builds the mesh of a whole figure out of separate, overlapping pieces, most of them tubes lofted
 * through tables of rings and the rest ellipsoids. buildBody limits the number and hands over to
 * BodyBuilder, which picks the pieces by role, sizes them by build and ties each one to joints of
 * the shared skeleton. Every piece passes through add, which sets how finely it is divided and
 * appends it to the one geometry. Paired pieces are shaped on the positive x side, and their side
 * value tells where they belong.
 */
#include "content/art/figures/body_mesh.h"

#include <algorithm>
#include <cmath>

#include "content/art/figures/head.h"
#include "content/art/figures/kit_layout.h"
#include "content/art/figures/loft.h"

namespace content {
namespace {

using namespace anatomy;
using engine::Colour;
using engine::kPi;
using engine::kWhite;
using engine::rgb;
using engine::Vec3;

// The value goes to addSurface as the index of the part. Kit pieces take their patches from the
// kit layout, skin pieces from the face patch or the bare skin.
enum Part { kKitPart, kSkinPart };

constexpr Colour kBootColours[] = {rgb(0xff5a1f), rgb(0x4a5168), rgb(0xf4f6fa),
                                   rgb(0x19c8ff), rgb(0xffe01f), rgb(0xff3d8b)};
constexpr Colour kDarkLeather = rgb(0x33363f);
constexpr Colour kNeckShade = rgb(0xece0dc);
// Shared by the shirt, the collar and the number; if they differed, the overlays would sink into
// the shirt or float off it.
constexpr float kShirtSquareness = 0.06f;

// The tables of rings are for a man: {height, half width, half depth, forward shift, sideways shift}.
// clang-format off
const std::vector<Ring> kManShirt = {
    {1.478f, .054f, .052f, -.012f}, {1.460f, .108f, .068f, -.012f}, {1.430f, .178f, .084f, -.008f},
    {1.375f, .186f, .104f, 0},      {1.290f, .174f, .119f, .008f},  {1.190f, .158f, .112f, .008f},
    {1.090f, .146f, .103f, .005f},  {1.000f, .157f, .110f, 0},      {.925f, .175f, .121f, -.003f}};
// Has as many rings as the man's shirt, at nearly the same heights, so the collar and the number
// can use the same u and v on both.
const std::vector<Ring> kWomanShirt = {
    {1.472f, .046f, .046f, -.012f}, {1.450f, .100f, .060f, -.012f}, {1.422f, .172f, .070f, -.008f},
    {1.370f, .172f, .090f, .002f},  {1.280f, .150f, .119f, .026f},  {1.190f, .132f, .098f, .012f},
    {1.090f, .120f, .086f, .004f},  {1.010f, .143f, .101f, -.002f}, {.955f, .166f, .116f, -.006f}};
// The last ring has no width, which closes the tube at the bottom.
const std::vector<Ring> kSeat = {
    {.99f, .125f, .085f}, {.93f, .150f, .100f, -.005f}, {.87f, .135f, .086f, -.016f}, {.82f, .08f, .05f, -.012f},
    {.80f, 0, 0}};
// The upper rings lean inwards so that the legs meet under the seat. The second one lies 0.092 -
// 0.026 = 0.066 from the middle with a half width of 0.090, and so reaches past the middle by
// 0.024.
const std::vector<Ring> kShortsLeg = {
    {.985f, .03f, .04f, 0, -.04f}, {.935f, .090f, .096f, -.003f, -.026f}, {.85f, .100f, .106f, -.004f, -.012f},
    {.75f, .094f, .100f, .002f, .002f}, {.655f, .090f, .095f, .004f, .005f}};
// Starts inside the shorts and ends at 0.42, below the sock's top at 0.445, so that no gap opens
// between the pieces.
const std::vector<Ring> kThigh = {
    {.80f, .076f, .084f}, {.68f, .074f, .081f, .005f}, {.59f, .065f, .070f, .007f}, {.53f, .056f, .060f, .008f},
    {.48f, .054f, .057f, .007f}, {.42f, .052f, .054f, -.002f}};
const std::vector<Ring> kSock = {
    {.445f, .050f, .052f}, {.435f, .058f, .061f, -.002f}, {.35f, .061f, .067f, -.010f}, {.26f, .050f, .055f, -.007f},
    {.16f, .038f, .042f, -.002f}, {.07f, .038f, .046f}};
/// From toe to heel: the height is the distance ahead of the ankle, and the forward shift is how far down it lies.
const std::vector<Ring> kBoot = {
    {.205f, 0, 0, -.024f}, {.185f, .034f, .022f, -.024f}, {.125f, .052f, .034f, -.029f}, {.06f, .049f, .044f, -.038f},
    {0, .045f, .052f, -.045f}, {-.052f, .039f, .054f, -.048f}, {-.072f, 0, 0, -.04f}};
const std::vector<Ring> kSleeve = {
    {1.450f, 0, 0, -.008f, -.08f}, {1.428f, .062f, .056f, -.005f, -.034f}, {1.380f, .066f, .069f, 0, -.008f},
    {1.305f, .061f, .066f}, {1.215f, .058f, .062f}};
const std::vector<Ring> kArm = {
    {1.30f, .048f, .053f}, {1.21f, .048f, .054f, .002f}, {1.14f, .041f, .044f}, {1.09f, .041f, .043f},
    {1.03f, .043f, .046f}, {.94f, .032f, .037f}, {.855f, .023f, .029f}};
const std::vector<Ring> kPalm = {
    {.875f, .022f, .028f}, {.835f, .025f, .041f}, {.785f, .023f, .046f, 0, -.002f}, {.760f, .018f, .042f, 0, -.008f},
    {.750f, 0, 0, 0, -.012f}};
const std::vector<Ring> kNeckRings = {
    {1.60f, .052f, .054f, -.008f}, {1.51f, .049f, .051f, -.008f}, {1.45f, .058f, .056f, -.012f}};
const std::vector<Ring> kSkirt = {
    {.99f, .125f, .085f, -.006f}, {.93f, .180f, .128f, -.006f}, {.84f, .225f, .185f}, {.74f, .255f, .225f}};
// clang-format on

engine::Rect kitPatch(engine::Rect pixels) {
    // Turns pixels of the kit texture into fractions of its side.
    return {pixels.origin / float(kit_layout::kPixels), pixels.size / float(kit_layout::kPixels)};
}

/// Darkens a surface towards its top, where a garment hangs over it.
Colour shadeUnderHem(Vec3, float, float v) {
    // At the top ring, v = 0, the shade is 0.72; it reaches plain white at v = 1 / 2.6, about
    // 0.38.
    return kWhite.shaded(engine::lerp(0.72f, 1, v * 2.6f));
}

/// Lights the seat and the tops of both legs as one oval.
Vec3 roundTheHips(Vec3 point, Vec3 normal) {
    // Drops the height and weakens x, so that seat and legs share one smooth direction instead of
    // showing a crease where they cross. The blend is nil up to a height of 0.72, 0.95 from 0.83
    // on, and half of that at 0.775.
    const Vec3 oval = engine::normalised({point.x * 0.4f, 0, point.z});
    return glm::normalize(glm::mix(normal, oval, 0.95f * glm::smoothstep(0.72f, 0.83f, point.y)));
}

// Serves for a single build, as the pieces gather in geometry_ and build moves it out.
class BodyBuilder {
public:
    BodyBuilder(Build build, Role role, Detail detail, int number)
        : build_(build), role_(role), detail_(detail), number_(number) {}

    engine::Geometry build() {
        addHead();
        addNeck();
        addShirt();
        addCollar();
        if (role_ == Role::Player || role_ == Role::Keeper) addNumber();
        // The skirt brings its own seat, so just one of the two is called.
        role_ == Role::Dancer ? addSkirt() : addSeat();
        for (const Limb& arm : {kLeftArm, kRightArm}) {
            addArm(arm);
            role_ == Role::Dancer ? addPomPom(arm) : addHand(arm);
        }
        for (const Limb& leg : {kLeftLeg, kRightLeg}) {
            addLeg(leg);
            addBoot(leg);
        }
        return std::move(geometry_);
    }

private:
    bool isWoman() const { return build_ == Build::Woman; }
    const std::vector<Ring>& shirtRings() const { return isWoman() ? kWomanShirt : kManShirt; }
    // The number panel uses the same spans as the shirt, or it would part from the cloth when the
    // trunk bends.
    static std::vector<JointSpan> trunkJoints() { return {{kChest, 1.27f}, {kSpine, 1.11f}, {kHips, 0.97f}}; }

    // Takes the surface by value, so a caller can pass the same one again without its counts being
    // scaled twice.
    void add(Part part, Surface surface) {
        // A skin piece without a patch gets a point instead of an area, so all of it has the one
        // colour of bare skin.
        if (part == kSkinPart && surface.patch.size == engine::Vec2{}) surface.patch.origin = kBareSkin;
        if (detail_ == Detail::Fine) {
            surface.columns *= 2;
            surface.rows *= 2;
        } else if (detail_ == Detail::Outline) {
            // Keeps at least 4 columns, so that a tube still has a volume: 12 become 6, but 5
            // become 4. Rows round up, so 9 become 5 and 1 stays 1.
            surface.columns = std::max(surface.columns / 2, 4);
            surface.rows = (surface.rows + 1) / 2;
        }
        addSurface(geometry_, part, surface);
    }

    /// Adds a tube around a limb, `girth` times as thick as its rings.
    void addLimbPiece(Part part, const Limb& limb, std::vector<Ring> rings, float girth, Surface surface) {
        for (Ring& ring : rings) {
            ring.halfWidth *= girth;
            ring.halfDepth *= girth;
            // The tables are centred on the limb; this moves them out to its root, 0.192 for an
            // arm and 0.092 for a leg. The absolute value keeps both limbs on the positive side,
            // and surface.side tells them apart.
            ring.x += std::abs(skeleton().joints[limb.root].rest.x);
        }
        // One row between each two rings. It has to be counted before the next line moves the
        // rings away.
        surface.rows = static_cast<int>(rings.size()) - 1;
        surface.pointAt = loft(std::move(rings));
        surface.side = limb.side;
        add(part, std::move(surface));
    }

    void addHead() {
        add(kSkinPart, {.pointAt = [build = build_](float u, float v) { return skullPoint(build, u, v); },
                        .columns = 12,
                        .rows = 9,
                        .joints = {{kHead}},
                        .patch = kFacePatch,
                        .patchHeights = {kCrownHeight, kChinHeight}});
        // The outline goes without the nose and the ears.
        if (detail_ == Detail::Outline) return;
        const float size = isWoman() ? 0.8f : 1;
        add(kSkinPart, {.pointAt = ellipsoid({0, 1.612f, 0.113f}, Vec3{0.016f, 0.026f, 0.017f} * size,
                                             engine::turnAbout(engine::kRight, -24)),
                        .columns = 5,
                        .joints = {{kHead}},
                        .colour = rgb(0xfff0ea)});
        for (float side : {-1, 1}) {
            add(kSkinPart, {.pointAt = ellipsoid({0.106f, 1.628f, -0.004f}, Vec3{0.011f, 0.029f, 0.02f} * size,
                                                 engine::fromEuler({0, -25, -10})),
                            .columns = 5,
                            .joints = {{kHead}},
                            .colour = rgb(0xfae4dc),
                            .side = side});
        }
    }

    void addNeck() {
        // Narrows the neck around the body's axis and leaves the heights alone, so the joints
        // below fit both builds.
        const Vec3 girth = isWoman() ? Vec3{0.84f, 1, 0.84f} : Vec3{1};
        add(kSkinPart, {.pointAt = [=, neck = loft(kNeckRings)](float u, float v) { return neck(u, v) * girth; },
                        .rows = 2,
                        .joints = {{kHead, 1.58f}, {kNeck, 1.51f}, {kChest, 1.45f}},
                        .colour = kNeckShade});
    }

    void addShirt() {
        const std::vector<Ring>& rings = shirtRings();
        add(kKitPart, {.pointAt = loft(rings, kShirtSquareness),
                       .columns = 12,
                       .rows = static_cast<int>(rings.size()) - 1,
                       .joints = trunkJoints(),
                       .patch = kitPatch(kit_layout::kShirt),
                       .patchHeights = {rings.front().y, rings.back().y}});
    }

    /// A V of bare skin and the band around it, both lying on the shirt.
    void addCollar() {
        // How far down the shirt the neckline lies, as a fraction of v. It is 0.03 all round,
        // except for a V that reaches 0.36 at u = 0.25, the middle of the front, and ends 1/6 to
        // either side. Twelve columns put a vertex right on the tip, at 3/12.
        const auto neckline = [](float u) { return 0.03f + 0.33f * std::max(1 - 6 * std::abs(u - 0.25f), 0.0f); };
        // Pushes a point of the shirt away from the middle of the chest by the gap, so that the
        // overlay doesn't flicker against the cloth.
        const auto onShirt = [shirt = loft(shirtRings(), kShirtSquareness)](float u, float v, float gap) {
            const Vec3 point = shirt(u, v);
            return point + gap * glm::normalize(point - Vec3{0, 1.33f, 0});
        };
        add(kSkinPart, {.pointAt = [=](float u, float v) { return onShirt(u, v * neckline(u), 0.004f); },
                        .columns = 12,
                        .rows = 2,
                        .joints = {{kChest}},
                        .colour = kNeckShade});
        // The band starts 0.02 above the neckline and has the larger gap, so it covers the lower
        // edge of the skin.
        add(kKitPart,
            {.pointAt = [=](float u, float v) { return onShirt(u, neckline(u) - 0.02f + 0.075f * v, 0.007f); },
             .columns = 12,
             .rows = 1,
             .joints = {{kChest}},
             .patch = kitPatch(kit_layout::kTrim)});
    }

    /// A panel that lies just over the back of the shirt, so that one texture serves a whole team.
    void addNumber() {
        const auto onBack = [shirt = loft(shirtRings(), kShirtSquareness)](float u, float v) {
            // Centred on u = 0.635 + 0.115 = 0.75, the middle of the back, and lifted off the
            // cloth by 4 millimetres backwards.
            return shirt(0.635f + 0.23f * u, 0.375f + 0.375f * v) - Vec3{0, 0, 0.004f};
        };
        add(kKitPart, {.pointAt = onBack,
                       .rows = 3,
                       .joints = trunkJoints(),
                       .patch = kitPatch(kit_layout::numberPanel(number_))});
    }

    void addSeat() {
        const engine::Rect shorts = kitPatch(kit_layout::kShorts);
        // The patch has no size, so the seat takes a single colour from the middle of the shorts.
        add(kKitPart, {.pointAt = loft(kSeat, 0.06f),
                       .joints = {{kHips}},
                       .patch = {shorts.centre(), {}},
                       .smoothing = roundTheHips});
    }

    /// In two overlapping halves, each of which swings up with its leg.
    void addSkirt() {
        // The seat closes the body under the open skirt.
        addSeat();
        const auto half = [cone = loft(kSkirt)](float u, float v) {
            // Seven waves that grow from nothing at the waist to 5 percent at the hem. With 14
            // columns the vertices fall on crests and troughs in turn; another count can lose the
            // pleats.
            const float pleat = 1 + 0.05f * v * std::cos(14 * kPi * u);
            // Each half covers 0.58 of a turn, centred on the side of the body, so the two overlap
            // by 0.08 at the front and at the back.
            return cone(0.58f * (u - 0.5f), v) * Vec3{pleat, 1, pleat};
        };
        for (const Limb& leg : {kLeftLeg, kRightLeg}) {
            add(kKitPart, {.pointAt = half,
                           .columns = 14,
                           .rows = 3,
                           .joints = {{kHips, 1}, {leg.root, 0.65f}},
                           .patch = kitPatch(kit_layout::kSkirt),
                           .side = leg.side});
        }
    }

    /// Closes the lower end of a garment, where it is seen from near enough to look in.
    std::vector<Ring> hemmed(std::vector<Ring> rings) const {
        // Other levels of detail keep the plain open end.
        if (detail_ != Detail::Fine) return rings;
        // A copy, because push_back may move the rings in memory.
        const Ring hem = rings.back();
        rings.push_back({hem.y - 0.004f, hem.halfWidth * 0.94f, hem.halfDepth * 0.94f, hem.z, hem.x});
        // Folds back up inside to half the width, which lies within the limb: 0.029 for the sleeve
        // against about 0.048 for the arm.
        rings.push_back({hem.y, hem.halfWidth / 2, hem.halfDepth / 2, hem.z, hem.x});
        return rings;
    }

    void addArm(const Limb& arm) {
        const float girth = isWoman() ? 0.82f : 1;
        const engine::Rect sleeve = kitPatch(kit_layout::kSleeve);
        // The sleeve and the arm share these spans, so the skin bends with the cloth. The elbow's
        // bend is spread over 0.045 above and below the joint.
        const std::vector<JointSpan> joints{{kChest, 1.46f},
                                            {arm.root, kShoulderHeight},
                                            {arm.root, kElbowHeight + 0.045f},
                                            {arm.middle, kElbowHeight - 0.045f}};
        // Hidden until the arm is raised, when it keeps the shoulder round.
        add(kKitPart, {.pointAt = ellipsoid({kArmOffset - 0.018f, kShoulderHeight - 0.012f, 0},
                                            Vec3{0.068f, 0.062f, 0.064f} * girth),
                       .columns = 6,
                       .rows = 3,
                       .joints = {{kChest}},
                       .patch = {sleeve.centre(), {}},
                       .side = arm.side});
        if (role_ == Role::Keeper) {
            // A keeper's sleeve runs to the wrist: the short sleeve without its hem goes on as the
            // arm, 7 millimetres thicker. The arm's first ring is left out, as it lies at almost
            // the same height as the last sleeve ring kept. No bare arm is needed under it.
            std::vector<Ring> rings(kSleeve.begin(), kSleeve.end() - 1);
            for (auto ring = kArm.begin() + 1; ring != kArm.end(); ++ring) {
                rings.push_back({ring->y, ring->halfWidth + 0.007f, ring->halfDepth + 0.007f});
            }
            addLimbPiece(kKitPart, arm, rings, girth, {.joints = joints, .patch = sleeve});
            return;
        }
        addLimbPiece(kKitPart, arm, hemmed(kSleeve), girth,
                     {.joints = joints, .patch = sleeve, .patchHeights = {kSleeve.front().y, kSleeve.back().y}});
        addLimbPiece(kSkinPart, arm, kArm, girth, {.joints = joints, .tint = shadeUnderHem});
    }

    void addHand(const Limb& arm) {
        const bool gloved = role_ == Role::Keeper;
        const Part part = gloved ? kKitPart : kSkinPart;
        const float girth = gloved ? 1.4f : isWoman() ? 0.9f : 1.1f;
        // Shared by the palm and the digits. addLimbPiece works on a copy, so the rows and the
        // shape of the palm don't come back into it.
        Surface piece{.columns = 6,
                      .joints = {{arm.end}},
                      .patch = gloved ? kitPatch(kit_layout::kPlain) : engine::Rect{},
                      .side = arm.side};
        addLimbPiece(part, arm, kPalm, girth, piece);
        const auto addDigit = [&](Vec3 centre, Vec3 radii, Vec3 degrees) {
            // Girth spreads the digits along the palm and thickens them, but their length and
            // height stay the same.
            piece.pointAt = ellipsoid({kArmOffset + centre.x, centre.y, centre.z * girth},
                                      radii * Vec3{girth, 1, girth}, engine::fromEuler(degrees));
            piece.columns = 4;
            piece.rows = 3;
            add(part, piece);
        };
        addDigit({-0.018f, 0.8f, 0.042f}, {0.014f, 0.04f, 0.014f}, {-25, 0, -20});
        // Away from the finest detail, a single flat ellipsoid stands for all four fingers.
        if (detail_ != Detail::Fine) return addDigit({-0.018f, 0.75f, 0}, {0.02f, 0.045f, 0.048f}, {0, 0, -28});
        for (float z : {-0.031f, -0.0105f, 0.0105f, 0.031f}) {
            // The outer fingers sit about 5 millimetres higher than the inner ones, which makes
            // the middle of the hand the longest.
            addDigit({-0.018f, 0.744f + std::abs(z) * 0.25f, z}, {0.014f, 0.045f, 0.0125f}, {0, 0, -28});
        }
    }

    void addPomPom(const Limb& arm) {
        const Vec3 centre{kArmOffset, kWristHeight - 0.09f, 0};
        // Between -1 and 1, with 8 waves around and 4 from pole to pole. The 16 columns and 8 rows
        // below put each vertex on a peak or in a hollow.
        const auto tuft = [](float u, float v) { return std::cos(16 * kPi * u) * std::cos(8 * kPi * v); };
        add(kKitPart, {.pointAt =
                           [=, ball = ellipsoid({}, Vec3{0.115f})](float u, float v) {
                               // The sine fades the tufts out at the poles, where every u meets in
                               // one point and different radii would tear the ball open.
                               return centre + ball(u, v) * (1 + 0.3f * tuft(u, v) * std::sin(kPi * v));
                           },
                       .columns = 16,
                       .rows = 8,
                       .joints = {{arm.end}},
                       .patch = kitPatch(kit_layout::kTrim),
                       .tint = [=](Vec3, float u, float v) { return kWhite.shaded(0.9f + 0.28f * tuft(u, v)); },
                       .side = arm.side});
    }

    void addLeg(const Limb& leg) {
        const float girth = isWoman() ? 0.9f : 1;
        std::vector<Ring> shorts = kShortsLeg;
        if (isWoman()) shorts.back().y = 0.7f;
        // Removes the hem, the ring just changed for a woman, so the shorts end at 0.75 and stay
        // above the skirt's edge at 0.74.
        if (role_ == Role::Dancer) shorts.pop_back();
        // The patch heights come from the rings before hemming, so the added fold doesn't shift
        // the texture.
        addLimbPiece(kKitPart, leg, hemmed(shorts), isWoman() ? 0.94f : 1,
                     {.joints = {{kHips, 0.99f}, {leg.root, 0.85f}},
                      .patch = kitPatch(kit_layout::kShorts),
                      .patchHeights = {shorts.front().y, shorts.back().y},
                      .smoothing = roundTheHips});
        addLimbPiece(
            kSkinPart, leg, kThigh, girth,
            {.joints = {{leg.root, kKneeHeight + 0.06f}, {leg.middle, kKneeHeight - 0.055f}}, .tint = shadeUnderHem});
        // The sock passes from the knee to the ankle joint between 0.15 and 0.08, so that it
        // follows the boot.
        addLimbPiece(kKitPart, leg, kSock, girth,
                     {.joints = {{leg.middle, 0.15f}, {leg.end, 0.08f}},
                      .patch = kitPatch(kit_layout::kSock),
                      .patchHeights = {kSock.front().y, kSock.back().y}});
    }

    void addBoot(const Limb& leg) {
        // A referee and a dancer have fixed colours. For the others the number picks one, the same
        // each time: with six colours, 7 gives index 1.
        const Colour leather = role_ == Role::Referee  ? kDarkLeather
                               : role_ == Role::Dancer ? kWhite
                                                       : kBootColours[number_ % std::size(kBootColours)];

        // Tips the upright tube forward: its height becomes the distance ahead, and its depth the
        // height. Whatever falls below the ground is raised to 0, which flattens the sole; at the
        // ankle the tube would run from -0.007 to 0.097.
        const auto laidFlat = [tube = loft(kBoot, 0.1f), width = isWoman() ? 0.9f : 1](float u, float v) {
            const Vec3 point = tube(u, v);
            return Vec3{kLegOffset + point.x * width, std::max(-point.z, 0.0f), point.y};
        };
        add(kKitPart, {.pointAt = laidFlat,
                       .rows = static_cast<int>(kBoot.size()) - 1,
                       .joints = {{leg.end}},
                       .patch = kitPatch(kit_layout::kBoot),
                       .colour = leather,
                       .side = leg.side});
    }

    Build build_;
    Role role_;
    Detail detail_;
    int number_;
    // Gathers the kit and the skin pieces alike until build hands it over.
    engine::Geometry geometry_;
};

}  // namespace

// The number is limited to 1 and up to the highest one, so 0 becomes 1 and a panel can be looked
// up for it. It makes no difference to a referee or a dancer.
engine::Geometry buildBody(Build build, Role role, Detail detail, int number) {
    return BodyBuilder(build, role, detail, std::clamp(number, 1, kit_layout::kHighestNumber)).build();
}

}  // namespace content
