#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The advert policy as its document gives it: one flat JSON object of texts, keyed by these fields' names.
struct Ads {
    std::string appLink, accountLink, promotedAppLink;

    std::string adAfterPlay = "0";
    std::string TimetoDelayAdinSeconds = "10";
    std::string shouldbanneradshowinmatch = "1";

    // Every how many requests of a state one is served; 0 is never.
    std::string mainmenucount = "1";
    std::string gameovercount = "1";
    std::string pausemenucount = "1";
    std::string onbecomeactivecount = "1";
    std::string onplayingcount = "1";

    std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded;
    std::string tamsel_app_id;
    std::string fbBanner, fbInterstitial, fbRewarded;

    // The network codes to try for each state, in order; `AdController::ShowAd` gives their meaning.
    std::string onBecomeActive = "0";
    std::string onGameover = "6+5+1+2+3+21";
    std::string onHalfSummaryMenu = "6+5+1+2+3+21";
    std::string onMainMenu = "1+2+3+21";
    std::string onPauseMenu = "1+2+3+21";
    std::string onPlaying = "0";
    std::string onRewarded = "9+12+8+10+20";

    std::string onMoreGames = "1";

    /// Nothing if the text is no JSON object. A missing key keeps its initial value, which for the second network's
    /// placements is the setting of the same name. A bare whole number reads as its digits.
    static std::optional<Ads> read(std::string_view json);
};

/// A decimal number with an optional sign and blanks around it.
std::optional<int> parseWholeNumber(std::string_view text);
