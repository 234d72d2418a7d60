/*
 * Runs the gym, where the player buys skill steps and picks a kit. PlayerGym holds the flow: both
 * onCreate and a successful purchase pass through updateCoins into Starter, which redraws the
 * skills and applies the stored kit. The derived classes supply their own bars through barOf; one
 * also shows the team and turns the figure, the other logs its purchases.
 */
#include "squad/gym/player_gym.h"

#include "career/select_enemy_player_script.h"
#include "engine/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/storage/preferences.h"
#include "services/adverts.h"
#include "shell/header_menu_listener.h"
#include "shell/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

void PlayerGym::onCreate() {
    adverts::request(AdConstants::States::OnPause);
    GameConstants::loadMySelectedTeam();
    MenuManager::state = MenuManager::MenuState::PLAYER_GYM_MENU;
    // The header has to exist before updateCoins refreshes it.
    HeaderMenuListener::openIfMissing();
    updateCoins();
}

// Does more than refresh the coins: through Starter it also redraws the skills and reapplies the
// kit, so each purchase starts the figure's turn again.
void PlayerGym::updateCoins() {
    HeaderMenuListener::refresh();
    Starter();
}

void PlayerGym::Starter() {
    GameConstants::loadAllPlayerGymValues();
    for (const Skill skill : {Skill::Stamina, Skill::Strength, Skill::Kick}) {
        showLabels(skill);
        // The bar shows the level that the next step would reach, not the present one.
        if (!isAtTop(skill)) barOf(skill).fillAmount = nextLevel(skill);
    }
    // Must be read before changePlayerTexture, which writes colorType back as the stored kit
    // number.
    colorType = GameConstants::getUniformNumber();
    changePlayerTexture();
}

void PlayerGym::increase(Skill skill) {
    if (!buyStep(skill)) return;
    // This fill lasts only at the top level. Below it, updateCoins leads to Starter, which
    // replaces it with the next level.
    barOf(skill).fillAmount = level(skill);
    updateCoins();
}

void PlayerGym::colorUp() {
    // Kit numbers run from 1 to maxSize: a step up from maxSize gives 1, and a step down from 1
    // gives maxSize.
    colorType = colorType < maxSize ? colorType + 1 : 1;
    changePlayerTexture();
}

void PlayerGym::colorDown() {
    colorType = colorType >= 2 ? colorType - 1 : maxSize;
    changePlayerTexture();
}

void PlayerGym::changePlayerTexture() {
    playerMat->texture = engine::Resources<engine::Texture>::load(sprites::kit(colorType));
    kitPicture->setSprite(sprites::shirt(colorType));
    kitLabel->setText("Kit {}", colorType);
    // Browsing stores the kit at once; there is no separate confirmation.
    GameConstants::setUniformNumber(colorType);
    engine::turnTo(*myPlayer, engine::fromEuler({0, 180, 0}), {.seconds = 1, .unscaled = true, .local = true});
}

void PlayerGym::efficiencyButtonClicked() {
    engine::open(templates::kEfficiency);
    object().root().destroy();
}

void PlayerGym::BackButtonClicked() {
    // VERSUS means that the gym was entered on the way to a match, so opponent selection is shown
    // again instead of the main menu.
    if (MenuManager::subState == MenuManager::SubMenuState::VERSUS) {
        SelectEnemyPlayerScript::enableMenu();
    } else {
        leaveForMainMenu();
    }
    object().root().destroy();
}

void PlayerGymMenuScript::onCreate() {
    // The base class loads the selected team, so it runs before team1Name is used for the name and
    // the flag.
    PlayerGym::onCreate();
    playerName->setLiteral(ControllerScript::team1Name);
    playerNationality->setSprite(sprites::flag(ControllerScript::team1Name));
}

void PlayerGymMenuScript::changePlayerTexture() {
    // 360 degrees faces the same way as 0, which gives the base class a half turn to animate
    // towards 180. Without this reset, a figure already at 180 would not move when the kit
    // changes.
    myPlayer->localRotation = engine::fromEuler({0, 360, 0});
    PlayerGym::changePlayerTexture();
}

engine::Image& PlayerGymMenuScript::barOf(Skill skill) const {
    return skill == Skill::Stamina ? *speedFore : skill == Skill::Strength ? *attackFore : *powerFore;
}

void UiPlayerGymMenuScript::increase(Skill skill) {
    // A lambda, so that the calls before and after the purchase each read the fill of that moment.
    const auto traceStamina = [this] { engine::log("........ speed value {}", Speed->fillAmount); };
    if (skill == Skill::Stamina) traceStamina();
    if (skill == Skill::Strength) engine::log("......... Attack {}", Attack->fillAmount);
    if (skill == Skill::Kick) engine::log("....... power {}", Power->fillAmount);

    // The base increase returns nothing, so comparing the level before and after is how a refused
    // purchase is noticed.
    const float before = level(skill);
    PlayerGym::increase(skill);
    if (level(skill) == before) return;

    if (skill == Skill::Stamina) {
        traceStamina();
    } else if (isAtTop(skill)) {
        engine::log("........ plus button dstroy");
    }
    if (skill == Skill::Kick) Power->fillAmount = nextLevel(skill);
}

engine::Image& UiPlayerGymMenuScript::barOf(Skill skill) const {
    return skill == Skill::Stamina ? *Speed : skill == Skill::Strength ? *Attack : *Power;
}

void UiPlayerGymMenuScript::ClearPref() {
    // Covers every preference, not just the gym's. Unlike eraseAllProgress, it neither resets the
    // tournaments nor leaves the screen.
    engine::prefs::eraseAll();
}
