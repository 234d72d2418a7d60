/*
 * Draws many opponents for each kit and checks that the choice varies and avoids kits that look
 * alike.
 */
#include "state/kits.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Kits, EveryKitHasSeveralOpponentsAndNoneThatLooksLikeIt) {
    const std::set<std::pair<int, int>> lookalikes{{1, 8}, {1, 11}, {2, 5},  {2, 12}, {3, 5},
                                                   {4, 7}, {4, 10}, {6, 11}, {9, 10}};
    for (int own = 1; own <= kits::kCount; ++own) {
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(kits::drawOpponent(own));
        EXPECT_GE(drawn.size(), 3u) << own;
        for (int other : drawn) {
            EXPECT_NE(other, own);
            // The pairs are stored with the smaller number first, so minmax turns 8 against 1 into
            // {1, 8} before the lookup.
            EXPECT_FALSE(lookalikes.contains(std::minmax(own, other))) << own << " against " << other;
        }
    }
}

}  // namespace
