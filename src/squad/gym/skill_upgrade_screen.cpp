/*
 * Sells the squad's shared skills in steps of ten points, through one table that pairs each global
 * value with the function that stores it. `buyStep` checks the ceiling, takes the payment, raises
 * and stores the value, and bounces its label. It leaves the texts as they were, so `showLabels`
 * has to run after a purchase to show the new value and price. When the payment fails, a dialog
 * names the missing coins and the skill stays unchanged.
 */
#include "squad/gym/skill_upgrade_screen.h"

#include "engine/log.h"
#include "engine/scene/tween.h"
#include "shell/alert_dialog_manager.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/insufficient_amount_dialog_listener.h"
#include "shell/menu_manager.h"
#include "shell/purchases.h"
#include "state/game_constants.h"
#include "state/items_price_menu.h"

namespace {

using Skill = SkillUpgradeScreen::Skill;

constexpr float kStep = 10;

// `write` takes no argument, so the new value must be in `*value` before it is called.
struct StoredSkill {
    float* value;
    void (*write)();
};
/// In the order of `Skill`.
constexpr StoredSkill kStoredSkills[] = {
    {&GameConstants::PLAYER_SPEED_VALUE, &GameConstants::setSpeed},
    {&GameConstants::PLAYER_ATTACK_VALUE, &GameConstants::setAttack},
    {&GameConstants::PLAYER_KICK_VALUE, &GameConstants::setKick},
    {&GameConstants::PLAYER_DEFENCE_VALUE, &GameConstants::setDefence},
};

float& valueOf(Skill skill) {
    return *kStoredSkills[static_cast<int>(skill)].value;
}

// The second tween brings the label to full size even when another purchase caught it half grown.
// Its delay must not be shorter than the 0.3 seconds of the first, or the two would overlap.
void bounce(engine::Object& label, float settleDelay) {
    engine::TweenOptions options{.seconds = 0.3f, .ease = engine::Ease::OutBounce, .unscaled = true};
    engine::scaleFrom(label, {0, 0, 0}, options);
    options.delay = settleDelay;
    engine::scaleTo(label, {1, 1, 1}, options);
}

}  // namespace

// Every skill but the first two gets the kick labels, `Defence` included, so a screen that sells
// `Defence` has to override this.
SkillUpgradeScreen::Labels SkillUpgradeScreen::labelsOf(Skill skill) const {
    if (skill == Skill::Stamina) return {buyStaminaLabel, player_current_staminaValue};
    if (skill == Skill::Strength) return {buyStrengthLabel, player_current_strengthValue};
    return {buyKickLabel, player_current_kickValue};
}

float SkillUpgradeScreen::level(Skill skill) {
    return valueOf(skill) / 100;
}

// At the ceiling this gives (90 + 10) / 100 = 1, a full bar.
float SkillUpgradeScreen::nextLevel(Skill skill) {
    return (valueOf(skill) + kStep) / 100;
}

bool SkillUpgradeScreen::isAtTop(Skill skill) {
    return valueOf(skill) >= kTopValue;
}

void SkillUpgradeScreen::showLabels(Skill skill) {
    const auto [price, value] = labelsOf(skill);
    value->setLiteral(fmt::format("{}", valueOf(skill)));
    if (!price) return;
    if (isAtTop(skill)) {
        // The label sits inside the buy button, so destroying the parent takes both away.
        price->object().parent()->destroy();
    } else {
        price->setNumber(itemsPriceMenu::nextGymLevelPrice(valueOf(skill)));
    }
}

bool SkillUpgradeScreen::buyStep(Skill skill) {
    // False also means that nothing was left to buy; no dialog opens then.
    if (isAtTop(skill)) return false;
    const int price = itemsPriceMenu::nextGymLevelPrice(valueOf(skill));
    const auto raise = [skill] {
        valueOf(skill) += kStep;
        kStoredSkills[static_cast<int>(skill)].write();
    };
    if (!pay(price, raise)) {
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(
            *this, &SkillUpgradeScreen::AlertDialogConfirmButtonClicked);
        AlertDialogManager::enableCloseButton = true;
        // The dialog gets the shortfall and not the price: with a price of 50 and 30 coins it is
        // 20.
        InsufficientAmountDialogListener::show(price - GameConstants::getCoins(), "InSufficient Coins");
        return false;
    }
    bounce(labelsOf(skill).value->object(), skill == Skill::Strength ? 0.3f : 0.4f);
    return true;
}

void SkillUpgradeScreen::AlertDialogConfirmButtonClicked() {
    engine::log("onclick Event recieved in button listener");
}

void SkillUpgradeScreen::leaveForMainMenu() {
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    InstantiateMenuManager::open(&InstantiateMenuManager::mainMenu);
}
