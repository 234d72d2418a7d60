/*
 * Checks that a confirm handler registered for an alert dialog is dropped when that dialog is
 * closed, confirmed, or loses the object that asked.
 */
#include "engine/scene/scene.h"
#include "shell/alert_dialog_manager.h"
#include "support/journey.h"

namespace {

struct Asker : engine::Behaviour {
    // Static, so the count outlives the askers.
    static inline int confirmations = 0;

    static Asker& ask() {
        auto& asker = engine::spawn("Asker").add<Asker>();
        AlertDialogManager::AlertDialogConfirmButtonClicked.add(asker, &Asker::confirmed);
        AlertDialogManager::show("Continue");
        return asker;
    }
    void confirmed() { ++confirmations; }
};

using Dialogs = Journey;

TEST_F(Dialogs, AConfirmHandlerRunsOnceAndOnlyForItsOwnDialogAndLivingScreen) {
    launch([](Game& game) {
        Asker::ask();
        game.press("closeButtonClicked");
        // The asker is gone before its dialog is confirmed, so its handler must not run.
        Asker::ask().object().destroy();
        game.press("okButtonClicked");
        EXPECT_EQ(Asker::confirmations, 0);

        Asker::ask();
        game.press("okButtonClicked");
        // A new dialog without a handler: the previous one must not be called again.
        AlertDialogManager::show("Continue");
        game.press("okButtonClicked");
        EXPECT_EQ(Asker::confirmations, 1);
    });
}

}  // namespace
