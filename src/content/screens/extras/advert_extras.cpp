/*
 * Builds the extra advert screens: a break dialog, a sliding panel of links, a centred banner and
 * three benches on which a developer can call advert methods by hand. The dialog, panel and banner
 * are templates and receive a root to fill. The benches are scenes: they get their root from
 * spawnBench, which sees to the advert controller first, then add the components under test and
 * cover them with buttons. On two benches probe makes the buttons, captioned after the method
 * called, and showBench lays them out.
 */
#include "content/screens/kit.h"
#include "content/screens/services/service_buttons.h"
#include "engine/scene/scene.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/banner_scripts.h"
#include "services/adverts/check_if_internet.h"
#include "services/extras/advert_test_panels.h"
#include "services/extras/fb_static_ad_loader.h"
#include "services/extras/google_ad_listener.h"
#include "services/extras/more_games_sliding_menu_manager.h"
#include "services/extras/remove_break_time_video_dialog_listener.h"
#include "shell/no_video_alert_dialog_manager.h"
#include "services/service_names.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

void buildAdvertBreak(Object& root) {
    using Break = RemoveBreakTimeVideoDialogListener;
    // The component sits on a child object while the dialog hangs from the root; alertBoxBody is
    // what ties the two together.
    auto& pause = root.addChild("Break").add<Break>();
    dialog(root, dialogPanel({
        icon("video", 96).colour(kGold),
        title("Advert break"),
        paragraph("The match goes on after a short break."),
        button("Remove adverts", "lock", kGoldFace).onTap(pause, HANDLER(Break, confirmPurchaseButtonClicked)),
        closeButton().onTap(pause, HANDLER(Break, closeDialogButtonClicked)),
    }).as(pause.alertBoxBody));
}

void buildSlidingPanel(Object& root) {
    using Slider = MoreGamesSlidingMenuManager;
    auto& slider = root.add<Slider>();
    // The dimming layer comes first, so it stops touches meant for what lies behind without
    // covering the panel. Panel and knob share the row bound to slidingBackground, so moving that
    // one object takes both along.
    canvas(root, Layer::Dialog, {
        stack().fill().background({.top = kNight.withAlpha(0.7f)}).blocksTouches().as(slider.transparentBackgroudImage),
        row({
            panel({
                title("More Games"),
                row({moreGamesButton(), shareButton()}).gap(kGap),
                button("Rate us", "star", kGoldFace).fillWidth().as(slider.rateUsButton)
                    .onTap(slider, HANDLER(Slider, rateusButtonClicked)),
                button("Follow us", "people").fillWidth().as(slider.facebookButton)
                    .onTap(slider, HANDLER(Slider, facebookButtonClicked)),
            }).size(335, 360).gravity(anchor::kTop),
            stack({icon("right").as(slider.knobArrowSprite)}).size(kTouchSize, 110).background(kBlueFace)
                .onTap(slider, HANDLER(Slider, knobArrowButtonClicked)),
        }).anchored(anchor::kLeft).as(slider.slidingBackground),
    });
}

/// A developer's button, captioned with the name of the method that it calls.
template <class T, class Method>
Node probe(T& target, engine::Handler<Method> handler, auto... arguments) {
    // Cuts off the class: "TESTING.callAds" becomes "callAds". Without a dot, find gives npos, and
    // npos + 1 wraps to 0, so the whole name is kept.
    const std::string_view name = handler.name;
    // The fold appends each argument after a space, so callAds with 5 reads "callAds 5"; with no
    // arguments the bare name remains. The arguments must be numbers, as to_string takes nothing
    // else.
    const std::string caption =
        (std::string(name.substr(name.find('.') + 1)) + ... + (" " + std::to_string(arguments)));
    return stack({literal(caption).fontSize(kSmallText)}).height(kTouchSize).fillWidth().padding(6, 0)
        .background(kBlueFace).named(caption).onTap(target, handler, arguments...);
}

/// Brings the advert object along when the scene is opened without the start-up scene before it.
Object& spawnBench(std::string_view name) {
    // Done before the bench's own components are added, so that they find a controller, and
    // skipped when one exists, so that there are not two.
    if (!AdController::find()) engine::open(templates::kAdController);
    return engine::spawn(name);
}

// The heading is the root's name, so the text given to spawnBench is also what the developer
// reads.
void showBench(Object& root, Node aside, Node body) {
    canvas(root, Layer::Screen, {
        backdrop(),
        column({row({literal(root.name).fontSize(kTitleText), spacer(), aside}).fillWidth(), body.fillWidth()})
            .fill().gap(kGap).padding(kMargin),
    });
}

void buildPolicyBench() {
    Object& root = spawnBench("Advert requests");
    auto& panel = root.add<TESTING>();
    auto& counter = root.add<PluginCallBackTest>();
    counter.noVideoDialog = templates::kNoVideoAlert;
    // A static field, shared by all such dialogs: the text outlasts this bench until something
    // else sets it.
    NoVideoAlertDialogManager::descriptionText = "No video ad available at this time.";

    std::vector<Node> buttons;
    // The braced list needs one common type, so it can hold only TESTING methods of the same
    // signature. callAds takes a code and therefore has a loop of its own below.
    for (const auto& handler : {
             HANDLER(TESTING, OnMainMenuState), HANDLER(TESTING, HalfSummaryState), HANDLER(TESTING, OnGameOverState),
             HANDLER(TESTING, OnRewardedState), HANDLER(TESTING, MoreGames), HANDLER(TESTING, AdmobBannerShow),
             HANDLER(TESTING, AdmobBannerHide), HANDLER(TESTING, OtherBannerShow), HANDLER(TESTING, OtherBannerHide),
             HANDLER(TESTING, CrossPromotionAd), HANDLER(TESTING, sendLevelAnalyticsOnStart),
             HANDLER(TESTING, sendLevelAnalyticsOnEnd), HANDLER(TESTING, addLevel), HANDLER(TESTING, removeAds),
             HANDLER(TESTING, backScene), HANDLER(TESTING, nextScene)}) {
        buttons.push_back(probe(panel, handler));
    }
    // Each button carries its code as a bound argument, which also tells the captions apart. With
    // the 16 above, these 8 make 24 buttons.
    for (const int code : {0, 1, 2, 5, 6, 9, 10, 11}) buttons.push_back(probe(panel, HANDLER(TESTING, callAds), code));
    showBench(root, literal("").colour(kGold).as(counter.reward), grid(4, kGap, buttons));
}

/// Fills the share of its parent that `place` gives.
Node placed(Node node, engine::Rect place) {
    // Empty stacks take up the shares around the node. For an origin of {0.25, 0.5} and a size of
    // {0.5, 0.2}, the row is split 0.25, 0.5, 0.25 and the column 0.5, 0.2, 0.3. The rectangle has
    // to stay within 0 to 1, or a gap's share would turn negative.
    const auto gapOf = [](float share) { return stack().fillWidth(share).fillHeight(share); };
    const Node line = row({gapOf(place.origin.x), node.fillWidth(place.size.x).fillHeight(), gapOf(1 - place.end().x)});
    // The line is const, so a copy is made to take the fill settings.
    return column({gapOf(place.origin.y), Node(line).fillWidth().fillHeight(place.size.y), gapOf(1 - place.end().y)})
        .fill();
}

void buildButtonBench() {
    constexpr float kTextSize = 44;
    Object& root = spawnBench("Advert buttons");
    root.add<AdtestingButtons>();
    std::vector<Node> nodes{backdrop()};
    for (const AdtestingButtons::Entry& entry : AdtestingButtons::entries()) {
        Node face = stack({literal(entry.caption).fontSize(kTextSize).fill()}).padding(6)
            .background(kBlueFace).named(entry.caption);
        // The tap keeps a reference to the entry, so the table behind entries() has to live as
        // long as the buttons. The name is written out because a lambda, not a method, is called.
        face.onTap("AdtestingButtons.press", [&entry](Object&) { entry.action(); });
        nodes.push_back(placed(face, entry.place));
    }
    auto& video = root.add<VideoServiceButton>();
    nodes.push_back(stack({literal("").as(video.caption)}).size(150, 50).anchored(anchor::kTopLeft, {10, 10})
                        .background(kTealFace).onTap(video, HANDLER(VideoServiceButton, press)));
    canvas(root, Layer::Screen, nodes);
}

void buildAdapterBench() {
    Object& root = spawnBench("Spare adapters");
    auto& first = root.add<GoogleAdListener>();
    auto& second = root.add<FbStaticAdLoader>();
    auto& anchors = root.add<BannerAdsManager>();
    // The manager's six places are pointed to so that one loop can fill them. The children all
    // bear the same name, so the handles stored here are what tells them apart.
    for (auto* place : {&anchors.top, &anchors.bottom, &anchors.topLeft, &anchors.topRight, &anchors.bottomLeft,
                        &anchors.bottomRight}) {
        *place = root.addChild("Banner anchor");
    }

    std::vector<Node> firstButtons, secondButtons;
    // The two adapters are separate classes, so their handlers differ in type and cannot share a
    // list; hence two loops and two sets of buttons.
    for (const auto& handler : {
             HANDLER(GoogleAdListener, RequestBanner), HANDLER(GoogleAdListener, HideBannerAd),
             HANDLER(GoogleAdListener, ShowCustomBannerAd), HANDLER(GoogleAdListener, HideCustomBannerAd),
             HANDLER(GoogleAdListener, ShowInterstitial), HANDLER(GoogleAdListener, ShowVideoAd),
             HANDLER(GoogleAdListener, ShowRewardedAd)}) {
        firstButtons.push_back(probe(first, handler));
    }
    for (const auto& handler : {
             HANDLER(FbStaticAdLoader, ShowStaticAd), HANDLER(FbStaticAdLoader, requestbanner),
             HANDLER(FbStaticAdLoader, LoadBanner), HANDLER(FbStaticAdLoader, ShowBannerAd),
             HANDLER(FbStaticAdLoader, HideBannerAd)}) {
        secondButtons.push_back(probe(second, handler));
    }
    showBench(root, icon("globe").colour(kGreen).with<CheckIfInternet>(), row({
        panel({literal("First network"), grid(1, 6, firstButtons).fillWidth()}).fillWidth(),
        // Room for the centred banner.
        stack().width(340),
        panel({literal("Second network"), grid(1, 6, secondButtons).fillWidth()}).fillWidth(),
    }).gap(kGap).gravity(anchor::kTop));
}

}  // namespace

void defineAdvertExtras() {
    engine::defineTemplate(templates::kAdvertBreak, buildAdvertBreak);
    engine::defineTemplate(templates::kSlidingPanel, buildSlidingPanel);
    engine::defineTemplate(templates::kCentredBanner, [](Object& root) { root.add<CustomBannerScript>(); });
    // Scene builders take no root, unlike the template builders above, and spawn one themselves.
    engine::defineScene(scenes::kAdvertRequests, buildPolicyBench);
    engine::defineScene(scenes::kAdvertButtons, buildButtonBench);
    engine::defineScene(scenes::kAdvertAdapters, buildAdapterBench);
}

}  // namespace content
