/*
 * Builds the league's table page, its match end screen and its prize dialog, and registers them as
 * templates. The table and the end screen share the row and heading from the competition pieces,
 * so their columns agree. Texts that depend on the season are left as labels bound to the screen's
 * component, while places and totals known in advance are written at once.
 */
#include "career/league/league_final_dialogue_listener.h"
#include "career/league/league_levels_menu_manager.h"
#include "career/league/league_match_end_menu_manager.h"
#include "content/art/trophies.h"
#include "content/screens/competitions/pieces.h"
#include "content/screens/result_layout.h"
#include "engine/scene/scene.h"
#include "state/game_constants.h"

namespace content {
namespace {

using namespace theme;

void buildTable(Object& root) {
    auto& screen = root.add<LeaguaeLevelsMenuManager>();
    Node table = panel({standingsHeading()}).gap(4).padding(16, 10, 16, 16).fill();
    for (int place = 1; place <= league::kTeams; ++place) {
        // The ranking array runs from the last place to the first, so it is read backwards: with 8
        // teams, place 1 takes index 7 and place 8 takes index 0. Filling it best team first would
        // turn the table upside down.
        table.child(standingsRow(screen.leaguaeTeamsRankingArray[league::kTeams - place],
                                 literal(std::to_string(place)),
                                 place == 1 ? kGoldFace.top : kSlateFace.top, 46));
    }
    page(root, {
        .back = backButton().onTap(screen, HANDLER(LeaguaeLevelsMenuManager, backButtonClicked)),
        .title = competitionTitle(kLeagueTrophy, "League"),
        .aside = titlePlate({
            caption("Matches played"),
            row({text().as(screen.matchTitleLabel), literal(fmt::format("/{}", GameConstants::leaguaeTotalMatches))}),
        }),
        .body = row({
            table,
            panel({
                shiningTrophy(kLeagueTrophy, 190).fillHeight(),
                row({caption("Prize"), coins(GameConstants::coinsToWinLeaguae)}).gap(kGap),
                fixtureCard(screen.nextMatch, 110),
                mainButton("Play", "play").fillWidth()
                    .onTap(screen, HANDLER(LeaguaeLevelsMenuManager, nextButtonClicked)),
            }).gap(10).width(420).fillHeight(),
        }).gap(kGap),
    });
}

void buildMatchEnd(Object& root) {
    auto& screen = root.add<LeaguaeMatchEndMenuManager>();
    // The place is a bound label here, not a fixed number as in the table, since the team's rank
    // is unknown while the screen is built. The row fills its parent, so the stack around it sets
    // the height of 56. The handlers' names differ from the captions: "Menu" calls
    // AlertDialogConfirmButtonClicked and "Table" calls QuitMatchButtonClicked.
    resultScreen(root, screen, {
        .subtitle = text("League").colour(kSoftText),
        .details = column({
            standingsHeading(),
            stack({standingsRow(screen.ownRow, text().as(screen.placeLabel), kBlueFace.top, 52)}).height(56)
                .fillWidth(),
        }).gap(4).fillWidth(),
        .actions = {
            button("Menu", "home", kSlateFace)
                .onTap(screen, HANDLER(LeaguaeMatchEndMenuManager, AlertDialogConfirmButtonClicked)),
            button("Table", "list").onTap(screen, HANDLER(LeaguaeMatchEndMenuManager, QuitMatchButtonClicked)),
            mainButton("Next", "right").as(screen.nextMatchButton)
                .onTap(screen, HANDLER(LeaguaeMatchEndMenuManager, nextMatchButtonClicked)),
        },
    });
    // Has to follow resultScreen: nothing in this builder binds bonusLabel, so the label comes
    // from that layout and could not be reached earlier.
    screen.bonusLabel->setText("reward");
}

void buildFinalDialog(Object& root) {
    auto& prize = root.add<leaguageFinalDialogueListener>();
    prizeDialog(root, prize, kLeagueTrophy,
                mainButton("OK").onTap(prize, HANDLER(leaguageFinalDialogueListener, okButtonClicked)),
                closeButton().onTap(prize, HANDLER(leaguageFinalDialogueListener, closeButtonClicked)));
}

}  // namespace

void defineLeagueScreens() {
    engine::defineTemplate(templates::kLeagueTable, buildTable);
    engine::defineTemplate(templates::kLeagueMatchEnd, buildMatchEnd);
    engine::defineTemplate(templates::kLeagueFinalDialog, buildFinalDialog);
}

}  // namespace content
