/*
 * Raises the number by one each frame until the ending value is reached; finished_ then stops the
 * counting, so the bounce plays once.
 */
#include "presentation/ui_counting_label.h"

#include "engine/scene/tween.h"
#include "engine/ui/label.h"

void UICountingLabel::onStart() {
    object().get<engine::Label>()->setNumber(0);
}

void UICountingLabel::onFrame() {
    if (finished_) return;
    if (index < endingValue) object().get<engine::Label>()->setNumber(++index);
    finished_ = index == endingValue;
    if (finished_ && endingAnimation) engine::scaleFrom(object(), {1.5f, 1.5f, 2}, {.ease = engine::Ease::OutBounce});
}
