/*
 * Builds two frames of panels, one for the menu and one for play, each as a scene of its own. In
 * both, one root carries a holder with a field for every panel, next to the listeners that answer
 * the buttons. All panels are created together on a single canvas and bound to the holder, so
 * showing another panel needs no new widgets. Pop-ups and the rows of leave and promotion buttons
 * come from shared helpers, which work on the listeners' common base types.
 */
#include "content/art/logo.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "shell/extras/play_panels.h"
#include "state/scene_names.h"

namespace content {
namespace {

using namespace theme;

// Takes the base type, so the main menu, the settings and the leave panels can all use the row. A
// listener has to derive from `PromotionButtons` to be passed here.
Node promotionRow(PromotionButtons& buttons) {
    return row({
        button("Free coins", "coin", kGoldFace).onTap(buttons, HANDLER(PromotionButtons, freeCoinsButtonClicked)),
        button("More games", "grid").onTap(buttons, HANDLER(PromotionButtons, moreGamesButtonClicked)),
    }).gap(kGap);
}

// Takes the lines by value, since it puts the heading in front of them and then moves them on. An
// empty list is fine and leaves a panel with the heading alone, as for "Loading".
Node popUp(std::string_view heading, std::vector<Node> lines) {
    lines.insert(lines.begin(), title(heading));
    return shade(dialogPanel(std::move(lines)));
}

void buildMenuFrame() {
    // The components are added before the canvas, because the nodes refer to them from the moment
    // they are made. A listener added later could not be named in the tree.
    Object& root = engine::spawn("MenuPanels");
    // Gets no taps itself; it receives the four panels through its fields, so a new panel needs a
    // field there and an `as` below.
    auto& holder = root.add<MenuListineer>();
    auto& menu = root.add<MainMenuListineer>();
    auto& settings = root.add<SettingListineer>();
    auto& shop = root.add<ShopListineer>();
    // The main column and the three pop-ups are all part of the canvas from the start. Nothing
    // here hides a pop-up, so visibility has to be settled elsewhere.
    canvas(root, Layer::Screen, {
        backdrop(),
        column({
            picture(kLogoPicture, 720, 281),
            mainButton("Play", "play").onTap(menu, HANDLER(MainMenuListineer, playButtonClicked)),
            row({
                iconButton("settings").onTap(menu, HANDLER(MainMenuListineer, settingButtonClicked)),
                iconButton("cart").onTap(menu, HANDLER(MainMenuListineer, shopButtonClicked)),
                iconButton("share").onTap(menu, HANDLER(MainMenuListineer, shareButtonClicked)),
                iconButton("video").onTap(menu, HANDLER(MainMenuListineer, youtubeChannelButtonClicked)),
                iconButton("star").onTap(menu, HANDLER(MainMenuListineer, rateUsButtonClicked)),
            }).gap(kGap),
            promotionRow(menu),
        }).gap(kMargin).as(holder.mainMenuPanel),
        popUp("Settings", {
            button("Sound", "sound").onTap(settings, HANDLER(SettingListineer, soundButtonClicked)),
            promotionRow(settings),
            closeButton().onTap(settings, HANDLER(SettingListineer, closeSettingButtonClicked)),
        }).as(holder.settingPanel),
        popUp("Store", {
            icon("coin", 120),
            closeButton().onTap(shop, HANDLER(ShopListineer, closeShopButtonClicked)),
        }).as(holder.shopPanel),
        popUp("Loading", {}).as(holder.loadingPanel),
    });
}

// `wayOn` is the button that leads onward, such as "Continue" or "Next". Left out, it is a hidden
// node, so "Defeat" offers just replay and menu while the list of lines keeps one form.
Node leavePanel(std::string_view heading, LeavePlayButtons& buttons, Node wayOn = Node().hidden()) {
    return popUp(heading, {
        wayOn,
        row({
            button("Replay", "replay").onTap(buttons, HANDLER(LeavePlayButtons, restartButtonClicked)),
            button("Menu", "home").onTap(buttons, HANDLER(LeavePlayButtons, homeButtonClicked)),
        }).gap(kGap),
        promotionRow(buttons),
    });
}

// The hub panel is a switchboard: its four buttons call the hub's handlers for the paused, defeat,
// victory and rating panels, so each can be reached without playing a match.
void buildPlayFrame() {
    Object& root = engine::spawn("PlayPanels");
    auto& holder = root.add<GamePlayListineer>();
    auto& hub = root.add<HubListineer>();
    auto& pause = root.add<PauseListineer>();
    auto& win = root.add<WinListineer>();
    auto& rating = root.add<RateUsListineer>();
    // The listener for defeat is created inside this call, as only its one panel needs it. The
    // pause and win listeners have names because they serve twice, for the shared buttons and for
    // the button that leads onward.
    canvas(root, Layer::Screen, {
        backdrop(),
        column({
            picture(kEmblemPicture, 256, 256),
            row({
                button("Paused", "pause").onTap(hub, HANDLER(HubListineer, showPauseButton)),
                button("Defeat", "whistle", kRedFace).onTap(hub, HANDLER(HubListineer, showFailButton)),
                button("Victory", "trophy", kGreenFace).onTap(hub, HANDLER(HubListineer, showWinButton)),
                button("Rate us", "star", kGoldFace).onTap(hub, HANDLER(HubListineer, showRateButton)),
            }).gap(kGap),
        }).gap(kMargin).as(holder.hubPanel),
        leavePanel("Paused", pause, mainButton("Continue").onTap(pause, HANDLER(PauseListineer, resumeButtonClicked)))
            .as(holder.pausedPanel),
        leavePanel("Defeat", root.add<FailListineer>()).as(holder.failPanel),
        leavePanel("Victory", win, mainButton("Next").onTap(win, HANDLER(WinListineer, nextButtonClicked)))
            .as(holder.winPanel),
        popUp("Rate us", {
            mainButton("OK", "star").onTap(rating, HANDLER(RateUsListineer, RateButtonClicked)),
            closeButton().onTap(rating, HANDLER(RateUsListineer, closeRateButtonClicked)),
        }).as(holder.rateusPanel),
        popUp("Loading", {}).as(holder.loadingPanel),
    });
}

}  // namespace

void definePanelFrame() {
    // The play button loads the next scene in build order.
    engine::defineScene(scenes::kPanelMenu, buildMenuFrame);
    // Has to stay right behind the menu scene. A scene defined between the two would become the
    // one that the play button loads.
    engine::defineScene(scenes::kPanelPlay, buildPlayFrame);
}

}  // namespace content
