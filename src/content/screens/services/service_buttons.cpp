/*
 * Two icon buttons are made here that carry their own component, so a screen can place them
 * without wiring anything. The component is added in `then`, once the button object exists, and
 * the tap handler looks it up on the same object.
 */
#include "content/screens/services/service_buttons.h"

#include "services/ad_constants.h"
#include "services/promotion/more_games_button_manager.h"
#include "services/promotion/whatsapp_sharing.h"
#include "services/store_links.h"

namespace content {

Node shareButton() {
    // The component is fetched at the moment of the tap and used without a check, so the `then`
    // step below must stay.
    const auto share = [](Object& button) { button.get<WhatsappSharing>()->shareImage(); };
    return iconButton("share", theme::kTealFace).onTap("WhatsappSharing.shareImage", share).then([](Object& button) {
        auto& sharing = button.add<WhatsappSharing>();
        sharing.subject = "Brendavor";
        sharing.shareText = "Football with a bang! ";
        sharing.gameLink = "Download Brendavor now. " + links::storePageAddress(AdConstants::packageName);
    });
}

Node moreGamesButton() {
    const auto ask = [](Object& button) { button.get<MoreGamesButtonManager>()->MoreGamesButtonClicked(); };
    // The badge starts with an empty label and sits 8 beyond the button's top right corner.
    const Node badge = stack({literal("").fontSize(theme::kSmallText)}).size(30, 30)
        .background({.top = theme::kRed, .radius = 15, .border = theme::kText}).anchored(anchor::kTopRight, {8, -8});
    return iconButton("grid", theme::kPurpleFace).child(badge)
        .onTap("MoreGamesButtonManager.MoreGamesButtonClicked", ask)
        .then([](Object& button) {
            // The label is found by type among the children, so the badge has to be attached
            // before this runs. Another label placed ahead of it in the button could be picked up
            // instead.
            button.add<MoreGamesButtonManager>().notificationsCountLabel = button.getInChildren<engine::Label>();
        });
}

}  // namespace content
