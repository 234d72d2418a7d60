#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Base of the screens that lead into the three long competitions. A button opens its competition and closes the
/// screen or, while the competition is locked, asks for the entry fee.
class CompetitionEntry : public engine::Behaviour {
public:
    void KnockOutButtonClicked();
    void ChampionShipButtonClicked();
    void LeaguaeButtonClicked();

    // The fee dialog's OK.
    void KOUnlockMethodCalled();
    void wcUnlockMethodCalled();
    void LeaguaeOUnlockMethodCalled();

protected:
    void openLeague();
    void close() { object().root().destroy(); }

private:
    void openKnockout();
    void openWorldCup();
    void offerEntryFee(int fee, int prize, std::string rewards, void (CompetitionEntry::*confirmed)());
};
