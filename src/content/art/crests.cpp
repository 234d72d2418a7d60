/*
 * Paints an invented crest for each row of a table: an outline filled with a pattern, an emblem on
 * a disc and a ribbon with the club's short label. defineCrests registers them under the names
 * that sprites::flag gives, and paintCrest does the drawing in layers from back to front.
 */
#include "content/art/icons.h"
#include "state/controller_script.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::kWhite;
using engine::rgb;

// Outlines and patterns lie in a square from -100 to 100.
constexpr std::string_view kShield =
    "M0 -100 Q45 -80 88 -84 C94 20 60 76 0 104 C-60 76 -94 20 -88 -84 Q-45 -80 0 -100Z";
constexpr std::string_view kRound = "O0 0 100";
constexpr std::string_view kHexagon = "M0 -104 90 -52 90 52 0 104 -90 52 -90 -52Z";
constexpr std::string_view kPennant = "M-86 -96 86 -96 86 58 0 104 -86 58Z";
constexpr std::string_view kCastle =
    "M-88 -98 H-52 V-80 H-18 V-98 H18 V-80 H52 V-98 H88 V20 Q88 84 0 104 Q-88 84 -88 20Z";

// Patterns reach beyond the outlines on purpose, since paintCrest clips them. Here three stripes
// of 28 have gaps of 28 between them, with the middle one centred on x = 0.
constexpr std::string_view kStripes = "R-70 -110 28 220 0 R-14 -110 28 220 0 R42 -110 28 220 0";
constexpr std::string_view kHalves = "R0 -110 110 220 0";
constexpr std::string_view kSash = "M-110 50 50 -110 110 -110 110 -50 -50 110 -110 110Z";
// The quarters meet at (0, -20), close to the middle of the emblem's disc rather than of the
// square.
constexpr std::string_view kQuarters = "R0 -110 110 90 0 R-110 -20 110 130 0";
constexpr std::string_view kChevrons =
    "M-110 -90 0 -30 110 -90 110 -40 0 20 -110 -40Z M-110 10 0 70 110 10 110 60 0 120 -110 60Z";
constexpr std::string_view kRays =
    "M0 -20 -40 -130 40 -130Z M0 -20 120 -95 120 -10Z M0 -20 -120 -95 -120 -10Z M0 -20 110 80 35 130Z M0 -20 -110 80 "
    "-35 130Z";

// The club serves both as the key of the picture and as the source of the label. Some looks appear
// under two keys, such as "Juventus" and "JVS", so a change to one row belongs in the other as
// well.
struct Crest {
    std::string_view club;
    std::string_view outline;
    std::string_view pattern;
    std::uint32_t ground, second;
    std::string_view emblem;
};

// Every one is invented, colours included.
constexpr Crest kCrests[] = {
    {"Benefica", kHexagon, kRays, 0x0f9d8a, 0x3fd0b8, "bolt"},
    {"Chelsea", kPennant, kChevrons, 0xe8641b, 0xffa23e, "flag"},
    {"Dortmund", kCastle, kHalves, 0x6a3cdc, 0x9b78ff, "shield"},
    {"Juventus", kRound, kQuarters, 0x1f9d3a, 0x7bdb3a, "star"},
    {"Paris", kHexagon, kSash, 0xe0408f, 0xff8cc6, "heart"},
    {"Arsenal", kRound, kStripes, 0x1673d1, 0x52b6ff, "target"},
    {"Sevilla", kPennant, kRays, 0xe6a100, 0xffd84a, "ball"},
    {"ATL", kShield, kChevrons, 0x146b4a, 0x3bb67e, "sprint"},
    {"Bayern", kCastle, kSash, 0x3c4a63, 0xff9a2e, "boot"},
    {"RMD", kShield, kQuarters, 0xc4262e, 0xff6a55, "trophy"},
    {"Manchestor", kHexagon, kStripes, 0x7a4a21, 0xd99a4e, "whistle"},
    {"Barcelona", kRound, kChevrons, 0x0aa5c9, 0xbff3ff, "globe"},
    {"DTN", kCastle, kHalves, 0x6a3cdc, 0x9b78ff, "shield"},
    {"BYN", kCastle, kSash, 0x3c4a63, 0xff9a2e, "boot"},
    {"BAR", kRound, kChevrons, 0x0aa5c9, 0xbff3ff, "globe"},
    {"MNO", kPennant, kStripes, 0x2346c9, 0x6f8dff, "medal"},
    {"JVS", kRound, kQuarters, 0x1f9d3a, 0x7bdb3a, "star"},
    {"LCS", kShield, kHalves, 0x4a7d12, 0xb5d63e, "cone"},
    {"ARS", kRound, kStripes, 0x1673d1, 0x52b6ff, "target"},
    {"PRS", kHexagon, kSash, 0xe0408f, 0xff8cc6, "heart"},
    {"MNC", kHexagon, kStripes, 0x7a4a21, 0xd99a4e, "whistle"},
    {"NPL", kShield, kRays, 0x8e1f6b, 0xd957a8, "bolt"},
};

void paintCrest(Painter& painter, const Crest& crest) {
    constexpr engine::Colour kInk = rgb(0x0a1a3c);
    constexpr engine::Colour kGold = rgb(0xffd23e);
    // The shield runs from -100 to 104, so its middle lies 2 below the origin; 118 + 2 * 1.06
    // brings it to 120, half the picture's height.
    painter.translate({160, 118}).scale({1.06f, 1.06f});
    painter.path(crest.outline).stroke(kInk, 18).fill(rgb(crest.ground));
    // The clip takes the outline set just above, so it must come before the pattern's path. The
    // scope ends it again, because the ribbon sticks out past the outline.
    painter.scoped([&] {
        painter.clip().path(crest.pattern).fill(rgb(crest.second));
        painter.rect({-110, -110}, {220, 220})
            .fill({0, -100}, kWhite.withAlpha(0.16f), {0, 100}, kInk.withAlpha(0.25f));
    });
    // Set again, as the pattern and the shading have replaced the path. The white line covers the
    // clipped edge and leaves 4.5 units of the wider ink line showing outside it.
    painter.path(crest.outline).stroke(kWhite, 9);

    painter.circle({0, -22}, 46).fill(kInk).stroke(kGold, 5);
    // At a scale of 2.5 the icon's point (12, 12) moves by 30 each way and lands on (0, -22), the
    // middle of the disc.
    painter.scoped([&] { paintIcon(painter.translate({-30, -52}).scale({2.5f, 2.5f}), crest.emblem, kGold); });

    painter.path("M-112 30 112 30 100 53 112 76 -112 76 -100 53Z").stroke(kInk, 8).fill(kWhite);
    painter.text(ControllerScript::shortLabelOf(crest.club), {0, 53}, 48).fill(kInk);
}

}  // namespace

void defineCrests() {
    for (const Crest& crest : kCrests) {
        definePicture(sprites::flag(crest.club), 320, 240, [&crest](Painter& painter) { paintCrest(painter, crest); });
    }
}

}  // namespace content
