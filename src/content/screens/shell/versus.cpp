/*
 * Builds the screen before a match and registers it under two templates. Two team cards stand
 * either side of a pair of figures, with match speed and region above and the actions below. A
 * SelectEnemyPlayerScript on the root receives the taps and owns the handles and both kit
 * materials. The current game mode is read during building, for the title and the height of the
 * cards. Controls meant for quick matches are all bound to quickMatchControls, so the script can
 * switch them as a group.
 */
#include "career/game_mode_manager.h"
#include "career/select_enemy_player_script.h"
#include "content/art/menu_art.h"
#include "content/screens/figure_view.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "presentation/entrance/entrance_scene_manager.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::Handle;
using engine::Vec3;

// Reads the mode that is set at the time of the call, so it must be chosen before the screen is
// built. A quarter-final shows the title of the World cup it belongs to, and a mode without a case
// falls back to "Next match".
std::string_view nameOfMode() {
    using enum GameMode;
    switch (GameModeManager::mode) {
        case QUICK_MATCH: return "Quick match";
        case DAILY_CHALLENGE: return "Daily challenge";
        case WORLDMAP: return "World map";
        case WORLDCUP:
        case QUARTERFINAL: return "World cup";
        case LEAGUE: return "League";
        case SUDDEN_DEATH: return "Knockout";
        default: return "Next match";
    }
}

// Asks the entrance scene which kind of opponents it will use, so the figure here agrees with it.
Build opponentBuild() {
    return EntranceSceneManager::opponentsAreWomen() ? Build::Woman : Build::Man;
}

// The bar and the percentage are separate handles, so whoever changes the strength has to update
// both.
Node strength(Handle<engine::Image>& bar, Handle<engine::Label>& percentage, Colour colour) {
    return column({
        row({icon("bolt", 24).colour(kGold), caption("Strength"), spacer(), text().as(percentage)}).gap(6).fillWidth(),
        progressBar(colour, 22).as(bar),
    }).gap(2).fillWidth();
}

// Takes a copy of the panel style and blends its top colour half way to the team's colour, which
// the border shows in full. Both cards fill the width with the same weight, so they stay equal on
// either side of the middle.
Node card(std::vector<Node> lines, Colour colour) {
    BoxStyle look = kPanel;
    look.top = mix(look.top, colour, 0.5f);
    look.border = colour;
    look.borderWidth = 3;
    return column(std::move(lines)).gap(10).padding(16).background(look).fillWidth().fillHeight();
}

// The Formation button passes a template to openSquadScreen, and the Names button in buildVersus
// calls the same method with another one, so a single handler opens both screens.
Node ownCard(SelectEnemyPlayerScript& versus) {
    return card({
        flag(216).as(versus.team1Flag),
        title().as(versus.team1Name),
        strength(versus.ownTeamSkills, versus.ownSkillsLabel, kGreen),
        button("Formation", "grid", kSlateFace).height(kTouchSize).fillWidth().as(versus.quickMatchControls)
            .onTap(versus, HANDLER(SelectEnemyPlayerScript, openSquadScreen), templates::kFormation),
    }, rgb(0x2f8cff));
}

// The Buy button and the Bought mark each fill the space between the two arrows, so with both
// shown they would split it; the script has a handle for each. The row around them is also a
// quick-match control, and hiding it hides them whatever their own state.
Node opponentCard(SelectEnemyPlayerScript& versus) {
    // Binds a node to the group and hands it back, so it can wrap an entry in place. A new control
    // for quick matches only has to go through here, or it will stay when the others are switched.
    const auto inQuickMatch = [&versus](Node node) { return node.as(versus.quickMatchControls); };
    return card({
        row({
            inQuickMatch(iconButton("left").onTap(versus, HANDLER(SelectEnemyPlayerScript, ChangeTeamDown))),
            flag(216).as(versus.team2Flag),
            inQuickMatch(iconButton("right").onTap(versus, HANDLER(SelectEnemyPlayerScript, ChangeTeamUp))),
        }).gap(8),
        title().as(versus.team2Name),
        strength(versus.opponentTeamSkills, versus.opponentSkillsLabel, kRed),
        inQuickMatch(row({
            iconButton("up", kSlateFace).onTap(versus, HANDLER(SelectEnemyPlayerScript, buttonUpClicked)),
            button("Buy", "", kGoldFace).child(coins().as(versus.playerPriceLabel))
                .padding(8, 0, 8, kGoldFace.lip).fill()
                .onTap(versus, HANDLER(SelectEnemyPlayerScript, buyButtonClicked)).as(versus.buyButton),
            row({icon("check", 28).colour(kGreen), text("Bought")}).gap(8).background(kWell).fill()
                .as(versus.boughtMark),
            iconButton("down", kSlateFace).onTap(versus, HANDLER(SelectEnemyPlayerScript, buttonDownClicked)),
        }).gap(8).height(kTouchSize).fillWidth()),
    }, rgb(0xe8413c));
}

// The stepper's fixed width keeps its buttons still when the label between them changes length.
Node matchSpeed(SelectEnemyPlayerScript& versus) {
    return row({
        icon("clock", 34).colour(kGold),
        caption("Match speed").colour(kText),
        stepper(iconButton("minus").onTap(versus, HANDLER(SelectEnemyPlayerScript, decreaseTime)),
                title().as(versus.timeLabel),
                iconButton("plus").onTap(versus, HANDLER(SelectEnemyPlayerScript, increaseTime))).width(212),
    }).gap(10);
}

void buildVersus(Object& root) {
    auto& versus = root.add<SelectEnemyPlayerScript>();
    // Both materials must be set before the figures are described below, since figureView reads
    // these fields. Both sides begin with kit 1, and separate fields let the script handle each
    // side on its own.
    versus.ownKit = kitMaterial(sprites::kit(1));
    versus.opponentKit = kitMaterial(sprites::kit(1));
    // The versus picture drops from twice its size to its own, from 280 to 140 units, in half a
    // second, with the bounce at the end.
    const engine::TweenOptions slam{.seconds = 0.5f, .ease = engine::Ease::OutBounce, .unscaled = true};
    // The world map's mission needs a line of its own below.
    const float cardHeight = GameModeManager::mode == GameMode::WORLDMAP ? 350 : 438;
    // Width follows height so that the figures keep their shape: a card of 438 gives about 263 by
    // 438, and one of 350 gives 210 by 350. The centres are 230 apart, so the larger views overlap
    // by about 33 units and the smaller ones leave a gap of 20.
    const engine::Vec2 figure = engine::Vec2{0.6f, 1} * cardHeight;
    // The offsets and turns mirror each other, 115 units and 25 degrees to either side. The versus
    // picture is last in the stack so that it lies over both figures.
    const Node middle = stack({
        figureView({.kit = versus.ownKit, .clip = "", .turnDegrees = -25})
            .size(figure.x, figure.y).anchored(anchor::kCentre, {-115, -16}),
        figureView({.kit = versus.opponentKit, .build = opponentBuild(), .looks = 3, .clip = "", .turnDegrees = 25})
            .size(figure.x, figure.y).anchored(anchor::kCentre, {115, -16}),
        picture(kVersusArt, 140, 140).with<engine::TweenScale>(Vec3{2}, Vec3{1}, slam),
    }).fillHeight().fillWidth(1.15f)
        .background({.top = kNight.withAlpha(0.9f), .bottom = rgb(0x1c4187, 0.9f), .radius = 24});
    // The region button has two handles, one of its own for its label and one in the quick-match
    // group. The instructions panel is bound as a whole, with its text bound separately, so the
    // line can be hidden together with its icon and background.
    page(root, {
        .back = backButton().onTap(versus, HANDLER(SelectEnemyPlayerScript, backButtonClicked)),
        .title = title(nameOfMode()),
        .aside = row({
            matchSpeed(versus),
            button("", "globe", kTealFace).width(230).named("Region")
                .as(versus.currentRegion).as(versus.quickMatchControls)
                .onTap(versus, HANDLER(SelectEnemyPlayerScript, changeRegion)),
        }).gap(kMargin),
        .body = column({
            row({ownCard(versus), middle, opponentCard(versus)}).gap(10).fillWidth().height(cardHeight),
            row({icon("target").colour(kGold), paragraph().as(versus.levelInstructions)})
                .gap(kGap).padding(20, 8).height(kTouchSize + 12).fillWidth().background(kPlate)
                .as(versus.instructionsPanel),
        }).gap(kGap),
        .actions = {
            button("Gym", "dumbbell").onTap(versus, HANDLER(SelectEnemyPlayerScript, openPlayerSubstitutionMenu)),
            button("Line-up", "people").onTap(versus, HANDLER(SelectEnemyPlayerScript, openLineUp)),
            button("Names", "pencil").as(versus.quickMatchControls)
                .onTap(versus, HANDLER(SelectEnemyPlayerScript, openSquadScreen), templates::kPlayerNames),
            spacer(),
            mainButton("Start", "play").minWidth(320)
                .onTap(versus, HANDLER(SelectEnemyPlayerScript, startMatchButtonClicked)),
        },
    });
}

}  // namespace

// Both templates use the same builder, so a change to the screen reaches both.
void defineVersus() {
    engine::defineTemplate(templates::kVersus, buildVersus);
    engine::defineTemplate(templates::kVersus3d, buildVersus);
}

}  // namespace content
