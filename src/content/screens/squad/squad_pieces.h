#pragma once

#include "content/screens/kit.h"

/// What the squad's screens are made of, beyond the kit.
namespace content {

/// A beam of light on a disc of turf, for a figure to stand in; 4:5.
inline constexpr std::string_view kSpotlightPicture = "Squad/Spotlight";

/// The own half of a pitch seen from above, its goal at the bottom, with `content` on it. It takes any size.
Node tacticsBoard(std::vector<Node> content);
/// A shirt of the own kit; `as` a label gives its number.
Node ownShirt(float size, std::string_view number = "");
/// A dark plate for the name under a shirt; `as` a label gives the name.
Node namePlate(float width);
/// The own team's flag beside its name.
Node ownTeamBadge(float flagWidth);

Node managerPortrait(float height);
/// Dark words on a white balloon whose tail is on the side of `towards`; `as` a label gives the words.
Node speechBalloon(engine::Vec2 towards, float textSize, std::string_view english = "");
/// A white icon on a raised square.
Node iconTile(std::string_view iconName, const engine::BoxStyle& face, float size);
/// A gold arrow that nods to and fro the way it points: "left", "right", "up" or "down".
Node noddingArrow(std::string_view direction);

}  // namespace content
