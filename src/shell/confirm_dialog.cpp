/*
 * Moves a caller's waiting handlers into the dialog as it appears, runs them on OK, then destroys
 * the dialog.
 */
#include "shell/confirm_dialog.h"

#include <utility>

#include "engine/log.h"
#include "shell/scale_in.h"

void ConfirmDialog::appear(ConfirmList& waitingHandlers, bool closable) {
    handlers_ = std::exchange(waitingHandlers, {});
    if (!closable) closeButton->destroy();
    scaleIn(*alertBoxBody);
}

void ConfirmDialog::okButtonClicked() {
    engine::log("ok button taped on alertbox");
    confirm();
}

void ConfirmDialog::confirm() {
    // Handlers run before the dialog is destroyed, since the list is its member.
    handlers_.confirm();
    close();
}
