#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// A screen that sells steps of the skills which the whole squad shares.
class SkillUpgradeScreen : public engine::Behaviour {
public:
    enum class Skill { Stamina, Strength, Kick, Defence };
    static constexpr float kTopValue = 90;

    /// The parent of a price label is its row's buy button.
    engine::Handle<engine::Label> buyStaminaLabel, buyStrengthLabel, buyKickLabel;
    engine::Handle<engine::Label> player_current_staminaValue, player_current_strengthValue, player_current_kickValue;

    void increaseStaminaButton() { increase(Skill::Stamina); }
    void increaseStrengthButton() { increase(Skill::Strength); }
    void increaseKickButton() { increase(Skill::Kick); }

protected:
    struct Labels {
        engine::Handle<engine::Label> price, value;
    };

    virtual Labels labelsOf(Skill skill) const;
    virtual void increase(Skill skill) = 0;

    /// The fill of a bar at the skill's value, and after its next step.
    static float level(Skill skill);
    static float nextLevel(Skill skill);
    static bool isAtTop(Skill skill);

    /// Shows the value and the price of the next step; at the top it removes the buy button.
    void showLabels(Skill skill);
    /// Pays for a step and stores it. With too few coins it opens the dialog that says so, and gives false.
    bool buyStep(Skill skill);
    void leaveForMainMenu();

private:
    void AlertDialogConfirmButtonClicked();
};
