#include "shell/counting_label.h"

#include "engine/scene/tween.h"
#include "engine/ui/label.h"

namespace {

/// Beyond any prize, so that a finished count never starts again.
constexpr int kFinished = 99999999;

}  // namespace

void PlarnCountingLabelScript::onStart() {
    label_ = object().getInChildren<engine::Label>();
    label_->setNumber(0);
}

void PlarnCountingLabelScript::onFrame() {
    if (index < endingValue) {
        label_->setNumber(++index);
    } else if (index == endingValue) {
        index = kFinished;
        if (endingAnimation) engine::scaleFrom(object(), engine::Vec3{2}, {.ease = engine::Ease::OutBounce});
    }
}
