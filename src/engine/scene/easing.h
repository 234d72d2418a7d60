#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutExpo, OutBack, OutBounce, InOutBounce };

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float ease(Ease curve, float t);

}  // namespace engine
