/*
 * Builds the widget trees for the ladder, the ladder's match end, a second knockout bracket and
 * the rematch dialog, and registers them as templates. Each builder first adds its manager
 * component to the root, then binds widgets to that manager's fields with `as` and taps to its
 * handlers with `onTap`. The manager has to exist before the widgets, since the tree holds on to
 * its fields. The layout of the result, bracket and dialog screens comes from shared helpers, so a
 * change to those helpers reaches these screens too.
 */
#include "career/extras/ladder.h"
#include "career/extras/ui_sudden_death_tournament_script.h"
#include "career/extras/wc_loose_alert.h"
#include "content/art/trophies.h"
#include "content/screens/competitions/knockout.h"
#include "content/screens/competitions/pieces.h"
#include "content/screens/result_layout.h"
#include "engine/scene/scene.h"
#include "state/game_constants.h"

namespace content {
namespace {

using namespace theme;

// Takes the row by reference because `as` ties the widgets to its fields; a copy would leave the
// manager's own fields unbound. `cover` comes last in the list and spans the row as a
// half-transparent layer with the lock, using the corner radius of the well beneath it.
Node ladderRow(TorunamentLevelsMenuManager::Row& fields) {
    return row({
        flag(96).as(fields.sprite),
        title().alignText(0).fillWidth(2).as(fields.round),
        column({caption("Opponent"), text().as(fields.opponent)}).fillWidth(),
        column({caption("Skill"), text().colour(kGold).as(fields.skill)}).fillWidth(),
        stack({icon("lock").anchored(anchor::kLeft, {22, 0})}).fill().anchored(anchor::kCentre)
            .background({.top = kNight.withAlpha(0.5f), .radius = kWell.radius}).as(fields.cover),
    }).gap(20).padding(76, 0, 20, 0).fill().background(kWell);
}

// The rounds panel starts with the arrow alone and gets its rows afterwards, so it must be
// complete before `page` takes it into the body.
void buildLadder(Object& root) {
    auto& ladder = root.add<TorunamentLevelsMenuManager>();
    Node rounds = panel({
        icon("right", 48).colour(kGold).anchored(anchor::kLeft, {-60, 0}).as(ladder.arrowPointingCurrentMatch),
    }).gap(8).fill();
    // The container's size decides how many rows appear. `auto&` matters here, as each row must
    // bind to the element inside the manager.
    for (auto& fields : ladder.tournamentTeamContainer) rounds.child(ladderRow(fields));
    page(root, {
        .back = backButton().onTap(ladder, HANDLER(TorunamentLevelsMenuManager, backButtonClicked)),
        .title = title("Tournament"),
        .body = row({
            rounds,
            panel({shiningTrophy(kKnockoutTrophy, 240), title().as(ladder.matchTitleLabel)}).width(400).fillHeight(),
        }).gap(kGap),
        .actions = {mainButton("Play", "play").onTap(ladder, HANDLER(TorunamentLevelsMenuManager, nextButtonClicked))},
    });
}

void buildLadderMatchEnd(Object& root) {
    auto& screen = root.add<TournamentMatchEndMenuManager>();
    // Read once, while the screen is being built: `GameConstants::winner` has to be settled before
    // this template opens. Any value other than PLAYER counts as not won.
    screen.isPlayerWonMatch = GameConstants::winner == GameConstants::Winner::PLAYER;
    resultScreen(root, screen, {
        .subtitle = text("Tournament").colour(kSoftText),
        .details = title().as(screen.menuTitleLabel),
        .actions = {
            button("Menu", "home", kRedFace)
                .onTap(screen, HANDLER(TournamentMatchEndMenuManager, QuitMatchButtonClicked)),
            button("Replay", "replay").onTap(screen, HANDLER(TournamentMatchEndMenuManager, restartButtonClicked)),
            mainButton("Next", "right").as(screen.nextMatchButton)
                .onTap(screen, HANDLER(TournamentMatchEndMenuManager, nextMatchButtonClicked)),
        },
    });
}

// Differs from the regular bracket in its script: the shared page builder is handed this type's
// flag scale and handlers.
void buildBracketTwin(Object& root) {
    using Twin = UiSuddenDeathTournamentScript;
    auto& bracket = root.add<Twin>();
    knockoutBracketPage(root, bracket, Twin::kFlagScale,
                        backButton().onTap(bracket, HANDLER(UiSuddenDeathTournamentScript, backButtonClicked)),
                        mainButton("Next", "play")
                            .onTap(bracket, HANDLER(UiSuddenDeathTournamentScript, nextButtonClicked)));
    // Comes after the page is built, so that nothing the builder may have put into `cup` stays
    // there.
    bracket.cup = {};
}

void buildRematchDialog(Object& root) {
    auto& offer = root.add<wcLooseAlert>();
    setbackDialog(root, offer, mainButton("Replay", "replay").onTap(offer, HANDLER(wcLooseAlert, okButtonClicked)),
                  closeButton().onTap(offer, HANDLER(wcLooseAlert, closeButtonClicked)));
}

}  // namespace

// Each path is tied to a builder that takes the root object, so a builder must not count on
// another one having run before it.
void defineCompetitionExtras() {
    engine::defineTemplate(templates::kLadder, buildLadder);
    engine::defineTemplate(templates::kLadderMatchEnd, buildLadderMatchEnd);
    engine::defineTemplate(templates::kKnockoutBracketTwin, buildBracketTwin);
    engine::defineTemplate(templates::kWorldCupRematch, buildRematchDialog);
}

}  // namespace content
