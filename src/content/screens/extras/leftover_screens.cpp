/*
 * Builds a punch tutorial, a screen for rounds and time, a colour picker and a choice of match
 * modes, and registers them as templates. The first three also get a scene that sets up the menu
 * surroundings and opens the template, while the ladder scene spawns manager objects instead. As
 * on other screens, a builder adds its component to the root first and then binds widgets and taps
 * to it. The mode screen leads on to the ladder by opening that template and destroying itself.
 */
#include "career/extras/ladder.h"
#include "content/art/menu_art.h"
#include "content/art/painter.h"
#include "content/art/trophies.h"
#include "content/scenes/menu_backdrop.h"
#include "content/scenes/persistent_objects.h"
#include "content/screens/figure_view.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/typewriter.h"
#include "services/ad_constants.h"
#include "shell/extras/play_mode_setting.h"
#include "shell/extras/player_color_changer.h"
#include "shell/extras/team_select_scene.h"
#include "shell/extras/tutorial_menu_manager.h"
#include "shell/menu_manager.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

constexpr std::string_view kColourChart = "Menu/ColourChart";

// Names the handler without an object to call it on, so screens with no menu manager of their own
// can use the button.
Node homeButton() {
    return backButton().onTap(HANDLER(MenuManager, returnHome));
}

// Puts both hints in one stack on the same face. The caller binds them separately, which lets a
// tutorial step address the tap hint and the swipe hint on their own.
Node actionButton(Node tapHint, Node swipeHint, const BoxStyle& face) {
    return stack({tapHint, swipeHint}).size(180, 180).background(face);
}

// Each action button sends its tap to one handler and its release to another: the left one to jab
// and left upper cut, the right one to cross and right upper cut. Both hints and the button itself
// are bound to the manager, so swapping the two sides means swapping handlers and fields together.
void buildPunchTutorial(Object& root) {
    auto& tutorial = root.add<TutorialMenuManager>();
    page(root, {
        .title = title("Tutorial"),
        .aside = row({
            iconButton("settings", kSlateFace).onTap(tutorial, HANDLER(TutorialMenuManager, settingButtonCliced)),
            iconButton("close", kRedFace).onTap(tutorial, HANDLER(TutorialMenuManager, closeButtonCliced))
                .as(tutorial.closeButton),
        }).gap(kGap),
        .body = stack({
            figureView().size(270, 450).anchored(anchor::kBottom),
            panel({text("Get ready to learn four punches").with<engine::Typewriter>().as(tutorial.instructionLabel)})
                .anchored(anchor::kTop),
            actionButton(icon("target", 110).as(tutorial.leftJabButton),
                         icon("up", 110).as(tutorial.upperCutLeftWidget), kBlueFace)
                .onTap(tutorial, HANDLER(TutorialMenuManager, jabPerformed))
                .onRelease(tutorial, HANDLER(TutorialMenuManager, upperCutLeftPerformed))
                .anchored(anchor::kBottomLeft).as(tutorial.leftActionButton),
            actionButton(icon("target", 110).as(tutorial.crossButton),
                         icon("up", 110).as(tutorial.upperCutRightWidget), kRedFace)
                .onTap(tutorial, HANDLER(TutorialMenuManager, crossPerformed))
                .onRelease(tutorial, HANDLER(TutorialMenuManager, upperCutRightPerformed))
                .anchored(anchor::kBottomRight).as(tutorial.rightActionButton),
        }),
    });
}

// The two value labels are created without text and bound to the component. The four stepper
// buttons pass no amount, so the size of a step and its limits belong to the handlers, not to this
// layout.
void buildPlayMode(Object& root) {
    auto& mode = root.add<PlayModeSetting>();
    page(root, {
        .back = backButton().onTap(mode, HANDLER(PlayModeSetting, backButtonClicked)),
        .title = title("Next match"),
        .body = stack({dialogPanel({
            text("Rounds"),
            stepper(iconButton("minus").onTap(mode, HANDLER(PlayModeSetting, RoundDecButtonClicked)),
                    title().as(mode.roundLabel),
                    iconButton("plus").onTap(mode, HANDLER(PlayModeSetting, RoundIncButtonClicked))).fillWidth(),
            text("Time per round"),
            stepper(iconButton("minus").onTap(mode, HANDLER(PlayModeSetting, TimeDecButtonClicked)),
                    title().as(mode.timeLabel),
                    iconButton("plus").onTap(mode, HANDLER(PlayModeSetting, TimeIncButtonClicked))).fillWidth(),
        })}),
        .actions = {mainButton("Play", "play").onTap(mode, HANDLER(PlayModeSetting, PlayButtonClicked))},
    });
}

// Paints one column per hue, 32 wide: white fades into the full hue over the upper 96, and the hue
// into its shaded form over the lower 96. Eight columns make 256 by 192, the size given to
// `definePicture`; a ninth hue would need a width of 288.
void paintColourChart(Painter& painter) {
    constexpr std::uint32_t kHues[] = {0xff3b30, 0xff9500, 0xffe100, 0x34c759, 0x18d0d0, 0x1d64ff, 0x9b4dff, 0xff4fa3};
    for (std::uint32_t hue : kHues) {
        painter.rect({0, 0}, {32, 96}).fill({0, 0}, engine::kWhite, {0, 96}, rgb(hue));
        // Starts with the very colour the upper half ends with, so no seam shows at 96.
        painter.rect({0, 96}, {32, 96}).fill({0, 96}, rgb(hue), {0, 192}, rgb(hue).shaded(0.2f));
        // Moves the origin one column to the right and is not undone, which is why each pass can
        // draw at x = 0.
        painter.translate({32, 0});
    }
}

void buildColourPicker(Object& root) {
    // One material reference goes to both the figure and the colour changer. Fetching or making a
    // separate one for either could break the link between the chart and the kit on show.
    const engine::MaterialRef kit = kitMaterial(sprites::nationalKit("England"));
    // Shown at twice the painted size, 512 by 384 for 256 by 192, which keeps the proportions.
    const Node chart = picture(kColourChart, 512, 384).named("Chart").then([kit](Object& object) {
        object.add<PlayerColorChanger>().itemColor = kit;
    });
    page(root, {
        .back = homeButton(),
        .title = title("Pick a colour"),
        .body = row({figureView({.kit = kit}).size(300, 500), panel({chart})}).gap(60),
    });
}

// Carries no tap handler; the caller binds the whole panel to a field of `ModeSelection`.
Node modePanel(std::string_view name, std::string_view art) {
    return panel({picture(art, 240, 240), title(name)}).width(360);
}

void buildLadderTeamSelect(Object& root) {
    auto& modes = root.add<ModeSelection>();
    auto& link = root.add<OpenUrlOnButtonClick>();
    // The link needs its address before the button can be tapped, so it is set here and not in the
    // handler.
    link.androidURL = AdConstants::packageName;
    page(root, {
        .back = homeButton(),
        .title = title("Next match"),
        .body = row({
            modePanel("Quick match", kQuickMatchArt).as(modes.quickMode),
            modePanel("Knockout", kKnockoutTrophy).as(modes.tournamentMode),
            modePanel("World cup", kWorldCupTrophy).as(modes.worldCupMode),
        }).gap(kMargin),
        .actions = {
            button("Store page", "cart").onTap(link, HANDLER(OpenUrlOnButtonClick, OnClick)),
            mainButton("Continue", "bracket").onTap("openLadder", [](Object& pressed) {
                // Opens the ladder first and destroys this screen second. The pressed button
                // belongs to the tree being destroyed, so nothing after that should touch it.
                engine::open(templates::kLadder);
                pressed.root().destroy();
            }),
        },
    });
}

// The persistent objects come before the backdrop, and both before the screen or managers of a
// scene.
void addMenuSurroundings() {
    addPersistentObjects();
    addMenuBackdrop();
}

/// A developer scene that shows just that template.
void defineWithScene(std::string_view scene, std::string_view path, const engine::TemplateBuilder& build) {
    // The scene callback keeps `path` as a view, which does not own its characters. Pass constants
    // or literals; a temporary string would be gone when the scene is built.
    engine::defineTemplate(path, build);
    engine::defineScene(scene, [path] {
        addMenuSurroundings();
        engine::open(path);
    });
}

}  // namespace

void defineLeftoverScreens() {
    // Size and path must match the painter and the picker: the painter fills exactly this area,
    // and the picker asks for the picture by the same path.
    definePicture(kColourChart, 256, 192, paintColourChart);
    defineWithScene(scenes::kPunchTutorial, templates::kPunchTutorial, buildPunchTutorial);
    defineWithScene(scenes::kPlayMode, templates::kPlayMode, buildPlayMode);
    defineWithScene(scenes::kColourPicker, templates::kColourPicker, buildColourPicker);
    // Gets a template without a scene that opens it, unlike the three above.
    engine::defineTemplate(templates::kLadderTeamSelect, buildLadderTeamSelect);
    // Opens no template itself; what appears over the backdrop is up to the two spawned managers.
    engine::defineScene(scenes::kLadder, [] {
        addMenuSurroundings();
        engine::spawn("TorunametManagerScript").add<TorunametManagerScript>();
        engine::spawn("MySceneManager").add<MySceneManager>();
    });
}

}  // namespace content
