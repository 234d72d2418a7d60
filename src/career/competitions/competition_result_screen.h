#pragma once

#include <functional>
#include <utility>

#include "career/match_result_screen.h"

/// The screen that closes a match of the league, the world cup or the knockout tournament. Each stores the result
/// together with its coins as it opens, so closing the game on it loses nothing and pays nothing twice.
class CompetitionResultScreen : public MatchResultScreen {
public:
    engine::Handle<engine::Object> nextMatchButton, mainmenuButton, restartButton;

protected:
    /// The own goals and the opponent's, also of a match that was given up.
    static std::pair<int, int> finalScore();
    /// Pays the price and plays the same match again, once `takeBackResult` has undone what this one counted.
    static void restartMatchForCoins(int price, const std::function<void()>& takeBackResult);
    /// After a won final the only way is on to the celebration.
    void leaveOnlyNextButton();
};
