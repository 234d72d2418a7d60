/*
 * Paints a box as up to four quads, added from back to front: shadow, lip, face and border.
 */
#include "engine/ui/box.h"

#include "engine/ui/draw_list.h"

namespace engine {

void Box::paint(DrawList& list, Vec2 size) {
    if (style.shadow > 0) {
        list.add({.box = {{0, style.shadow / 3}, size},
                  .top = kBlack.withAlpha(0.35f * colour.a),
                  .radius = style.radius + style.shadow / 4,
                  .blur = style.shadow});
    }
    if (style.lip > 0)
        list.add({.box = {{}, size}, .top = style.bottom.shaded(0.62f) * colour, .radius = style.radius});
    // The lip's quad has the full size and the face stops short of its bottom: a lip of 6 on a
    // height of 50 leaves a face of 44.
    const Rect face{{}, size - Vec2(0, style.lip)};
    list.add({.box = face,
              .top = style.top * colour,
              .bottom = style.bottom * colour,
              .radius = style.radius,
              .hardEdged = style.radius == 0});
    list.add({.box = face, .top = style.border * colour, .radius = style.radius, .rim = style.borderWidth});
}

}  // namespace engine
