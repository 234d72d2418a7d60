/*
 * The bar across the top of the menus is built here, with the player's flag and name, the coin
 * balance and a row of shortcuts. One listener on the root receives all taps and text edits and
 * holds the handles to what changes. Some shortcuts are gathered in a group, so they can be shown
 * or hidden together while the rest of the bar stays.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "shell/header_menu_listener.h"
#include "state/sprite_paths.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

Node nameField(HeaderMenuListener& header) {
    // The callbacks hold a reference to the listener, which sits on the header's root above this
    // field and so must live as long as the field does. Each change of the text calls
    // `edittingMyName`; submitting it calls `UpdateMyName`, the same method as a tap on the save
    // icon.
    return inputField(14).width(220).named("Name").as(header.playerName).then([&header](Object& object) {
        auto& field = *object.get<engine::InputField>();
        field.onChange = [&header] { header.edittingMyName(); };
        field.onSubmit = [&header] { header.UpdateMyName(); };
    });
}

// The tap handler is on the whole strip, and the plus button is given none of its own here.
Node balance(HeaderMenuListener& header) {
    return row({coins(0, 34).as(header.coinsLabel), spacer(), iconButton("plus", kGreenFace)})
        .height(kTouchSize).width(220).padding(12, 0, 0, 0).background(kWell).named("Coins")
        .onTap(header, HANDLER(HeaderMenuListener, addCoinsButtonClicked));
}

void buildHeader(Object& root) {
    root.tag = tags::kHeader;
    auto& header = root.add<HeaderMenuListener>();
    // Each use adds another button to the same field. Wrap a new shortcut in this if it should
    // come and go with that group; balance, video and "grid" are outside it.
    const auto inMenus = [&header](Node node) { return node.as(header.menuSceneButtons); };
    // The spacer pushes the balance and what follows it to the right edge. The row blocks touches,
    // so a tap between two buttons does not reach the screen below. The row and the root carry
    // different tags, so the bar can be found apart from the object that owns it.
    canvas(root, Layer::Header, {
        row({
            iconButton("home").hidden()
                .onTap(header, HANDLER(HeaderMenuListener, homeButtonClicked)).as(header.homeButton),
            flag(72).as(header.flag),
            nameField(header),
            stack({picture(sprites::kNameStored, 30, 30).as(header.saveName)}).size(kTouchSize, kTouchSize)
                .background(kWell).named("SaveName").onTap(header, HANDLER(HeaderMenuListener, UpdateMyName)),
            inMenus(iconButton("person", kSlateFace)
                .onTap(header, HANDLER(HeaderMenuListener, updateProfileButtonClicked))),
            inMenus(iconButton("shirt", kSlateFace)
                .onTap(header, HANDLER(HeaderMenuListener, EditPlayerButtonClicked))),
            spacer(),
            balance(header),
            iconButton("video", kPurpleFace).onTap(header, HANDLER(HeaderMenuListener, freeCoinsButtonClicked)),
            inMenus(iconButton("gift", kGoldFace).onTap(header, HANDLER(HeaderMenuListener, EarnCoinsMenu))),
            iconButton("grid", kSlateFace).onTap(header, HANDLER(HeaderMenuListener, moreGamesButtonClicked)),
            inMenus(iconButton("settings", kSlateFace)
                .onTap(header, HANDLER(HeaderMenuListener, settingsButtonClicked))),
        }).gap(8).height(kHeaderHeight).fillWidth().padding(kMargin, 0).anchored(anchor::kTop).blocksTouches()
            .background({.top = rgb(0x16377a), .bottom = rgb(0x0c2150), .shadow = 10}).tagged(tags::kHeaderMenu),
    });
}

}  // namespace

void defineHeader() {
    engine::defineTemplate(templates::kHeader, buildHeader);
}

}  // namespace content
