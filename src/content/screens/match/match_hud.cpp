/*
 * Assembles the match HUD and the intro panel, and through `as` fills the fields by which
 * `CoreGame`, `HudButtonListener` and the smaller HUD behaviours reach their widgets.
 * `addMatchHud` makes one canvas of the scoreboard, the controls, the injury panel, the goal
 * overlay and two large headlines; the last four start off the screen, hidden or shrunk to
 * nothing. `addIntroPanel` has to run after it, because it hands on `game.actionButtons`, which is
 * set there.
 */
#include "content/screens/match/match_hud.h"

#include "content/art/hud_pictures.h"
#include "content/screens/match/controls.h"
#include "engine/scene/scene.h"
#include "engine/ui/typewriter.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/hazards/death_player_record_script.h"
#include "presentation/cameras/in_game_camera_script.h"
#include "presentation/cut_scene_button.h"
#include "presentation/hud/goal_hud.h"
#include "presentation/hud/hud_button_listener.h"
#include "presentation/hud/hud_script.h"
#include "presentation/hud/score_hud.h"
#include "presentation/hud/scorer_time_hud.h"
#include "services/adverts/banner_scripts.h"
#include "state/controller_script.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace content {
namespace {

using namespace theme;
using engine::Vec3;

constexpr BoxStyle kScoreBox{.top = rgb(0xffe066), .bottom = rgb(0xffb81f), .radius = 10};

// Hides by scale alone, so the object shows again once something scales it up. The notification
// label is `hidden` as well and needs both undone.
void shrinkAway(Object& object) {
    object.localScale = Vec3{0};
}

// The text is left empty here. The object's name is what sets the two team labels apart, so it has
// to stay one of the `HudScript` constants.
Node teamLabel(std::string_view name) {
    return text().fontSize(30).width(62).named(name).with<HudScript>();
}

Node scoreDigits(std::string_view shown = "0") {
    return literal(shown).fontSize(36).colour(kNight)
        .then([](Object& object) { object.get<engine::Label>()->shadow = engine::kClear; });
}

Node clock(CoreGame& game) {
    const engine::TweenOptions sweep{.seconds = 3, .ease = engine::Ease::Linear, .loop = engine::Loop::Repeat};
    // The final step runs after the children are built: by then `as` has set `game.scorerTime`,
    // which the step dereferences, and the needle's tween is there to be found.
    return row({
        picture(kDialPicture, 32, 32).child(picture(kNeedlePicture, 32, 32)
            .with<engine::TweenRotation>(Vec3{0}, Vec3{0, 0, -360}, sweep)),
        literal("00:00").fontSize(30).width(76).with<ScorerTimeHUD>().as(game.scorerTime),
    }).gap(8).padding(12, 0).height(56).background(kPlate)
        .then([&game](Object& object) { game.scorerTime->needleRot = object.getInChildren<engine::TweenRotation>(); });
}

Node scoreboard(CoreGame& game, HudButtonListener& hud) {
    // Goes on the listener's object, which already exists, so the digits below can be bound to its
    // fields as they are built.
    auto& score = hud.object().add<ScoreHUD>();
    return row({
        row({
            flag(48).as(hud.team1flag).as(game.spriteShieldLocal),
            teamLabel(HudScript::kOwnName),
            row({scoreDigits().as(score.ownScore), scoreDigits("-"), scoreDigits().as(score.opponentScore)})
                .gap(7).padding(12, 0).height(44).minWidth(96).background(kScoreBox),
            teamLabel(HudScript::kOpponentName),
            flag(48).as(hud.team2flag).as(game.spriteShieldVisit),
        }).gap(8).padding(12, 0).height(56).background(kPlate),
        clock(game),
    }).gap(8).anchored(anchor::kTopLeft, {20, 18});
}

/// It rests just off the screen, and slides in by its own width and a margin.
Node injuryPanel(DeathPlayerRecordScript& record) {
    // At 146 wide and anchored 148 to the left, the panel clears the screen's edge by 2; a wider
    // one needs a larger offset.
    BoxStyle alarm = kPlate;
    alarm.border = kRed;
    alarm.borderWidth = 3;
    return column({
        icon("bomb", 34).colour(kRed),
        flag(72).as(record.victimFlag),
        text().fontSize(22).fillWidth().as(record.victimName),
        paragraph().fontSize(19).colour(kSoftText).as(record.remainingPlayers),
    }).width(146).gap(4).padding(8, 10).background(alarm).anchored(anchor::kTopLeft, {-148, 168}).as(record.deathHud);
}

// The slots here point into `goal`, so the `GoalHud` has to exist before this node is made.
// `addMatchHud` sees to that by adding it to the overlay first and then building this underneath.
Node goalOverlay(HudButtonListener& hud, GoalHud& goal) {
    return stack({
        row({
            flag(104).as(goal.countryFlag),
            title().fontSize(50).as(goal.countryNameLabel),
            stack({
                dial(sprites::icon("ball"), kSky.withAlpha(0.75f)).as(goal.ball),
                headline().fontSize(60).colour(kGold).as(goal.totalGoalsLabel),
            }).size(100, 100),
        }).gap(22).padding(24, 10).background(kPanel).anchored(anchor::kBottomLeft, {kMargin, -kMargin}),
        button("Skip", "skip").key(Key::Enter).anchored(anchor::kBottomRight, {-kMargin, -kMargin})
            .onTap(hud, HANDLER(HudButtonListener, skipCelebrationState)),
    }).fill();
}

// The name goes in as a literal and so stays untranslated; the same string selects the flag.
Node introSide(std::string_view team) {
    return column({flag(104, team), literal(team).fontSize(24).fillWidth()}).width(140).gap(4);
}

}  // namespace

void addMatchHud(CoreGame& game, InGameCameraScript& cameras) {
    HudButtonListener& hud = addHudController(*game.Ball);

    // Later nodes lie over earlier ones. `actionButtons` is nested in `gameplayHud`, so the
    // controls can be hidden while the scoreboard stays. The injury panel, goal overlay and
    // headlines are siblings of `gameplayHud` and do not vanish with it.
    canvas(hud.object().root(), Layer::Hud, {
        stack({
            scoreboard(game, hud),
            headline().fontSize(26).alignText(0).colour(kGold).anchored(anchor::kTopLeft, {28, 84}).as(hud.ppgLabel),
            stack({
                stickControl(),
                passControl(hud).as(game.passButtonHUDLabel),
                shootControl(hud).as(hud.Kick),
                sprintControl(hud).as(hud.Sprint),
                powerControl(hud),
                cameraControl().onTap(cameras, HANDLER(InGameCameraScript, changeCameraState)),
                pauseControl(hud),
            }).fill().as(game.actionButtons),
        }).fill().as(game.gameplayHud),
        injuryPanel(hud.object().add<DeathPlayerRecordScript>()),
        stack().fill().hidden().as(game.goalHud)
            .then([&hud](Object& overlay) { goalOverlay(hud, overlay.add<GoalHud>()).buildUnder(overlay); }),
        headline("GOAL!").fontSize(150).colour(kGold).anchored(anchor::kTop, {0, 40}).tagged(tags::kGoalLabel)
            .then(shrinkAway),
        headline().fontSize(96).anchored(anchor::kTop, {0, 130}).hidden().then(shrinkAway).as(hud.notificationLabel),
    });
}

void addIntroPanel(CoreGame& game) {
    // The shade has a root and canvas of its own on the backdrop layer, so it does not go when the
    // intro's root does; its tag is the handle to it.
    Object& shade = engine::spawn("Intro shade");
    shade.tag = tags::kCutScene;
    canvas(shade, Layer::Backdrop, {
        stack().fillWidth().height(300).anchored(anchor::kBottom)
            .background({.top = kNight.withAlpha(0), .bottom = kNight.withAlpha(0.75f)}),
    });

    Object& root = engine::spawn("Intro");
    root.add<CutSceneBannerAd>();
    auto& intro = root.add<CutSceneButton>();
    // This and the next line take what `game` holds at this moment, so both fields must be set
    // before the call.
    intro.actionButtons = game.actionButtons;
    intro.goalIndicators = game.goalIndicators;
    // 0.7 seconds each way, so the prompt fades and returns in 1.4 seconds.
    const engine::TweenOptions blink{.seconds = 0.7f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong};
    // The tap area fills the canvas and comes last, so it lies over the panel: a tap on the text
    // or beside it reaches `disableMe`, as does Enter.
    canvas(root, Layer::Screen, {
        panel({
            row({
                introSide(ControllerScript::team1Name),
                paragraph().fontSize(34).height(132).colour(kGold).with<engine::Typewriter>().as(intro.instruction),
                introSide(ControllerScript::team2Name),
            }).fillWidth().gap(8),
            row({caption("Tap to continue"), keyHint("Enter")}).gap(10)
                .with<engine::TweenColour>(engine::kWhite, engine::kWhite.withAlpha(0.45f), blink),
        }).width(680).gap(4).padding(14, 12).anchored(anchor::kBottom, {-20, -kMargin}),
        stack().fill().named("Intro").key(Key::Enter).onTap(intro, HANDLER(CutSceneButton, disableMe)),
    }).modal = true;
}

}  // namespace content
