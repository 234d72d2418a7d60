#pragma once

#include "engine/scene/behaviour.h"

/// Opens the menu scene's first screen, by the state that the previous screen or match left behind.
class MenuManager : public engine::Behaviour {
public:
    enum class MenuState {
        MAIN_MENU,
        LANGUAGE_MENU,
        PLAYER_CUSTOM_MENU,
        PLAYER_GYM_MENU,
        PLAYER_POSTCUSTOM_MENU,
        INSUFFICIENT_COIN_MENU,
        MAP_MENU,
        FIGHT_MENU,
        TOURNAMENT_MENU,
        LEAGUAE_MENU,
        SUDDEN_DEATH_MENU,
        VERSUS_MENU,
        CUSTOMIZE_MENU,
        WORLDCUP_MENU,
        SELECTION_MENU,
        WCKNOCKOUTS,
        CAREER_MENU,
        STADIUM_SELECTION_MENU,
        ACHIEVEMENT_MENU,
        EARN_COINS_MENU,
        WORLD_MAP,
    };
    enum class SubMenuState { MAIN_MENU, VERSUS, CUSTOM_PLAYER, POST_CUSTOM, STORE, GYM };

    static inline MenuState state = MenuState::MAIN_MENU;
    /// Where a squad screen was opened from, and so where its back button leads.
    static inline SubMenuState subState = SubMenuState::MAIN_MENU;

    /// Loads the menu scene, which then opens the screen of that state. After some opponents, `MAIN_MENU` calls at the
    /// gym first.
    static void returnTo(MenuState screen);
    /// The same for `MAIN_MENU`, without the call at the gym: for buttons that promise the main menu.
    static void returnHome();

private:
    friend class GameStatics;

    void onCreate() override;
    void onStart() override;
    void openFirstScreen(bool homeWasAskedFor);
    void openFallback();

    static inline bool homeWasAskedFor_ = false;
};
