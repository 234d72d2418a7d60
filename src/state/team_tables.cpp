/*
 * Turns a region and a team number into an opponent: its name comes from the region's table, its
 * strength from a table shared by all regions. The strength goes into GameConstants as a side
 * effect of asking for the name. The region is the one in GameConstants::selectedContinent, so set
 * that first.
 */
#include <algorithm>

#include "engine/ui/utf8.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace {

struct Strength {
    float speed, attack, defence;
};

/// By the opponent's index, whatever the region.
constexpr Strength kOpponentStrength[] = {
    {20, 45, 60}, {20, 50, 62}, {20, 55, 55}, {30, 60, 58}, {45, 70, 60}, {50, 65, 63}, {60, 55, 65},
    {65, 70, 64}, {67, 60, 65}, {70, 70, 68}, {75, 80, 70}, {80, 75, 72}, {85, 80, 74},
};

}  // namespace

// The match is exact, capitals included; an unknown region gives an empty span. The span only
// refers to the table and copies nothing.
std::span<const std::string_view> ControllerScript::teamsOfRegion(std::string_view region) {
    if (region == "America") return AmericanTeams;
    if (region == "Africa") return AfricanTeams;
    if (region == "Asia") return AsianTeams;
    if (region == "Oceania") return OceanicTeams;
    if (region == "Europe") return EuropianTeams;
    if (region == "League") return LeagueTeams;
    return {};
}

std::string ControllerScript::getTeamNameInt(int TeamNumber) {
    // Outside 0 to 12 the enemy's values stay as the previous call left them.
    if (TeamNumber >= 0 && TeamNumber < std::ssize(kOpponentStrength)) {
        const Strength& strength = kOpponentStrength[TeamNumber];
        GameConstants::ENEMY_SPEED_VALUE = strength.speed;
        GameConstants::ENEMY_ATTACK_VALUE = strength.attack;
        GameConstants::ENEMY_DEFENCE_VALUE = strength.defence;
    }
    const auto teams = teamsOfRegion(GameConstants::selectedContinent);
    // The empty table is ruled out first, because clamping between 0 and -1 is undefined.
    // Otherwise -1 gives the first name and a number past the end the last.
    return teams.empty() ? "" : std::string(teams[std::clamp<int>(TeamNumber, 0, std::ssize(teams) - 1)]);
}

std::vector<std::string> ControllerScript::getArrayOfLeagueTeams() {
    return {getArrayOfTopInternationalTeams.begin(), getArrayOfTopInternationalTeams.end()};
}

std::string ControllerScript::shortLabelOf(std::string_view teamName) {
    // Cut after decoding, so that a letter of several bytes isn't split: "Brazil" becomes "Bra",
    // then "BRA".
    std::string label = engine::encodeUtf8(engine::decodeUtf8(teamName).substr(0, 3));
    // The unsigned char matters: toupper is undefined for negative values, which bytes above 127
    // can be as plain char.
    std::ranges::transform(label, label.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return label;
}
