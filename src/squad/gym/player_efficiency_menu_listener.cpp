/*
 * Draws one row per skill and sells upgrades step by step. A press goes to increase, which buys
 * through the base class and then redraws that row and the balance. The functions labelsOf and
 * barsOf map a skill to its widgets, so the drawing code is the same for all four.
 */
#include "squad/gym/player_efficiency_menu_listener.h"

#include "engine/scene/scene.h"
#include "shell/menu_manager.h"
#include "state/game_constants.h"
#include "state/template_paths.h"

void PlayerEfficiencyMenuListener::onCreate() {
    GameConstants::loadAllPlayerGymValues();
    updateCoins();
    for (const Skill skill : {Skill::Stamina, Skill::Defence, Skill::Strength, Skill::Kick}) showRow(skill);
}

void PlayerEfficiencyMenuListener::updateCoins() {
    totalCoins->setNumber(GameConstants::getCoins());
}

SkillUpgradeScreen::Labels PlayerEfficiencyMenuListener::labelsOf(Skill skill) const {
    // Defence has its labels on this class; the other skills are left to the base class.
    if (skill == Skill::Defence) return {buyDefenceLabel, player_current_defenseValue};
    return SkillUpgradeScreen::labelsOf(skill);
}

PlayerEfficiencyMenuListener::Bars PlayerEfficiencyMenuListener::barsOf(Skill skill) const {
    if (skill == Skill::Stamina) return {*currentStamina, *nextStamina};
    if (skill == Skill::Defence) return {*currentDefense, *nextDefense};
    if (skill == Skill::Strength) return {*currentStrength, *nextStrength};
    // Kick is whatever remains, so a new skill without a line of its own would draw into kick's
    // bars.
    return {*currentKick, *nextKick};
}

void PlayerEfficiencyMenuListener::showRow(Skill skill) {
    showLabels(skill);
    const Bars bars = barsOf(skill);
    bars.current.fillAmount = level(skill);
    // At the top there is no further level to show, and the second bar keeps the fill that it had.
    if (!isAtTop(skill)) bars.next.fillAmount = nextLevel(skill);
}

void PlayerEfficiencyMenuListener::increase(Skill skill) {
    // Without a purchase, the row and the balance need no redraw.
    if (!buyStep(skill)) return;
    showRow(skill);
    updateCoins();
}

void PlayerEfficiencyMenuListener::BackButtonClicked() {
    // Coming from match setup, the player goes back there; from elsewhere, to the main menu.
    if (MenuManager::subState == MenuManager::SubMenuState::VERSUS) {
        engine::open(templates::kVersus3d);
    } else {
        leaveForMainMenu();
    }
    object().root().destroy();
}
