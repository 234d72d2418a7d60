/*
 * Builds the screen where both sides of a friendly match are picked. Two SelectTeamManager
 * components sit on one root object, one for each side, and each refers to the other through
 * otherManager. The panel builders tie their views to fields of the manager they are given, so
 * both managers have to exist before the page is put together. A tap on an arrow goes to the
 * OnClickDown or OnClickUp component on that button, which in turn refers to the manager of its
 * side.
 */
#include "career/friendly/friendly_match.h"
#include "career/friendly/select_team_manager.h"
#include "content/art/figures/footballer.h"
#include "content/scenes/menu_backdrop.h"
#include "content/screens/kit.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/model_view.h"
#include "engine/ui/particle_view.h"
#include "shell/menu_manager.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using namespace theme;

engine::Swarm starBurst() {
    return {.texture = engine::Resources<engine::Texture>::load(sprites::icon("star")), .colours = {kGold, kText},
            .count = 18, .lifeSeconds = 0.6f, .scatter = {620, 480, 0}, .drag = 3, .size = {26, 26}, .growth = 0.3f};
}

// Arrow is the component that handles the tap. It is added once the button object exists, and the
// tap fetches it from the button it is handed, so that lambda captures nothing.
template <class Arrow>
Node arrow(SelectTeamManager& picker, std::string_view iconName, std::string_view handlerName) {
    return iconButton(iconName).named(picker.localOrVisiting_PlayerSetting.key)
        .then([&picker](Object& button) { button.add<Arrow>().selectTeamManager = picker; })
        .onTap(handlerName, [](Object& button) { button.get<Arrow>()->OnClick(); });
}

Node previewPlayer(SelectTeamManager& picker, int looks) {
    return stack().fillWidth(2).fillHeight().then([&picker, looks](Object& view) {
        view.add<engine::ModelView>();
        Object& figure = view.addChild("Player");
        // The figure is dressed first, because the renderer that the manager keeps is fetched from
        // it right after.
        dressFigure(figure, {.kit = kitMaterial(sprites::kUndyedKit), .detail = Detail::Fine, .looks = looks});
        picker.meshPlayer = figure.get<engine::MeshRenderer>();
    });
}

Node sidePanel(SelectTeamManager& picker, std::string_view heading, int looks) {
    return panel({
        text(heading).colour(kGold),
        row({
            previewPlayer(picker, looks),
            stack({
                stack().then([&picker](Object& burst) { picker.ps = burst.add<engine::ParticleView>(starBurst()); }),
                flag(230).as(picker.escudo),
            }).fillWidth(2),
        }).fill(),
        stepper(arrow<OnClickDown>(picker, "left", "OnClickDown.OnClick"),
                title().fontSize(36).as(picker.teamName),
                arrow<OnClickUp>(picker, "right", "OnClickUp.OnClick")).fillWidth(),
    }).fill();
}

void buildTeamPicker() {
    addMenuBackdrop();
    Object& root = engine::spawn("SelectTeams");
    auto& local = root.add<SelectTeamManager>();
    auto& visit = root.add<SelectTeamManager>();
    // The keys are set before sidePanel() is called, because arrow() reads them at once to name
    // its buttons.
    local.localOrVisiting_PlayerSetting = FriendlyMatch::kLocal;
    visit.localOrVisiting_PlayerSetting = FriendlyMatch::kVisit;
    local.otherManager = visit;
    visit.otherManager = local;
    page(root, {
        .back = backButton().onTap(HANDLER(MenuManager, returnHome)),
        .title = title("Friendly"),
        .body = row({sidePanel(local, "Your side", 1), headline("VS").colour(kGold), sidePanel(visit, "Visitors", 4)})
            .gap(kGap),
        .actions = {mainButton("Play", "play").onTap(root.add<PlayMatchHUD>(), HANDLER(PlayMatchHUD, OnClick))},
        .belowHeader = false,
    });
}

}  // namespace

void defineFriendlyScene() {
    engine::defineScene(scenes::kSelectTeams, buildTeamPicker);
}

}  // namespace content
