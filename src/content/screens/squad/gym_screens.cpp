/*
 * Builds the three training screens and registers them as templates. The main gym and the
 * customization gym share buildGym, which works on their common base PlayerGym and takes the bars
 * and the aside that differ. The efficiency page has its own layout but uses the same skill rows,
 * notched bars and buy buttons. Each builder adds its component to the root first, because the
 * nodes are bound to its fields. Texts, prices and levels are then reached through those handles.
 */
#include "content/screens/figure_view.h"
#include "content/screens/squad/squad_pieces.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "squad/gym/player_efficiency_menu_listener.h"
#include "squad/gym/player_gym.h"
#include "state/sprite_paths.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::Handle;
using engine::Image;
using engine::Label;

// What a skill looks like wherever it appears, so its name, icon and face agree on all three
// screens. The views do not own their text, so give them string literals.
struct SkillLook {
    std::string_view name, iconName;
    BoxStyle face;
};
constexpr SkillLook kStamina{"Stamina", "sprint", kGreenFace};
constexpr SkillLook kDefence{"Defence", "shield", kPurpleFace};
constexpr SkillLook kStrength{"Strength", "dumbbell", kRedFace};
constexpr SkillLook kKick{"Kick", "boot", kBlueFace};

constexpr float kBarHeight = 28;
constexpr BoxStyle kTrack{.top = kSky.withAlpha(0.2f), .radius = kBarHeight};

/// A bar that is left alone stands at the top level.
Node levelBar(Colour colour, Handle<Image>& filling) {
    // The bar starts filled to kTopValue on a scale of 100, and the handle lets the screen set the
    // real level. The track is set here, but a caller may replace it with a later background, as
    // twoLevels does.
    return progressBar(colour, kBarHeight).background(kTrack).as(filling).then([](Object& bar) {
        bar.getInChildren<Image>()->fillAmount = SkillUpgradeScreen::kTopValue / 100;
    });
}

/// Lays a notch for every step over the bars.
Node notched(std::vector<Node> bars) {
    // Nine notches between ten equal spacers mark ten steps. If the inside of the bar is 327 units
    // wide, the notches take 27 and each step gets 30. They are added after the bars, so they lie
    // on top of them.
    Node notches = row({spacer()}).fill().padding(3);
    for (int step = 1; step < 10; ++step) notches.child(stack().width(3).fillHeight().background({.top = kNight}))
        .child(spacer());
    return stack(std::move(bars)).child(notches).fillWidth().height(kBarHeight);
}

// Only the look and the price label; the caller has to add the tap, through calls in the shared
// gym or onTap on the efficiency page.
Node buyButton(Handle<Label>& price) {
    return row({icon("plus", 26), icon("coin", 36), text().fontSize(32).as(price)})
        .fill().gap(6).padding(0, 0, 0, kGoldFace.lip).background(kGoldFace);
}

/// The button hides the word that says the skill is at its top.
Node skillRow(const SkillLook& look, Handle<Label>& value, Node bar, Node buy) {
    // Both the MAX label and the buy button sit in one stack of fixed size, the button last and so
    // on top. Hiding the button is all it takes to reveal the label, and the row does not move.
    // The button's node is named after the skill.
    return row({
        iconTile(look.iconName, look.face, 84),
        column({
            row({text(look.name).fontSize(32), spacer(), title().colour(kGold).as(value)}).fillWidth(),
            bar,
        }).gap(2).fillWidth(),
        stack({
            row({icon("star", 30).colour(kGold), text("MAX").colour(kGold)}).gap(8),
            buy.named(look.name),
        }).size(170, 76),
    }).gap(20).padding(18, 6).background(kWell).fill();
}

/// The gym turns the player round to 180 degrees, so his turntable starts with its back to the viewer.
Node turningPlayer(PlayerGym& gym) {
    // Set before figureView is called, because the figure takes its material from this field.
    gym.playerMat = kitMaterial(sprites::kit(1));
    return figureView({.kit = gym.playerMat}).then([&gym](Object& view) {
        // The figure is fetched while it is still the first child of the view, then moved under
        // the new turntable. The tween turns the turntable only, so the gym can set the figure's
        // own rotation through myPlayer without the two fighting over one value.
        gym.myPlayer = view.children().front();
        Object& turntable = view.addChild("Turntable");
        gym.myPlayer->setParent(&turntable);
        // From 130 to 490 is exactly 360 degrees, so the linear loop has no seam; at 18 seconds a
        // turn it moves 20 degrees a second.
        turntable.add<engine::TweenRotation>(engine::Vec3{0, 130, 0}, engine::Vec3{0, 490, 0}, engine::TweenOptions{
            .seconds = 18, .ease = engine::Ease::Linear, .loop = engine::Loop::Repeat, .unscaled = true});
    });
}

// The handlers are stored as methods of PlayerGym, so Gym must derive from it and inherit the
// methods used here. If a twin declared one of them itself, its address would have the twin's own
// type and would not convert. The bars are given in the order of the rows: stamina, strength,
// kick.
template <class Gym>
void buildGym(Object& root, Gym& gym, const std::string& className, std::array<Handle<Image>*, 3> bars, Node aside) {
    // Tools know a button by the twin that it belongs to.
    const auto calls = [&](Node button, const char* name, void (PlayerGym::*method)()) {
        // Joins the names into, for example, "PlayerGymMenuScript.colorUp". The joined string is a
        // temporary that lives until the end of this statement.
        return button.onTap(gym, engine::Handler<decltype(method)>{(className + "." + name).c_str(), method});
    };
    // Left and Right on the keyboard do the same as the arrows that change the kit. The skills
    // panel has a width weight of 1.85, against the plain fill of the player's panel.
    page(root, {
        .back = calls(backButton(), "BackButtonClicked", &Gym::BackButtonClicked),
        .title = title("Gym"),
        .aside = aside,
        .body = row({
            panel({
                stack({
                    picture(kSpotlightPicture, 0, 0).fill()
                        .then([](Object& light) { light.get<Image>()->fit = Image::Fit::Stretch; }),
                    turningPlayer(gym).fill(),
                }).fill(),
                stepper(calls(iconButton("left").key(Key::Left), "colorDown", &Gym::colorDown),
                        row({picture("", 48, 48).as(gym.kitPicture), text().as(gym.kitLabel)}).gap(10),
                        calls(iconButton("right").key(Key::Right), "colorUp", &Gym::colorUp)).fillWidth(),
            }).gap(4).padding(20, 3, 20, 20).fill(),
            panel({
                skillRow(kStamina, gym.player_current_staminaValue, notched({levelBar(kStamina.face.top, *bars[0])}),
                         calls(buyButton(gym.buyStaminaLabel), "increaseStaminaButton", &Gym::increaseStaminaButton)),
                skillRow(kStrength, gym.player_current_strengthValue, notched({levelBar(kStrength.face.top, *bars[1])}),
                         calls(buyButton(gym.buyStrengthLabel), "increaseStrengthButton",
                             &Gym::increaseStrengthButton)),
                skillRow(kKick, gym.player_current_kickValue, notched({levelBar(kKick.face.top, *bars[2])}),
                         calls(buyButton(gym.buyKickLabel), "increaseKickButton", &Gym::increaseKickButton)),
                row({
                    paragraph("Every step makes the whole squad better.").fontSize(kSmallText + 2).colour(kSoftText)
                        .alignText(0),
                    calls(button("All skills", "shield", kPurpleFace), "efficiencyButtonClicked",
                        &Gym::efficiencyButtonClicked),
                }).gap(kGap).fillWidth(),
            }).fill().fillWidth(1.85f),
        }).gap(kGap),
    });
}

void buildMainGym(Object& root) {
    auto& gym = root.add<UiPlayerGymMenuScript>();
    // The fields are not named after the rows they serve: Speed is the stamina bar, Attack is
    // strength and Power is kick. The array holds pointers because it cannot hold references. The
    // aside is left empty.
    buildGym(root, gym, "UiPlayerGymMenuScript", {&gym.Speed, &gym.Attack, &gym.Power}, {});
}

// The same gym for one named player, whose flag and name go in the aside. The bars follow the same
// order as in the main gym: speedFore, attackFore, powerFore.
void buildCustomizationGym(Object& root) {
    root.tag = tags::kPlayerCustomMenu;
    auto& gym = root.add<PlayerGymMenuScript>();
    buildGym(root, gym, "PlayerGymMenuScript", {&gym.speedFore, &gym.attackFore, &gym.powerFore},
             row({flag(56).as(gym.playerNationality), text().as(gym.playerName)}).gap(12).padding(16, 8)
                 .background(kPlate));
}

/// The next level shows faintly behind the present one.
Node twoLevels(const SkillLook& look, Handle<Image>& current, Handle<Image>& next) {
    // The next level goes in first and so lies behind. The bar in front has its track cleared,
    // since the usual track would tint the faint bar showing past the end of the present level.
    return notched({
        levelBar(look.face.top.withAlpha(0.35f), next),
        levelBar(look.face.top, current).background({.top = engine::kClear}),
    });
}

// Unlike the gyms, this page has four skills, with defence added, and two bars to a skill, so each
// row needs a handle for the present level and one for the next. There is a single listener class
// here, so HANDLER names it directly.
void buildEfficiency(Object& root) {
    root.tag = tags::kGymDialog;
    auto& screen = root.add<PlayerEfficiencyMenuListener>();
    page(root, {
        .back = backButton().onTap(screen, HANDLER(PlayerEfficiencyMenuListener, BackButtonClicked)),
        .title = title("All skills"),
        .aside = coins(0, 32).padding(18, 8).background(kPlate).as(screen.totalCoins),
        .body = row({
            panel({
                speechBalloon(anchor::kBottom, 25, "Train players to enhance their skills").fillWidth().height(130),
                managerPortrait(366),
            }).gravity(anchor::kBottom).padding(18, 18, 18, 2).width(330).fillHeight(),
            panel({
                skillRow(kStamina, screen.player_current_staminaValue,
                    twoLevels(kStamina, screen.currentStamina, screen.nextStamina),
                         buyButton(screen.buyStaminaLabel)
                             .onTap(screen, HANDLER(PlayerEfficiencyMenuListener, increaseStaminaButton))),
                skillRow(kDefence, screen.player_current_defenseValue,
                    twoLevels(kDefence, screen.currentDefense, screen.nextDefense),
                         buyButton(screen.buyDefenceLabel)
                             .onTap(screen, HANDLER(PlayerEfficiencyMenuListener, increaseDefenceButton))),
                skillRow(kStrength, screen.player_current_strengthValue,
                    twoLevels(kStrength, screen.currentStrength, screen.nextStrength),
                         buyButton(screen.buyStrengthLabel)
                             .onTap(screen, HANDLER(PlayerEfficiencyMenuListener, increaseStrengthButton))),
                skillRow(kKick, screen.player_current_kickValue, twoLevels(kKick, screen.currentKick, screen.nextKick),
                         buyButton(screen.buyKickLabel)
                             .onTap(screen, HANDLER(PlayerEfficiencyMenuListener, increaseKickButton))),
            }).gap(10).fill(),
        }).gap(kGap),
    });
}

}  // namespace

void defineGymScreens() {
    engine::defineTemplate(templates::kGym, buildMainGym);
    engine::defineTemplate(templates::kPlayerCustomization, buildCustomizationGym);
    engine::defineTemplate(templates::kEfficiency, buildEfficiency);
}

}  // namespace content
