#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

/// Dresses the walk-in before a match, and opens the versus screen when it is over or skipped.
class EntranceSceneManager : public engine::Behaviour {
public:
    /// The opponents' kit in the coming match; 0 until an entrance has drawn one.
    static inline int RandomOpponentShirt = 0;
    /// That kit, drawn anew if there is none yet or it cannot be told from the own one.
    static int opponentShirtAgainst(int ownKit);
    /// Holds until the versus screen starts the match.
    static bool opponentsAreWomen();

    engine::MaterialRef ownFlag, opponentFlag, playerMat, opponentMat;
    engine::Handle<engine::Object> maleOpponents, femaleOpponents, skipMenu;

    void continueToMatch();

private:
    void onStart() override;
    void VersusMenu();
};
