#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Shows the meshes of the objects under its own in its widget, over whatever is painted below. The scene's camera
/// does not see them. They are placed relative to the view's object, and their shadows fall on its plane y = 0.
///
///     stack().size(300, 400).then([](Object& view) { view.add<ModelView>(); addTrophy(view); })
class ModelView : public Graphic {
public:
    /// At first it frames a standing figure at the origin who faces forward.
    Vec3 eye{0, 1.25f, 4.4f};
    Vec3 target{0, 0.92f, 0};
    /// Vertical, in degrees.
    float fieldOfView = 28;

    Mat4 viewProjection(float aspect) const;
    void paint(DrawList& list, Vec2 size) override;
};

}  // namespace engine
