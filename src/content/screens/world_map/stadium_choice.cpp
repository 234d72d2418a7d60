/*
 * Builds the page for choosing a pitch: a large preview with markings beside a grid of turf
 * pictures. One Menu component serves the whole page. Each choice hands its marker to
 * selectedButtons, the preview is tied to fieldTexture, and taps on the choices go to
 * GroundTextureChange.
 */
#include "career/world_map/stadium_selection_menu_listener.h"
#include "content/art/stadium/stadium.h"
#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using Menu = StadiumSelectionMenuListener;

Node turf(std::string_view path) {
    return picture(path, 0, 0).fill().then([](Object& object) {
        object.get<engine::Image>()->fit = engine::Image::Fit::Cover;
        object.get<engine::Image>()->cornerRadius = 14;
    });
}

/// The lines and goal areas of a pitch, to lay over a turf.
Node markings() {
    // Every line is the border of a box with a clear middle, so the turf shows through.
    const auto outline = [](float radius) {
        return stack().background({.top = engine::kClear, .radius = radius, .border = kText.withAlpha(0.9f),
                                   .borderWidth = 4});
    };
    // The halfway line is a box 4 units wide, and the centre circle is a box of 120 whose radius
    // of 60 is half its side.
    Node lines = outline(2).fill().child(outline(0).width(4).fillHeight()).child(outline(60).size(120, 120));
    // Both ends get the same two boxes, a large and a small one, anchored to the left or right
    // edge.
    for (const engine::Vec2& end : {anchor::kLeft, anchor::kRight}) {
        lines.child(outline(2).size(110, 230).anchored(end)).child(outline(2).size(42, 116).anchored(end));
    }
    return stack({lines}).fill().padding(24);
}

Node grassChoice(Menu& menu, int number) {
    // A gold ring around the choice with a tick on a disc at its corner; a box of 42 with a radius
    // of 21 is a full circle.
    Node marker = stack({
        stack({icon("check", 26)}).size(42, 42).anchored(anchor::kTopRight, {8, -8})
            .background({.top = kGoldFace.bottom, .radius = 21}),
    }).fill().anchored(anchor::kCentre).background({.top = engine::kClear, .radius = 16, .border = kGold,
                                                    .borderWidth = 6});
    return stack({turf(sprites::grass(number)), marker.as(menu.selectedButtons)})
        .fill().padding(5, 5, 5, 10).background(kSlateFace).named(std::to_string(number))
        .onTap(menu, HANDLER(StadiumSelectionMenuListener, GroundTextureChange));
}

void buildStadiumChoice(Object& root) {
    auto& menu = root.add<Menu>();
    menu.randomFields = grassMaterial();
    std::vector<Node> choices;
    // Counts from 1 up to and including kGrassCount, because the number goes straight to
    // sprites::grass() and also names the button.
    for (int number = 1; number <= GameConstants::kGrassCount; ++number) choices.push_back(grassChoice(menu, number));
    // The markings are a child of the turf that fieldTexture is tied to, so they stay over it
    // whichever picture it shows.
    page(root, {
        .back = backButton().onTap(menu, HANDLER(StadiumSelectionMenuListener, BackButtonClicked)),
        .title = title("Choose your pitch"),
        .body = row({
            panel({turf("").child(markings()).as(menu.fieldTexture)}).padding(12).fillWidth(3).fillHeight(),
            panel({grid(2, kGap, choices).fill()}).fillWidth(2).fillHeight(),
        }).gap(kMargin),
        .actions = {mainButton("Next", "play").onTap(menu, HANDLER(StadiumSelectionMenuListener, NextButtonClicked))},
    });
}

}  // namespace

void defineStadiumChoice() {
    engine::defineTemplate(templates::kStadiumSelection, buildStadiumChoice);
}

}  // namespace content
