/*
 * Builds the screen shown after a single match and registers it as a template. The shared
 * resultScreen supplies the frame; this code fills in the subtitle, three statistic bars and the
 * row of actions, all tied to a MatchEndMenuScript on the root except the upgrade button, which
 * carries its own script.
 */
#include "career/match_end_menu_script.h"
#include "content/screens/result_layout.h"
#include "engine/scene/scene.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// The fixed caption width of 150 makes the three bars start at the same place.
Node statistic(std::string_view name, Colour colour, engine::Handle<engine::Image>& bar) {
    return row({caption(name).fontSize(24).alignText(0).width(150), progressBar(colour, 22).as(bar)})
        .gap(kGap).fillWidth();
}

// The script is added to the button itself, so there is no instance to give to onTap while the
// node is being described. The lambda looks it up on the tapped object instead, and the text
// beside it names the action.
Node upgradeButton() {
    return button("Upgrade", "up", kGoldFace).with<UpgradeButtonScript>()
        .onTap("UpgradeButtonScript.openSkillMenu",
               [](Object& object) { object.get<UpgradeButtonScript>()->openSkillMenu(); });
}

void buildSingleMatchEnd(Object& root) {
    auto& screen = root.add<MatchEndMenuScript>();
    resultScreen(root, screen, {
        .subtitle = text().colour(kGold).as(screen.levelUnlockedLabel),
        .details = column({
            statistic("Possession", kSky, screen.poss),
            statistic("Passing", kGreen, screen.pass),
            statistic("Attack", kGold, screen.attack),
        }).gap(8).fillWidth(),
        .actions = {
            iconButton("home", kSlateFace).key(Key::Escape)
                .onTap(screen, HANDLER(MatchEndMenuScript, EndMatchButtonClicked)),
            iconButton("grid", kSlateFace).onTap(screen, HANDLER(MatchEndMenuScript, MoreGamesButtonCLicked)),
            button("", "video", kPurpleFace).child(coins(20)).named("Video")
                .onTap(screen, HANDLER(MatchEndMenuScript, ShowRewardVideo)),
            upgradeButton(),
            button("Replay", "replay").onTap(screen, HANDLER(MatchEndMenuScript, RestartButtonClicked)),
            mainButton("Continue", "play").onTap(screen, HANDLER(MatchEndMenuScript, ResumeButtonClicked)),
        },
    });
}

}  // namespace

void defineSingleMatchEnd() {
    engine::defineTemplate(templates::kQuickMatchEnd, buildSingleMatchEnd);
}

}  // namespace content
