/*
 * Puts older HUD controls, two alternative cameras and an old round-up dialog into scenes and a
 * template where they can be tried. The three scenes start from a complete match made by
 * `addMatch` and then add to it, either a canvas with extra buttons or a second camera. Many of
 * the extra controls act on objects that the match has created, so the match must always come
 * first. The round-up is a dialog of its own and takes no match from here.
 */
#include "career/challenges/core_levels.h"
#include "content/art/hud_pictures.h"
#include "content/scenes/match/match_scene.h"
#include "content/screens/match/controls.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "presentation/extras/aim_camera.h"
#include "presentation/extras/follow_cameras.h"
#include "presentation/extras/frame_rate_label.h"
#include "presentation/extras/legacy_buttons.h"
#include "presentation/extras/legacy_controls.h"
#include "presentation/extras/summary_menu_manager.h"
#include "presentation/hud/circular_progress_bar.h"
#include "presentation/hud/hud_button_listener.h"
#include "presentation/hud/hud_script.h"
#include "presentation/hud/scorer_time_hud.h"
#include "presentation/ui_counting_label.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::Rect;

// Has no tap handler. The callers attach a component such as `Pass` or `Shoot`, given the area's
// rectangle, to do the work.
Node touchArea(std::string_view iconName, const BoxStyle& face) {
    return stack({icon(iconName, 48)}).background(face);
}

/// A button on an object with a behaviour of its own.
template <class T, class Method>
Node selfServing(Node button, engine::Handler<Method> handler) {
    // The component does not exist yet while the node is described, so there is no reference to
    // bind. The lambda fetches it from the tapped object instead and calls the method through the
    // member pointer. It keeps its own copy of the handler, as the parameter ends with this call.
    return button.with<T>().onTap(handler.name, [handler](Object& object) { (*object.get<T>().*handler.method)(); });
}

// Mixes three kinds of target: components added to this root, components that live on their
// button, and ones found in the running match.
Node legacyButtons(Object& root) {
    // Gets both sprites before its button is built, so it can switch between them from the first
    // tap.
    auto& toggle = root.add<PauseResumeHUD>();
    toggle.pauseSprite = sprites::icon("pause");
    toggle.continueSprite = sprites::icon("play");
    // The result is dereferenced at once, so a HUD has to be in the scene already. The same goes
    // for `CoreLevels::instance` below.
    auto& hud = *engine::findComponent<HudButtonListener>();
    auto& swipe = root.add<PenaltyHudListener>();
    return row({
        iconButton("pause").as(toggle.sprite).onTap(toggle, HANDLER(PauseResumeHUD, clicked)),
        selfServing<HudScript>(iconButton("list").named(HudScript::kPauseButton), HANDLER(HudScript, clicked)),
        selfServing<HomeButtonHUD>(iconButton("home"), HANDLER(HomeButtonHUD, clicked)),
        iconButton("replay").onTap(*CoreLevels::instance, HANDLER(CoreLevels, restartMatch)),
        iconButton("boot", kGoldFace).onTap(hud, HANDLER(HudButtonListener, goldenShoeButtonPressed)),
        iconButton("swap", kPurpleFace).width(160)
            .onPress(swipe, HANDLER(PenaltyHudListener, buttonPressed))
            .onRelease(swipe, HANDLER(PenaltyHudListener, buttonReleased)),
    }).gap(8);
}

// Wires buttons straight to the match clock's own methods, so an ending can be reached without
// playing the time out.
Node clockShortcuts(ScorerTimeHUD& clock) {
    return row({
        button("Half", "", kSlateFace).onTap(clock, HANDLER(ScorerTimeHUD, half)),
        button("draw", "", kSlateFace).onTap(clock, HANDLER(ScorerTimeHUD, draw)),
        button("Win Match", "", kSlateFace).onTap(clock, HANDLER(ScorerTimeHUD, win)),
        button("lose match", "", kSlateFace).onTap(clock, HANDLER(ScorerTimeHUD, loose)),
    }).gap(8);
}

void buildLegacyControls() {
    // First for a reason: the HUD looked up next and the clock used further down are both part of
    // this match.
    CoreGame& game = addMatch();
    auto& hud = *engine::findComponent<HudButtonListener>();
    Object& root = engine::spawn("Legacy controls");
    root.add<PlayEventButtonSound>();
    auto& mirror = root.add<CircularProgressBar>();
    // The new ring is tied to the HUD's sprint bar: `parent` is the existing bar and `child`,
    // bound below, is the dial on this canvas.
    mirror.parent = hud.sprintBar;
    // Sets the end value and the animation flag right after adding the component, while the
    // label's object is being built. It captures nothing, so it can safely run after this function
    // has returned.
    const auto countUp = [](Object& object) {
        auto& counter = object.add<UICountingLabel>();
        counter.endingValue = 90;
        counter.endingAnimation = true;
    };
    // The panel hangs below the top edge, while the touch areas are placed by the rectangles of
    // their components. At 64 wide, the ones at x = 330 and 410 leave a gap of 16. The target
    // button is also written into the HUD's own `joystickDummyButton` field, so the HUD gets hold
    // of a button made here.
    canvas(root, Layer::Hud, {
        panel({
            legacyButtons(root),
            clockShortcuts(*game.scorerTime),
            row({
                literal("").width(180).with<FPSTest>(),
                literal("").width(60).then(countUp),
                stack({dial(kRingPicture, kGreen).as(mirror.child)}).size(40, 40),
            }).gap(kGap),
        }).gap(8).padding(12).anchored(anchor::kTop, {0, 90}),
        touchArea("boot", kBlueFace).with<Pass>(Rect{{330, 20}, {64, 64}}),
        touchArea("ball", kRedFace).with<Shoot>(Rect{{410, 20}, {64, 64}}),
        iconButton("target", kSlateFace).with<SetSizeResolution>(Rect{{54, 50}, {80, 80}}).as(hud.joystickDummyButton)
            .onTap(hud, HANDLER(HudButtonListener, joystickDummyButtonClicked)),
    });
}

/// A match seen through a camera of its own, which outranks the director's.
Object& addSecondCamera(engine::Vec3 position) {
    addMatch();
    Object& camera = engine::spawn("Second camera", position);
    // An empty vector is the origin, so the camera starts out facing the middle of the coordinates
    // from wherever it was placed.
    camera.lookAt({});
    camera.add<engine::Camera>().priority = 1;
    return camera;
}

void buildFollowCamera() {
    // Both behaviours sit on the same camera object. The aim camera is switched on here and given
    // a turning time of 0, so it has no time span to spread a turn over.
    Object& camera = addSecondCamera({10, 6, 0});
    camera.add<MyCamera>().targetOffsetPos = {11, 3, 0};
    auto& aim = camera.add<AimCamera>();
    aim.m_on = true;
    aim.rotateTowardsTime = 0;
}

void buildChaseCamera() {
    // Sets just the starting place; the follower keeps its default settings.
    addSecondCamera({0, 5, 14}).add<SmoothFollow>();
}

// The fields are created without text or flags and filled through the menu. `background`,
// `content` and `title` are bound separately, and the title lies outside `content`, so the menu
// can treat the frame, the heading and the rest on their own. Both teams mirror each other around
// the dash, so a field added for one side needs its twin.
void buildOldRoundUp(Object& root) {
    auto& menu = root.add<SummaryMenuManager>();
    dialog(root, dialogPanel({
        title().as(menu.title),
        column({
            row({
                column({flag(140).as(menu.flag_team1), text().as(menu.name_team1)}).fillWidth(),
                headline().colour(kGold).as(menu.goals_team1),
                headline("-"),
                headline().colour(kGold).as(menu.goals_team2),
                column({flag(140).as(menu.flag_team2), text().as(menu.name_team2)}).fillWidth(),
            }).gap(kGap).fillWidth(),
            mainButton("Continue").onTap(menu, HANDLER(SummaryMenuManager, continueButtonClicked)),
        }).gap(kMargin).fillWidth().as(menu.content),
    }).height(380).as(menu.background));
}

}  // namespace

void definePresentationExtras() {
    engine::defineScene(scenes::kLegacyControls, buildLegacyControls);
    engine::defineScene(scenes::kFollowCamera, buildFollowCamera);
    engine::defineScene(scenes::kChaseCamera, buildChaseCamera);
    // The one template here: it is opened onto a root by its path, whereas the three scenes above
    // spawn their own objects.
    engine::defineTemplate(templates::kOldRoundUp, buildOldRoundUp);
}

}  // namespace content
