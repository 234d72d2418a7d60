/*
 * Paints the squad screens' pictures in code and builds the small nodes that those screens share.
 * `defineSquadPictures` ties each painting function to a name and a size, and the nodes ask for a
 * picture by that name alone. Nodes for a number, a name or a speech can be made blank and given
 * their words later through a bound label. The team's shirt, flag and name are read while a node
 * is being built, so a node shows the team of that moment.
 */
#include "content/screens/squad/squad_pieces.h"

#include "content/art/painter.h"
#include "engine/ui/tween_components.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::kWhite;
using engine::Label;
using engine::Vec2;

constexpr std::string_view kTurf = "Squad/Turf";
constexpr std::string_view kCentreCircle = "Squad/CentreCircle";
constexpr std::string_view kPenaltyArea = "Squad/PenaltyArea";
// Shared by the painted markings and the border in `tacticsBoard`, so that they look like one set
// of lines.
constexpr Colour kChalk = kWhite.withAlpha(0.55f);

void paintTurf(Painter& painter) {
    constexpr float kStripe = 64;
    painter.clear(rgb(0x3aa845));
    // Eight stripes of 64 make up the 512 of the picture. The odd ones are painted dark, and the
    // even ones are the cleared background showing through.
    for (int stripe = 1; stripe < 8; stripe += 2) painter.rect({0, stripe * kStripe}, {512, kStripe})
        .fill(rgb(0x2f963c));
    painter.rect({0, 0}, {512, 512}).fillRadial({256, 220}, 400, rgb(0xd8ff70, 0.22f), rgb(0x04401e, 0.4f));
}

// Painted from back to front: the beam and its glow first, then the disc that covers their lower
// end. The darker ellipse lies 10 lower than the green one, and what shows of it is the rim of the
// disc.
void paintSpotlight(Painter& painter) {
    painter.path("M150 0 250 0 380 460 20 460Z").fill({0, 0}, kWhite.withAlpha(0.3f), {0, 460}, kSky.withAlpha(0.04f));
    painter.circle({200, 250}, 200).fillRadial({200, 250}, 200, kSky.withAlpha(0.5f), kSky.withAlpha(0));
    painter.ellipse({200, 460}, {150, 36}).fill(rgb(0x14602a));
    painter.ellipse({200, 450}, {150, 36}).fill({0, 414}, rgb(0x2f963c), {0, 486}, rgb(0x62cf4a));
    painter.ellipse({200, 450}, {132, 29}).stroke(kChalk, 2.5f);
}

// The dark stroke of 16 goes under a gold one of 8, which leaves a dark outline of 4 around the
// sign.
void paintTired(Painter& painter) {
    painter.path("M48 12 88 82 8 82Z").stroke(kNight, 16).fill(kGold).stroke(kGold, 8);
    painter.path("M48 36 48 58").stroke(kNight, 9);
    painter.circle({48, 73}, 5.5f).fill(kNight);
}

// The green area is inset by 6 on each side of the dark body (28 - 22 and 18 - 12), which leaves
// an even casing.
void paintFit(Painter& painter) {
    painter.rect({36, 3}, {24, 16}, 5).fill(kNight);
    painter.rect({22, 12}, {52, 81}, 12).fill(kNight);
    painter.rect({28, 18}, {40, 69}, 7).fill(kGreen);
    painter.path("M52 26 36 56 46 56 43 79 60 47 50 47Z").fill(kNight);
}

}  // namespace

// The order of the children counts: turf, then markings, then the content on top of both.
// `outgoingPlayer` finds the markings as child 1.
Node tacticsBoard(std::vector<Node> content) {
    Node board = stack({
        picture(kTurf, 0, 0).fill().then([](Object& turf) {
            // The turf is a square picture, so it has to stretch to fill a board of other
            // proportions. Its corner radius is the board's 24 less the padding of 3, which keeps
            // the rim equally wide round the corners.
            turf.get<engine::Image>()->fit = engine::Image::Fit::Stretch;
            turf.get<engine::Image>()->cornerRadius = 21;
        }),
        stack({
            stack({
                picture(kCentreCircle, 220, 110).anchored(anchor::kTop, {0, 3}),
                picture(kPenaltyArea, 400, 180).anchored(anchor::kBottom, {0, -3}),
            }).fill().background({.top = engine::kClear, .radius = 4, .border = kChalk, .borderWidth = 3}),
        }).fill().padding(14),
    }).padding(3).background({.top = rgb(0xbff59a), .bottom = rgb(0x58b84c), .radius = 24, .shadow = 10});
    for (const Node& node : content) board.child(node);
    return board;
}

// The number is copied into a string for the callback, because callers pass the temporary result
// of `std::to_string`, and a view of it could outlive the text. The padding at the top moves the
// number down onto the chest, in proportion to the shirt.
Node ownShirt(float size, std::string_view number) {
    return picture(sprites::shirt(GameConstants::getUniformNumber()), size, size)
        .padding(0, size * 0.14f, 0, 0)
        .child(headline().fontSize(size * 0.34f).then([number = std::string(number)](Object& object) {
            object.get<Label>()->setLiteral(number);
            object.get<Label>()->shadow = engine::kClear;
        }));
}

Node namePlate(float width) {
    return stack({text().fontSize(kSmallText)}).size(width, 30).padding(5, 0)
        .background({.top = kNight.withAlpha(0.88f), .radius = 9});
}

// Loads the team itself before reading `team1Name`, so a screen such as the formation chooser need
// not do so first.
Node ownTeamBadge(float flagWidth) {
    GameConstants::loadMySelectedTeam();
    return row({flag(flagWidth, ControllerScript::team1Name), literal(ControllerScript::team1Name)}).gap(12);
}

// The width follows from the height: 280 gives 224. With 0 the picture has no size of its own, and
// the line-up panel lets it fill the space there is.
Node managerPortrait(float height) {
    return picture(sprites::kManagerPortrait, height * 0.8f, height);
}

// The tail is a small square turned by 45 degrees and pushed outwards from the side it is anchored
// to, so that a corner sticks out. For a side half a unit from the centre the push is 0.5 * 26 *
// 0.9 = 11.7. It is as white as the balloon, which hides the rest of it.
Node speechBalloon(Vec2 towards, float textSize, std::string_view english) {
    constexpr float kTail = 26;
    return stack({
        stack().size(kTail, kTail).background({.top = kWhite, .radius = 4})
            .anchored(towards, (towards - anchor::kCentre) * kTail * 0.9f)
            .then([](Object& tail) { tail.turn(engine::kForward, 45); }),
        paragraph(english).fontSize(textSize).colour(kNight)
            .then([](Object& words) { words.get<Label>()->shadow = engine::kClear; }),
    }).padding(textSize * 0.8f, textSize * 0.5f).background({.top = kWhite, .radius = textSize * 0.8f, .shadow = 8});
}

// Padding the bottom by the lip centres the icon on the raised face and not on the whole tile.
Node iconTile(std::string_view iconName, const BoxStyle& face, float size) {
    return stack({icon(iconName, size * 0.62f)}).size(size, size).padding(0, 0, 0, face.lip).background(face);
}

// Sways 6 to either side of the middle. Any direction other than "left" or "right" nods
// vertically.
Node noddingArrow(std::string_view direction) {
    const engine::Vec3 sway = (direction == "left" || direction == "right" ? engine::kRight : engine::kUp) * 6.0f;
    return icon(direction, 40).colour(kGold).with<engine::TweenPosition>(-sway, sway, engine::TweenOptions{
        .seconds = 0.4f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong, .unscaled = true});
}

void defineSquadPictures() {
    definePicture(kTurf, 512, 512, paintTurf);
    // The centre is on the top edge, so just the lower half of the circle is within the picture.
    // It is painted at twice the size `tacticsBoard` shows it at, so the stroke of 6 comes out as
    // 3, like the board's border.
    definePicture(kCentreCircle, 440, 220, [](Painter& painter) {
        painter.circle({220, 0}, 200).stroke(kChalk, 6).circle({220, 0}, 12).fill(kChalk);
    });
    // Also painted at double size. The upright lines run to 366, past the height of 360, so their
    // ends are cut off at the edge. The arc starts and ends at 77, just above the box, and peaks
    // at 13.5, which leaves room for its stroke.
    definePicture(kPenaltyArea, 800, 360, [](Painter& painter) {
        painter.path("M6 366 6 80 794 80 794 366 M220 366 220 260 580 260 580 366 M270 77 Q400 -50 530 77");
        painter.stroke(kChalk, 6).circle({400, 170}, 8).fill(kChalk);
    });
    definePicture(kSpotlightPicture, 400, 500, paintSpotlight);
    definePicture(sprites::kTired, 96, 96, paintTired);
    definePicture(sprites::kFit, 96, 96, paintFit);
}

}  // namespace content
