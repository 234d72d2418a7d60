/*
 * Draws the continents and the sea of the world map. The coasts are kept as text in degrees;
 * `coastsOf` reads them and `project` turns them into canvas units, which the grid, the waves and
 * `landBounds` share, so the pieces fit together. `landBounds` gives both the size of a
 * continent's picture and the shift with which `paintLand` moves the land into it, and the two
 * must agree or the land is cut off.
 */
#include "content/art/world_map.h"

#include <algorithm>
#include <sstream>

#include "content/art/painter.h"

namespace content {
namespace world_map_art {
namespace {

using engine::kWhite;
using engine::Rect;
using engine::rgb;
using engine::Vec2;
using Coast = std::vector<Vec2>;

// One continent. `landBounds` finds it by its name, and the same name goes into the path of its
// picture.
struct Land {
    std::string_view continent;
    // The ends of the gradient over the land, as 0xRRGGBB. The cliff below is a darker shade of
    // `dark`.
    std::uint32_t light, dark;
    /// Pairs of longitude and latitude; a semicolon ends each coast.
    std::string_view coasts;
};

// Each text ends right at its last semicolon. A line break after that would be read as one more
// coast, without points.
constexpr Land kLands[] = {
    {"America", 0xa4ec55, 0x35ad3c, R"(
        -166 68 -156 71 -141 69 -128 70 -115 68 -103 68 -95 71 -89 68 -82 69 -82 66 -88 64 -94 60 -92 57 -83 55 -80 51
        -77 56 -78 62 -72 61 -68 58 -64 60 -61 56 -56 52 -60 50 -67 49 -64 46 -61 45 -70 43 -74 40 -76 35 -81 31 -80 25
        -83 29 -89 30 -95 29 -98 25 -96 19 -91 19 -90 21 -87 21 -88 16 -83 15 -83 10 -79 9.5 -76 9 -72 12 -62 10 -57 6
        -51 4 -49 -1 -41 -3 -35 -6 -36 -10 -39 -14 -41 -22 -48 -26 -53 -34 -58 -34 -57 -38 -62 -39 -65 -42 -67 -46 -66 -48
        -69 -52 -66 -55 -72 -54 -75 -49 -73 -38 -71 -29 -70 -18 -76 -14 -81 -5 -80 0 -77 4 -78 7 -81 7 -86 10 -88 13
        -94 16 -97 16 -105 19 -106 23 -113 31 -110 23 -115 28 -117 33 -121 35 -124 40 -124 48 -130 54 -136 58 -146 61
        -152 60 -164 55 -158 59 -165 61 -162 65 -167 65;
        -72 78 -58 82 -30 83 -19 80 -22 71 -33 68 -40 65 -43 60 -49 62 -54 68 -57 75;
        -89 73 -78 73 -68 70 -62 66 -65 62 -77 65 -73 67 -79 70 -87 70; -124 74 -107 73 -102 70 -113 69 -124 71.5;
        -96 80 -72 82.5 -79 77 -80 74.8 -93 75; -85 22 -80 23.5 -74 20 -78 19.7; -73 20 -68 19 -69 17.7 -74 18;)"},
    {"Africa", 0xffdf5e, 0xf29a1d, R"(
        -6 35.5 -1 35 10 37 11 34 19 30.5 21 33 32 31 35 24 39 16 43 11.5 51 12 48 5 41 -2 39 -7 41 -15 35 -20 35 -24
        32 -29 27 -34 19 -35 15 -27 12 -18 14 -11 9 -1 9 4 5 5 2 6 -8 4.5 -13 8 -17 14 -16 18 -17 21 -13 27 -10 30;
        49 -12 50.5 -16 47 -25 44 -25 44 -17;)"},
    {"Oceania", 0x6ff0d6, 0x14aeb0, R"(
        114 -22 121 -19 126 -14 130 -15 131 -11.5 137 -12 136 -15 141 -18 142.5 -11 146 -19 153 -26 153 -31 150 -38
        141 -38.5 138 -34 131 -31.5 124 -34 115 -35 115 -29; 144.5 -41 148.5 -41 147 -44.5;
        131 -1 138 -1.5 145 -4 151 -10.5 144 -8 139 -8.5 138 -5 133 -4; 172.5 -34.5 178.5 -38 175 -42 173.7 -39;
        172 -41 174.3 -42.5 170 -47 166.5 -46; 95 5.5 99 4 106 -3 105.5 -6 101 -3; 106 -6.5 115 -7.5 114.5 -9 106 -8;
        109 1 117 7 119 1 116 -4 110 -3; 120 1 125 1.5 122 -1 123 -5 119.5 -5; 176 -16 179.5 -16 179 -19 176.3 -19;)"},
    {"Asia", 0xff9a7a, 0xe8484f, R"(
        60 69 69 69 70 73 75 72 86 75 104 78 113 74 129 73 132 71 143 73 160 69.5 180 69 180 65 177 62 165 60 162 55
        157 51 156 57 162 62 153 59 142 59 136 55 141 53 140 48 133 43 128 40 129.5 35 126.5 34.5 125 39.5 121 41 118 39
        122 37 119.5 35 122 30 117 23 109 21.5 106 19 109 14 109 11 105 8.7 100.5 13.5 100 9 104 1.5 98.5 8 97.5 17 94.5 16
        91.5 22.5 87 21 80 15 80 10 77.5 8 73 17 72.5 21 69 22 66.5 25 57 26 51 28 48.5 30 51 24 56 26 60 22 55 17 44 12.7
        42 17 35 28 34 31 36 36.5 28 36.5 26.5 40 35 42 41.5 41.5 49 40 49 37.5 54 37 53 42 51 45 53 47 59 51 59 60;
        130.5 31 130 33.5 136 36 140 40 141.5 45.5 145.5 43.5 142 41 141 35.5 135 33.5; 120 18.5 122.5 18.5 122 14
        126.5 8 125 5.7 122 7 123 10 120 14; 80 9 82.3 7.5 80.5 5.5; 121 25.3 122.3 24.7 120.8 21.8 120 23.5;)"},
    {"Europe", 0xc9a4ff, 0x8657ee, R"(
        -9 37 -9 43.3 -1.5 43.5 -1.5 46 -4.5 48.5 1.5 50.5 5 53 8.5 54 8.5 57 11 57.5 11 54 20 54.5 21.5 57 24 59.3 30 60
        22 60.3 21.5 63 25 65.3 22 65.7 17.5 62 19 60 16 56 13 55.5 11 59.3 6 58 5 62 12 66 17 69.5 27 71 41 67 34 66 37 64
        44 66.5 59 69 58 60 58 51.5 52 47.5 47 45.5 48.5 41.3 42 42.7 37 45.5 38.5 47 33.5 44.5 31 46.6 28 43 28.5 41
        23.5 40.3 23 36.5 19.5 40 19 42 13.5 45.7 12.5 44 18.3 40 16 38 15.5 40 9 44.3 3.5 43.3 0 39.5 -2 36.7 -6 36.3;
        -5.5 50 1.5 51 1.5 53 -2 56 -3 58.7 -6 58 -5 55 -3 54 -5 52; -10 51.5 -6.5 52 -6 55 -10 54.5;
        -24 65.5 -16 66.5 -13.5 65 -19 63.3; 12.3 38 15.3 38.3 15 36.6;)"},
};

/// Room around the land for its outline and shadow.
constexpr float kRim = 10;
// Used both for the size of the picture and for the scale of the painter, so a change here keeps
// the land fitted to it.
constexpr float kPixelsPerUnit = 1.6f;

// Splits at the semicolons first and then reads pairs, so line breaks within a coast count as
// plain spaces.
std::vector<Coast> coastsOf(const Land& land) {
    std::vector<Coast> coasts;
    std::istringstream all{std::string(land.coasts)};
    for (std::string numbers; std::getline(all, numbers, ';');) {
        Coast& coast = coasts.emplace_back();
        std::istringstream pairs(numbers);
        // Stops at the first thing that is not a full pair, so a typing mistake in the numbers
        // drops the rest of that coast without a message.
        for (float longitude, latitude; pairs >> longitude >> latitude;) coast.push_back(project(longitude, latitude));
    }
    return coasts;
}

void paintLand(Painter& painter, const Land& land) {
    const Rect bounds = landBounds(land.continent);
    const auto coasts = coastsOf(land);
    // A point is first moved by the origin and then scaled, so the corner of the bounds lands on
    // the picture's corner.
    painter.scale(Vec2{kPixelsPerUnit}).translate(-bounds.origin);
    // Each layer is finished for all coasts before the next begins; otherwise the halo or cliff of
    // one island could cover the surface of its neighbour. The halo reaches 6.5 beyond the coast,
    // which fits into `kRim`.
    for (const Coast& coast : coasts) painter.polygon(coast).stroke(kWhite.withAlpha(0.1f), 13);
    painter.scoped([&] {
        const engine::Colour cliff = rgb(land.dark).shaded(0.55f);
        // The cliff shows below the land because it is 5 lower. With half its stroke it reaches
        // 6.5 down, also within the rim.
        painter.translate({0, 5});
        for (const Coast& coast : coasts) painter.polygon(coast).fill(cliff).stroke(cliff, 3);
    });
    for (const Coast& coast : coasts) {
        // The fill covers the inner half of the stroke, so 1.5 of the pale edge remains. The
        // gradient spans the bounds of the whole continent, so islands take their tone from where
        // they lie.
        painter.polygon(coast)
            .stroke(mix(rgb(land.light), kWhite, 0.6f), 3)
            .fill(bounds.origin, rgb(land.light), bounds.end(), rgb(land.dark));
    }
}

void paintSea(Painter& painter) {
    // The far corners are about 643 from the centre, so the gradient reaches past them.
    painter.rect({}, kSize).fillRadial(kSize / 2.0f, 720, rgb(0x2488e6), rgb(0x124aa8));
    for (int degrees = -180; degrees <= 180; degrees += 20) {
        // One number serves as longitude for the upright line and as latitude for the level one.
        // Values that are no real latitude do no harm, as their lines fall outside the picture:
        // 100 gives a y of about -70.
        const Vec2 crossing = project(degrees, degrees);
        painter.rect({crossing.x, 0}, {1, kSize.y}).fill(kWhite.withAlpha(0.1f));
        painter.rect({0, crossing.y}, {kSize.x, 1}).fill(kWhite.withAlpha(0.1f));
    }
    // Longitude and latitude of the waves.
    for (const Vec2& place : {Vec2{-150, 20}, {-125, -25}, {-45, 28}, {-18, -32}, {75, -22}, {160, 22}, {-155, -40}}) {
        painter.scoped([&] {
            painter.translate(project(place.x, place.y));
            painter.path("M-20 0 Q-15 7 -10 0 Q-5 7 0 0 Q5 7 10 0 M-4 12 Q1 19 6 12 Q11 19 16 12")
                .stroke(kWhite.withAlpha(0.35f), 2);
        });
    }
}

}  // namespace

// The cube keeps the sign, so both hemispheres stretch alike. Latitude 60 becomes 65.1 and lands
// at a y of about 111, while 20 moves by only 0.2. Longitude is linear, with x = 0 at -174.
Vec2 project(float longitude, float latitude) {
    // Latitudes spread towards the poles, which gives the north room and the map its familiar look.
    const float stretched = latitude + latitude * latitude * latitude / 42'000;
    return {(longitude + 174) * 3.27f, (101 - stretched) * 3.09f};
}

Rect landBounds(std::string_view continent) {
    Vec2 low = kSize, high;
    // The name must be one of those in `kLands`, because the result of the search is used without
    // a check.
    for (const Coast& coast : coastsOf(*std::ranges::find(kLands, continent, &Land::continent))) {
        for (const Vec2& point : coast) {
            // `kRim` is added around each point, so the bounds can reach slightly beyond the map
            // itself.
            low = glm::min(low, point - kRim);
            high = glm::max(high, point + kRim);
        }
    }
    return {low, high - low};
}

}  // namespace world_map_art

void defineWorldMapArt() {
    using namespace world_map_art;
    for (const Land& land : kLands) {
        // The same bounds and scale as in `paintLand`. The coasts are parsed again for each call,
        // which matters little as this runs once for each continent.
        const Vec2 pixels = landBounds(land.continent).size * kPixelsPerUnit;
        // Capturing by reference works because `kLands` lasts as long as the program.
        definePicture(landPicture(land.continent), pixels.x, pixels.y,
                      [&land](Painter& painter) { paintLand(painter, land); });
    }
    definePicture(kSeaPicture, kSize.x, kSize.y, paintSea);
}

}  // namespace content
