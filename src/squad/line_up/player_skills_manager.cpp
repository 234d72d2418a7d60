/*
 * Runs the skill card of the substitute at `subPlayerClicked`: paying to unlock or upgrade him,
 * and swapping him with the line-up member at `playerToSubstitute`. Changes go to the global
 * roster and are saved at once, because each refresh reads the roster back from the file. The card
 * itself draws from `tournament1`, so delayed routines refresh the line-up, then the substitutes,
 * before new figures can appear.
 */
#include "squad/line_up/player_skills_manager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "shell/purchases.h"
#include "squad/line_up/substitute_players_list.h"
#include "state/template_paths.h"

namespace {

constexpr float kUpgradeStep = 10;
constexpr float kHighestSkillThatRises = 90;
constexpr float kPointerBelowShare = 0.6f;
constexpr std::string_view kTooFewCoins = "Not Enough Coins";

// The key names a roster position and not a player, so after a swap the man who takes the place on
// the bench is unlocked as well.
std::string unlockKey(int position) {
    return "Players" + std::to_string(position);
}

float weakestSkill(const TeamManagement& member) {
    return std::min({member.Aggression, member.Dribling, member.Physical, member.BallControl});
}

void showPurchaseEffect() {
    engine::openAt(templates::kCoinBurst, {0, -0.89f, -0.55f});
}

}  // namespace

bool PlayerSkillsManager::isUnlocked(int position) {
    return GameConstants::isItemUnlocked(unlockKey(position));
}

void PlayerSkillsManager::SetupValues() {
    const int position = SubstitutePlayersList::subPlayerClicked;
    const bool unlocked = isUnlocked(position);
    lockButton->setActive(!unlocked);
    buyButton->setActive(unlocked);
    if (!unlocked) price->setNumber(GameConstants::PlayerPrice.at(position));
    GameConstants::loadMySelectedTeam();

    const TeamManagement& member = lineUp().tournament1.listPlayers.at(position);
    subPlayers.show(member);
    // One skill below 90 is enough to offer the upgrade, even when the others are higher.
    upgradeButton->setActive(weakestSkill(member) < kHighestSkillThatRises);
    agression->fillAmount = member.Aggression / 100;
    dribling->fillAmount = member.Dribling / 100;
    physical->fillAmount = member.Physical / 100;
    ballControl->fillAmount = member.BallControl / 100;
    pointer->setActive(skillShare(member) < kPointerBelowShare);
}

void PlayerSkillsManager::substitutePlayer() {
    // `exchange` gives the former flag, so a second tap during the animation stops here instead of
    // swapping the two back.
    if (std::exchange(substituting_, true)) return;
    auto& squad = GameConstants::teamPlayerList;
    std::swap(squad.at(PlayerLineUpManager::playerToSubstitute), squad.at(SubstitutePlayersList::subPlayerClicked));
    // Without this save the refresh in `callMainLineUp` would load the old order and undo the
    // swap.
    PlayerListStorage::plistSave(squad);
    engine::scaleFrom(*logo, {0, 0, 0}, {.seconds = 0.5f, .ease = engine::Ease::InOutBounce});
    run(callMainLineUp());
}

engine::Routine PlayerSkillsManager::callMainLineUp() {
    // Leaves the shirt's half-second bounce time to finish before the panel changes.
    co_await engine::seconds(0.7f);
    lineUp().OnGameRefresh();
    co_await engine::seconds(0.1f);
    object().get<SubstitutePlayersList>()->OnGameRefresh();
    lineUp().showPanel(*lineUp().lineUpManager);
    // Taps count again only once the card is hidden.
    substituting_ = false;
    co_await engine::seconds(0.1f);
    showAlertBox();
}

void PlayerSkillsManager::showAlertBox() {
    lineUp().managerAdvice->setText("substitution successfull");
    lineUp().TeamManager->setActive(true);
}

void PlayerSkillsManager::unlockPlayerNow() {
    const int position = SubstitutePlayersList::subPlayerClicked;
    const auto unlock = [position] { GameConstants::unlockItem(unlockKey(position)); };
    if (!payOrOfferCoins(GameConstants::PlayerPrice.at(position), unlock, kTooFewCoins)) return;
    showPurchaseEffect();
    lockButton->setActive(false);
    buyButton->setActive(true);
}

void PlayerSkillsManager::upgradePack() {
    if (substituting_) return;
    // The squad itself and not the card's copy, which lags behind: a quick second tap must buy a second upgrade.
    TeamManagement& member = GameConstants::teamPlayerList.at(SubstitutePlayersList::subPlayerClicked);
    const bool affordable = GameConstants::getCoins() >= kUpgradePackCoins;
    // With all skills above 90 there is nothing to gain, so no coins are taken. Someone short of
    // coins goes on to the offer instead.
    if (affordable && weakestSkill(member) > kHighestSkillThatRises) return;

    const auto upgrade = [&member] {
        for (const auto skill : kMemberSkills) {
            // The limit applies to each skill by itself and keeps the result within 100: skills of
            // 85, 90, 91 and 95 become 95, 100, 91 and 95.
            if (member.*skill <= kHighestSkillThatRises) member.*skill += kUpgradeStep;
        }
        PlayerListStorage::plistSave(GameConstants::teamPlayerList);
    };
    if (!payOrOfferCoins(kUpgradePackCoins, upgrade, kTooFewCoins)) return;
    run(upgradedPlayerValues());
    // `tournament1` is still the old copy here; the routine calls this again after both refreshes,
    // about 0.3 seconds later.
    SetupValues();
    showPurchaseEffect();
}

engine::Routine PlayerSkillsManager::upgradedPlayerValues() {
    co_await engine::seconds(0.1f);
    lineUp().OnGameRefresh();
    co_await engine::seconds(0.1f);
    object().get<SubstitutePlayersList>()->OnGameRefresh();
    co_await engine::seconds(0.1f);
    SetupValues();
}
