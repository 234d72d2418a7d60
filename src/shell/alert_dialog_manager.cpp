/*
 * Opens a message dialog through static members: show stores the text and the close flag before
 * opening, since onCreate reads them and hands the waiting handlers to appear.
 */
#include "shell/alert_dialog_manager.h"

#include "career/world_map/world_map_link.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "state/template_paths.h"

void AlertDialogManager::show(std::string_view text) {
    descriptionText = text;
    enableCloseButton = true;
    engine::open(templates::kAlert);
}

void AlertDialogManager::onCreate() {
    descriptionLabel->setText(descriptionText);
    appear(AlertDialogConfirmButtonClicked, enableCloseButton);
}

void AlertDialogManager::okButtonClicked() {
    engine::log("Ok button taped on alertbox");
    confirm();
}

void AlertDialogManager::closeButtonClicked() {
    // Closing sets time running again and cancels the world map's video question; the confirm
    // handlers are not run.
    engine::setTimeScale(1);
    cancelWorldMapVideoQuestion();
    close();
}
