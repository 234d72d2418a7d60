#include "content/screens/world_map/map_pieces.h"

#include "content/art/world_map.h"

namespace content {

namespace art = world_map_art;

Node sea(std::vector<Node> children) {
    constexpr float kRadius = theme::kPanel.radius;
    children.insert(children.begin(), {
        picture(art::kSeaPicture, 0, 0).fill().then([](Object& object) {
            object.get<engine::Image>()->fit = engine::Image::Fit::Cover;
            object.get<engine::Image>()->cornerRadius = kRadius;
        }),
        stack().fill().background({.top = engine::kClear, .radius = kRadius, .border = theme::kSoftText, .borderWidth = 3}),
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

Node placedOnMap(Node node, float longitude, float latitude) {
    return node.anchored(anchor::kCentre, art::project(longitude, latitude) - art::kSize / 2.0f);
}

}  // namespace content
