/*
 * Maps roles to template paths. A Slot is a pointer to a data member, so a caller names a role as
 * &InstantiateMenuManager::gymMenu, and open reads that member from the live registry or, without
 * one, from a default-constructed object. The paths belong to the instance, so a registry can hold
 * others than the defaults below.
 */
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "state/template_paths.h"

/// The registry of the templates that any scene may open by their role. Its first copy lives for the whole run.
class InstantiateMenuManager : public engine::Behaviour {
public:
    using Slot = std::string_view InstantiateMenuManager::*;

    // Empty until the first copy's onCreate. MainMenuListener dereferences it directly, so that
    // menu needs a registry in place.
    static inline engine::Handle<InstantiateMenuManager> mInstance;
    static engine::Handle<InstantiateMenuManager> instance() { return mInstance; }

    /// Opens a copy of the slot's template.
    static engine::Handle<engine::Object> open(Slot slot);
    static engine::Handle<engine::Object> openAt(Slot slot, engine::Vec3 position);

    // A new role needs a member of this type with a default, or its path is empty when no registry
    // exists.
    std::string_view loadingMenu = templates::kLoading;
    std::string_view mainMenu = templates::kMainMenu;
    std::string_view suddenDeath = templates::kKnockoutBracket;
    std::string_view worldMap = templates::kWorldMap;
    std::string_view teamSelection = templates::kTeamSelection;
    std::string_view settingMenu = templates::kSettings;
    std::string_view rateMenu = templates::kRateUs;
    std::string_view insufficientMenu = templates::kInsufficientCoins;
    std::string_view gymMenu = templates::kGym;
    std::string_view toast = templates::kToast;
    std::string_view summaryMenu = templates::kRoundUp;
    std::string_view matchendQuick = templates::kQuickMatchEnd;
    std::string_view matchendLeague = templates::kKnockoutMatchEnd;
    std::string_view pauseMenu = templates::kPause;
    std::string_view alertMenu = templates::kAlert;
    std::string_view versusMenu = templates::kVersus;
    std::string_view playerAchievement = templates::kAchievements;
    std::string_view entryFee = templates::kEntryFee;
    std::string_view noAdsMenu = templates::kNoVideoAlert;
    std::string_view bomb = templates::kBomb;
    std::string_view BombPrintsSprite = templates::kBombPrint;
    std::string_view StadiumSelectionMenu = templates::kStadiumSelection;

private:
    void onCreate() override;
};
