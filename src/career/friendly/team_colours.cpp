/*
 * Turns a team's XML document into colours, all or nothing. Loading only finds the document and
 * hands its text to the parser.
 */
#include "career/friendly/team_colours.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "engine/storage/files.h"

namespace {

// Maps 0 to 255 onto 0 to 1, so "51" gives 0.2. The whole text must be a number: "12px" stops
// before the end and is refused. A parsed NaN fails both range comparisons.
std::optional<float> channel(const pugi::xml_node& colour, const char* name) {
    const std::string_view text = colour.attribute(name).value();
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool valid = error == std::errc{} && end == text.end() && value >= 0 && value <= 255;
    return valid ? std::optional(value / 255) : std::nullopt;
}

}  // namespace

std::vector<engine::Colour> parseTeamColours(std::string_view document) {
    pugi::xml_document tree;
    if (!tree.load_buffer(document.data(), document.size())) return {};
    const pugi::xml_node team = tree.document_element();
    // pugixml returns a null node for a missing child, so the chain needs no check in between.
    if (!team.child("players").first_child()) return {};

    std::vector<engine::Colour> colours;
    for (const pugi::xml_node& colour : team.child("colors")) {
        const auto red = channel(colour, "red"), green = channel(colour, "green"), blue = channel(colour, "blue");
        // One bad colour voids the list. Skipping it would shift the later colours onto the wrong
        // materials, as these are matched by position.
        if (!red || !green || !blue) return {};
        colours.push_back({*red, *green, *blue});
    }
    return colours;
}

std::vector<engine::Colour> loadTeamColours(std::string_view team) {
    return parseTeamColours(
        engine::readFile(engine::assetFile("data/Teams/" + std::string(team) + ".xml")).value_or(""));
}
