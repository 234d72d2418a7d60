#pragma once

#include "content/art/figures/footballer.h"
#include "engine/ui/node.h"
#include "state/clip_names.h"

namespace content {

struct FigureView {
    /// Without one he wears the own team's kit.
    engine::MaterialRef kit;
    Build build = Build::Man;
    int looks = 0;
    /// Empty for one rest clip after another.
    std::string_view clip = clips::kIdle;
    /// To the viewer's left.
    float turnDegrees = 0;
};

/// A footballer in 3D, with room to raise his arms. Give the node a size, about 3:5. `as` a clip player gives his; its
/// object is the one to turn, and the first material of that object's renderer is his kit.
engine::Node figureView(const FigureView& view = {});

}  // namespace content
