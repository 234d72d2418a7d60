/*
 * Builds the two pages for choosing an opponent: first a map, then a country. The scene adds the
 * backdrop and the LevelSelectionManager and opens the map page, while the country page is only
 * registered here as a template. Each page adds its own listener to its root, and the buttons are
 * wired to that listener or to a component of their own.
 */
#include "career/map_scene/country_selection.h"
#include "career/map_scene/level_selection_manager.h"
#include "career/map_scene/map_selection_menu.h"
#include "content/scenes/menu_backdrop.h"
#include "content/screens/world_map/map_pieces.h"
#include "engine/scene/scene.h"
#include "state/scene_names.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;

struct MapPin {
    std::string_view name;
    float longitude, latitude;
};

/// By map number.
constexpr MapPin kMapPins[] = {
    {"North America", -142, 34}, {"South America", -106, -22}, {"Africa", -10, -24},
    {"Oceania", 84, -30},        {"Asia", 102, 52},            {"Europe", -38, 42},
};
// The country page builds this many buttons whatever the map, so it is also the most countries
// that the page can show. With five in a row they make rows of 5, 5 and 3.
constexpr int kMostCountries = 13;
constexpr int kCountriesInRow = 5;

// The number picks the pin, is passed to teamsForContinent() and becomes the button's name, so the
// order of kMapPins has to agree with the numbering used there.
Node mapButton(MapSelectionMenu& menu, int number) {
    constexpr std::size_t kFlagsShown = 3;
    const auto codes = LevelSelectionManager::teamsForContinent(number);
    Node flags = row().gap(4);
    // Shows the first three flags at most; a shorter list gives fewer, and an empty one leaves the
    // row without flags.
    for (std::size_t index = 0; index < std::min(codes.size(), kFlagsShown); ++index) {
        flags.child(flag(48, codes[index]));
    }
    const MapPin& pin = kMapPins[number];
    return placedOnMap(column({flags, text(pin.name).fontSize(25)}), pin.longitude, pin.latitude)
        .size(190, 92).padding(10, 4, 10, 8).background(kSlateFace).named(std::to_string(number))
        .onTap(menu, HANDLER(MapSelectionMenu, mapButtonClicked));
}

void buildMapSelection(Object& root) {
    auto& menu = root.add<MapSelectionMenu>();
    Node sheet = mapSheet(allLands());
    for (int number = 0; number < std::ssize(kMapPins); ++number) sheet.child(mapButton(menu, number));
    page(root, {
        .back = backButton().onTap(menu, HANDLER(MapSelectionMenu, backButtonClicked)),
        .title = title("Choose a map"),
        .body = sea({sheet}),
        .belowHeader = false,
    });
}

void buildCountrySelection(Object& root) {
    auto& menu = root.add<CountrySelectionMenuListener>();
    std::vector<Node> buttons;
    // The buttons are made without a country: no flag code and no text. They are collected in
    // menu.countryButtons for the menu to work with.
    for (int index = 0; index < kMostCountries; ++index) {
        buttons.push_back(column({flag(140), literal("")})
            .size(190, 164).padding(8, 6, 8, 10).background(kSlateFace).as(menu.countryButtons)
            .with<CountrySelectionButtonListener>().onTap("CountrySelectionButtonListener.OnClick", [](Object& button) {
                button.get<CountrySelectionButtonListener>()->OnClick();
            }));
    }
    // The faded lands come before the cards in the sea's children, so they form a background at 30
    // percent opacity.
    page(root, {
        .back = backButton().onTap(menu, HANDLER(CountrySelectionMenuListener, backButtonClicked)),
        .title = title("Choose your opponent"),
        .body = sea({mapSheet(allLands()).tint(engine::kWhite.withAlpha(0.3f)), cardRows(kCountriesInRow, buttons)}),
        .belowHeader = false,
    });
}

void buildMapScene() {
    addMenuBackdrop();
    // The manager is spawned before the template is opened, so it is already there when the first
    // page is built.
    engine::spawn("LevelSelectionManager").add<LevelSelectionManager>();
    engine::open(templates::kMapSelection);
}

}  // namespace

void defineMapScene() {
    engine::defineTemplate(templates::kMapSelection, buildMapSelection);
    engine::defineTemplate(templates::kCountrySelection, buildCountrySelection);
    engine::defineScene(scenes::kMap, buildMapScene);
}

}  // namespace content
