/*
 * Builds the coin store and registers it as a template. A StoreMenuListener on the root receives
 * the taps and holds the handles of the balance and of the quick-buy dialog. The sheet of packs
 * begins below the header, while the quick-buy dialog is a separate layer over it.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "shell/store_menu_listener.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// The index is a position in kCoinPacks, and buildStore pairs it by hand with a tap handler, from
// 0 with pileOfCoinsButtonClicked to 4 with trunkOfCoinsButtonClicked. Reordering the table
// without the handlers would put a pack's name and price of coins on the wrong action.
Node packCard(int index, const BoxStyle& face) {
    const CoinPack& pack = kCoinPacks.at(index);
    return column({
        paragraph(pack.name).height(76),
        picture(pack.picture, 210, 210),
        well({coins(pack.coins, 40)}).fillWidth(),
    }).gap(kGap).padding(12, 18, 12, 22).fillWidth().background(face).named(pack.name);
}

// Starts hidden and empty: the listener has handles for the bundle's name, its picture and the
// whole dialog, and has to fill the first two before showing the third.
Node quickBuy(StoreMenuListener& store) {
    return shade(dialogPanel({
        caption("Quick buy"),
        title().as(store.quickBuyBundleNameLabel),
        picture("", 240, 240).as(store.quickBuyBundleSprite),
        mainButton("OK").onTap(store, HANDLER(StoreMenuListener, closeQuickBuy)),
    }).gap(10).width(520)).hidden().as(store.quickBuyDialog);
}

void buildStore(Object& root) {
    root.tag = tags::kStoreMenu;
    auto& store = root.add<StoreMenuListener>();
    // The balance starts at 0 until the listener sets its label. The well around it has a handle
    // too, so the whole widget can be changed and not just the number.
    const Node sheet = column({
        row({
            backButton().onTap(store, HANDLER(StoreMenuListener, backButtonClicked)),
            title("Coin store"),
            spacer(),
            button("Restore purchases", "replay", kSlateFace)
                .onTap(store, HANDLER(StoreMenuListener, restorePurchasesButtonClicked)),
            button("Remove ads", "cart", kGoldFace).onTap(store, HANDLER(StoreMenuListener, disableAdsButtonClicked)),
            well({coins(0, 34).as(store.tempCoinLabel)}).as(store.tempCoinsWidget),
        }).gap(kGap + 4).fillWidth(),
        row({
            packCard(0, kTealFace).onTap(store, HANDLER(StoreMenuListener, pileOfCoinsButtonClicked)),
            packCard(1, kGreenFace).onTap(store, HANDLER(StoreMenuListener, bagOfCoinsButtonClicked)),
            packCard(2, kBlueFace).onTap(store, HANDLER(StoreMenuListener, sackOfCoinsButtonClicked)),
            packCard(3, kPurpleFace).onTap(store, HANDLER(StoreMenuListener, pitcherOfCoinsButtonClicked)),
            packCard(4, kRedFace).onTap(store, HANDLER(StoreMenuListener, trunkOfCoinsButtonClicked)),
        }).gap(kGap).fill(),
        paragraph("Nothing is on sale in this version. Win matches or watch videos to earn coins.")
            .colour(kSoftText),
    }).gap(kGap).padding(kMargin, 8, kMargin, 36).fill();
    // Over any screen or dialog, but leaving the header's balance in sight.
    canvas(root, Layer::Dialog, {
        stack({stack({backdrop(), sheet}).fill()}).fill().padding(0, kHeaderHeight, 0, 0),
        quickBuy(store),
    }).modal = true;
}

}  // namespace

void defineStore() {
    engine::defineTemplate(templates::kStore, buildStore);
}

}  // namespace content
