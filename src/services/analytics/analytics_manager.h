#pragma once

#include <string>

#include "services/analytics/generic_singleton_class.h"

/// The catalogue of analytics events. Names and keys are what the reports are built on: keep them to the letter.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    enum class levelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };
    enum class rewardedstate {
        FREE_COINS,
        EXTRA_LIFE,
        POWER_INCREASE,
        HEALTH_INCREASE,
        UNLOCK_LEVEL,
        NO_VIDEO,
        UNLOCK_PLAYER
    };

    // The run
    void GameStartStatus();
    /// Only when the version differs from the one last reported.
    void currentVersion();
    void InternetConnection(bool check);
    void languageSelect(const std::string& lang);
    /// Adds this run's time to the stored total and reports the range that the total falls in.
    void userTimeSpent();

    // Play
    /// A level number is reported as started once and as ended once, ever. `OTHER_MODES` is reported every time: as
    /// started for number 0, otherwise as ended.
    void LevelStatus(levelState levelstate, int levelNumber);
    void MatchesWon();
    void MatchesLoss();
    void characterUnlock(int characterId);
    void characterDeath(int levelId, int characterId);

    // Adverts
    /// Where the advert policy came from; the start of the game is reported with it.
    void AdsLoadStatus(const std::string& loc);
    void adsServed(const std::string& adcompany);
    void otherads(int adcompany);
    void rewarded_watch(rewardedstate gamestate);

    // The maker's other games
    void HouseAdsNameEvent(const std::string& name);
    void HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input);
    void InHouseLoadStatus(const std::string& loc);
    void MoreGamesQuit();
    void MoreGamesCancel();
    void MoreGamesMore();
    void moregames();
    void rateus();

    // Consent and purchases
    void PrivacyPolicyConsentYes();
    void PrivacyPolicyConsentNo();
    void PrivacyPolicyDocumentReading();
    void inAppPurchaseAnalytics(const std::string& itemName, bool status);
    void NeverAskAgainForRemoveAds();
};
