/*
 * Keeps the squad's file, the global roster and the line-up screen in step. `OnGameRefresh` reads
 * the roster, copies it into `tournament1`, fills the cards from that copy, publishes the team's
 * average and saves. Tiring changes the roster and then schedules another refresh, since the cards
 * have been drawn by that time. The substitutes' panel draws from `tournament1` too, so it is
 * refreshed after this one.
 */
#include "squad/line_up/player_line_up_manager.h"

#include <algorithm>

#include "career/end_screens.h"
#include "career/select_enemy_player_script.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "shell/instantiate_menu_manager.h"
#include "squad/line_up/substitute_players_list.h"
#include "state/controller_script.h"
#include "state/scene_names.h"

namespace {

struct Range {
    int low, high;
};
/// In the order of `kMemberSkills`. The bench starts stronger than the line-up, which makes it worth buying.
using SkillRanges = std::array<Range, kMemberSkills.size()>;
constexpr SkillRanges kLineUpSkills{{{30, 49}, {40, 49}, {40, 49}, {40, 49}}};
// The weakest possible mean here is (55 + 60 + 55 + 58) / 4 = 57, above every skill in the
// line-up's ranges.
constexpr SkillRanges kSubstituteSkills{{{55, 69}, {60, 69}, {55, 64}, {58, 64}}};

constexpr float kTiringStep = 5;
// A skill of 30 drops to 25 and one of 29 stays, so tiring alone never takes a skill below 25.
constexpr float kLowestSkillThatTires = 30;

}  // namespace

void PlayerLineUpManager::onCreate() {
    OnGameRefresh();
    managerAdvice->setText(GameConstants::managerAdvice);
}

void PlayerLineUpManager::teamLineUp() {
    std::copy_n(ControllerScript::getArrayOfPlayers.begin(), totalPlayersLimit, playerListTeamArray.begin());
    std::copy_n(ControllerScript::getNumberOfPlayers.begin(), totalPlayersLimit, playerListTeamNumArray.begin());
}

// Loading replaces the whole roster when the file is good, which ends the life of references into
// it. The loop starts at the current size: a full squad gains nobody, and a shorter one is filled
// up from the names and numbers that `teamLineUp` copied, so that must run first.
void PlayerLineUpManager::loadPlayerList() {
    PlayerListStorage::plistLoad();
    auto& squad = GameConstants::teamPlayerList;
    for (int position = std::ssize(squad); position < totalPlayersLimit; ++position) {
        TeamManagement member(playerListTeamNumArray[position], playerListTeamArray[position], 0, 0, 0, 0);
        const SkillRanges& ranges = position < teamLimit ? kLineUpSkills : kSubstituteSkills;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            member.*kMemberSkills[i] = engine::randomInt(ranges[i].low, ranges[i].high);
        }
        squad.push_back(member);
    }
}

void PlayerLineUpManager::OnGameRefresh() {
    teamLineUp();
    loadPlayerList();
    // Clears what the last refresh left before the roster is taken over again.
    tournament1 = {};
    tournament1.initialized(GameConstants::teamPlayerList, 0, totalPlayersLimit - 1);
    GameConstants::loadMySelectedTeam();

    float skillAverage = 0;
    for (int i = 0; i < teamLimit; ++i) {
        players[i].show(tournament1.listPlayers[i]);
        skillAverage += skillShare(tournament1.listPlayers[i]);
    }
    skillAverage /= teamLimit;
    AverageTeamSkills->fillAmount = GameConstants::PLAYER_PERFORMANCE_VALUE = skillAverage;
    GameConstants::setPerformance();
    showPercentage(*averageLabel, skillAverage);

    // Makes a squad that was drawn at random just now permanent; otherwise a restart would draw
    // other skills.
    PlayerListStorage::plistSave(GameConstants::teamPlayerList);
    if (ControllerScript::isTeamTired) {
        DowngradeTiredPack();
        // Must be cleared before the delayed refresh comes back through this method, or the team
        // would tire again.
        ControllerScript::isTeamTired = false;
    }
}

void PlayerLineUpManager::DowngradeTiredPack() {
    for (int position = 0; position < teamLimit; ++position) {
        TeamManagement member = tournament1.listPlayers[position];
        for (const auto skill : kMemberSkills) {
            if (member.*skill >= kLowestSkillThatTires) member.*skill -= kTiringStep;
        }
        GameConstants::teamPlayerList[position] = member;
    }
    PlayerListStorage::plistSave(GameConstants::teamPlayerList);
    run(upgradedPlayerValues());
}

// The line-up goes first because it rebuilds `tournament1`, from which the substitutes' cards are
// filled.
engine::Routine PlayerLineUpManager::upgradedPlayerValues() {
    co_await engine::seconds(0.001f);
    OnGameRefresh();
    co_await engine::seconds(0.021f);
    object().get<SubstitutePlayersList>()->OnGameRefresh();
}

void PlayerLineUpManager::showPanel(engine::Object& panel) {
    for (const auto& each : {lineUpManager, PlayerSwapManager, PlayerSkillManager}) each->setActive(each == &panel);
}

// The position is kept for the later swap. A name that is no number, or a position outside the
// squad, throws.
void PlayerLineUpManager::selectedSubPlayer(engine::Object& playerName) {
    playerToSubstitute = std::stoi(playerName.name);
    for (const LineUpCard& card : outgoing) card.show(tournament1.listPlayers.at(playerToSubstitute));
    showPanel(*PlayerSwapManager);
}

void PlayerLineUpManager::ResponseToTeamManager() {
    TeamManager->setActive(false);
}

void PlayerLineUpManager::BackButtonClicked() {
    OnGameRefresh();
    object().get<SubstitutePlayersList>()->OnGameRefresh();
    if (lineUpManager->isActive()) {
        leave();
    } else {
        // Goes back one panel: from the skill card to the substitutes, and from those to the
        // line-up.
        showPanel(PlayerSwapManager->isActive() ? *lineUpManager : *PlayerSwapManager);
    }
}

void PlayerLineUpManager::leave() {
    // A second tap can arrive while the destroyed screen is still there, and must not open the
    // next screen twice.
    if (object().isDoomed()) return;
    object().root().destroy();
    if (engine::currentScene() == scenes::kMatch) {
        openEndScreenOfMode();
    } else if (ControllerScript::isPlayingFirstTime()) {
        SelectEnemyPlayerScript::enableMenu();
    } else {
        ControllerScript::playedFirstTime();
        InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
    }
}
