/*
 * Runs the screen between choosing a match and playing it. On creation it takes the opponent from
 * the game mode or from a hidden earlier versus screen, and on being enabled it draws both sides.
 * The buttons change the opponent index and redraw through InstantiateEnemy, which also publishes
 * the opponent's name to ControllerScript. Starting the match publishes the index as well, before
 * the gameplay scene loads. The static handle versusMenu links this screen to the squad screens,
 * which hide it rather than destroy it.
 */
#include "career/select_enemy_player_script.h"

#include <algorithm>

#include "career/challenges/core_levels.h"
#include "career/game_mode_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "presentation/entrance/entrance_scene_manager.h"
#include "presentation/flag_script.h"
#include "services/adverts.h"
#include "shell/header_menu_listener.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/menu_manager.h"
#include "shell/purchases.h"
#include "shell/setting_changes.h"
#include "squad/line_up/player_card.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/items_price_menu.h"
#include "state/sprite_paths.h"

namespace {

using enum GameMode;
using MenuState = MenuManager::MenuState;

constexpr int kFirstForSale = 1, kLastForSale = 8;
constexpr int kStrongestDrawn = 4;
constexpr int kMapSceneNames = 12;

// In these modes the index comes from this screen, so InstantiateEnemy writes it to team2 on each
// redraw. In the other modes team2 or the map level is set beforehand and read here.
bool drawsItsOwnOpponent() {
    return GameModeManager::mode == QUICK_MATCH || GameModeManager::mode == DAILY_CHALLENGE;
}

/// There the competition's table names the opponent, by a club code that is in no region's list.
bool playsClubOfTable() {
    const GameMode mode = GameModeManager::mode;
    return mode == LEAGUE || mode == WORLDCUP || mode == QUARTERFINAL;
}

int regionTeamLimit() {
    return static_cast<int>(ControllerScript::teamsOfRegion(GameConstants::selectedContinent).size());
}

// The bar is held between empty and full, but the label gets the share as it is.
void showStrength(engine::Image& bar, engine::Label& label, float share) {
    bar.fillAmount = std::clamp(share, 0.0f, 1.0f);
    showPercentage(label, share);
}

}  // namespace

void SelectEnemyPlayerScript::enableMenu() {
    if (!versusMenu || versusMenu->isDoomed()) return MenuManager::returnTo(MenuState::WORLD_MAP);
    versusMenu->setActive(true);
}

// A versus screen that is still active is left alone.
void SelectEnemyPlayerScript::discardHiddenScreen() {
    if (versusMenu && !versusMenu->isActive()) versusMenu->destroy();
}

void SelectEnemyPlayerScript::onCreate() {
    chooseOpponentOfMode();
    // Some squad screens come back by opening a new screen, which must not draw the player a new opponent.
    if (versusMenu && !versusMenu->isActive() && !versusMenu->isDoomed()) {
        // The opponent just chosen for the mode is replaced by the hidden screen's. This must come
        // before versusMenu is pointed at the new screen, since that handle is how the old one is
        // reached, and the fields must be copied before the old one is destroyed.
        const SelectEnemyPlayerScript& hidden = *versusMenu->get<SelectEnemyPlayerScript>();
        playerNum = hidden.playerNum;
        opponentTeamNumber = hidden.opponentTeamNumber;
        region = hidden.region;
        playerPrice = hidden.playerPrice;
        discardHiddenScreen();
    }
    versusMenu = object().root();

    for (const auto& control : quickMatchControls) control->setActive(GameModeManager::mode == QUICK_MATCH);
    instructionsPanel->setActive(GameModeManager::mode == WORLDMAP);
    if (GameModeManager::mode == WORLDMAP) levelInstructions->setText(CoreLevels::levelsArray.at(playerNum).statement);
}

void SelectEnemyPlayerScript::onEnable() {
    MenuManager::state = MenuState::VERSUS_MENU;
    showOwnSide();
    showKits();
    InstantiateEnemy();
    timeLabel->setNumber(ControllerScript::getGamePlayTimeFactor());
}

// A mode without a branch here keeps the default index of the field.
void SelectEnemyPlayerScript::chooseOpponentOfMode() {
    const GameMode mode = GameModeManager::mode;
    if (drawsItsOwnOpponent()) {
        playerNum = engine::randomInt(1, kStrongestDrawn);
    } else if (mode == WORLDMAP) {
        // The world map numbers its teams from 1.
        playerNum = std::max(ControllerScript::team2 - 1, 0);
        engine::log("{}", playerNum);
    } else if (playsClubOfTable() || mode == SUDDEN_DEATH) {
        playerNum = ControllerScript::team2;
        if (mode == LEAGUE) engine::log(" controller scipt team 2 is.  {}", playerNum);
    } else if (mode == MAP) {
        playerNum = GameConstants::MapLevelNo;
    }
}

// The selected team is loaded before its name is read, and getPerformance runs before its value is
// shown.
void SelectEnemyPlayerScript::showOwnSide() {
    GameConstants::loadMySelectedTeam();
    team1Name->setLiteral(ControllerScript::team1Name);
    team1Flag->setSprite(sprites::flag(ControllerScript::team1Name));
    GameConstants::getPerformance();
    showStrength(*ownTeamSkills, *ownSkillsLabel, GameConstants::PLAYER_PERFORMANCE_VALUE);
}

void SelectEnemyPlayerScript::showKits() {
    using Textures = engine::Resources<engine::Texture>;
    const int own = GameConstants::getUniformNumber();
    ownKit->texture = Textures::load(sprites::kit(own));
    // The opponent's shirt is picked with the own number in hand, so the own one has to be known
    // first.
    opponentKit->texture = Textures::load(sprites::kit(EntranceSceneManager::opponentShirtAgainst(own)));
}

std::string SelectEnemyPlayerScript::opponentName() const {
    // The table's club name has no index here, so it is kept as it was set. An empty name falls
    // through to the lookup by index.
    if (playsClubOfTable() && !ControllerScript::team2Name.empty()) return ControllerScript::team2Name;
    // Map levels can run past the names, so they repeat every 12: level 14 takes name 2.
    return ControllerScript::getTeamNameInt(GameModeManager::mode == MAP ? playerNum % kMapSceneNames : playerNum);
}

// Redraws the whole opponent side from playerNum, so each change of index or purchase has to be
// followed by a call to it.
void SelectEnemyPlayerScript::InstantiateEnemy() {
    if (drawsItsOwnOpponent()) ControllerScript::team2 = playerNum;
    ControllerScript::team2Name = opponentName();
    team2Name->setLiteral(ControllerScript::team2Name);
    team2Flag->setSprite(sprites::flag(ControllerScript::team2Name));
    currentRegion->setText(GameConstants::selectedContinent);
    if (FlagScript::share) FlagScript::share->updateFlags();

    // Looking the name up is what gives the opponent the strength of that index.
    ControllerScript::getTeamNameInt(playerNum);
    // The mean of the three values, scaled from a hundred down to the share that showStrength
    // expects.
    showStrength(
        *opponentTeamSkills, *opponentSkillsLabel,
        (GameConstants::ENEMY_DEFENCE_VALUE + GameConstants::ENEMY_SPEED_VALUE + GameConstants::ENEMY_ATTACK_VALUE) /
            100 / 3);

    // Purchases are stored by index, so an opponent reached through a region and one reached
    // through the sale buttons share a key when their index is equal.
    const bool bought = GameConstants::isItemUnlocked(purchaseKey());
    playerPriceLabel->setNumber(playerPrice);
    buyButton->setActive(!bought);
    boughtMark->setActive(bought);
}

// Writes the index to team2 in every mode, where InstantiateEnemy does so only for drawn
// opponents. On the world map this turns the number from 1 into an index from 0; a repeated call
// changes nothing more, because playerNum already holds the index.
void SelectEnemyPlayerScript::updateTeam() {
    InstantiateEnemy();
    ControllerScript::team2 = playerNum;
}

// The opponent must be published before the gameplay scene is loaded.
void SelectEnemyPlayerScript::startMatchButtonClicked() {
    adverts::hideBanner();
    updateTeam();
    adverts::request(AdConstants::States::OnPlaying);
    ControllerScript::LoadGamePlayScene();
    object().root().destroy();
}

// Each competition returns to the menu it was entered from; quick match and daily challenge go
// home.
void SelectEnemyPlayerScript::backButtonClicked() {
    adverts::hideBanner();
    switch (GameModeManager::mode) {
        case WORLDMAP: MenuManager::returnTo(MenuState::WORLD_MAP); break;
        case MAP: MenuManager::returnTo(MenuState::MAP_MENU); break;
        case WORLDCUP: MenuManager::returnTo(MenuState::WORLDCUP_MENU); break;
        case QUARTERFINAL: MenuManager::returnTo(MenuState::WCKNOCKOUTS); break;
        case LEAGUE: MenuManager::returnTo(MenuState::LEAGUAE_MENU); break;
        case SUDDEN_DEATH: MenuManager::returnTo(MenuState::SUDDEN_DEATH_MENU); break;
        default: MenuManager::returnHome();
    }
    object().root().destroy();
}

void SelectEnemyPlayerScript::buttonUpClicked() {
    // Goes down by one and wraps from 1 to 8. An index above the range, which region stepping can
    // leave, comes back to 8: from 12, the smaller of 11 and 8.
    stepToOpponentForSale(playerNum <= kFirstForSale ? kLastForSale : std::min(playerNum - 1, kLastForSale));
}

void SelectEnemyPlayerScript::buttonDownClicked() {
    // Goes up by one; 8 and anything above it wrap to 1.
    stepToOpponentForSale(playerNum >= kLastForSale ? kFirstForSale : playerNum + 1);
}

void SelectEnemyPlayerScript::stepToOpponentForSale(int index) {
    playerNum = index;
    playerPrice = itemsPriceMenu::unlockEnemyPrice.at(playerNum);
    InstantiateEnemy();
}

void SelectEnemyPlayerScript::ChangeTeamUp() {
    // The region position is separate from playerNum, so stepping goes on from the last region
    // position and not from a drawn or purchasable opponent. In a region of 20 teams, 19 is
    // followed by 0.
    playerNum = opponentTeamNumber = opponentTeamNumber >= regionTeamLimit() - 1 ? 0 : opponentTeamNumber + 1;
    InstantiateEnemy();
}

void SelectEnemyPlayerScript::ChangeTeamDown() {
    playerNum = opponentTeamNumber = opponentTeamNumber <= 1 ? regionTeamLimit() - 1 : opponentTeamNumber - 1;
    InstantiateEnemy();
}

void SelectEnemyPlayerScript::changeRegion() {
    // The position counts from 1 and the array from 0. With five regions, 5 % 5 + 1 gives 1, which
    // is element 0. The team position starts over because the new region may be shorter.
    region = region % std::ssize(ControllerScript::kRegions) + 1;
    GameConstants::selectedContinent = ControllerScript::kRegions[region - 1];
    playerNum = opponentTeamNumber = 1;
    InstantiateEnemy();
}

void SelectEnemyPlayerScript::buyButtonClicked() {
    adverts::hideBanner();
    // Keeps an opponent already bought from being paid for twice.
    if (GameConstants::isItemUnlocked(purchaseKey())) return;
    payOrOfferCoins(
        playerPrice, [this] { GameConstants::unlockItem(purchaseKey()); }, "InSufficient Coins");
    InstantiateEnemy();
}

void SelectEnemyPlayerScript::increaseTime() {
    timeLabel->setNumber(stepMatchLength(1));
}

void SelectEnemyPlayerScript::decreaseTime() {
    timeLabel->setNumber(stepMatchLength(-1));
}

void SelectEnemyPlayerScript::openPlayerSubstitutionMenu() {
    ControllerScript::clickedFirstTime();
    openSquadScreen(InstantiateMenuManager::mInstance->gymMenu);
}

void SelectEnemyPlayerScript::openLineUp() {
    HeaderMenuListener::openIfMissing();
    openSquadScreen(templates::kLineUp);
}

// Hides this screen instead of destroying it, so that enableMenu can show it again or a new versus
// screen can take over its opponent.
void SelectEnemyPlayerScript::openSquadScreen(std::string_view templatePath) {
    GameConstants::managerAdvice = "Make a line-up of best capable player for playing XI";
    MenuManager::subState = MenuManager::SubMenuState::VERSUS;
    object().root().setActive(false);
    engine::open(templatePath);
}
