#pragma once

#include "career/challenges/level_sets.h"
#include "engine/scene/behaviour.h"

class CoreGame;

/// The challenge table of the selected continent, and the referee of a world-map level's challenge.
class CoreLevels : public engine::Behaviour {
public:
    static inline challenges::LevelSet levelsArray = challenges::kSetA;
    static inline engine::Handle<CoreLevels> instance;

    /// Creates the one instance, which lives for the rest of the run, unless it exists.
    static void ensureInstance();
    /// The row of the opponent index, or the nearest row when the index has none.
    static LevelManager::Level& currentLevel();
    /// Rebuilds the table for `GameConstants::selectedContinent`.
    static void SetLevelValues();

    /// Own goals of this match, without the starting score.
    int goals = 0;
    /// Own passes in the current move.
    int passPerGoals = 0;
    /// The match clock, in game seconds.
    float timeMatch = 0;

    /// Forgets the last match: its counters, its win and the ending that the win had asked for.
    void resetValues();
    void restartMatch();
    /// For an alert that asks before giving the knockout tournament up.
    void AlertDialogConfirmButtonClicked();

private:
    friend class GameStatics;

    void onPhysicsStep() override;

    bool isChallengeMet(const CoreGame& game) const;
    void gameEndController();
    void firstrate();

    /// Cleared once the level can no longer be won.
    bool checkForChallangeComplete = true;
    static inline const challenges::LevelSet* set_ = &challenges::kSetA;
};
