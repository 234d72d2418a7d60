#include "shell/alert_dialog_manager.h"

#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "shell/scale_in.h"
#include "state/template_paths.h"

void AlertDialogManager::show(std::string_view text) {
    descriptionText = text;
    enableCloseButton = true;
    engine::open(templates::kAlert);
}

void AlertDialogManager::onCreate() {
    // The handlers go with this dialog, so none is left over to run for a later one.
    handlers_ = std::exchange(AlertDialogConfirmButtonClicked, {});
    if (!enableCloseButton) closeButton->destroy();
    descriptionLabel->setText(descriptionText);
    scaleIn(*alertBoxBody);
}

void AlertDialogManager::okButtonClicked() {
    engine::log("Ok button taped on alertbox");
    handlers_.confirm();
    object().root().destroy();
}

void AlertDialogManager::closeButtonClicked() {
    engine::setTimeScale(1);
    object().root().destroy();
}
