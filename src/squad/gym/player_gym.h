#pragma once

#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "squad/gym/skill_upgrade_screen.h"
#include "state/game_constants.h"

/// The gym: three skills to raise, and the kit to choose on a player model. Two screens are built on it.
class PlayerGym : public SkillUpgradeScreen {
public:
    static constexpr int maxSize = GameConstants::kKitCount;

    engine::Handle<engine::Object> myPlayer;
    engine::MaterialRef playerMat;
    engine::Handle<engine::Image> kitPicture;
    engine::Handle<engine::Label> kitLabel;
    /// The kit, from 1 to `maxSize`.
    int colorType = 1;

    void colorUp();
    void colorDown();
    /// Leads on to the four-skill screen.
    void efficiencyButtonClicked();
    void BackButtonClicked();

protected:
    void onCreate() override;
    void increase(Skill skill) override;
    virtual void changePlayerTexture();

private:
    /// A bar shows the level that the next step buys.
    virtual engine::Image& barOf(Skill skill) const = 0;

    void updateCoins();
    void Starter();
};

/// Also names the own team, and spins the model round for each kit.
class PlayerGymMenuScript : public PlayerGym {
public:
    engine::Handle<engine::Label> playerName;
    engine::Handle<engine::Image> playerNationality;
    engine::Handle<engine::Image> speedFore, attackFore, powerFore;

private:
    void onCreate() override;
    void changePlayerTexture() override;
    engine::Image& barOf(Skill skill) const override;
};

/// Also traces its purchases in the debug log.
class UiPlayerGymMenuScript : public PlayerGym {
public:
    engine::Handle<engine::Image> Speed, Attack, Power;

    /// Erases every preference.
    void ClearPref();

private:
    void increase(Skill skill) override;
    engine::Image& barOf(Skill skill) const override;
};
