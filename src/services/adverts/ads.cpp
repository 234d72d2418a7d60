/*
 * Turns the text of the advert policy into an `Ads` and its texts into numbers. Reading is
 * tolerant: only a text that is no JSON object is refused as a whole, while a single missing or
 * unsuitable value leaves that field's initial one. Numbers remain text in `Ads` until
 * `parseWholeNumber()` is applied.
 */
#include "services/adverts/ads.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/settings.h"

namespace {

// Pairs each key with the member that receives it. A field added to `Ads` needs a row here, or its
// value in the document is ignored.
constexpr std::pair<std::string_view, std::string Ads::*> kFields[] = {
    {"appLink", &Ads::appLink},
    {"accountLink", &Ads::accountLink},
    {"promotedAppLink", &Ads::promotedAppLink},
    {"adAfterPlay", &Ads::adAfterPlay},
    {"TimetoDelayAdinSeconds", &Ads::TimetoDelayAdinSeconds},
    {"shouldbanneradshowinmatch", &Ads::shouldbanneradshowinmatch},
    {"mainmenucount", &Ads::mainmenucount},
    {"gameovercount", &Ads::gameovercount},
    {"pausemenucount", &Ads::pausemenucount},
    {"onbecomeactivecount", &Ads::onbecomeactivecount},
    {"onplayingcount", &Ads::onplayingcount},
    {"admobAppID", &Ads::admobAppID},
    {"admobBanner", &Ads::admobBanner},
    {"admobStatic", &Ads::admobStatic},
    {"admobVideo", &Ads::admobVideo},
    {"admobRewarded", &Ads::admobRewarded},
    {"tamsel_app_id", &Ads::tamsel_app_id},
    {"fbBanner", &Ads::fbBanner},
    {"fbInterstitial", &Ads::fbInterstitial},
    {"fbRewarded", &Ads::fbRewarded},
    {"onBecomeActive", &Ads::onBecomeActive},
    {"onGameover", &Ads::onGameover},
    {"onHalfSummaryMenu", &Ads::onHalfSummaryMenu},
    {"onMainMenu", &Ads::onMainMenu},
    {"onPauseMenu", &Ads::onPauseMenu},
    {"onPlaying", &Ads::onPlaying},
    {"onRewarded", &Ads::onRewarded},
    {"onMoreGames", &Ads::onMoreGames},
};

}  // namespace

std::optional<Ads> Ads::read(std::string_view json) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so fails the next test.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return {};

    Ads ads;
    // Filled before the loop, so that a placement named in the document replaces the setting.
    ads.fbBanner = engine::settings::text("fbBanner");
    ads.fbInterstitial = engine::settings::text("fbInterstitial");
    ads.fbRewarded = engine::settings::text("fbRewarded");
    for (const auto& [key, field] : kFields) {
        const auto value = document.find(key);
        if (value == document.end()) continue;
        // A fraction, boolean, null or nested value passes neither test and changes nothing; a
        // bare 10 is stored as "10".
        if (value->is_string()) ads.*field = value->get<std::string>();
        if (value->is_number_integer()) ads.*field = value->dump();
    }
    return ads;
}

std::optional<int> parseWholeNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // `std::from_chars` accepts a minus but no plus, so "+5" is cut to "5". "+-5" keeps its plus
    // and is refused, rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12a" stops before its end and 99999999999 does not fit an `int`; both give nothing.
    if (error != std::errc{} || stop != end) return {};
    return number;
}
