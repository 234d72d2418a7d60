/*
 * Moves a prize between its stored states and credits its coins.
 */
#include "career/competitions/prize.h"

#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "shell/purchases.h"

namespace {

// These numbers are written to the saves, so reordering them would change what existing saves
// mean.
enum StoredState { kUndecided, kDue, kPaid };

}  // namespace

void Prize::setDue(bool due) const {
    engine::prefs::setInt(key, due ? kDue : kUndecided);
}

void Prize::pay(int coins) const {
    if (engine::prefs::getInt(key) == kPaid) return;
    // Groups the paid mark and the coins into one save.
    const engine::SaveTransaction together;
    engine::prefs::setInt(key, kPaid);
    creditCoins(coins);
}

void Prize::openDialogIfDue() const {
    if (engine::prefs::getInt(key) == kDue) engine::open(finalDialog);
}
