/*
 * Supplies the parts that the map screens share: a framed sea, the continents, the sheet that
 * carries them and rows of cards to lay on top. Lands are placed from the sheet's top left corner
 * and other nodes from its centre, so the two line up only on a sheet of art::kSize.
 */
#include "content/screens/world_map/map_pieces.h"

#include "career/world_map/world_map_progress.h"
#include "content/art/world_map.h"

namespace content {

namespace art = world_map_art;

Node sea(std::vector<Node> children) {
    constexpr float kRadius = theme::kPanel.radius;
    // Picture and frame go to the front of the list, so that the caller's children lie above them.
    children.insert(children.begin(), {
        picture(art::kSeaPicture, 0, 0).fill().then([](Object& object) {
            object.get<engine::Image>()->fit = engine::Image::Fit::Cover;
            object.get<engine::Image>()->cornerRadius = kRadius;
        }),
        stack().fill().background({.top = engine::kClear, .radius = kRadius, .border = theme::kSoftText,
                                   .borderWidth = 3}),
    });
    return stack(children).fill();
}

Node land(std::string_view continent) {
    const engine::Rect bounds = art::landBounds(continent);
    return picture(art::landPicture(continent), bounds.size.x, bounds.size.y).anchored(anchor::kTopLeft, bounds.origin);
}

Node mapSheet(std::vector<Node> children) {
    return stack(std::move(children)).size(art::kSize.x, art::kSize.y);
}

std::vector<Node> allLands() {
    std::vector<Node> lands;
    for (const std::string_view continent : world_map::kContinents) lands.push_back(land(continent));
    return lands;
}

Node cardRows(int cardsInRow, const std::vector<Node>& cards) {
    constexpr float kCardGap = 22;
    std::vector<Node> rows;
    for (int index = 0; index < std::ssize(cards); ++index) {
        // Index 0 opens the first row, so rows.back() always exists below. Seven cards in rows of
        // three give rows of 3, 3 and 1; cardsInRow must not be zero.
        if (index % cardsInRow == 0) rows.push_back(row().gap(kCardGap));
        rows.back().child(cards[index]);
    }
    return column(rows).gap(kCardGap);
}

Node placedOnMap(Node node, float longitude, float latitude) {
    // Half the sheet is taken off because the anchor is the centre: a place projected to the
    // middle of the sheet gets the offset zero.
    return node.anchored(anchor::kCentre, art::project(longitude, latitude) - art::kSize / 2.0f);
}

}  // namespace content
