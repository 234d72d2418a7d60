/*
 * Draws the map pictures from coastlines kept as longitudes and latitudes. defineContinents
 * registers one picture for each row of the table, under the name that continentPicture makes from
 * its region, and adds the shield of "League", which has no coast. The painter's transform turns
 * degrees into pixels, so the table never has to know the size of the picture.
 */
#include "content/art/continents.h"

#include "content/art/icons.h"
#include "content/art/painter.h"

namespace content {
namespace {

using engine::Vec2;

constexpr int kPixels = 320;

// The coast has to stay within half a span of the centre on each axis, or the picture cuts it off.
// Asia's window, for one, runs from 100 - 78 = 22 to 178 degrees of longitude.
struct Continent {
    std::string_view region;
    /// The middle and the size of the part of the globe that the picture shows, in degrees.
    Vec2 centre, span;
    /// Longitude and latitude.
    std::string_view coast;
};

// Each Z closes a piece of land, and the next M starts another, such as an island. Longitudes are
// plain numbers here, so no piece may cross the 180th meridian.
const Continent kContinents[] = {
    {"America",
     {-97, 12},
     {160, 142},
     "M-166 66 -157 71 -140 69 -128 70 -112 68 -96 70 -86 68 -94 60 -82 53 -79 52 -77 62 -70 60 -64 60 -56 52 -66 49 "
     "-62 45 -70 43 -76 36 -81 31 -80 25 -84 30 -95 29 -97 22 -93 18 -88 21 -88 16 -83 15 -82 9 -77 8 -72 12 -62 10 "
     "-52 5 -49 -1 -35 -6 -39 -14 -41 -22 -48 -26 -56 -35 -58 -39 -65 -42 -68 -51 -66 -55 -74 -52 -73 -38 -70 -19 "
     "-76 -14 -81 -5 -78 6 -85 9 -93 15 -105 19 -112 29 -110 23 -117 32 -124 40 -124 48 -136 58 -148 60 -162 55 "
     "-158 59 -165 61Z M-68 77 -45 81 -22 79 -23 70 -40 65 -44 60 -52 65 -56 74Z M-85 22 -79 23 -74 20 -78 20Z"},
    {"Africa",
     {17, 1},
     {82, 80},
     "M-6 36 0 36 10 37 11 33 19 30 21 33 32 31 34 27 37 20 39 15 43 11 51 12 48 5 40 -3 39 -8 41 -14 35 -20 35 -24 "
     "32 -28 27 -34 19 -35 15 -27 12 -18 14 -11 12 -5 9 -1 9 4 4 6 -2 5 -8 4 -13 9 -17 14 -16 22 -10 29Z "
     "M49 -12 50 -16 47 -25 44 -24 44 -17Z"},
    {"Oceania",
     {146, -23},
     {72, 62},
     "M114 -22 121 -19 126 -14 129 -15 131 -11 137 -12 135 -15 140 -18 142 -11 146 -19 153 -25 153 -31 150 -37 "
     "146 -39 140 -38 138 -34 135 -35 131 -31 124 -33 116 -35 115 -30Z M145 -41 148 -41 147 -44Z "
     "M131 -1 141 -2 147 -6 150 -10 144 -8 139 -8 137 -5Z M173 -35 176 -38 178 -38 175 -42 174 -39Z "
     "M172 -41 174 -42 170 -47 167 -46Z M164 -20 167 -22 166 -23Z"},
    {"Asia",
     {100, 35},
     {156, 104},
     "M27 40 41 42 50 45 60 55 60 69 72 72 86 74 104 78 114 74 130 72 142 73 160 70 176 68 176 63 164 60 157 51 "
     "156 60 142 59 137 54 141 51 135 43 128 40 129 35 126 35 124 40 118 39 122 30 116 23 106 20 109 12 105 9 "
     "100 13 104 2 98 8 97 17 92 22 87 21 80 15 78 8 73 17 72 21 66 25 57 26 49 30 52 24 59 23 54 17 44 13 35 28 "
     "36 36 28 37Z M141 45 145 43 141 40 140 35 131 31 132 35 139 39Z M95 5 104 -2 106 -6 115 -8 104 -7Z "
     "M109 1 117 7 119 1 116 -4 110 -3Z M120 18 122 18 126 7 122 7Z"},
    {"Europe",
     {19, 53},
     {66, 42},
     "M-9 37 -9 43 -2 43.5 -1 46 -5 48.5 1 50 5 53 8.5 54 8.5 57 10.5 57.5 11 54 20 54.5 21.5 57 24 57.5 24 59.5 "
     "29 60 22 60.5 21.5 63 25 65 22 65.5 17.5 62 19 60 16 56.5 13 55.5 11 59.5 7 58 5 61.5 11 65 16 69 26 71 "
     "40 67.5 34 66 38 64.5 47 68 49 57 47 46 40 44 38 47 31 46.5 28 42 23 40 24 38 22 36.5 19 42 13 45.5 "
     "13.5 43.5 18.5 40 16.5 40 16 38 15 40.5 9 44.5 3.5 43.5 3 42 0 40 -2 37 -6 36Z "
     "M-5.5 50 1.5 51 1.5 53 -2 56 -3 58.5 -6 58 -5 55 -3 54 -5 52Z M-10 52 -6.5 52 -6 55 -9.5 54.5Z "
     "M12.5 38 15 38 15 36.7Z M8.3 41 9.7 41 9.5 39 8.5 39Z"},
};

}  // namespace

void defineContinents() {
    for (const Continent& continent : kContinents) {
        definePicture(continentPicture(continent.region), kPixels, kPixels, [&continent](Painter& painter) {
            // Puts the centre in the middle of the picture and turns y over, as latitude grows
            // upwards. For Africa a degree is 320 / 82 = 3.9 pixels across and 320 / 80 = 4 down,
            // so longitude 51, latitude 12 lands near (293, 116).
            painter.translate(Vec2(kPixels / 2)).scale(Vec2(kPixels, -kPixels) / continent.span);
            painter.translate(-continent.centre).path(continent.coast).fill(engine::kWhite);
            // The width is in degrees, as the painter is still scaled; tying it to the span keeps
            // the line about as thick on every map.
            painter.stroke(engine::kWhite, continent.span.x / 90);
        });
    }
    definePicture(continentPicture("League"), kPixels, kPixels, [](Painter& painter) {
        // The scale stays in force for the star, which is therefore placed in the icon's units too
        // and cut out of the shield.
        paintIcon(painter.scale(Vec2(kPixels / 24.0f)), "shield", engine::kWhite);
        painter.star({12, 11.6f}, 5.4f).erase();
    });
}

}  // namespace content
