/*
 * Builds two pages that come before a match: a sheet for the players' names and the team's
 * approach, and a formation chooser. On the sheet the check button and the text field lead to the
 * same call of `UpdateMyName`, and the slider reports through `setApproach`. In the chooser the
 * markers start out together in the middle, and `PlayerConfigurationManager` gets hold of them
 * through `movingPlayer`. Each page's Play button calls a method of that page's behaviour.
 */
#include "content/screens/squad/squad_pieces.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "squad/pre_match/player_configuration_manager.h"
#include "squad/pre_match/player_name_list_menu.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

// Names sheet

constexpr std::string_view kFirstNames = R"(<?xml version="1.0" encoding="utf-8"?>
<Player>
  <a>Tavin</a>
  <b>Brian</b>
  <c>Rolan</c>
  <d>Esker</d>
  <e>Dastin</e>
  <f>Fish</f>
  <g>George</g>
  <h>Harris</h>
  <i>Ivan</i>
  <j>Mohid</j>
</Player>
)";

// `first` and `last` are both included. An index is at once the number on the shirt and the place
// in `playerNamesOnField`, so the three calls in `buildNamesSheet` have to cover 0 to 9 without a
// gap or an overlap.
Node namedLine(PlayerNameListMenu& sheet, int first, int last, float top) {
    Node line = row().fillWidth().padding(20, 0).anchored(anchor::kTop, {0, top});
    for (int index = first; index <= last; ++index) {
        line.child(column({
            ownShirt(68, std::to_string(index)),
            namePlate(126).as(sheet.playerNamesOnField[index]),
        }).fillWidth());
    }
    return line;
}

/// A name is stored by its button, and also whenever its field lets go of the keyboard.
Node nameEditor(PlayerNameListMenu& sheet, int index) {
    // The field and the button carry the same name, so `UpdateMyName` is given an object of that
    // name whichever of them set it off.
    const std::string element = player_names_file::elementName(index);
    // The label is looked up when the lambda runs, not here, because `playerNameLabels[index]` is
    // bound further down. `index` is copied, as it would otherwise refer to a parameter that is
    // gone by then.
    const auto store = [&sheet,
        index](Object& named) { sheet.UpdateMyName(named, sheet.playerNameLabels[index]->object()); };
    return row({
        inputField(player_names_file::kLongestName).fillWidth().named(element).as(sheet.playerNameLabels[index])
            .then([store](Object& field) { field.get<engine::InputField>()->onSubmit = [store,
                &field] { store(field); }; }),
        iconButton("check", kSlateFace).named(element).onTap("PlayerNameListMenu.UpdateMyName", store),
    }).gap(4).fillWidth();
}

// Three steps put the stops at 0, 0.5 and 1, which is where the shield, the ball and the bolt
// stand. The slider is added once the object exists, as it needs the image of the bar for its
// filling.
Node approachSlider(PlayerNameListMenu& sheet) {
    const auto stop = [](std::string_view iconName, engine::Vec2 at) {
        return stack({icon(iconName, 28)}).size(48, 48).anchored(at)
            .background({.top = kBlueFace.top, .bottom = kBlueFace.bottom, .radius = 24, .border = kText});
    };
    return stack({
        progressBar(kGold, 20),
        stop("shield", anchor::kLeft), stop("ball", anchor::kCentre), stop("bolt", anchor::kRight),
    }).height(kTouchSize).padding(24, 0).named("Approach").then([&sheet](Object& object) {
        auto& slider = object.add<engine::Slider>();
        // Relies on the progress bar coming before the stops, whose icons are further down among
        // the children.
        slider.filling = object.getInChildren<engine::Image>();
        slider.steps = 3;
        // Set before `onChange` is assigned, so that placing the slider on its middle stop does
        // not call `setApproach` while the page is still being built.
        slider.setValue(0.5f);
        slider.onChange = [&sheet](float) { sheet.setApproach(); };
        sheet.approachValue = slider;
    });
}

void buildNamesSheet(Object& root) {
    auto& sheet = root.add<PlayerNameListMenu>();
    // The names are handed over as XML text with one element for each player, `a` to `j`.
    sheet.playerListXML = kFirstNames;
    std::vector<Node> editors;
    // Editor `index` belongs to the shirt of the same number on the board, so `kNames` has to
    // agree with the ranges of the three lines below.
    for (int index = 0; index < player_names_file::kNames; ++index) editors.push_back(nameEditor(sheet, index));
    page(root, {
        .back = backButton().onTap(sheet, HANDLER(PlayerNameListMenu, backButtonClicked)),
        .title = title("Player names"),
        .aside = row({icon("info", 30).colour(kGold), text("Set your approach with the slider").fontSize(24)
            .as(sheet.messages)})
            .gap(10).padding(18, 10).background(kPlate).as(sheet.messageBox),
        .body = row({
            column({
                tacticsBoard({
                    stack({
                        namedLine(sheet, 7, 9, 26).as(sheet.attackers),
                        namedLine(sheet, 3, 6, 124).as(sheet.middlers),
                        namedLine(sheet, 0, 2, 244).as(sheet.defenders),
                    }).fillWidth().height(436),
                }).fill(),
                row({
                    text().colour(kGold).width(190).as(sheet.approachType),
                    approachSlider(sheet).fillWidth(),
                    noddingArrow("left").anchored(anchor::kRight, {44, 0}).as(sheet.pointer),
                }).gap(kGap).padding(18, 8).fillWidth().background(kPanel),
            }).gap(kGap).fill(),
            column({
                panel({grid(2, 12, editors).fill()}).fill(),
                mainButton("Play", "play").onTap(sheet, HANDLER(PlayerNameListMenu, startMatchButton)),
            }).gap(kGap + 2).gravity(anchor::kRight).width(580).fillHeight(),
        }).gap(kGap),
    });
}

// Formation chooser

/// The markers' places are in the units of a small drawing with this middle, which is shown enlarged.
constexpr engine::Vec3 kDrawingCentre{290, -92, 0};
// Multiplies distances on the drawing: places 100 apart are shown 172 apart.
constexpr float kDrawingScale = 1.72f;

// Enlarges the drawing and shifts it so that its middle falls on the middle of the board. A place
// `p` ends up at `(p - kDrawingCentre) * kDrawingScale`: {290, -92} lands on 0, and {390, -92}
// lands 172 to the right of it. Code that moves a marker can thus keep to the units of the
// drawing.
Node formationDrawing(PlayerConfigurationManager& chooser) {
    // Listed in the order in which the markers are made: the first wears 3 and the fifth wears 0.
    // If `kMarkers` grew without new entries here, the added markers would wear 0 too.
    constexpr int kShirtNumbers[PlayerConfigurationManager::kMarkers] = {3, 4, 5, 6, 0, 1, 2, 7, 8, 9};
    Node drawing = stack().then([](Object& object) {
        object.localScale = engine::Vec3(kDrawingScale);
        object.localPosition = -kDrawingCentre * kDrawingScale;
    });
    for (const int number : kShirtNumbers) {
        drawing.child(ownShirt(92, std::to_string(number)).as(chooser.movingPlayer).then([](Object& marker) {
            // Undoes the enlargement for the shirt itself, which stays 92 wide (92 * 1.72 / 1.72)
            // while its place is still scaled.
            marker.localScale = engine::Vec3(1 / kDrawingScale);
            marker.localPosition = kDrawingCentre;
        }));
    }
    return drawing;
}

// The headline is made without text and the markers lie on top of one another, so a formation
// appears once `chooser` has set both. The Up and Down keys work the two arrow buttons.
void buildFormationChooser(Object& root) {
    auto& chooser = root.add<PlayerConfigurationManager>();
    page(root, {
        .back = backButton().onTap(chooser, HANDLER(PlayerConfigurationManager, backButtonClicked)),
        .title = title("Formation"),
        .body = row({
            tacticsBoard({formationDrawing(chooser)}).fill(),
            column({
                panel({
                    ownTeamBadge(72),
                    spacer(),
                    iconButton("up").size(180, 72).key(Key::Up)
                        .onTap(chooser, HANDLER(PlayerConfigurationManager, upButton)),
                    well({headline().colour(kGold).as(chooser.state)}).fillWidth(),
                    iconButton("down").size(180, 72).key(Key::Down)
                        .onTap(chooser, HANDLER(PlayerConfigurationManager, downButton)),
                    spacer(),
                }).fill(),
                mainButton("Play", "play").fillWidth()
                    .onTap(chooser, HANDLER(PlayerConfigurationManager, startMatchButtonClicked)),
            }).width(350).fillHeight().gap(kGap),
        }).gap(kGap),
    });
}

}  // namespace

void definePreMatchScreens() {
    engine::defineTemplate(templates::kPlayerNames, buildNamesSheet);
    engine::defineTemplate(templates::kFormation, buildFormationChooser);
}

}  // namespace content
