/*
 * Follows a new player from the title through building and choosing a team, then changes that team
 * in a second launch. The first launch stops at passTitle because reachMainMenu would mark the
 * first run as done and skip these screens. The second one finds the choice in the data folder
 * alone.
 */
#include "engine/scene/scene.h"
#include "squad/own_team/region_team_selection.h"
#include "state/tags.h"
#include "support/menus.h"

namespace {

using playtest::findButton;
using playtest::showsText;
using OwnTeam = Journey;

TEST_F(OwnTeam, IsBuiltAndChosenOnTheFirstRunAndChangedLater) {
    launch([](Game& game) {
        passTitle(game);
        game.press("hidemanager");
        EXPECT_FALSE(findButton("buildTeamButtonCLicked"));
        EXPECT_FALSE(engine::findByTag(tags::kHeader));
        // The build button comes within reach only after this second press.
        game.press("hidemanager");
        game.press("buildTeamButtonCLicked");
        for (const auto stage : {"hiring team manager", "building a team", "finalizing team"}) {
            EXPECT_TRUE(game.waitUntil([&] { return showsText(stage); }, 15)) << stage;
        }
        game.press("hidemanager");
        game.press("SelectContinent", "Europe");
        EXPECT_TRUE(findButton("SelectCountry", "12"));
        game.press("SelectContinent", "Oceania");
        // The list is rebuilt for each continent: Europe reaches index 12, while Oceania ends
        // before 6.
        EXPECT_FALSE(findButton("SelectCountry", "6"));
        game.press("RegionTeamSelectionMenuListener.SelectCountry", "3");
        waitForMainMenu(game);
        EXPECT_TRUE(showsText("Fiji"));
    });
    launch([](Game& game) {
        passTitle(game);
        game.press("teamSelectionButtonClicked");
        game.wait(0.1);
        const auto choice = engine::findComponent<UiRegionTeamSelectionMenuListener>();
        // The markers hang under the chosen buttons, whose names are the stored index and region.
        EXPECT_EQ(choice->current->parent()->name, "3");
        EXPECT_EQ(choice->currentContinentIndicator->parent()->name, "Oceania");
        game.press("SelectContinent", "League");
        game.press("SelectCountry", "12");
        waitForMainMenu(game);
        // The handle turns false once the selection screen is destroyed.
        EXPECT_FALSE(choice);
        EXPECT_TRUE(showsText("Barcelona"));
    });
}

}  // namespace
