/*
 * Builds the world cup's screens: the group tables, the bracket of semi-finals and final, the
 * match end, the loss dialog and the final dialog. Each builder adds its career component to the
 * root and binds the nodes to it, so what the player sees later depends on that component filling
 * the bound fields. The tables and dialogs are put together from the shared competition pieces,
 * while the bracket is drawn here as two mirrored halves around the trophy and the winner's place.
 */
#include "career/world_cup/wc_dialogs.h"
#include "career/world_cup/wc_end_match_summary.h"
#include "career/world_cup/wc_group_stage.h"
#include "career/world_cup/wc_knock_out_stage.h"
#include "content/art/trophies.h"
#include "content/screens/competitions/pieces.h"
#include "engine/scene/scene.h"
#include "state/game_constants.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec2;

Node groupTab(std::string_view name, const BoxStyle& face, engine::Handle<Object>& highlight) {
    // Clear inside with a white border, so it outlines the tab without covering its caption. It is
    // not hidden here; the holder of the highlight handle switches it.
    const BoxStyle rim{.top = engine::kClear, .radius = face.radius, .border = engine::kWhite, .borderWidth = 3};
    return button(name, "", face).fillWidth()
        .child(stack().fill().anchored(anchor::kCentre).background(rim).as(highlight));
}

Node groupPanel(Node tab, wcGroupStage::Rows& rows) {
    // Affects the colour of the place plates and nothing else. The caption about the top two under
    // the tables is separate text and has to be changed along with it.
    constexpr int kQualifyingPlaces = 2;
    Node table = panel({tab, standingsHeading()}).gap(6).padding(14).fill();
    // Rows are expected best team first, unlike the league's array, which is read from its end.
    for (int place = 1; StandingsRow& fields : rows) {
        // Chosen before place is raised in the next statement: the second row still has 2 and
        // turns green, the third has 3 and turns slate. Inside that call the order of evaluating
        // the arguments would not be certain.
        const Colour accent = place <= kQualifyingPlaces ? kGreenFace.bottom : kSlateFace.top;
        table.child(standingsRow(fields, literal(std::to_string(place++)), accent, 64));
    }
    return table;
}

void buildGroupStage(Object& root) {
    auto& screen = root.add<wcGroupStage>();
    // The back key belongs to the main menu's handler, which this screen inherits.
    Node back = iconButton("left", kSlateFace).width(84).named("Back");
    page(root, {
        .back = back.onTap(screen, HANDLER(wcGroupStage, backButtonClicked)),
        .title = competitionTitle(kWorldCupTrophy, "World Cup"),
        .aside = titlePlate({
            text().as(screen.matchTitleLabel),
            progressBar().fillWidth(0).width(220).as(screen.matchProgressBar),
            text().colour(kGold).as(screen.progressPercentage),
        }),
        .body = row({
            groupPanel(groupTab("Group A", kTealFace, screen.groupAButtonPressedState)
                           .onTap(screen, HANDLER(wcGroupStage, groupA)), screen.wcGroupA),
            column({
                shiningTrophy(kWorldCupTrophy, 200).fillHeight(),
                titlePlate({caption("Prize"), coins(GameConstants::coinsToWinCup)}).padding(8, 0).fillWidth(),
                fixtureCard(screen.nextMatch, 68).background(kPlate),
            }).gap(10).width(216).fillHeight(),
            groupPanel(groupTab("Group B", kPurpleFace, screen.groupBButtonPressedState)
                           .onTap(screen, HANDLER(wcGroupStage, groupB)), screen.wcGroupB),
        }).gap(10),
        .actions = {
            button("Reset All", "replay", kRedFace).minWidth(220).as(screen.resetCounter)
                .onTap(screen, HANDLER(wcGroupStage, resetWorldCup)),
            spacer(),
            titlePlate({icon("up", 24).colour(kGreen), caption("The top two of each group go through")}),
            spacer(),
            mainButton("Next", "play").onTap(screen, HANDLER(wcGroupStage, nextButtonClicked)),
        },
    });
}

// The flag starts as the picture of an open place, in a 4 to 3 shape: a width of 112 gives a
// height of 84. It is bound to the slot, so a team can take over the place once it is known.
Node bracketSlot(TeamSlot& slot, Vec2 size, float flagWidth) {
    return stack({
        stack().fill().background(kChosenWell).hidden().as(slot.ownMark),
        column({picture(kOpenPlacePicture, flagWidth, flagWidth * 0.75f).as(slot.flag), text().as(slot.name)})
            .padding(8, 0),
    }).size(size.x, size.y).background(kBracketCard);
}

/// One half of the bracket: a semi-final that leads inwards to its finalist. `side` is -1 for the left half.
void addBracketHalf(Node& bracket, float side, TeamSlot& upper, TeamSlot& lower, TeamSlot& finalist) {
    // With side -1 the semi-finals stand at x = -500, y = 22 - 92 = -70 and 22 + 92 = 114, and the
    // finalist at x = -262, y = 22. Cards are 136 high, which leaves 184 - 136 = 48 between the
    // two. side multiplies every x, so anything but 1 or -1 would stretch the half.
    constexpr float kSemiX = 500, kJoinX = 378, kFinalX = 262, kMiddleY = 22, kSpread = 92;
    constexpr Vec2 kSlot{176, 136};
    // Two level lines lead from the semi-finals to the upright one, which joins them in the gap
    // between the cards: at 378, past the semi-final's edge at 412 and before the finalist's at
    // 350.
    for (float y : {kMiddleY - kSpread, kMiddleY + kSpread}) {
        bracket.child(bracketLine({side * kSemiX, y}, {side * kJoinX, y}));
    }
    // Lines go in before the cards, so the cards hide the parts beneath them. The middle line
    // passes behind the finalist and on to 110 from the centre.
    bracket.child(bracketLine({side * kJoinX, kMiddleY - kSpread}, {side * kJoinX, kMiddleY + kSpread}))
        .child(bracketLine({side * kJoinX, kMiddleY}, {side * 110, kMiddleY}))
        .child(placed(text("Semi Final").colour(kSoftText), {side * kSemiX, -170}))
        .child(placed(text("Final").colour(kGold), {side * kFinalX, kMiddleY - 96}))
        .child(placed(bracketSlot(upper, kSlot, 112), {side * kSemiX, kMiddleY - kSpread}))
        .child(placed(bracketSlot(lower, kSlot, 112), {side * kSemiX, kMiddleY + kSpread}))
        .child(placed(bracketSlot(finalist, kSlot, 112), {side * kFinalX, kMiddleY}));
}

void buildKnockouts(Object& root) {
    auto& screen = root.add<wcKnockOutStage>();
    Node bracket = stack().background(kPanel);
    // Semi-finalists 0 and 1 meet on the left for Finalist[0], 2 and 3 on the right for
    // Finalist[1]. The component has to fill its arrays in this order, or the lines would join the
    // wrong teams.
    addBracketHalf(bracket, -1, screen.semiFinalist[0], screen.semiFinalist[1], screen.Finalist[0]);
    addBracketHalf(bracket, 1, screen.semiFinalist[2], screen.semiFinalist[3], screen.Finalist[1]);
    // Added after both halves, so that the trophy covers the inner ends of their lines: it reaches
    // 135 to each side, and they stop at 110.
    bracket.child(placed(shiningTrophy(kWorldCupTrophy, 270), {0, -68}))
        .child(placed(bracketSlot(screen.Winner, {190, 116}, 92), {0, 136}));
    page(root, {
        .back = backButton().onTap(screen, HANDLER(wcKnockOutStage, backBtn)),
        .title = competitionTitle(kWorldCupTrophy, "World Cup"),
        .aside = titlePlate({caption("Prize"), coins(GameConstants::coinsToWinCup)}),
        .body = bracket,
        .actions = {
            mainButton("Next", "play").as(screen.nextBtn).onTap(screen, HANDLER(wcKnockOutStage, nextButtonClicked)),
        },
    });
}

void buildMatchEnd(Object& root) {
    cupMatchEnd(root, root.add<wcEndMatchSummary>(), {
        .competition = "World Cup",
        .trophyPath = kWorldCupTrophy,
        .replayPrice = GameConstants::coinsToRestartwcMatch,
        .back = HANDLER(wcEndMatchSummary, QuitMatchButtonClicked),
        .replay = HANDLER(wcEndMatchSummary, restartButtonClicked),
        .next = HANDLER(wcEndMatchSummary, nextMatchButtonClicked),
    });
}

void buildLossDialog(Object& root) {
    auto& loss = root.add<wcLossMenuListener>();
    setbackDialog(root, loss, mainButton("OK").onTap(loss, HANDLER(wcLossMenuListener, okButtonClicked)),
                  closeButton().onTap(loss, HANDLER(wcLossMenuListener, closeButtonClicked)));
}

void buildFinalDialog(Object& root) {
    // The button handed over as the closing one is "Reset All" here, so closeButtonClicked answers
    // a labelled choice and not a plain dismissal.
    auto& prize = root.add<wcFinalDialogue>();
    prizeDialog(root, prize, kWorldCupTrophy,
                mainButton("Continue").onTap(prize, HANDLER(wcFinalDialogue, okButtonClicked)),
                button("Reset All", "replay", kRedFace).fillWidth()
                    .onTap(prize, HANDLER(wcFinalDialogue, closeButtonClicked)));
}

}  // namespace

void defineWorldCupScreens() {
    engine::defineTemplate(templates::kWorldCupGroups, buildGroupStage);
    engine::defineTemplate(templates::kWorldCupKnockouts, buildKnockouts);
    engine::defineTemplate(templates::kWorldCupMatchEnd, buildMatchEnd);
    engine::defineTemplate(templates::kWorldCupLoss, buildLossDialog);
    engine::defineTemplate(templates::kWorldCupFinalDialog, buildFinalDialog);
}

}  // namespace content
