/*
 * Two full-screen dialogs are built here, one for a held match and one for the totals of a round.
 * Each builder first puts its listener on the root object, then lays out nodes that refer back to
 * it: `as` ties a label or picture to a field of the listener, and `onTap` sends a tap to one of
 * its methods. Most bound labels get no text here, so their contents come through those fields.
 * The last function registers both builders under their template names.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/typewriter.h"
#include "match/core_game.h"
#include "presentation/menus/pause_menu_listener.h"
#include "presentation/menus/round_up_menu_listener.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using LabelField = engine::Handle<engine::Label>;

/// The two sides and the score of the running match.
Node standing(const CoreGame& game) {
    // One string serves as both the key of the flag and the name printed under it.
    const auto side = [](std::string_view team) {
        return column({flag(108, team), literal(team).fillWidth()}).gap(4).fillWidth();
    };
    // Both sides fill the width, so they share what the score leaves over and keep it in the
    // middle. With 2 local and 1 visiting goals it reads "2 - 1". The text is formatted once, when
    // the menu is built, and does not follow later goals.
    return row({
        side(ControllerScript::team1Name),
        literal(fmt::format("{} - {}", game.score_local, game.score_visiting)).fontSize(kHugeText).colour(kGold),
        side(ControllerScript::team2Name),
    }).fillWidth();
}

// The running match is looked up while the menu is being built. If `CoreGame::inGame` is null, a
// cone icon takes the place of the score, so the pointer is dereferenced only when there is a
// match. Escape does the same as Resume, not Quit.
void buildPauseMenu(Object& root) {
    auto& menu = root.add<PauseMenuListener>();
    dialog(root, dialogPanel({
        row({icon("pause", 40).colour(kGold), title("Paused")}).gap(10),
        CoreGame::inGame ? standing(*CoreGame::inGame) : icon("cone", 96).colour(kGold),
        well({paragraph().fontSize(24).colour(kSoftText).with<engine::Typewriter>().as(menu.instructionLabel)})
            .fillWidth(),
        mainButton("Resume", "play").key(Key::Escape).fillWidth()
            .onTap(menu, HANDLER(PauseMenuListener, ResumeButtonClicked)),
        grid(2, kGap, {
            button("Restart", "replay").fillWidth().onTap(menu, HANDLER(PauseMenuListener, RestartButtonClicked)),
            button("Quit", "exit", kRedFace).fillWidth().onTap(menu, HANDLER(PauseMenuListener, EndMatchButtonClicked)),
            button("Free coins", "video", kGoldFace).fillWidth()
                .onTap(menu, HANDLER(PauseMenuListener, ShowRewardVideo)),
            button("More games", "grid", kSlateFace).fillWidth()
                .onTap(menu, HANDLER(PauseMenuListener, MoreGamesButtonCLicked)),
        }).fillWidth(),
    }).gap(kGap).padding(32, 22), Layer::Screen);
}

// One row of the comparison, with our figure on the left and the other team's on the right. Both
// figures are 190 wide whatever their digits, so they line up from row to row and match the width
// of `roundUpSide` above them.
Node figures(std::string_view iconName, Colour colour, std::string_view english, LabelField& own, LabelField& other) {
    return row({
        title().width(190).as(own),
        row({icon(iconName, 32).colour(colour), text(english).colour(kSoftText)}).gap(12).fillWidth(),
        title().width(190).as(other),
    }).height(60).fillWidth().background(kWell);
}

Node roundUpSide(engine::Handle<engine::Image>& flagField, LabelField& name) {
    return column({flag(148).as(flagField), title().as(name)}).width(190).gap(2);
}

void buildRoundUp(Object& root) {
    auto& menu = root.add<RoundUpMenuListener>();
    // Each call yields a separate node, because the two totals are bound to different fields.
    const auto goals = [] { return headline().fontSize(120).colour(kGold); };
    dialog(root, dialogPanel({
        row({icon("whistle", 46).colour(kGold), title().fontSize(48).as(menu.currentRoundLabel)}).gap(14),
        row({
            roundUpSide(menu.team1Flag, menu.ownTeamLabel),
            row({goals().as(menu.totalGoals), headline("-"), goals().as(menu.oTotalGoals)}).gap(30).fillWidth(),
            roundUpSide(menu.team2Flag, menu.otherTeamLabel),
        }).fillWidth(),
        figures("boot", kSky, "Passes", menu.totalPass, menu.oTotalPass),
        figures("target", kGreen, "Attacks", menu.totalAttacks, menu.oTotalAttacks),
        figures("bomb", kRed, "Injured", menu.totalDeaths, menu.oTotalDeaths),
        text().fontSize(23).colour(kGold).fillWidth().as(menu.status),
        row({
            button("Line-up", "people").onTap(menu, HANDLER(RoundUpMenuListener, lineUpButtonClicked))
                .as(menu.lineUpButton),
            mainButton("Continue", "play").onTap(menu, HANDLER(RoundUpMenuListener, continueButtonClicked)),
        }).gap(kGap),
    }).width(860).gap(8).padding(32, 20), Layer::Screen);
}

}  // namespace

// Only the builders' addresses are handed over here. The registration has to come before the first
// use of either template.
void defineMatchMenus() {
    engine::defineTemplate(templates::kPause, buildPauseMenu);
    engine::defineTemplate(templates::kRoundUp, buildRoundUp);
}

}  // namespace content
