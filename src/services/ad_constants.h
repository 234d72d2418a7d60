#pragma once

#include <string>

/// The advert policy of this run and the state of its requests. The configuration document fills it at start-up.
class AdConstants {
public:
    enum class States {
        OnGameOver,
        OnPlaying,
        OnBecomeActive,
        OnPause,
        OnMainMenu,
        OnMoreGames,
        OnHalfSummaryMenu,
        Default,
        OnRewarded
    };

    // Identifiers with the first network, the video service and the second network.
    static inline std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded;
    static inline std::string tamselAppID, tamselVideoID = "video", tamselRewardedVideoID = "rewardedVideo";
    static inline std::string fbBannerID, fbInterstitial, fbRewardedID;

    /// The game's identifier in the store.
    static inline std::string packageName;
    static inline std::string promotedGameLink, developerAccountLink;
    /// What "more games" opens: 1 the account page, 2 the promoted game, 3 an advert or the account page.
    static inline int moreGamesPreferenceItem = 0;

    /// Every N-th request of the state is served; 0 is never.
    static inline int mainmenucount = 0, gameovercount = 0, pausemenucount = 0, onbecomeactivecount = 0,
                      onplayingcount = 0;
    /// The requests counted in this run.
    static inline int mainmenucount_local = 0, gameovercount_local = 0, pausemenucount_local = 0,
                      onbecomeactivecount_local = 0, onplayingcount_local = 0;
    /// The order in which each state tries the networks.
    static inline std::string onBecomeActiveValues, onMainMenuValues, onPlayingValues, onPauseValues,
        onHalfSummaryMenuValues, onGameoverValues, onRewardedValues;

    /// While not 0, menus get no adverts until a match has been played.
    static inline int adAfterPlay = 0;
    /// Seconds after a resume in which only adverts that the player asks for are shown.
    static inline float timeToDelayAds = 5;
    /// Banners are shown only while this is 1.
    static inline int shouldBannerShowInMatch = 1;

    /// The request that the next `AdController::ChangeState` serves.
    static inline States currentState = States::OnGameOver;
    /// The main menu has not come up yet in this run.
    static inline bool isfirstTime = true;
    /// The sequence of networks may go on: none has shown an advert for this request yet.
    static inline bool showAd = false;
    /// A rewarded video was asked for and its reward is still owed.
    static inline bool isRewardedAd = false;
    /// A network has confirmed the reward.
    static inline bool sawRewardedAd = false;

    static bool shouldDisplayAds();
    /// Whether to ask for adverts that are not personalised.
    static bool userConsentFunc();
    /// Switches adverts off for good and takes the banner down.
    static void disableAds();
};
