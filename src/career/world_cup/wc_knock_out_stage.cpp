/*
 * Builds the knockout bracket from the group tables, the knockout counter and the name of the last
 * winner. onStart works out the next opponent and whether the own team is still in, fills the
 * rounds reached so far and saves them. The next button then starts the match or tells of the
 * defeat.
 */
#include "career/world_cup/wc_knock_out_stage.h"

#include "career/competitions/prize.h"
#include "career/competitions/standings.h"
#include "career/game_mode_manager.h"
#include "career/world_cup/world_cup.h"
#include "engine/scene/scene.h"
#include "shell/menu_manager.h"

namespace {

/// Shows the stored round. It is filled with `names` the first time, or if it holds anything but the cup's teams.
void showRound(std::vector<tournamentTeam>& round, const std::vector<std::string>& names,
               std::span<const TeamSlot> slots) {
    const auto isInCup = [](const tournamentTeam& team) {
        return std::ranges::count(GameConstants::wcPlayingTeams, team.name, &tournamentTeam::name) > 0;
    };
    // One unknown name or a wrong size discards the whole round, so names must hold as many
    // entries as there are slots.
    if (round.size() != slots.size() || !std::ranges::all_of(round, isInCup)) {
        round.clear();
        for (int slot = 0; const std::string& name : names)
            round.push_back({{.name = name, .matchNumber = slot++}, name});
    }
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].show(round[i].name);
}

}  // namespace

void wcKnockOutStage::onStart() {
    world_cup::loadtournamentTeams();
    const int stage = GameConstants::wcknockoutMatch;
    const std::string& own = ControllerScript::team1Name;
    // Group matches also write winningTeamName, so a lost last group match would otherwise put a
    // qualified team out here.
    if (stage == world_cup::kBeforeSemiFinal) GameConstants::winningTeamName = own;

    const auto [a1, a2, b1, b2] = world_cup::qualifiers();
    const bool wonLastMatch = GameConstants::winningTeamName == own;
    // The own team is a1 only if it finished among the first two of its group.
    stillIn_ = wonLastMatch && a1 == own;
    // The semi-final is against the second of group B, the final against its first.
    opponent_ = stage == world_cup::kBeforeSemiFinal ? b2 : b1;
    standings::chooseOpponent(opponent_);

    // Neighbours play each other: a1 meets b2, and a2 meets b1.
    showRound(GameConstants::wcSFTeams, {a1, b2, a2, b1}, semiFinalist);
    if (stage >= world_cup::kAfterSemiFinal) {
        // After the final, the last winner no longer tells who won the semi-final, but the own
        // team must have won it to get there. After a lost semi-final, b2 takes its place.
        const bool reachedFinal = wonLastMatch || stage == world_cup::kAfterFinal;
        showRound(GameConstants::wcFinalTeams, {reachedFinal ? a1 : b2, b1}, Finalist);
    }
    if (stage == world_cup::kAfterFinal) {
        Winner.show(wonLastMatch ? own : b1);
        nextBtn->destroy();
    }
    GameConstants::wcSavetournamentStaticVariablesValue();
    kWorldCupPrize.openDialogIfDue();
}

void wcKnockOutStage::nextButtonClicked() {
    if (!stillIn_) {
        engine::open(templates::kWorldCupLoss);
        return;
    }
    // The same mode serves the semi-final and the final. The match summary counts a knockout match
    // only outside WORLDCUP mode, and the versus screen uses it to come back to the bracket.
    GameModeManager::mode = GameMode::QUARTERFINAL;
    MenuManager::state = MenuManager::MenuState::WCKNOCKOUTS;
    GameConstants::tournamentOppenentTeam = opponent_;
    engine::open(templates::kVersus3d);
    object().root().destroy();
}

void wcKnockOutStage::backBtn() {
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
    engine::open(templates::kWorldCupGroups);
    object().root().destroy();
}
