/*
 * Defines a picture for each team name and map code, showing a flag on a rounded cloth with a
 * white border. For the names in the table the cloth comes from a packaged picture chosen by
 * country code, while England's is painted in code. Both kinds go through `defineFlag`, which
 * clips the cloth's painting and adds the border, so a painting may run past the corners.
 */
#include "content/art/painter.h"
#include "engine/storage/files.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::kWhite;
using engine::Rect;
using engine::rgb;
using engine::Vec2;

// The name goes to `sprites::flag` exactly as spelled here, so a changed spelling asks for a
// different path. Names may share a code: USA and EEUU both use "us".
struct Country {
    std::string_view name;
    std::string_view isoCode;
};

// clang-format off
constexpr Country kCountries[] = {
    // The teams of the five continents
    {"USA", "us"}, {"Canada", "ca"}, {"Panama", "pa"}, {"Uruguay", "uy"}, {"Venezuela", "ve"}, {"Jamaica", "jm"},
    {"Mexico", "mx"}, {"Brazil", "br"}, {"Argentina", "ar"},
    {"Newzealand", "nz"}, {"Indonesia", "id"}, {"Fiji", "fj"}, {"PNG", "pg"}, {"Austrailia", "au"},
    {"Angola", "ao"}, {"Ukraine", "ua"}, {"South Africa", "za"}, {"Nicaragua", "ni"}, {"Senegal", "sn"},
    {"Egypt", "eg"}, {"Ivory Coast", "ci"},
    {"Turkey", "tr"}, {"Poland", "pl"}, {"Russia", "ru"}, {"Bulgaria", "bg"}, {"France", "fr"}, {"Serbia", "rs"},
    {"Ireland", "ie"}, {"Italy", "it"}, {"Spain", "es"}, {"Portugal", "pt"}, {"Germany", "de"},
    {"China", "cn"}, {"Cuba", "cu"}, {"Dominican", "do"}, {"North Korea", "kp"}, {"India", "in"}, {"Iraq", "iq"},
    {"Japan", "jp"}, {"Kazakhstan", "kz"}, {"Pakistan", "pk"}, {"Philippines", "ph"}, {"South Korea", "kr"},
    {"Thailand", "th"},
    // The friendly match's own name for the United States
    {"EEUU", "us"},
    // The map scene's codes
    {"MEX", "mx"}, {"HON", "hn"}, {"CRC", "cr"}, {"COL", "co"}, {"ECU", "ec"}, {"BRA", "br"}, {"CHI", "cl"},
    {"URU", "uy"}, {"ARG", "ar"}, {"ALG", "dz"}, {"GHA", "gh"}, {"NGA", "ng"}, {"CIV", "ci"}, {"CMR", "cm"},
    {"AUS", "au"}, {"IRN", "ir"}, {"JPN", "jp"}, {"KOR", "kr"}, {"RUS", "ru"}, {"NED", "nl"}, {"GER", "de"},
    {"BEL", "be"}, {"FRA", "fr"}, {"SUI", "ch"}, {"CRO", "hr"}, {"BIH", "ba"}, {"ESP", "es"}, {"POR", "pt"},
    {"ITA", "it"}, {"GRE", "gr"},
};
// clang-format on

constexpr Vec2 kPicture{320, 240};
// The border's stroke of 8 is centred on this edge and reaches 4 beyond it, to x = 4 and 316 and y
// = 10 and 230, still inside the picture.
constexpr Rect kCloth{{8, 14}, {304, 212}};
constexpr float kCornerRadius = 20;
/// Where the cloth lies in the packaged pictures, which have a wide clear margin.
constexpr Rect kPackagedCloth{{29, 29}, {262, 182}};

void defineFlag(std::string_view name, Painting cloth) {
    definePicture(sprites::flag(name), kPicture.x, kPicture.y, [cloth](Painter& painter) {
        // The scope ends the clip before the border is stroked; under the clip the border would
        // lose its outer half.
        painter.scoped([&] { cloth(painter.rect(kCloth.origin, kCloth.size, kCornerRadius).clip()); });
        painter.rect(kCloth.origin, kCloth.size, kCornerRadius).stroke(kWhite, 8);
    });
}

void paintPackagedCloth(Painter& painter, std::string_view isoCode) {
    // Stretches the packaged cloth onto `kCloth`: across, 304 / 262 is about 1.1603, so the
    // picture starts at 8 - 29 * 1.1603 = -25.65 and its margin falls outside the clip.
    const Vec2 scale = kCloth.size / kPackagedCloth.size;
    painter.fillWithPicture(engine::assetFile("flags/" + std::string(isoCode) + ".png"),
                            {kCloth.origin - kPackagedCloth.origin * scale, kPicture * scale});
}

void paintEngland(Painter& painter) {
    // No shape is begun here: the fill covers the cloth's outline, which clipping leaves as the
    // current path.
    painter.fill({0, 0}, kWhite, {0, 240}, rgb(0xe2e6ee));
    painter.path("M160 0 V240 M0 120 H320").stroke(rgb(0xd8202f), 44);
}

}  // namespace

void defineFlags() {
    for (const Country& country : kCountries) {
        defineFlag(country.name, [code = country.isoCode](Painter& painter) { paintPackagedCloth(painter, code); });
    }
    defineFlag("England", paintEngland);
    defineFlag("ENG", paintEngland);
}

}  // namespace content
