#pragma once

#include "engine/ui/image.h"
#include "squad/gym/skill_upgrade_screen.h"

/// The four-skill screen: the gym's three skills and defence, each with its present and its next level.
class PlayerEfficiencyMenuListener : public SkillUpgradeScreen {
public:
    engine::Handle<engine::Label> totalCoins;
    engine::Handle<engine::Label> buyDefenceLabel, player_current_defenseValue;
    engine::Handle<engine::Image> currentStamina, currentDefense, currentStrength, currentKick;
    engine::Handle<engine::Image> nextStamina, nextDefense, nextStrength, nextKick;

    /// Shows the balance anew; the store calls it after crediting coins.
    void updateCoins();
    void increaseDefenceButton() { increase(Skill::Defence); }
    void BackButtonClicked();

private:
    struct Bars {
        engine::Image &current, &next;
    };

    void onCreate() override;
    Labels labelsOf(Skill skill) const override;
    void increase(Skill skill) override;
    Bars barsOf(Skill skill) const;
    void showRow(Skill skill);
};
