/*
 * Hands the text over in a static, which a newly opened dialog reads in onCreate.
 */
#include "shell/no_video_alert_dialog_manager.h"

#include "engine/scene/scene.h"
#include "state/tags.h"
#include "state/template_paths.h"

void NoVideoAlertDialogManager::show(std::string_view text) {
    descriptionText = text;
    // A dialog that is already open keeps its old text.
    if (!engine::findByTag(tags::kNoAdsAlert)) engine::open(templates::kNoVideoAlert);
}
