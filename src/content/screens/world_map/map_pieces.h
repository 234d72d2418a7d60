#pragma once

#include "content/screens/kit.h"

/// What the world map and the map scene both show.
namespace content {

/// A framed sea that fills its room, with `children` on it.
Node sea(std::vector<Node> children);
/// A continent at its place on a `mapSheet`.
Node land(std::string_view continent);
/// The whole map at its own size; its children are lands and what `placedOnMap` gives.
Node mapSheet(std::vector<Node> children);
std::vector<Node> allLands();
Node placedOnMap(Node node, float longitude, float latitude);
/// Centred rows of cards of a fixed size; those that are hidden leave no hole.
Node cardRows(int cardsInRow, const std::vector<Node>& cards);

}  // namespace content
