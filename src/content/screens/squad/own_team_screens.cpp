/*
 * Builds an animated team-building sequence and a screen for choosing a team by continent and
 * country. `buildTeamSelection` picks one of the two whenever it runs, while
 * `buildFirstTeamChoice` goes straight to the choice. In the sequence `BuildTeamScript` holds the
 * progress, and each shirt watches it through its own `Signing` to know when to appear. The choice
 * is a single function template used with two behaviour classes, which share the layout and the
 * bindings.
 */
#include "content/art/continents.h"
#include "content/art/logo.h"
#include "content/screens/squad/squad_pieces.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "squad/own_team/build_team_script.h"
#include "squad/own_team/region_team_selection.h"
#include "state/controller_script.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// Team building

/// Lets a shirt grow onto the pitch once the building has got that far.
class Signing : public engine::Behaviour {
public:
    // `dueAt` is on the scale of `BuildTeamScript::progress()`: it is a point in the building and
    // not a time in seconds.
    Signing(engine::Handle<BuildTeamScript> building, float dueAt) : building_(building), dueAt_(dueAt) {}

private:
    // Enabling shrinks the shirt to nothing, so switching this behaviour on again would make the
    // shirt vanish and grow anew.
    void onEnable() override { object().localScale = {}; }
    void onFrame() override {
        if (building_->progress() < dueAt_) return;
        engine::scaleTo(object(), {1, 1, 1}, {.seconds = 0.45f, .ease = engine::Ease::OutBack});
        // Without this, each later frame would also find the progress past `dueAt_` and start
        // another tween on the same shirt.
        setEnabled(false);
    }

    engine::Handle<BuildTeamScript> building_;
    float dueAt_;
};

// Shirt `number` is due at `number * 0.1 - 0.07`: shirt 1 at 0.03, shirt 2 at 0.13 and shirt 10 at
// 0.93, which leaves the last one some time to grow before the progress reaches 1. The line with
// the lowest numbers is at the bottom, so the team fills up from its own goal forwards.
Node growingTeam(BuildTeamScript& building) {
    const auto line = [&](int first, int last) {
        Node shirts = row().fill();
        for (int number = first; number <= last; ++number) {
            const Node shirt = ownShirt(112, std::to_string(number));
            shirts.child(stack({Node(shirt).with<Signing>(&building, number * 0.1f - 0.07f)}).fill());
        }
        return shirts;
    };
    return tacticsBoard({column({line(8, 10), line(4, 7), line(1, 3)}).fill().padding(50, 24)});
}

// The parts of the sequence are built together and bound to `building`, which can then reach each
// of them. The manager's stack fills the canvas, so a tap need not hit his portrait or balloon;
// Enter and Space do the same as the tap.
void buildTeamBuilding(Object& root) {
    auto& building = root.add<BuildTeamScript>();
    canvas(root, Layer::Screen, {
        stack().fill().background({.top = kNight.withAlpha(0.55f), .bottom = kNight.withAlpha(0.15f)}),
        stack({
            row({text("Tap to continue").colour(kGold), noddingArrow("right")}).gap(10)
                .anchored(anchor::kBottomRight, {-48, -36}),
        }).fill().background({.top = kNight.withAlpha(0.2f), .bottom = kNight.withAlpha(0.8f)}).as(building.bg),
        stack({
            row({
                managerPortrait(620),
                column({
                    picture(kLogoPicture, 460, 180),
                    speechBalloon(anchor::kLeft, 36).size(620, 230).as(building.dialogBox).as(building.advice),
                }).gap(24).padding(0, 0, 0, 220),
            }).gap(30).gravity(anchor::kBottom).anchored(anchor::kBottom),
        }).fill().named("Manager").key(Key::Enter).key(Key::Space)
            .onTap(building, HANDLER(BuildTeamScript, hidemanager)).as(building.TeamManager),
        mainButton("Build team", "people").size(400, 92).anchored(anchor::kBottom, {263, -90})
            .onTap(building, HANDLER(BuildTeamScript, buildTeamButtonCLicked)).as(building.buildButton),
        column({
            growingTeam(building).size(860, 480),
            panel({title().as(building.status), progressBar(kGreen, 32).as(building.filling)}).width(860),
        }).gap(kGap).as(building.buildProgressBar),
    }).modal = true;
    // `building.filling` is bound while the canvas is built, so it can be used here and not
    // earlier.
    building.filling->fillAmount = 0;
}

// Own-team choice

/// In the order of `RegionTeamSelection::kContinents`.
constexpr BoxStyle kContinentFaces[] = {kRedFace, kGoldFace, kTealFace, kPurpleFace, kBlueFace, kGreenFace};

// A tile is named after its region, and the handler gets that tile as `button`. The face is picked
// by the number of tiles made so far: the first region gets face 0, the second face 1.
// `kContinents` must therefore have no more entries than `kContinentFaces`, which has six.
template <class Screen>
Node continentTiles(Screen& screen, const std::string& className) {
    std::vector<Node> tiles;
    for (const std::string_view region : Screen::kContinents) {
        Node tile = column({picture(continentPicture(region), 0, 0).fill().tint(engine::kWhite.withAlpha(0.9f)),
            text(region)})
            .fill().padding(10, 10, 10, 10).background(kContinentFaces[tiles.size()]).named(region)
            .onTap(className + ".SelectContinent", [&screen](Object& button) { screen.SelectContinent(button); });
        // For a `Screen` without a `continents` member this binding is dropped at compile time, so
        // the class need not declare one.
        if constexpr (requires { screen.continents; }) tile.as(screen.continents);
        tiles.push_back(tile);
    }
    return grid(2, 12, tiles);
}

// Makes a fixed number of places, named from "1" upwards, with the flag and the text still blank.
// The buttons start out hidden; a hidden one leaves its well and the faint ball to be seen as an
// empty place. The binding to `regions` is what gives the screen access to the buttons.
Node teamTiles(RegionTeamSelection& screen, const std::string& className) {
    std::vector<Node> places;
    for (int number = 1; number <= RegionTeamSelection::kTeamButtons; ++number) {
        places.push_back(stack({
            icon("ball", 64).colour(kSky.withAlpha(0.12f)),
            column({flag(128), text().fontSize(25)}).fill().gap(6).padding(8, 6).background(kSlateFace)
                .named(std::to_string(number)).hidden().as(screen.regions)
                .onTap(className + ".SelectCountry", [&screen](Object& button) { screen.SelectCountry(button); }),
        }).fill().background(kWell));
    }
    return grid(4, 12, places);
}

// Clear inside, so that whatever it lies over shows through the green frame.
Node ownTeamMarker() {
    return stack({
        stack({icon("check", 24)}).size(42, 42).anchored(anchor::kTopRight, {8, -8})
            .background({.top = kGreenFace.top, .bottom = kGreenFace.bottom, .radius = 21, .border = kText}),
    }).fill().anchored(anchor::kCentre)
        .background({.top = engine::kClear, .radius = 16, .border = kGreen, .borderWidth = 5});
}

// The dark pin is 10 larger than the gold one in front of it and gives it an outline.
Node continentMarker() {
    return stack({icon("pin", 62).colour(kNight), icon("pin", 52).colour(kGold)}).anchored(anchor::kCentre, {0, -28});
}

/// The twins differ in their behaviour alone; `className` is the one that tools know its buttons by.
template <class Screen>
void buildTeamChoice(Object& root, const std::string& className) {
    // The tap handlers below keep a reference to this behaviour. It belongs to the same root as
    // the buttons, so the two share a lifetime.
    auto& screen = root.add<Screen>();
    page(root, {
        .back = backButton().onTap(className + ".backButtonClicked",
            [&screen](Object&) { screen.backButtonClicked(); }),
        .title = title("Choose your team"),
        .body = row({
            continentTiles(screen, className).fill().as(screen.continentParent),
            panel({teamTiles(screen, className).fill()}).fill().fillWidth(2.2f).as(screen.countryList),
            ownTeamMarker().as(screen.current),
            continentMarker().as(screen.currentContinentIndicator),
        }).gap(kGap + 4),
    });
}

void buildFirstTeamChoice(Object& root) {
    buildTeamChoice<RegionTeamSelectionMenuListener>(root, "RegionTeamSelectionMenuListener");
}

void buildTeamSelection(Object& root) {
    // True leads to the team choice, false to the team-building sequence.
    const bool firstRunIsOver = ControllerScript::isPlayingFirstTime();
    if (!firstRunIsOver) return buildTeamBuilding(root);
    buildTeamChoice<UiRegionTeamSelectionMenuListener>(root, "UiRegionTeamSelectionMenuListener");
}

}  // namespace

void defineOwnTeamScreens() {
    engine::defineTemplate(templates::kTeamSelection, buildTeamSelection);
    engine::defineTemplate(templates::kRegionTeamSelection, buildFirstTeamChoice);
}

}  // namespace content
