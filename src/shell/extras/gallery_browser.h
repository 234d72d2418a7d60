/*
 * Holds a list of titled pages and the position in it, and builds the current page as it starts.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/node.h"

namespace engine {
class Label;
}

/// Leafs through the pages of the developers' gallery of art.
class GalleryBrowser : public engine::Behaviour {
public:
    struct Page {
        std::string title;
        engine::Node content;
    };

    // Must hold a page before onStart, as turnPage takes a remainder by the count.
    std::vector<Page> pages;
    engine::Handle<engine::Object> holder;
    engine::Handle<engine::Label> titleLabel;

    void turnPage(int step);

private:
    void onStart() override { turnPage(0); }

    // Counts from 0; the title shows it plus one.
    int page_ = 0;
};
