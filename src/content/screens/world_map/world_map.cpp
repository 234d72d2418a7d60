/*
 * Builds the world map page in two forms, one for each listener class, on a layout that works with
 * either as a WorldMapScreen. A form adds its listener to the root, then layOutMap() lays a view
 * of continents and a hidden view of team cards into the same sea. Building the nodes also fills
 * the listener's lists and references, so code that uses those has to come after the layout. Taps
 * return to the listener through SelectContinent, SelectCountry and watchVideoButton.
 */
#include "career/extras/world_map_menu_listener.h"
#include "career/world_map/ui_world_map_menu_listener.h"
#include "career/world_map/world_map_progress.h"
#include "content/screens/world_map/map_pieces.h"
#include "engine/scene/scene.h"
#include "engine/ui/tween_components.h"
#include "state/template_paths.h"

namespace content {
namespace {

using namespace theme;
using engine::TweenOptions;
using engine::Vec3;
using world_map::kContinents;

// Keep this even, because half of it is the length of a card row: 12 gives two rows of 6, while 13
// would give rows of 6, 6 and 1.
constexpr int kMostTeams = 12;
/// Longitude and latitude of each continent's name, in map order.
constexpr engine::Vec2 kNamePlaces[] = {{-98, 42}, {20, 6}, {134, -25}, {98, 46}, {24, 53}};
const TweenOptions kBobbing{.seconds = 0.5f, .ease = engine::Ease::InOutSine, .loop = engine::Loop::PingPong};

// The tween moves the inner stack only, so the outer one can be anchored or moved without the
// bobbing overwriting its position. The larger dark pin behind the gold one shows as an outline.
Node bobbingPointer() {
    return stack({
        stack({icon("pin", 66).colour(kNight), icon("pin", 56).colour(kGold)})
            .with<engine::TweenPosition>(Vec3{}, Vec3{0, 12, 0}, kBobbing),
    });
}

// Lands and name plates are gathered in separate lists, so that every plate is added after all the
// lands and lies above them.
Node continentView(WorldMapScreen& map, const std::string& className) {
    std::vector<Node> lands, names;
    // One index runs through both tables, so kNamePlaces needs an entry for each continent in the
    // order of kContinents.
    for (std::size_t index = 0; index < kContinents.size(); ++index) {
        const std::string name(kContinents[index]);
        lands.push_back(land(name).named(name).onTap(className + ".SelectContinent", [&map](Object& button) {
            map.SelectContinent(button);
        }));
        // The box of size zero is invisible. It only marks a place 30 units off the plate's top
        // edge and is collected in pointerPlaces.
        const Node plate = row({
            icon("lock", 28).colour(kGold).as(map.continentLocks),
            text(name),
            stack().size(0, 0).anchored(anchor::kTop, {0, -30}).as(map.pointerPlaces),
        }).gap(6).height(44).padding(14, 0).background(kPlate);
        names.push_back(placedOnMap(plate, kNamePlaces[index].x, kNamePlaces[index].y));
    }
    // Asia's wide box goes at the back, so that it takes no touches from its neighbours.
    Node sheet = mapSheet({lands[3], lands[0], lands[1], lands[2], lands[4]}).then([&map](Object& built) {
        // The sheet holds the lands in the order 3, 0, 1, 2, 4. Looking them up by name puts
        // map.continents back in the order of kContinents, the same as the locks and pointer
        // places.
        for (const std::string_view name : kContinents) map.continents.push_back(built.findByName(name));
    });
    for (const Node& name : names) sheet.child(name);
    return sheet.child(bobbingPointer().anchored(anchor::kCentre).size(66, 66).as(map.pointer)).as(map.continentParent);
}

// Each card adds one entry to the flags, names, locks and regionTeams of the map, so the card with
// number 1 is at index 0 in each of them. The card starts hidden, with an empty name and no flag
// code.
Node teamCard(WorldMapScreen& map, const std::string& className, int number) {
    // The veil takes its radius from the card's face, so that its corners follow those of the
    // card.
    const BoxStyle veil{.top = kNight.withAlpha(0.45f), .radius = kBlueFace.radius};
    return column({
        flag(130).as(map.teamFlags),
        literal("").fontSize(25).as(map.teamNames),
        stack({icon("lock", 50).colour(kGold)}).fill().padding(0, 0, 0, 36).anchored(anchor::kCentre).background(veil)
            .as(map.teamLocks),
        stack({literal(std::to_string(number)).fontSize(kSmallText)}).size(38, 38).anchored(anchor::kTopLeft, {-9, -9})
            .background({.top = kNight, .radius = 19, .border = kGold}),
    }).size(172, 160).padding(8, 6, 8, 10).background(kBlueFace).named(std::to_string(number)).hidden()
        .as(map.regionTeams)
        .onTap(className + ".SelectCountry", [&map](Object& button) { map.SelectCountry(button); });
}

// The whole view starts hidden as countryList, which leaves the continents in sight at first. The
// pointer and the video marker are single nodes for all the cards, tied to the map by their own
// fields.
Node teamView(WorldMapScreen& map, const std::string& className, Node videoMarker) {
    std::vector<Node> cards;
    for (int number = 1; number <= kMostTeams; ++number) cards.push_back(teamCard(map, className, number));
    return stack({
        mapSheet(allLands()).tint(engine::kWhite.withAlpha(0.22f)),
        column({
            row({
                title().colour(kGold).as(map.continentName),
                paragraph().alignText(0).fillHeight().as(map.instructionLabel),
            }).gap(28).size(1142, 84).padding(28, 6).background(kPlate),
            cardRows(kMostTeams / 2, cards),
            bobbingPointer().anchored(anchor::kTopRight, {22, -34}).as(map.teamPointer),
            videoMarker.anchored(anchor::kTopRight, {4, -12}).as(map.watchVideoButtonSprite),
        }).gap(30),
    }).hidden().as(map.countryList);
}

/// Both twins share the layout; their buttons go by the twin's own class name.
void layOutMap(Object& root, WorldMapScreen& map, const std::string& className, Node back, Node aside) {
    const Node videoMarker = iconButton("video", kGoldFace)
        .onTap(className + ".watchVideoButton", [&map](Object&) { map.watchVideoButton(); });
    page(root, {
        .back = back,
        .title = title("World map"),
        .aside = aside,
        .body = sea({continentView(map, className), teamView(map, className, videoMarker)}),
    });
}

void buildWorldMap(Object& root) {
    auto& map = root.add<UiWorldMapMenuListener>();
    layOutMap(root, map, "UiWorldMapMenuListener",
              backButton().onTap(map, HANDLER(UiWorldMapMenuListener, backButtonClicked)), Node());
}

void buildWorldMapTwin(Object& root) {
    auto& map = root.add<WorldMapMenuListener>();
    // The component is put on the button itself, which is where the tap looks for it.
    const Node video = iconButton("video", kGoldFace).with<WatchVideo>()
        .onTap("WatchVideo.OnMouseDownClicked", [](Object& button) { button.get<WatchVideo>()->OnMouseDownClicked(); });
    layOutMap(root, map, "WorldMapMenuListener",
              backButton().onTap(map, HANDLER(WorldMapMenuListener, backButtonClicked)),
              row({video, iconButton("gift").onTap(map, HANDLER(WorldMapMenuListener, openPromoGame))}).gap(kGap));
    // This has to follow layOutMap(), which fills map.continents while the sheet is built; before
    // that the list is empty. The tweens start disabled, so the lands keep their plain colour
    // until one is enabled.
    for (const auto& continent : map.continents) {
        continent->add<engine::TweenColour>(engine::kWhite, kGold, kBobbing).setEnabled(false);
    }
}

}  // namespace

void defineWorldMap() {
    engine::defineTemplate(templates::kWorldMap, buildWorldMap);
    engine::defineTemplate(templates::kWorldMapTwin, buildWorldMapTwin);
}

}  // namespace content
