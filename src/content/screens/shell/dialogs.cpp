#include "content/screens/kit.h"
#include "engine/scene/scene.h"
#include "shell/alert_dialog_manager.h"
#include "state/template_paths.h"

namespace content {
namespace {

void buildAlert(Object& root) {
    auto& alert = root.add<AlertDialogManager>();
    dialog(root, dialogPanel({
        icon("info", 64).colour(theme::kGold),
        paragraph().fontSize(32).as(alert.descriptionLabel),
        mainButton("OK").onTap(alert, HANDLER(AlertDialogManager, okButtonClicked)),
        closeButton().onTap(alert, HANDLER(AlertDialogManager, closeButtonClicked)).as(alert.closeButton),
    }).as(alert.alertBoxBody));
}

}  // namespace

void defineDialogs() {
    engine::defineTemplate(templates::kAlert, buildAlert);
}

}  // namespace content
