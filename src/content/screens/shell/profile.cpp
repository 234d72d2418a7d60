/*
 * Builds one dialog with a shirt, a team and three totals, and registers it under two templates
 * that differ only in their heading. The labels and pictures start empty and are bound to handles
 * on a ProfileCard, which sits on the root.
 */
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "shell/profile_card.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// The handle comes by reference because the title is bound to it; it has to be a field of the
// component, not a local of the caller.
Node figure(std::string_view iconName, std::string_view name, engine::Handle<engine::Label>& value) {
    return well({row({icon(iconName).colour(kGold), title().as(value)}).gap(10), caption(name)}).fillWidth();
}

void buildCard(Object& root, std::string_view heading) {
    auto& card = root.add<ProfileCard>();
    dialog(root, dialogPanel({
        title(heading),
        row({
            picture("", 190, 190).as(card.shirt),
            column({
                title().colour(kGold).as(card.playerName),
                row({flag(88).as(card.flag), text().fontSize(34).as(card.teamName)}).gap(kGap),
            }).gap(kGap).gravity(anchor::kLeft),
        }).gap(32),
        row({
            figure("whistle", "Matches", card.matches),
            figure("trophy", "Wins", card.wins),
            figure("ball", "Goals", card.goals),
        }).gap(kGap).fillWidth(),
        mainButton("OK").key(Key::Escape).onTap(card, HANDLER(ProfileCard, closeButtonClicked)),
    }).width(720));
}

}  // namespace

void defineProfile() {
    // A template builder receives just the root, so a small lambda supplies the heading.
    engine::defineTemplate(templates::kProfile, [](Object& root) { buildCard(root, "Profile"); });
    engine::defineTemplate(templates::kPostCustomization, [](Object& root) { buildCard(root, "Your team is ready"); });
}

}  // namespace content
