/*
 * Supplies the building blocks that the league, knockout and world cup screens share: titles,
 * table rows, fixture cards, bracket lines and two dialogs. The functions take the widget structs
 * of a career component by reference and bind their nodes to those fields, which the component can
 * then fill in or show. Some pieces fill their parent, so the caller has to bound them.
 */
#include "content/screens/competitions/pieces.h"

#include "content/art/trophies.h"
#include "engine/scene/scene.h"
#include "shell/counting_label.h"
#include "state/scene_names.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec2;

constexpr float kPlaceWidth = 44;
constexpr float kCountWidth = 46;
constexpr float kPointsWidth = 64;
constexpr float kCellGap = 8;

// Both sides fill the width equally, which keeps the "VS" between them in the middle however long
// the names are.
Node fixtureSide(TeamSlot& slot, float flagWidth) {
    return column({flag(flagWidth).as(slot.flag), text().fontSize(24).as(slot.name)}).gap(2).fillWidth();
}

}  // namespace

Node shiningTrophy(std::string_view picturePath, float size) {
    return stack({sunburst(size * 1.5f), picture(picturePath, size, size)});
}

Node competitionTitle(std::string_view picturePath, std::string_view english) {
    return row({picture(picturePath, 60, 60), title(english)}).gap(8);
}

Node titlePlate(std::vector<Node> children) {
    return row(std::move(children)).gap(kGap).height(56).padding(20, 0).background(kPlate);
}

// Heading and rows line up from the right, as they share the widths, the gap and the right padding
// of 8: the points start 8 + 64 = 72 from the edge, the losses 72 + 8 + 46 = 126. Change these in
// both places or in the constants.
Node standingsHeading() {
    return row({
        caption("Team").alignText(0).fillWidth(),
        caption("W").width(kCountWidth),
        caption("D").width(kCountWidth),
        caption("L").width(kCountWidth),
        caption("Pts").colour(kGold).width(kPointsWidth),
    }).gap(kCellGap).padding(kPlaceWidth + 2 * kCellGap, 0, kCellGap, 0).fillWidth();
}

Node standingsRow(StandingsRow& fields, Node place, Colour accent, float flagWidth) {
    const BoxStyle plate{.top = accent, .bottom = accent.shaded(0.72f), .radius = 9};
    Node cells = row({
        stack({place}).width(kPlaceWidth).fillHeight().background(plate),
        flag(flagWidth).as(fields.flag),
        text().alignText(0).fillWidth().as(fields.name),
        text().width(kCountWidth).as(fields.wins),
        text().width(kCountWidth).as(fields.draws),
        text().width(kCountWidth).as(fields.losses),
        text().colour(kGold).fontSize(32).width(kPointsWidth).as(fields.points),
    });
    // The mark of the player's own team comes first, to lie behind the cells, and starts hidden.
    return stack({
        stack().fill().background(kChosenWell).hidden().as(fields.ownMark),
        cells.gap(kCellGap).padding(5, 5, kCellGap, 5).fill(),
    }).fill().background(kWell);
}

Node fixtureCard(Fixture& fixture, float flagWidth) {
    return well({
        caption("Next match"),
        row({
            fixtureSide(fixture.own, flagWidth),
            title("VS").colour(kGold).fontSize(flagWidth * 0.4f),
            fixtureSide(fixture.opponent, flagWidth),
        }).fillWidth(),
    }).padding(8).fillWidth().as(fixture.card);
}

Node placed(Node node, Vec2 centre) {
    return node.anchored(anchor::kCentre, centre);
}

Node bracketLine(Vec2 from, Vec2 to) {
    constexpr float kThickness = 5;
    // Adding the thickness on both axes lets each end reach 2.5 past its point, so that lines
    // meeting at a corner leave no notch. From {262, -110} to {262, 0} gives 5 by 115, centred on
    // {262, -55}. The order of the ends does not matter, but a slanted pair would give a filled
    // box.
    const Vec2 size = glm::abs(to - from) + kThickness;
    return placed(stack().size(size.x, size.y).background({.top = rgb(0x6aa6ff), .radius = 2}), (from + to) / 2.0f);
}

// The price is for display: it is not passed on to the handler, which has to use the same amount
// itself.
Node paidReplayButton(int price) {
    return button("Replay", "replay", kGoldFace).child(coins(price));
}

void setbackDialog(Object& root, CompetitionDialog& fields, Node confirm, Node close) {
    dialog(root, dialogPanel({
        stack({
            picture(kWorldCupTrophy, 190, 190),
            stack({icon("lock", 44)}).size(76, 76).anchored(anchor::kBottomRight, {8, 0})
                .background({.top = kRedFace.top, .bottom = kRedFace.bottom, .radius = 38, .border = engine::kWhite}),
        }),
        paragraph().fontSize(32).as(fields.descriptionLabel),
        confirm,
        close,
    }).as(fields.alertBoxBody));
}

void prizeDialog(Object& root, FinalDialog& fields, std::string_view trophyPath, Node confirm, Node close) {
    // Runs after coinLabel is bound in the chain below; before that there would be no label whose
    // object could take the counting script.
    const auto counts = [&fields](Object&) { fields.coinLabel->object().add<PlarnCountingLabelScript>(); };
    Node body = dialogPanel({
        shiningTrophy(trophyPath, 210).as(fields.trophy),
        stack({sunburst(300, kSoftText.withAlpha(0.4f)), icon("medal", 160).colour(rgb(0xdbe6f6))})
            .hidden().as(fields.consolation),
        paragraph().as(fields.descriptionLabel),
        well({coins(0, 52).as(fields.coinLabel).then(counts)}).fillWidth(),
        confirm.fillWidth(),
        close,
    }).width(400).gap(kGap).padding(24).as(fields.alertBoxBody);

    // The scene is read once, while the dialog is built. Elsewhere the width of 400 gives way to
    // 520; in the victory scene the narrow body stands at the left, on a canvas that must be made
    // modal by hand because it bypasses dialog.
    if (engine::currentScene() != scenes::kVictory) return dialog(root, body.width(520));
    canvas(root, Layer::Dialog, {body.anchored(anchor::kLeft, {kMargin, 0})}).modal = true;
}

}  // namespace content
