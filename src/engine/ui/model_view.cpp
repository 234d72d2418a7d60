#include "engine/ui/model_view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/draw_list.h"

namespace engine {

Mat4 ModelView::viewProjection(float aspect) const {
    constexpr float kFarPlane = 200;
    // A distant eye would otherwise spend its depth precision on empty space.
    const float nearPlane = glm::distance(eye, target) / 20;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, kFarPlane) *
           glm::inverse(composeMatrix(eye, lookRotation(target - eye)));
}

void ModelView::paint(DrawList& list, Vec2 /*size*/) {
    list.addModels(*this);
}

}  // namespace engine
