/*
 * Holds the table of kits and draws an opponent's kit that stands out from one's own.
 * `drawOpponent` tries each number with `contrast`, which blends each of the two kits into a
 * single colour and measures how far apart these lie. Shorts and socks play no part in it.
 */
#include "state/kits.h"

#include <algorithm>
#include <vector>

#include "engine/geometry.h"
#include "engine/random.h"

namespace kits {
namespace {

using engine::rgb;

/// None is green, which would be lost on the grass.
constexpr Kit kKits[kCount] = {
    {rgb(0x1f63f0), rgb(0xffffff), rgb(0xffffff), rgb(0x1f63f0), Pattern::Chevron},
    {rgb(0xe8262d), rgb(0xffd23e), rgb(0xe8262d), rgb(0xe8262d), Pattern::Plain},
    {rgb(0xffd91f), rgb(0x1b1d26), rgb(0x1b1d26), rgb(0xffd91f), Pattern::Band},
    {rgb(0xffffff), rgb(0x7a3fe0), rgb(0xffffff), rgb(0xffffff), Pattern::Sash},
    {rgb(0xff7d14), rgb(0x14245c), rgb(0x14245c), rgb(0xff7d14), Pattern::Sleeves},
    {rgb(0x1e2029), rgb(0xf2c14e), rgb(0x1e2029), rgb(0x1e2029), Pattern::Pinstripes},
    {rgb(0x5fc8ff), rgb(0xffffff), rgb(0x14245c), rgb(0x5fc8ff), Pattern::Hoops},
    {rgb(0x7a2fd6), rgb(0xffd23e), rgb(0x7a2fd6), rgb(0xffd23e), Pattern::Chevron},
    {rgb(0xff6fb5), rgb(0xffffff), rgb(0x2a2140), rgb(0xff6fb5), Pattern::Band},
    {rgb(0xffffff), rgb(0xe8262d), rgb(0x1b1d26), rgb(0xe8262d), Pattern::Stripes},
    {rgb(0x16296b), rgb(0x21c7d9), rgb(0x16296b), rgb(0x21c7d9), Pattern::Checks},
    {rgb(0x8c1538), rgb(0xf7e6c4), rgb(0xf7e6c4), rgb(0x8c1538), Pattern::Halves},
};

/// On the scale where black is 1 from pure red.
constexpr float kLeastShirtDistance = 0.68f;

/// The colour that the shirt blurs into from afar.
engine::Vec3 impression(const Kit& kit) {
    // These four patterns give the trim a weight of 0.4, the others only 0.1, so a sash hardly
    // shifts the result.
    const bool bold = kit.pattern == Pattern::Stripes || kit.pattern == Pattern::Hoops ||
                      kit.pattern == Pattern::Halves || kit.pattern == Pattern::Checks;
    const engine::Colour blurred = mix(kit.shirt, kit.trim, bold ? 0.4f : 0.1f);
    return {blurred.r, blurred.g, blurred.b};
}

}  // namespace

// Kit 1 is row 0, so 0 and 1 both give the first row and 20 gives row 11. Reordering the rows
// changes which kit a number means.
const Kit& byNumber(int number) {
    return kKits[std::clamp(number, 1, kCount) - 1];
}

bool contrast(int first, int second) {
    return glm::distance(impression(byNumber(first)), impression(byNumber(second))) >= kLeastShirtDistance;
}

int drawOpponent(int own) {
    std::vector<int> candidates;
    for (int number = 1; number <= kCount; ++number) {
        // A kit is at distance 0 from itself, so `own` is never a candidate. After a change of
        // colours or threshold, each kit must still contrast with some other, or the draw has
        // nothing to pick from.
        if (contrast(own, number)) candidates.push_back(number);
    }
    return engine::randomElement(candidates);
}

}  // namespace kits
