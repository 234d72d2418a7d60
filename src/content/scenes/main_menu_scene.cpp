/*
 * Registers the main menu and builds it: shared objects and backdrop first, then the menu manager,
 * the header and the title screen. The title screen's listener is given the menus and the header,
 * so that its handler for the Continue button can reach them.
 */
#include "career/challenges/core_levels.h"
#include "content/art/logo.h"
#include "content/scenes/menu_backdrop.h"
#include "content/scenes/persistent_objects.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "shell/menu_manager.h"
#include "shell/start_up_game_listener.h"
#include "state/scene_names.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using engine::Ease;
using engine::TweenOptions;
using engine::TweenScale;
using engine::Vec3;

// Logo and button both start hidden, and `as` gives the listener a handle to each. The logo's
// tween runs once from nothing to full size, while the button's swings between full size and 106
// percent.
void addTitleScreen(Object& menus, Object& header) {
    Object& root = engine::spawn("Title");
    root.tag = tags::kTitleScreen;
    auto& screen = root.add<StartUpGameListener>();
    screen.MenuManagement = menus;
    screen.headerMenu = header;
    canvas(root, Layer::Backdrop,
           {
               picture(kLogoPicture, 820, 320)
                   .anchored(anchor::kTop, {0, 10})
                   .hidden()
                   .as(screen.soccerTitle)
                   .with<TweenScale>(Vec3{0}, Vec3{1}, TweenOptions{.seconds = 0.7f, .ease = Ease::OutBounce}),
               mainButton("Continue", "play")
                   .minWidth(340)
                   .anchored(anchor::kBottom, {0, -24})
                   .hidden()
                   .as(screen.continueButton)
                   .onTap(screen, HANDLER(StartUpGameListener, continueButtonClicked))
                   .with<TweenScale>(
                       Vec3{1}, Vec3{1.06f},
                       TweenOptions{.seconds = 0.7f, .ease = Ease::InOutSine, .loop = engine::Loop::PingPong}),
           });
}

void buildMainMenuScene() {
    addPersistentObjects();
    CoreLevels::ensureInstance();
    addMenuBackdrop();
    Object& menus = engine::spawn("MenuManagement");
    menus.add<MenuManager>();
    // The header is opened first because the listener refers to it; the result is used unchecked.
    addTitleScreen(menus, *engine::open(templates::kHeader));
}

}  // namespace

void defineMainMenuScene() {
    engine::defineScene(scenes::kMainMenu, buildMainMenuScene);
    // Both names lead to the same scene.
    engine::defineSceneAlias(scenes::kMainMenuAlias, scenes::kMainMenu);
}

}  // namespace content
