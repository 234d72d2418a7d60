/*
 * Replaces the shown page with another, wrapping round at both ends.
 */
#include "shell/extras/gallery_browser.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"

void GalleryBrowser::turnPage(int step) {
    const int count = static_cast<int>(pages.size());
    // Adding count keeps a backward step from going negative: with five pages, 0 - 1 + 5 gives
    // page 4.
    page_ = (page_ + step + count) % count;
    for (engine::Object* shown : holder->children()) shown->destroy();
    engine::assemble(
        "Page", [&](engine::Object& root) { pages[page_].content.buildOn(root); }, holder.get());
    titleLabel->setLiteral(fmt::format("{}  {}/{}", pages[page_].title, page_ + 1, count));
}
