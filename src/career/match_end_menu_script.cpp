/*
 * Credits a single match when its end screen opens, then shows the result and lets three bars grow
 * towards their shares. The credit leaves a receipt in the scene; a later end screen finds it and
 * takes the figures from there, so nothing is counted or paid twice. A world-map level is settled
 * during the credit, before the verdict is shown, because a met challenge can change the winner.
 * Leaving and replaying both clear the challenge first.
 */
#include "career/match_end_menu_script.h"

#include <algorithm>

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "career/world_map/world_map_progress.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/adverts.h"
#include "services/analytics/analytics_manager.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"

namespace {

using enum GameConstants::Winner;

// Added to the step, not to the bar, so the bars speed up. After n frames a bar stands at 0.0005 *
// n * (n + 1) / 2, which fills it completely in 63 frames.
constexpr float kBarAccelerationPerFrame = 0.0005f;

// An empty `opened` marks the last continent.
struct ContinentStep {
    std::string_view finished, opened, message;
};

constexpr ContinentStep kContinentSteps[] = {
    {"America", "Africa", "African teams unlocked"}, {"Africa", "Oceania", "Oceanic teams unlocked"},
    {"Oceania", "Asia", "Asian teams unlocked"},     {"Asia", "Europe", "Europian teams unlocked"},
    {"Europe", "", "All levels unlocked"},
};

/// Stays in the match scene once its match is credited, so that a second end screen only shows the result again.
struct MatchReceipt : engine::Component {
    // Copied when the receipt is made, because `recordMatch` resets the running statistics before
    // it returns.
    int ownGoals = GameStatsScript::ownTempTeamGoals, opponentGoals = GameStatsScript::otherTempTeamGoals;
    int ownPasses = GameStatsScript::ownTeamPasses, opponentPasses = GameStatsScript::otherTeamPasses;
    // Does not own its text, so it may only be given text that lasts, such as the literals used
    // here.
    std::string_view levelOutcome;
};

// Possession is estimated from the goal lead: 1 or 2 goals give 0.55, 3 to 5 give 0.6, 6 to 9 give
// 0.9 and more give a full bar. A draw or a defeat gives 0.3.
float possessionShare(int goalLead) {
    if (goalLead > 9) return 1;
    if (goalLead > 5) return 0.9f;
    if (goalLead > 2) return 0.6f;
    return goalLead > 0 ? 0.55f : 0.3f;
}

/// Returns what to tell the player.
std::string_view unlockWhatFollowsLevel() {
    const std::string& continent = GameConstants::selectedContinent;
    const ContinentStep* step = std::ranges::find(kContinentSteps, continent, &ContinentStep::finished);
    // Countries count from 1 here, so the last one's number equals the size of the region. In a
    // region of five, winning level 4 unlocks team 5, and winning level 5 moves on to the next
    // continent.
    const bool wasLastTeam = GameConstants::selectedCountry == std::ssize(ControllerScript::teamsOfRegion(continent));
    // A continent that is not in the list also takes this way and unlocks its next number.
    if (step == std::end(kContinentSteps) || !wasLastTeam) {
        GameConstants::unlockItem(world_map::teamKey(continent, GameConstants::selectedCountry + 1));
        return "level unlocked";
    }
    if (step->opened.empty()) {
        engine::log("gameFinished...");
    } else {
        GameConstants::unlockItem(step->opened);
        // The new continent needs a first team to play, so both are unlocked together.
        GameConstants::unlockItem(world_map::teamKey(step->opened, 1));
    }
    return step->message;
}

std::string_view settleLevel() {
    if (!CoreLevels::currentLevel().levelUnlocked) return "challenge failed";
    // A challenge that is met counts as a win whatever the score.
    GameConstants::winner = PLAYER;
    return unlockWhatFollowsLevel();
}

// The order matters: the receipt copies the statistics first, the level is settled before `won` is
// read, and the statistics are reset last.
MatchReceipt& recordMatch() {
    auto& receipt = engine::spawn("MatchReceipt").add<MatchReceipt>();
    AnalyticsManager::Instance().LevelStatus(AnalyticsManager::levelState::LEVEL_ENDED, GameConstants::MapLevelNo);
    GameConstants::recordTotalGoals(receipt.ownGoals);
    GameConstants::recordTotalPasses(receipt.ownPasses);
    if (GameModeManager::mode == GameMode::WORLDMAP) receipt.levelOutcome = settleLevel();

    const bool won = GameConstants::winner == PLAYER;
    if (won) GameConstants::recordAMatchWon();
    if (GameModeManager::mode == GameMode::DAILY_CHALLENGE) {
        GameConstants::setTotalPlayedChallenges(GameConstants::getTotalPlayedChallenges() + 1);
        if (won) GameConstants::setTotalWinsChallenges(GameConstants::getTotalWinsChallenges() + 1);
    }
    GameStatsScript::resetStatsData();
    return receipt;
}

// The instance may be null, and then there is nothing to reset.
void forgetChallenge() {
    if (CoreLevels::instance) CoreLevels::instance->resetValues();
}

}  // namespace

void MatchEndMenuScript::onStart() {
    const engine::SaveTransaction together;
    const engine::Handle<MatchReceipt> earlier = engine::findComponent<MatchReceipt>();
    // `recordMatch` runs only if no receipt is found, and before `showResult`, which reads the
    // winner that it may have changed.
    const MatchReceipt& match = earlier ? *earlier : recordMatch();
    showResult(match.ownGoals, match.opponentGoals);
    showReward(bool(earlier));
    engine::prefs::save();
    levelUnlockedLabel->setText(match.levelOutcome);

    poss->fillAmount = pass->fillAmount = attack->fillAmount = 0;
    possValue = possessionShare(match.ownGoals - match.opponentGoals);
    // The added 1 avoids a division by zero when nobody passed, and keeps the share below 1: 30
    // passes against 19 give 30 / 50 = 0.6.
    passValue = static_cast<float>(match.ownPasses) / (match.ownPasses + match.opponentPasses + 1);
    // A goalless match divides by 1 and gives 0; a 3-1 gives 0.75.
    attackValue = static_cast<float>(match.ownGoals) / std::max(match.ownGoals + match.opponentGoals, 1);
}

// Coins go to a win alone. When the match is already credited, the same amount is shown without
// touching the balance.
void MatchEndMenuScript::showReward(bool alreadyCredited) {
    if (GameConstants::winner != PLAYER)
        return bonusLabel->setText(GameConstants::winner == AI ? "match loss" : "draw ");
    bonusLabel->setText("reward");
    if (alreadyCredited) {
        coinLabel->setNumber(GameConstants::CoinsEarnQuickMatchWin);
    } else {
        payReward(GameConstants::CoinsEarnQuickMatchWin);
    }
}

void MatchEndMenuScript::onFrame() {
    factor += kBarAccelerationPerFrame;
    const auto grow = [this](engine::Image& bar, float target) {
        // The last step may pass the target, so a bar aimed at 0.55 stops at about 0.564. The cap
        // keeps it from exceeding a full bar.
        if (bar.fillAmount < target) bar.fillAmount = std::min(bar.fillAmount + factor, 1.0f);
    };
    grow(*poss, possValue);
    grow(*pass, passValue);
    grow(*attack, attackValue);
}

void MatchEndMenuScript::ResumeButtonClicked() {
    QuitMatch();
    object().root().destroy();
}

void MatchEndMenuScript::QuitMatch() {
    forgetChallenge();
    engine::log("Mode:{}", GameModeManager::modeName());
    // After these two levels the way back goes by the gym, which the main menu's state opens for them.
    const bool callsAtGym = ControllerScript::team2 == 1 || ControllerScript::team2 == 4;
    const bool toWorldMap = GameModeManager::mode == GameMode::WORLDMAP && !callsAtGym;
    MenuManager::returnTo(toWorldMap ? MenuManager::MenuState::WORLD_MAP : MenuManager::MenuState::MAIN_MENU);
}

void MatchEndMenuScript::RestartButtonClicked() {
    // A replay must not start with the finished challenge's values.
    forgetChallenge();
    ControllerScript::LoadGamePlayScene();
}

void MatchEndMenuScript::MoreGamesButtonCLicked() {
    adverts::request(AdConstants::States::OnMoreGames);
}

void MatchEndMenuScript::ShowRewardVideo() {
    adverts::requestRewardedVideo(GameConstants::AdRewardStates::MatchEnd);
}

void UpgradeButtonScript::onStart() {
    // After a win the offer is hidden.
    if (GameConstants::winner == PLAYER) object().setActive(false);
}

void UpgradeButtonScript::openSkillMenu() {
    MenuManager::returnTo(MenuManager::MenuState::PLAYER_CUSTOM_MENU);
}
