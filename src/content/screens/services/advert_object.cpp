/*
 * One long-lived object is assembled here that carries the advert controller, the listeners of the
 * advert networks and the exit pop-up. The pop-up's component sits on the root, while its panel is
 * a child that can be hidden separately. Two smaller templates are registered beside it: a picture
 * of the logo for when there is no promotion, and a reminder with its delay.
 */
#include "content/art/logo.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/admob_ad_listener.h"
#include "services/adverts/facebook_ad_listener.h"
#include "services/adverts/tamsel_ad_listener.h"
#include "services/promotion/halvo_push_notification.h"
#include "services/promotion/popup_view.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

/// Stands for one of the maker's other games.
Node promotedGame(PopupView& exit, std::string_view iconName, const BoxStyle& face) {
    // It starts hidden, because the four slots share one stack and would otherwise cover one
    // another.
    return row({icon(iconName, 120), paragraph("Try our other game").fontSize(kTitleText)})
        .fill().gap(24).padding(36, 0).background(face).hidden()
        .onTap(exit, HANDLER(PopupView, openPromotedGameLink));
}

void buildNoPromotion(Object& root) {
    stack({picture(kLogoPicture, 540, 211)}).fill()
        .background({.top = kSky.shaded(0.85f), .bottom = rgb(0x1746a8), .radius = 16}).buildOn(root);
}

// Escape is tied to "Keep playing", so a second press of the key backs out instead of quitting.
// The four slots differ only in icon and colour; they call the same handler, so the slot tapped
// makes no difference to the call.
void buildExitPanel(Object& root, PopupView& exit) {
    dialog(root, dialogPanel({
        title("Leaving already?"),
        stack({
            promotedGame(exit, "trophy", kGoldFace).as(exit.brandSlot1Widget),
            promotedGame(exit, "target", kPurpleFace).as(exit.brandSlot2Widget),
            promotedGame(exit, "bolt", kTealFace).as(exit.brandSlot3Widget),
            promotedGame(exit, "globe", kBlueFace).as(exit.brandSlot4Widget),
        }).height(250).fillWidth().as(exit.cpParent),
        row({
            button("Quit game", "exit", kRedFace).fillWidth().onTap(exit, HANDLER(PopupView, exitButtonCLicked)),
            button("More Games", "grid").fillWidth().onTap(exit, HANDLER(PopupView, moreButtonCLicked)),
            mainButton("Keep playing", "play").fillWidth(1.2f).key(Key::Escape)
                .onTap(exit, HANDLER(PopupView, backButtonClicked)),
        }).gap(kGap).fillWidth(),
    }).width(880), Layer::Overlay);
    // The handle points at the whole dialog, shade included, and not just at the stack of slots,
    // which is bound to `cpParent`.
    exit.crossPromotionWidget = root;
}

void buildAdvertObject(Object& root) {
    root.tag = tags::kAdverts;
    root.add<AdController>();
    root.add<AdmobAdListener>();
    root.add<FacebookAdListener>();
    root.add<TamselAdListener>();

    // On the root this component is not switched off together with the panel, so it can still
    // bring the panel back.
    auto& exit = root.add<PopupView>();
    // The promoted game comes from the settings. With an empty id, `state` keeps its default; with
    // any other text it becomes `BRAND_SLOT_1`.
    exit.PromotedGameBundleId = engine::settings::text("promotedGameId");
    if (!exit.PromotedGameBundleId.empty()) exit.state = PopupView::playStore::BRAND_SLOT_1;
    // The controller hides its first child.
    buildExitPanel(root.addChild("Exit panel"), exit);
}

}  // namespace

void defineAdvertObject() {
    engine::defineTemplate(templates::kAdController, buildAdvertObject);
    engine::defineTemplate(templates::kNoPromotion, buildNoPromotion);
    // `timer` gives the unit and `delay` the count, so the two belong together: 2 with Days stands
    // for two days, and changing the unit alone would change the wait.
    engine::defineTemplate(templates::kPushNotification, [](Object& root) {
        auto& reminder = root.add<HalvoPushNotification>();
        reminder.timer = HalvoPushNotification::Timer::Days;
        reminder.delay = 2;
    });
}

}  // namespace content
