#pragma once

#include "shell/competition_entry.h"

class DailyChallengeScript;

/// The hub of the menu scene: starts every mode and leads to every other screen.
class MainMenuListener : public CompetitionEntry {
public:
    /// In the social network's application if the device has it, else on its website.
    static void OpenFacebookPage();
    static bool checkPackageAppIsPresent(std::string_view package);

    /// Holds the countdown and the lock of the daily-challenge button.
    engine::Handle<DailyChallengeScript> daily;
    /// The rating, sharing and social buttons.
    engine::Handle<engine::Object> drawer;

    void quickButtonClicked();
    /// For clubs only, as the world map is for national teams only.
    void KnockOutButtonClicked();
    /// Free of charge from here.
    void LeagueButtonClicked();
    void mapButtonClicked();
    void loadMapScene();
    void dailyChallenge();
    void tutorialButtonClicked();

    void teamSelectionButtonClicked();
    void settingsButtonClicked();
    void PlayerGymButtonClicked();
    void playerProgressButtonClicked();
    void OpenPlayerAchievementMenu();
    void languageButtonClicked();

    void toggleDrawer() { drawer->setActive(!drawer->isActive()); }
    void doRateMe();
    void RateUsButtonClicked();
    void moreGamesButtonClicked();
    void MoreGamesButtonClicked();
    void youtubeChannelButtonClicked();
    void FacebookButtonClicked();
    void exitButton();

    // For developers.
    void ClearAllPlayerPreference();
    void ResetEverything();
    void LeaderboardButtonClicked() {}
    void disableAdsButton() {}
    void changePlayerTexture() {}

private:
    void onStart() override;
    void onFrame() override;
    void requestOpeningAdvert();
    void leaveFor(std::string_view templatePath);

    bool backKeyIsOurs_ = false;
};
