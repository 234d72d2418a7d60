/*
 * Builds the line-up screen as one page whose body stacks three panels in the same place: the team
 * on the pitch, the bench, and the skill card of a substitute. The first starts out visible and
 * the other two hidden. `buildLineUp` adds the three behaviours to the root before any panel is
 * built, because the node builders take references to them, binding widgets to their fields with
 * `as` and taps to their methods with `HANDLER`. The manager's pop-up is added last and starts out
 * inactive.
 */
#include "content/screens/squad/squad_pieces.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "squad/line_up/player_skills_manager.h"
#include "squad/line_up/substitute_players_list.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

/// Defenders, midfielders and attackers, in the order of `CoreGame::player_config`.
constexpr int kLines[][3] = {{3, 4, 3}, {4, 1, 5}, {4, 3, 3}};

// Binds its widgets to the fields of `card`, so one `LineUpCard` serves one place on the screen.
// The plate is 1.3 times as wide as the shirt: 130 for a shirt of 100. The tired marker is a clear
// box with a red border that fills the plate, so it frames the name without hiding it.
Node lineUpCard(LineUpCard& card, float shirtSize) {
    const float width = shirtSize * 1.3f;
    return column({
        stack({
            ownShirt(shirtSize).as(card.shirtNumber),
            picture("", 30, 30).anchored(anchor::kBottomRight, {0, -4}).as(card.conditionIcon),
        }).fillWidth(),
        namePlate(width).as(card.playerName).child(
            stack().fill().anchored(anchor::kCentre).background({.top = engine::kClear, .radius = 9, .border = kRed})
                .as(card.tiredMarker)),
        progressBar(kGold, 14).as(card.skillBar),
    }).width(width).gap(2);
}

// `configState` picks the row of `kLines`, so its number has to be 0, 1 or 2. `position` runs on
// from line to line and serves both as the index into `lineUp.players` and as the name of the
// tappable card. For {4, 1, 5} the lines hold positions 0 to 3, then 4, then 5 to 9.
Node lineUpOnPitch(PlayerLineUpManager& lineUp) {
    std::vector<Node> lines;
    int position = 0;
    for (const int count : kLines[static_cast<int>(CoreGame::configState)]) {
        Node line = row().fill();
        // `end` is worked out once for each line, from where the last line stopped; the loop then
        // moves `position` itself.
        for (const int end = position + count; position < end; ++position) {
            line.child(stack({
                lineUpCard(lineUp.players[position], 100).named(std::to_string(position))
                    .onTap(lineUp, HANDLER(PlayerLineUpManager, selectedSubPlayer)),
            }).fill());
        }
        // The lines come defenders first, and `tacticsBoard` has its goal at the bottom. Inserting
        // at the front therefore leaves the defenders lowest and the attackers at the top;
        // appending would turn the team round.
        lines.insert(lines.begin(), line);
    }
    return tacticsBoard({column(lines).fill().padding(40, 20)});
}

Node lineUpPanel(PlayerLineUpManager& lineUp) {
    return row({
        lineUpOnPitch(lineUp).fill(),
        column({
            panel({
                ownTeamBadge(56),
                row({caption("Team strength"), spacer(), title().colour(kGold).as(lineUp.averageLabel)}).fillWidth(),
                progressBar(kGold, 22).as(lineUp.AverageTeamSkills),
            }).gap(4).fillWidth(),
            panel({
                speechBalloon(anchor::kBottom, 23).fillWidth().height(122).as(lineUp.managerAdvice),
                managerPortrait(0).fill(),
            }).padding(18, 18, 18, 2).fill(),
        }).width(350).fillHeight().gap(kGap),
    }).gap(kGap);
}

/// The line-up member who is to make way, and the arrows that lead to his replacement.
Node outgoingPlayer(LineUpCard& card) {
    // Child 1 is the markings, because `tacticsBoard` adds the turf first, the markings second and
    // the content after them. A change to that order has to be made here too.
    return row({
        tacticsBoard({lineUpCard(card, 112)}).size(190, 400).then([](Object& board) {
            // The markings are too wide for this strip of grass.
            board.children()[1]->setActive(false);
        }),
        icon("swap", 48).colour(kGold),
    }).gap(10);
}

/// A collector's card, to be given a size; `shirt` is an `ownShirt`.
Node substituteCard(SubstituteCard& card, Node shirt) {
    // The shirt comes in as a finished node, so that a caller can choose its size and bind it to a
    // field of its own as well. `skillCardPanel` does so with `skills.logo`, on top of the binding
    // to `card.shirtNumber` here.
    return column({
        row({
            title().colour(kGold).as(card.meanSkill),
            spacer(),
            column({flag(40, ControllerScript::team1Name), caption().colour(kText).as(card.teamLabel)}),
        }).fillWidth(),
        stack({shirt.as(card.shirtNumber)}).fill(),
        well({text().as(card.playerName)}).fillWidth(),
        progressBar(kGold).as(card.skillBar),
    }).gap(8).padding(12, 14, 12, 20).background({
        .top = rgb(0x8a5cf5), .bottom = rgb(0x2347b8), .radius = 22, .border = kGold, .borderWidth = 3, .lip = 5,
            .shadow = 10});
}

// The places on the bench follow on from the team: entry `i` of `subPlayers` is squad position
// `teamLimit + i`. That position looks up the price and also names the card, so the price and the
// tapped card speak of the same player.
Node substitutesPanel(PlayerLineUpManager& lineUp, SubstitutePlayersList& list) {
    Node bench = row({outgoingPlayer(lineUp.outgoing[0])}).gap(10).fill();
    for (std::size_t i = 0; i < list.subPlayers.size(); ++i) {
        const int position = PlayerLineUpManager::teamLimit + i;
        const Node price = row({icon("lock", 24), coins(GameConstants::PlayerPrice[position], 24)})
            .gap(8).padding(12, 6).background(kPlate).as(list.priceTags);
        // The price tag sits in a stack of fixed height, which makes the room kept for it
        // independent of the tag itself.
        bench.child(
            substituteCard(list.subPlayers[i], ownShirt(150)).child(stack({price}).height(42)).height(400).fillWidth()
                .named(std::to_string(position)).onTap(list, HANDLER(SubstitutePlayersList, selectedSubPlayer)));
    }
    return panel({title("Choose a substitute").fontSize(34), bench});
}

// `face` colours both the tile and the bar, and `bar` is filled in with the bar's image for the
// caller to keep.
Node skillBar(std::string_view name, std::string_view iconName, const BoxStyle& face,
    engine::Handle<engine::Image>& bar) {
    return row({
        iconTile(iconName, face, 58),
        column({text(name), progressBar(face.top, 22).as(bar)}).gap(2).gravity(anchor::kLeft).fillWidth(),
    }).gap(kGap).fill();
}

// Takes `outgoing[1]`, since `outgoing[0]` already holds the widgets of the substitutes panel.
// Both panels show the player who makes way, and each needs a card of its own.
Node skillCardPanel(PlayerLineUpManager& lineUp, PlayerSkillsManager& skills) {
    // The price of unlocking is bound to `skills.price` to be set later, whereas the upgrade has a
    // constant price that is written at once.
    const Node unlock = button("Unlock", "lock", kGoldFace).child(coins().as(skills.price));
    const Node upgrade = button("Upgrade", "up", kGoldFace).child(coins(PlayerSkillsManager::kUpgradePackCoins));
    return panel({
        row({
            outgoingPlayer(lineUp.outgoing[1]),
            substituteCard(skills.subPlayers, ownShirt(230).as(skills.logo)).size(290, 400),
            well({
                skillBar("Aggression", "bolt", kRedFace, skills.agression),
                skillBar("Dribbling", "cone", kGoldFace, skills.dribling),
                skillBar("Physical", "dumbbell", kGreenFace, skills.physical),
                skillBar("Ball control", "ball", kBlueFace, skills.ballControl),
            }).padding(24, 16).height(400).fillWidth(),
        }).gap(kGap).fill(),
        row({
            noddingArrow("right").as(skills.pointer),
            Node(upgrade).height(76).onTap(skills, HANDLER(PlayerSkillsManager, upgradePack)).as(skills.upgradeButton),
            Node(unlock).height(76).onTap(skills, HANDLER(PlayerSkillsManager, unlockPlayerNow)).as(skills.lockButton),
            mainButton("Bring on", "swap").onTap(skills, HANDLER(PlayerSkillsManager, substitutePlayer))
                .as(skills.buyButton),
        }).gap(kGap).gravity(anchor::kRight).fillWidth(),
    });
}

void addManagerPopUp(Object& root, PlayerLineUpManager& lineUp) {
    Object& popUp = root.addChild("TeamManager");
    dialog(popUp, dialogPanel({
        row({
            managerPortrait(280),
            column({
                speechBalloon(anchor::kLeft, 32, "substitution successfull").fillWidth().height(130),
                mainButton("OK").key(Key::Escape).onTap(lineUp, HANDLER(PlayerLineUpManager, ResponseToTeamManager)),
            }).gap(24).fillWidth(),
        }).gap(20).fillWidth(),
    }).padding(24, 24, 32, 3));
    // The pop-up is built in full before it is switched off, and `lineUp.TeamManager` then refers
    // to it, so that showing it needs no further building.
    popUp.setActive(false);
    lineUp.TeamManager = popUp;
}

void buildLineUp(Object& root) {
    auto& lineUp = root.add<PlayerLineUpManager>();
    auto& substitutes = root.add<SubstitutePlayersList>();
    auto& skills = root.add<PlayerSkillsManager>();
    // `substituteCard` reads `ControllerScript::team1Name` while the nodes are being made, so the
    // team has to be loaded before the page is put together.
    GameConstants::loadMySelectedTeam();
    page(root, {
        .back = backButton().onTap(lineUp, HANDLER(PlayerLineUpManager, BackButtonClicked)),
        .title = title("Line-up"),
        .body = stack({
            lineUpPanel(lineUp).fill().as(lineUp.lineUpManager).child(
                stack({caption("Tap a player to replace him").colour(kText)}).padding(18, 8).background(kPlate)
                    .anchored(anchor::kTopRight, {0, -66})),
            substitutesPanel(lineUp, substitutes).fill().hidden().as(lineUp.PlayerSwapManager),
            skillCardPanel(lineUp, skills).fill().hidden().as(lineUp.PlayerSkillManager),
        }),
    });
    addManagerPopUp(root, lineUp);
}

}  // namespace

void defineLineUpScreen() {
    engine::defineTemplate(templates::kLineUp, buildLineUp);
}

}  // namespace content
