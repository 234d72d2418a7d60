/*
 * Builds the settings dialog and the language page, and registers both as templates. Each builder
 * puts its listener on the root first, then describes nodes whose taps call that listener and
 * whose handles fill its fields. The settings screen has a second layer, a hidden reset warning
 * that is built after the dialog. The language page is a grid of cards, one tap handler to a card.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "shell/language_menu_listeners.h"
#include "shell/settings_menu_listener.h"
#include "state/sprite_paths.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// The control gets a fixed width of 420 and the name takes the rest, so the controls line up from
// row to row whatever the length of a translated name.
Node setting(std::string_view iconName, std::string_view name, Node control) {
    return row({icon(iconName, 40).colour(kGold), text(name).fontSize(32).alignText(0).fillWidth(), control.width(420)})
        .gap(18).padding(20, 6, 6, 6).fillWidth().background(kWell);
}

// Starts hidden, with its handle in the listener. "Reset Now" calls the same clearAllProgress as
// the "Reset progress" button in the dialog, and nothing in the layout tells the two calls apart,
// so whether a tap asks or confirms is up to the listener. Cancel also answers to Escape.
Node resetWarning(SettingsMenuListener& settings) {
    return shade(dialogPanel({
        icon("bomb", 72).colour(kRed),
        paragraph("All your settings and progress will be lost ?").fontSize(32),
        row({
            button("Reset Now", "", kRedFace).onTap(settings, HANDLER(SettingsMenuListener, clearAllProgress)),
            mainButton("Cancel").key(Key::Escape).onTap(settings, HANDLER(SettingsMenuListener, cancelReset)),
        }).gap(kGap),
    })).hidden().as(settings.resetWarning);
}

// Two switches for developers. They share OnClick with the "RateUsButton" and "RemoveAds" buttons
// of the dialog, and the handler is bound without an argument, so the node names are what sets the
// four apart. Change a name only together with the listener.
Node developerButtons(SettingsMenuListener& settings) {
    const auto small = [&](std::string_view name, Node face) { return face.named(name)
        .onTap(settings, HANDLER(SettingsMenuListener, OnClick)); };
    return row({
        small("MusicButton", picture(sprites::kSwitchOn, 112, kTouchSize)),
        small("FacebookShareButton", picture(sprites::kSwitchOff, 112, kTouchSize)),
    }).gap(kGap);
}

void buildSettings(Object& root) {
    root.tag = tags::kSettingsMenu;
    auto& settings = root.add<SettingsMenuListener>();
    // The heading is made on its own, and not as const, so that the developer switches can be
    // added to it before the dialog takes it.
    Node heading = row({icon("settings", 44), title("Settings")}).gap(kGap);
    if (engine::settings::flag("developer")) heading.child(developerButtons(settings));
    // The whole panel is bound to settings.body, apart from the reset warning. In the Sound row
    // the tap and the name belong to the stack, while the handle points to the picture inside it,
    // which starts without a sprite, so the picture can change without touching the button.
    dialog(root, dialogPanel({
        heading,
        // Each language translates this text into its own name.
        setting("speech", "Language", stepper(iconButton("left")
            .onTap(settings, HANDLER(SettingsMenuListener, langDown)),
                                              text("English"),
                                              iconButton("right")
                                                  .onTap(settings, HANDLER(SettingsMenuListener, langUp)))),
        setting("clock", "Match speed", stepper(iconButton("minus")
            .onTap(settings, HANDLER(SettingsMenuListener, decreaseTime)),
                                                title().as(settings.timeLabel),
                                                iconButton("plus")
                                                    .onTap(settings, HANDLER(SettingsMenuListener, increaseTime)))),
        setting("sound", "Sound", stack({picture("", 128, kTouchSize).as(settings.soundButton)})
            .named("Sound").onTap(settings, HANDLER(SettingsMenuListener, gameSoundOnOff))),
        setting("flag", "Team", row({
            flag(80).as(settings.flag),
            button("Change team", "swap").height(kTouchSize).fillWidth()
                .onTap(settings, HANDLER(SettingsMenuListener, teamSelectionButtonClicked)),
        }).gap(kGap)),
        row({
            button("Tutorial", "whistle", kTealFace).fillWidth()
                .onTap(settings, HANDLER(SettingsMenuListener, showTutorialButton)),
            button("Rate us", "star", kGoldFace).fillWidth().named("RateUsButton")
                .onTap(settings, HANDLER(SettingsMenuListener, OnClick)),
            button("More games", "grid", kSlateFace).fillWidth()
                .onTap(settings, HANDLER(SettingsMenuListener, moreGamesButtonClicked)),
        }).gap(12).fillWidth().height(68),
        // Without adverts the remove-ads button goes, and the reset takes the whole row.
        row({
            button("Remove ads", "cart", kPurpleFace).fillWidth().named("RemoveAds")
                .onTap(settings, HANDLER(SettingsMenuListener, OnClick)),
            button("Reset progress", "replay", kRedFace).fillWidth()
                .onTap(settings, HANDLER(SettingsMenuListener, clearAllProgress)),
        }).gap(12).fillWidth().height(68),
        closeButton().onTap(settings, HANDLER(SettingsMenuListener, closeButtonClicked)),
    }).width(880).gap(12).padding(32, 20, 32, 28).as(settings.body));
    // Built straight under the root and not as a child of the panel, so the warning does not
    // depend on whether settings.body is shown. It comes after the dialog because it has to cover
    // it.
    resetWarning(settings).buildUnder(root);
}

// The language's own name is a literal, because a plain text would be translated and every card
// has to stay readable to its own speakers. All the cards bind their check badge to the one field
// marks, so it gathers several nodes; keep the order of the cards in step with any code that
// counts on it.
Node languageCard(LanguageMenuListeners& screen, std::string_view ownName, std::string_view country) {
    // A copy of the shared face, so the rounder corners apply to the badge alone.
    BoxStyle badge = kGreenFace;
    badge.radius = kTouchSize;
    return column({
        flag(168, country),
        literal(ownName).fontSize(34),
        iconButton("check", badge).anchored(anchor::kTopRight, {6, -6}).as(screen.marks),
    }).gap(8).fill().background(kSlateFace).named(ownName);
}

// The country given to a card only picks the flag. The language is chosen by the handler, so a new
// card needs both a matching flag and a method of its own on the listener.
void buildLanguages(Object& root) {
    auto& screen = root.add<LanguageMenuListeners>();
    page(root, {
        .back = backButton().onTap(screen, HANDLER(LanguageMenuListeners, BackBtn)),
        .title = title("Language"),
        .body = stack({grid(4, 18, {
            languageCard(screen, "English", "England").onTap(screen, HANDLER(LanguageMenuListeners, englishBtn)),
            languageCard(screen, "Français", "France").onTap(screen, HANDLER(LanguageMenuListeners, frenchBtn)),
            languageCard(screen, "中文", "China").onTap(screen, HANDLER(LanguageMenuListeners, chineseBtn)),
            languageCard(screen, "Español", "Spain").onTap(screen, HANDLER(LanguageMenuListeners, spanishBtn)),
            languageCard(screen, "Deutsch", "Germany").onTap(screen, HANDLER(LanguageMenuListeners, germanBtn)),
            languageCard(screen, "日本語", "Japan").onTap(screen, HANDLER(LanguageMenuListeners, japaneseBtn)),
            languageCard(screen, "Русский", "Russia").onTap(screen, HANDLER(LanguageMenuListeners, russianBtn)),
            languageCard(screen, "Italiano", "Italy").onTap(screen, HANDLER(LanguageMenuListeners, italianBtn)),
        }).fillWidth().height(510)}),
    });
}

}  // namespace

void defineSettings() {
    engine::defineTemplate(templates::kSettings, buildSettings);
    engine::defineTemplate(templates::kLanguage, buildLanguages);
}

}  // namespace content
