/*
 * Builds the main menu and registers it as a template. A column on the left holds the logo, a
 * hidden drawer and three icon buttons; a block of fixed width on the right holds the mode tiles
 * and shortcuts. The builder first puts a MainMenuListener on the root, and the helpers then take
 * it by reference, to bind taps to its methods and nodes to its handles. Two items do not tap
 * through to it: the Friendly tile calls a FriendlyMatch component added to the same object, and
 * the share button comes ready-made from the service buttons.
 */
#include "career/friendly/friendly_match.h"
#include "career/daily_challenge_script.h"
#include "content/art/logo.h"
#include "content/art/menu_art.h"
#include "content/art/trophies.h"
#include "content/screens/kit.h"
#include "content/screens/services/service_buttons.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "engine/ui/tween_components.h"
#include "shell/main_menu_listener.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec3;

constexpr float kTilesWidth = 884;

/// A face with beams of light across it.
Node tile(std::string_view name, BoxStyle face) {
    // The style arrives by value, so this radius changes a copy and not the shared face constant
    // that the caller passed.
    face.radius = 20;
    // The fit and the corner radius belong to the Image component, which exists only once there is
    // an object, so they are set in a callback. It copies the radius because the local style is
    // gone when tile returns.
    const Node beams = picture(kTileBeamsPicture, 0, 0).fill().then([radius = face.radius](Object& object) {
        object.get<engine::Image>()->fit = engine::Image::Fit::Cover;
        object.get<engine::Image>()->cornerRadius = radius;
    });
    // The bottom padding equals the lip of the face, so the beams and the tile's content end above
    // the lip instead of covering it.
    return stack({beams}).fill().padding(0, 0, 0, face.lip).background(face).named(name);
}

/// Its picture above its name.
Node modeTile(std::string_view name, std::string_view art, const BoxStyle& face, float textSize,
              Node note = Node().hidden()) {
    // The name serves both as the headline and, through tile, as the name of the node. A caller
    // that gives no note gets a hidden node, so the column has the same three children either way.
    return tile(name, face).child(
        column({picture(art, 0, 0).fill(), headline(name).fontSize(textSize), note}).fill().padding(10, 6, 10, 6));
}

// The big tile also answers to Enter. Its art pulses between 0.96 and 1.04 of its size, so 184
// units swing from about 177 to 191, and PingPong runs back the same way rather than snapping to
// the start.
Node quickMatchTile() {
    const engine::TweenOptions pulse{.seconds = 0.9f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong};
    return tile("Quick match", kGreenFace).key(Key::Enter).child(row({
        column({
            headline("Quick match").fontSize(58),
            row({icon("play", 26).colour(kGold), text("Play")}).gap(8).padding(22, 8).background(kPlate),
        }).gap(kGap).gravity(anchor::kLeft).fill(),
        picture(kQuickMatchArt, 184, 184).with<engine::TweenScale>(Vec3{0.96f}, Vec3{1.04f}, pulse),
    }).fill().padding(28, 0, 14, 0));
}

// Adds the daily script to the menu's own object and links the listener to it, so call this once
// for each menu or a second script would be added. The script holds the handles of the time label
// and of the whole tile, while the tap itself goes to the listener.
Node dailyTile(MainMenuListener& menu) {
    auto& daily = menu.object().add<DailyChallengeScript>();
    menu.daily = daily;
    const Node note = stack({text().fontSize(17).as(daily.remainingTime)}).padding(8, 0).background(kPlate);
    return modeTile("Daily challenge", kDailyArt, kGoldFace, 25, note)
        .onTap(menu, HANDLER(MainMenuListener, dailyChallenge)).as(daily.dailyChallengeButton);
}

// A small button with an icon above its caption. It has no action of its own: the caller chains
// onTap, and may size it further, since the node is returned by value.
Node shortcut(std::string_view name, std::string_view iconName) {
    return column({icon(iconName, 32), caption(name).colour(kText)})
        .fill().padding(6, 2, 6, kSlateFace.lip).background(kSlateFace).named(name);
}

// The last row has a fixed height of 74, and the three rows above share what is left by weight,
// the first with 1.22 and the second with 1.1. Widths work the same way in the first row, where
// Quick match has a weight of 2.05 beside World map.
Node tiles(MainMenuListener& menu) {
    return column({
        row({
            quickMatchTile().onTap(menu, HANDLER(MainMenuListener, quickButtonClicked)).fillWidth(2.05f),
            modeTile("World map", kWorldMapArt, kTealFace, 32).onTap(menu, HANDLER(MainMenuListener, mapButtonClicked)),
        }).gap(kGap).fillWidth().fillHeight(1.22f),
        row({
            modeTile("League", kLeagueTrophy, kBlueFace, 30)
                .onTap(menu, HANDLER(MainMenuListener, LeagueButtonClicked)),
            modeTile("World cup", kWorldCupTrophy, kPurpleFace, 30)
                .onTap(menu, HANDLER(MainMenuListener, ChampionShipButtonClicked)),
            modeTile("Knockout", kKnockoutTrophy, kRedFace, 30)
                .onTap(menu, HANDLER(MainMenuListener, KnockOutButtonClicked)),
        }).gap(kGap).fillWidth().fillHeight(1.1f),
        row({
            dailyTile(menu),
            modeTile("Friendly", kFriendlyArt, kTealFace, 25)
                .onTap(menu.object().add<FriendlyMatch>(), HANDLER(FriendlyMatch, OnClick)),
            modeTile("Tour", kTourArt, kBlueFace, 25).onTap(menu, HANDLER(MainMenuListener, loadMapScene)),
            modeTile("Training", kTrainingArt, kGreenFace, 25)
                .onTap(menu, HANDLER(MainMenuListener, tutorialButtonClicked)),
        }).gap(kGap).fill(),
        row({
            shortcut("Team", "flag").onTap(menu, HANDLER(MainMenuListener, teamSelectionButtonClicked)),
            shortcut("Gym", "dumbbell").onTap(menu, HANDLER(MainMenuListener, PlayerGymButtonClicked)),
            shortcut("Progress", "chart").onTap(menu, HANDLER(MainMenuListener, playerProgressButtonClicked)),
            shortcut("Settings", "settings").onTap(menu, HANDLER(MainMenuListener, settingsButtonClicked)),
            shortcut("Language", "speech").onTap(menu, HANDLER(MainMenuListener, languageButtonClicked)),
        }).gap(kGap).fillWidth().height(74),
    }).gap(kGap).padding(kGap).width(kTilesWidth).fillHeight()
        .background({.top = kNight.withAlpha(0.85f), .radius = 30});
}

// These icons have no captions. The drawer adds the row only when the developer setting is on, so
// without it this menu offers no way to reach these five handlers.
Node developerButtons(MainMenuListener& menu) {
    return row({
        iconButton("close", kRedFace).onTap(menu, HANDLER(MainMenuListener, ClearAllPlayerPreference)),
        iconButton("replay", kRedFace).onTap(menu, HANDLER(MainMenuListener, ResetEverything)),
        iconButton("list", kSlateFace).onTap(menu, HANDLER(MainMenuListener, LeaderboardButtonClicked)),
        iconButton("cart", kSlateFace).onTap(menu, HANDLER(MainMenuListener, disableAdsButton)),
        iconButton("shirt", kSlateFace).onTap(menu, HANDLER(MainMenuListener, changePlayerTexture)),
    }).gap(2);
}

// The panel starts hidden and is bound to menu.drawer, the handle through which the listener can
// show it; the "more" button below it calls toggleDrawer.
Node drawer(MainMenuListener& menu) {
    Node buttons = panel({grid(3, 10, {
        shortcut("Rate us", "star").onTap(menu, HANDLER(MainMenuListener, doRateMe)),
        shortcut("Store page", "cart").onTap(menu, HANDLER(MainMenuListener, RateUsButtonClicked)),
        shareButton().fill().padding(0, 0, 0, 30)
            .child(caption("Share").colour(kText).width(88).anchored(anchor::kBottom, {0, -12})),
        shortcut("Videos", "video").onTap(menu, HANDLER(MainMenuListener, youtubeChannelButtonClicked)),
        shortcut("Follow us", "people").onTap(menu, HANDLER(MainMenuListener, FacebookButtonClicked)),
        shortcut("More games", "grid").onTap(menu, HANDLER(MainMenuListener, moreGamesButtonClicked)),
    }).height(170).fillWidth()});
    // The setting is read while the menu is being built, so a change shows only after the menu is
    // built again.
    if (engine::settings::flag("developer")) buttons.child(developerButtons(menu));
    return buttons.padding(12).width(348).hidden().as(menu.drawer);
}

void buildMainMenu(Object& root) {
    root.tag = tags::kMainMenu;
    // The listener must exist before any node is described, because the helpers store its address
    // in tap handlers and bind its fields.
    auto& menu = root.add<MainMenuListener>();
    // The left side stays open for the figure in the scene behind.
    const Node side = column({
        picture(kLogoPicture, 346, 135),
        spacer(),
        drawer(menu),
        row({
            iconButton("exit", kRedFace).onTap(menu, HANDLER(MainMenuListener, exitButton)),
            iconButton("medal", kGoldFace).onTap(menu, HANDLER(MainMenuListener, OpenPlayerAchievementMenu)),
            iconButton("more", kSlateFace).onTap(menu, HANDLER(MainMenuListener, toggleDrawer)),
        }).gap(10),
    }).gap(10).padding(0, 0, 0, 10).gravity(anchor::kLeft).fill();
    // The top padding keeps the tiles and the logo 10 units below the header strip, which this
    // canvas does not draw.
    canvas(root, Layer::Screen, {
        row({side, tiles(menu)}).gap(kGap).fill().padding(kMargin, kHeaderHeight + 10, 10, 10),
    }).modal = true;
}

}  // namespace

void defineMainMenu() {
    engine::defineTemplate(templates::kMainMenu, buildMainMenu);
}

}  // namespace content
