#include "engine/ui/model_view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/draw_list.h"

namespace engine {

Mat4 ModelView::viewProjection(float aspect) const {
    constexpr float kNearPlane = 0.1f, kFarPlane = 200;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, kNearPlane, kFarPlane) *
           glm::inverse(composeMatrix(eye, lookRotation(target - eye)));
}

void ModelView::paint(DrawList& list, Vec2 /*size*/) {
    list.addModels(*this);
}

}  // namespace engine
