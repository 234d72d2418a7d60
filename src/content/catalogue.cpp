/*
 * Calls the functions that register the game's content, one after the other, from a single place.
 * They are declared here by hand instead of through headers, and each declaration has its call in
 * `defineCatalogue`. Calling them by name also fixes their order, which static initialisers spread
 * over several source files would not have. New content needs both a declaration and a call:
 * without the call it compiles, but nothing here registers it.
 */
#include "content/catalogue.h"

namespace content {

// Each of these stands at the end of the file that holds what it defines.

// Art and sound
void defineIcons();
// These declarations are not checked against the definitions when compiling. If a definition is
// renamed, gets a parameter or moves to another namespace, the call below fails only at link time.
void defineLogo();
void defineFlags();
void defineCrests();

// Figures
void defineGaits();
void defineStandingClips();
void defineBallPlayClips();
void defineGoalkeepingClips();
void defineCelebrations();
void defineDances();
void defineKits();
void defineManagerPortrait();

// Stadium
void defineGrounds();
void defineEffects();
void defineTitleIntro();
void defineEntranceScene();
void defineStadiumTour();

// Scenes
void defineSplashScene();
void definePluginScene();

// Match
void defineMatchScene();
void defineFormations();
void defineBomb();

// Around the match
void defineHudPictures();
void defineMatchMenus();
void defineTrainingScene();

// Shell
void defineDialogs();
void defineMainMenuScene();
void defineCoinPacks();
void defineMenuArt();
void defineHeader();
void defineLoading();
void defineMainMenu();
void defineProfile();
void defineSettings();
void defineStore();
void defineVersus();
void defineSingleMatchEnd();

// Squad
void defineContinents();
void defineSquadPictures();
void defineOwnTeamScreens();
void defineLineUpScreen();
void defineGymScreens();
void definePreMatchScreens();
void defineSquadExtras();

// World map
void defineWorldMapArt();
void defineWorldMap();
void defineStadiumChoice();
void defineMapScene();
void defineFriendlyScene();

// Competitions
void defineTrophies();
void defineCareerScreens();
void defineLeagueScreens();
void defineWorldCupScreens();
void defineKnockoutScreens();
void defineVictoryScene();

// Services
void defineAdvertObject();
void defineOffers();
void defineSystemCards();

// Extras
void defineMatchRigs();
void defineLeftoverScreens();
void definePanelFrame();
void defineAdvertExtras();
void defineGallery();
void definePresentationExtras();
void defineCompetitionExtras();

// Takes no arguments and reports nothing back.
void defineCatalogue() {
    // The game goes through its first three scenes in this order.
    defineSplashScene();
    definePluginScene();
    // Declared with the shell but called up here, because its place among the scenes matters.
    // Moving it down to its group would put it after the match scene.
    defineMainMenuScene();

    // Art and sound
    defineIcons();
    defineLogo();
    defineFlags();
    defineCrests();

    // Figures
    defineGaits();
    defineStandingClips();
    defineBallPlayClips();
    defineGoalkeepingClips();
    defineCelebrations();
    defineDances();
    defineKits();
    defineManagerPortrait();

    // Stadium
    defineGrounds();
    defineEffects();
    defineTitleIntro();
    defineEntranceScene();
    defineStadiumTour();

    // Match
    defineMatchScene();
    // From here on scenes are mixed with pictures, clips and screens, so a scene added to a group
    // comes after the first three as long as its call stays below them.
    defineFormations();
    defineBomb();

    // Around the match
    defineHudPictures();
    defineMatchMenus();
    defineTrainingScene();

    // Shell
    defineDialogs();
    defineCoinPacks();
    defineMenuArt();
    defineHeader();
    defineLoading();
    defineMainMenu();
    defineProfile();
    defineSettings();
    defineStore();
    defineVersus();
    defineSingleMatchEnd();

    // Squad
    defineContinents();
    defineSquadPictures();
    defineOwnTeamScreens();
    defineLineUpScreen();
    defineGymScreens();
    definePreMatchScreens();
    defineSquadExtras();

    // World map
    defineWorldMapArt();
    defineWorldMap();
    defineStadiumChoice();
    defineMapScene();
    defineFriendlyScene();

    // Competitions
    defineTrophies();
    defineCareerScreens();
    defineLeagueScreens();
    defineWorldCupScreens();
    defineKnockoutScreens();
    defineVictoryScene();

    // Services
    defineAdvertObject();
    defineOffers();
    defineSystemCards();

    // Extras
    defineMatchRigs();
    defineLeftoverScreens();
    definePanelFrame();
    defineAdvertExtras();
    defineGallery();
    definePresentationExtras();
    defineCompetitionExtras();
}

}  // namespace content
