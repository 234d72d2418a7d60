/*
 * Tests a box against the six planes of the clip volume, which are sums and differences of the
 * matrix's rows.
 */
#include "engine/render/frustum.h"

namespace engine {

bool mayBeInView(const Mat4& toClip, Vec3 centre, Vec3 halfSize) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Measures the corner furthest inside this plane.
            if (glm::dot(plane, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(plane)), halfSize) < 0) return false;
        }
    }
    return true;
}

}  // namespace engine
