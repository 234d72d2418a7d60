#include "engine/scene/scene.h"
#include "match/position_sets.h"

namespace content {
namespace {

using enum Player::TypePlayer;

/// A home position of the side that defends the goal at +z; the other side's are these turned about the centre.
struct Spot {
    Player::TypePlayer type;
    float x, z;
};
using Formation = std::array<Spot, 10>;

// By `CoreGame::player_config`. The first two spots take the kick-offs, and the first four make a team of their own
// when the squad is short. Homes reach far into the other half, because own players keep to them.
// clang-format off
constexpr std::array<Formation, 3> kFormations{{
    {{{ATTACKER, 0, -10}, {MIDDLER, 4, 2}, {DEFENDER, 0, 13}, {MIDDLER, -4, 5}, {DEFENDER, -7, 14},
      {DEFENDER, 7, 14}, {ATTACKER, 13.5f, -11}, {MIDDLER, 15.5f, 3}, {ATTACKER, -13.5f, -11}, {MIDDLER, -15.5f, 1}}},
    {{{ATTACKER, 0, -14}, {MIDDLER, 0, 5}, {DEFENDER, 3.5f, 14}, {DEFENDER, -3.5f, 14}, {DEFENDER, -12, 12},
      {DEFENDER, 12, 12}, {ATTACKER, 12.5f, -9}, {ATTACKER, 6, -4}, {ATTACKER, -12.5f, -9}, {ATTACKER, -6, -6}}},
    {{{ATTACKER, 0, -13}, {MIDDLER, 0, 5}, {DEFENDER, 3.5f, 14}, {DEFENDER, -3.5f, 14}, {DEFENDER, -12, 12},
      {DEFENDER, 12, 12}, {ATTACKER, 10, -11}, {MIDDLER, 8, 2}, {ATTACKER, -10, -11}, {MIDDLER, -8, 0}}},
}};
// clang-format on

/// At a kick-off the same shape is pressed into the side's own half, clear of the centre circle.
float kickOffDepth(float homeZ) {
    return 11.5f + homeZ * 0.42f;
}

void addMarkers(engine::Object& set, CoreGame::player_config formation, bool ownEnd, bool atKickOff) {
    for (const Spot& spot : kFormations[static_cast<std::size_t>(formation)]) {
        const engine::Vec3 place{spot.x, 0, atKickOff ? kickOffDepth(spot.z) : spot.z};
        set.addChild("Marker", ownEnd ? place : -place).add<PositionMarker>(spot.type);
    }
}

}  // namespace

void defineFormations() {
    for (const bool ownEnd : {true, false}) {
        for (std::size_t number = 0; number < kFormations.size(); ++number) {
            const auto formation = static_cast<CoreGame::player_config>(number);
            engine::defineTemplate(position_sets::homePath(formation, ownEnd),
                                   [=](engine::Object& set) { addMarkers(set, formation, ownEnd, false); });
        }
        engine::defineTemplate(position_sets::kickOffPath(ownEnd),
                               [=](engine::Object& set) { addMarkers(set, CoreGame::configState, ownEnd, true); });
    }
}

}  // namespace content
