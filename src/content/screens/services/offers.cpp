/*
 * Two offers to the player are built here: a pop-up that asks for a rating in stars and a page
 * that pays coins for watching a video. The star pictures are drawn in code and registered under
 * names, which the rating pop-up then uses both for its first look and for its listener.
 * Registration of pictures and templates happens together at the end, so the names are known
 * before a pop-up is built.
 */
#include "content/art/logo.h"
#include "content/art/painter.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "services/adverts/earn_coins_menu_listener.h"
#include "services/adverts/plugin_call_backs_manager.h"
#include "services/promotion/rate_us_menu_listener.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// These two names link `defineStar` with the pop-up and its listener, so each is written just
// once.
constexpr std::string_view kLitStar = "Rating/LitStar";
constexpr std::string_view kUnlitStar = "Rating/UnlitStar";
constexpr int kStars = 5;

// The colours are captured by value, because the drawing may run after this function has returned.
// The star's centre is at 104, not 96, since a five-pointed star reaches less far down than up:
// with radius 88 the tip is at 16 and the feet near 104 + 71 = 175, which puts the middle close to
// 96.
void defineStar(std::string_view path, Colour top, Colour bottom, Colour rim) {
    definePicture(path, 192, 192, [=](Painter& painter) {
        painter.star({96, 104}, 88, 5, 0.5f).stroke(rim, 12).fill({96, 16}, top, {96, 180}, bottom);
    });
}

void buildRateUs(Object& root) {
    // The listener scales its own object, so it goes on the panel and not on the shade.
    dialog(root, stack().named("Rating"));
    // The dialog must be built before this search, and the name must match the one given there, as
    // the result is dereferenced without a check.
    Object& holder = *root.findByName("Rating");
    auto& rating = holder.add<RateUsMenuListener>();
    rating.coloredstar = kLitStar;
    rating.star = kUnlitStar;

    Node stars = row().gap(10);
    // The stars are named "0" to "4" from left to right and share one handler, so the name is what
    // tells them apart. They are added to `rating.stars` in the same order; keep names and order
    // in step.
    for (int index = 0; index < kStars; ++index) {
        stars.child(picture(kUnlitStar, 96, 96).named(std::to_string(index)).as(rating.stars)
                        .onTap(rating, HANDLER(RateUsMenuListener, rate)));
    }
    // The panel is built under the holder, so it grows and shrinks with the object the listener
    // scales.
    dialogPanel({
        picture(kLogoPicture, 384, 150),
        paragraph("How many stars would you give us?").fontSize(32),
        stars,
        row({
            button("Later", "clock", kSlateFace).key(Key::Escape)
                .onTap(rating, HANDLER(RateUsMenuListener, LaterButtonClicked)),
            mainButton("Rate now", "star").onTap(rating, HANDLER(RateUsMenuListener, RateNowButtonClicked)),
        }).gap(kGap),
    }).buildUnder(holder);
}

// The amount shown is `kRewardCoins` itself, so a change of the reward reaches this page without
// an edit here.
void buildEarnCoins(Object& root) {
    auto& menu = root.add<EarnCoinsMenuListener>();
    page(root, {
        .back = backButton().onTap(menu, HANDLER(EarnCoinsMenuListener, backButtonClicked)),
        .title = title("Earn coins"),
        .body = row({
            // The left side stays open for the figure in the scene behind.
            spacer(),
            panel({
                row({icon("video", 130).colour(kSky), icon("right", 56).colour(kSoftText),
                     coins(PluginCallBacksManager::kRewardCoins, 110)}).gap(28),
                paragraph("Watch a short video to its end and the coins are yours, as often as you like.").fontSize(32),
                mainButton("Watch a video", "video").onTap(menu, HANDLER(EarnCoinsMenuListener, ShowRewardVideo)),
            }).width(830).gap(40).padding(64, 44),
        }).gap(kMargin),
    });
}

}  // namespace

void defineOffers() {
    // Both stars have the same outline, so swapping one for the other changes the colours but not
    // the shape or size.
    defineStar(kLitStar, rgb(0xffeb7a), rgb(0xffa814), rgb(0xc97a00));
    defineStar(kUnlitStar, rgb(0x16306a), rgb(0x24478f), kGold);
    engine::defineTemplate(templates::kRateUs, buildRateUs);
    engine::defineTemplate(templates::kEarnCoins, buildEarnCoins);
}

}  // namespace content
