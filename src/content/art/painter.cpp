/*
 * Wraps a cairo context in chainable drawing calls and turns paintings into bitmaps, textures and
 * named pictures. Shape calls add to the current path until it is filled, stroked or clipped with;
 * the next shape then starts afresh. Painting keeps the path, so one shape can be stroked and then
 * filled. `definePicture` registers a function that makes a texture, and the texture gets its
 * pixels from `paintBitmap`, where the painting runs. Leaving `scoped` restores transforms, clips
 * and colours, but not the path.
 */
#include "content/art/painter.h"

#include <cairo-ft.h>
#include <cairo.h>

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace content {
namespace {

using engine::kPi;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

cairo_font_face_t* typeface() {
    static FT_Library library;
    // Opened on the first call and kept until the program ends, because cairo's face goes on using
    // the FreeType face behind it. Without hinting, letters keep their shape at any scale.
    static cairo_font_face_t* const face = [] {
        FT_Face file;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, engine::assetFile("fonts/main.ttf").c_str(), 0, &file)) {
            throw std::runtime_error("cannot open the typeface");
        }
        return cairo_ft_font_face_create_for_ft_face(file, FT_LOAD_NO_HINTING);
    }();
    return face;
}

void fillWithGradient(cairo_t* cr, cairo_pattern_t* gradient, engine::Colour first, engine::Colour second) {
    cairo_pattern_add_color_stop_rgba(gradient, 0, first.r, first.g, first.b, first.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, second.r, second.g, second.b, second.a);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the gradient, so this gives up the one that the
    // caller handed over.
    cairo_pattern_destroy(gradient);
    cairo_fill_preserve(cr);
}

int numbersTakenBy(char command) {
    constexpr std::string_view kCommands = "ZHVMLOQARC";
    // The counts stand in the same order as the letters above. The largest, 6 for C, sets the size
    // of the number buffer in `path`.
    constexpr int kCounts[] = {0, 1, 1, 2, 2, 3, 4, 5, 5, 6};
    const std::size_t index = kCommands.find(command);
    if (index == kCommands.npos) throw std::invalid_argument(std::string("unknown path command ") + command);
    return kCounts[index];
}

}  // namespace

void Painter::beginShape() {
    // Shapes begun one after another without painting share a path, and under the even-odd rule
    // their overlaps become holes.
    if (std::exchange(shapeUsed_, false)) cairo_new_path(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_sub_path(cr_);
}

void Painter::addRect(Vec2 origin, Vec2 size, float radius) {
    // The centres of the corner arcs. A flag's cloth from (8, 14) to (312, 226) with radius 20 has
    // them between (28, 34) and (292, 206). Cairo joins successive arcs with straight edges, so
    // the order must go round the shape.
    const Vec2 low = origin + radius, high = origin + size - radius;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, high.x, low.y, radius, -kPi / 2, 0);
    cairo_arc(cr_, high.x, high.y, radius, 0, kPi / 2);
    cairo_arc(cr_, low.x, high.y, radius, kPi / 2, kPi);
    cairo_arc(cr_, low.x, low.y, radius, kPi, kPi * 1.5f);
    cairo_close_path(cr_);
}

void Painter::addPathCommand(char command, const float* n) {
    double x = 0, y = 0;
    cairo_get_current_point(cr_, &x, &y);
    switch (command) {
        case 'M': return cairo_move_to(cr_, n[0], n[1]);
        case 'L': return cairo_line_to(cr_, n[0], n[1]);
        case 'H': return cairo_line_to(cr_, n[0], y);
        case 'V': return cairo_line_to(cr_, x, n[0]);
        case 'C': return cairo_curve_to(cr_, n[0], n[1], n[2], n[3], n[4], n[5]);
        case 'Q':
            // Cairo has no quadratic curves, so this builds the equal cubic, with control points
            // two thirds of the way from each end to the given one. From x = 39.5 by 50 to 60.5
            // they lie at 46.5 and 53.5.
            return cairo_curve_to(cr_, (x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3,
                                  (n[3] + 2 * n[1]) / 3, n[2], n[3]);
        // Takes a centre, a radius and two angles in degrees, clockwise from the right: 180 to 360
        // passes over the top. A line joins the arc to the current point.
        case 'A': return cairo_arc(cr_, n[0], n[1], n[2], glm::radians(n[3]), glm::radians(n[4]));
        case 'O': return addRect({n[0] - n[2], n[1] - n[2]}, Vec2{2 * n[2]}, n[2]);
        case 'R': return addRect({n[0], n[1]}, {n[2], n[3]}, n[4]);
        default: return cairo_close_path(cr_);
    }
}

Painter& Painter::path(std::string_view commands) {
    beginShape();
    char command = 'M';
    float numbers[6]{};
    int count = 0;
    for (const char *at = commands.data(), *end = at + commands.size(); at != end;) {
        if (*at == ' ' || *at == ',' || *at == '\n') {
            ++at;
            continue;
        }
        const auto [next, error] = std::from_chars(at, end, numbers[count], std::chars_format::fixed);
        if (error == std::errc{}) {
            at = next;
            ++count;
        } else {
            // What is not a number is taken as a command letter. Unknown ones, such as lowercase
            // letters or a plus sign, throw in `numbersTakenBy`.
            command = *at++;
            count = 0;
        }
        // Z needs no numbers and so runs at once. Other commands wait for their full count and
        // then repeat with further numbers.
        if (count < numbersTakenBy(command)) continue;
        addPathCommand(command, numbers);
        count = 0;
        // More pairs after an M are lines: "M38 75 62 75" moves to (38, 75) and draws to (62, 75).
        if (command == 'M') command = 'L';
    }
    return *this;
}

Painter& Painter::rect(Vec2 origin, Vec2 size, float radius) {
    beginShape();
    radius > 0 ? addRect(origin, size, radius) : cairo_rectangle(cr_, origin.x, origin.y, size.x, size.y);
    return *this;
}

Painter& Painter::circle(Vec2 centre, float radius) {
    return rect(centre - radius, Vec2{2 * radius}, radius);
}

Painter& Painter::ellipse(Vec2 centre, Vec2 radii) {
    // A scale of zero would put the cairo context into a lasting error state, so such an ellipse
    // becomes an empty shape.
    if (radii.x <= 0 || radii.y <= 0) return polygon({});
    beginShape();
    // The path keeps its place when the scope ends, while the scaling is undone, so a later stroke
    // has the same width all round.
    return scoped([&] { translate(centre).scale(radii).circle({0, 0}, 1); });
}

Painter& Painter::polygon(const std::vector<Vec2>& corners) {
    beginShape();
    for (const Vec2& corner : corners) cairo_line_to(cr_, corner.x, corner.y);
    cairo_close_path(cr_);
    return *this;
}

Painter& Painter::star(Vec2 centre, float radius, int points, float innerShare) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * i / points;
        // Begins straight up and goes clockwise. Odd corners use the inner radius: 5 points give
        // 10 corners, 36 degrees apart.
        corners.push_back(centre + Vec2(std::sin(angle), -std::cos(angle)) * radius * (i % 2 ? innerShare : 1));
    }
    return polygon(corners);
}

Painter& Painter::text(std::string_view words, Vec2 centre, float size, float maxWidth) {
    constexpr float kCapitalHeight = 0.71f;
    // A string view need not end in a null character, which cairo's text calls require.
    const std::string terminated(words);
    beginShape();
    // Set outside the scope, which would otherwise put the even-odd rule back before the text is
    // filled. Overlapping outlines stay solid under this rule.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    return scoped([&] {
        cairo_set_font_face(cr_, typeface());
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, terminated.c_str(), &extents);
        // Squeezes words that are too wide across their width alone, about the centre. Narrower
        // words keep their shape.
        translate(centre).scale({extents.x_advance > maxWidth ? maxWidth / extents.x_advance : 1, 1});
        // The baseline lies half a capital's height below the centre: 65.3 for a size of 184.
        cairo_move_to(cr_, -extents.x_advance / 2, size * kCapitalHeight / 2);
        cairo_text_path(cr_, terminated.c_str());
    });
}

Painter& Painter::fill(Colour colour) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    cairo_fill_preserve(cr_);
    shapeUsed_ = true;
    return *this;
}

Painter& Painter::fill(Vec2 from, Colour first, Vec2 to, Colour second) {
    fillWithGradient(cr_, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), first, second);
    shapeUsed_ = true;
    return *this;
}

Painter& Painter::fillRadial(Vec2 centre, float radius, Colour inner, Colour outer) {
    fillWithGradient(cr_, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), inner, outer);
    shapeUsed_ = true;
    return *this;
}

Painter& Painter::fillWithPicture(const std::filesystem::path& png, engine::Rect place) {
    const Surface picture(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    // Cairo returns a surface object even when reading fails, so the status has to be checked and
    // not the pointer.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + png.string());
    shapeUsed_ = true;
    return scoped([&] {
        const Vec2 pixels(cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get()));
        // Stretches the file's pixels over `place`, whatever their number. The current path
        // decides which part of them shows.
        translate(place.origin).scale(place.size / pixels);
        cairo_set_source_surface(cr_, picture.get(), 0, 0);
        cairo_fill_preserve(cr_);
    });
}

Painter& Painter::stroke(Colour colour, float width) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(cr_, width);
    cairo_stroke_preserve(cr_);
    shapeUsed_ = true;
    return *this;
}

Painter& Painter::erase() {
    return scoped([&] {
        cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
        fill(engine::kBlack);
    });
}

Painter& Painter::clip() {
    // A clip narrows the one already in force, and just the end of a surrounding `scoped` widens
    // it again.
    cairo_clip_preserve(cr_);
    shapeUsed_ = true;
    return *this;
}

Painter& Painter::clear(Colour colour) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
    // Covers the whole clipped area without touching the path. A translucent colour blends with
    // what is there.
    cairo_paint(cr_);
    return *this;
}

Painter& Painter::translate(Vec2 offset) {
    cairo_translate(cr_, offset.x, offset.y);
    return *this;
}

Painter& Painter::scale(Vec2 factor) {
    cairo_scale(cr_, factor.x, factor.y);
    return *this;
}

Painter& Painter::rotate(float clockwiseDegrees) {
    cairo_rotate(cr_, glm::radians(clockwiseDegrees));
    return *this;
}

Painter& Painter::scoped(const std::function<void()>& steps) {
    cairo_save(cr_);
    steps();
    cairo_restore(cr_);
    return *this;
}

engine::Bitmap paintBitmap(int width, int height, const Painting& painting) {
    // The zeroed bytes are transparent black, so unpainted parts stay clear.
    engine::Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    const Surface surface(
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    Painter painter(context.get());
    painting(painter);
    // Completes pending drawing and ends cairo's use of the buffer before the bytes are changed
    // and returned.
    cairo_surface_finish(surface.get());
    // Cairo keeps blue first.
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) std::swap(bitmap.pixels[at], bitmap.pixels[at + 2]);
    return bitmap;
}

engine::TextureRef paintedTexture(int width, int height, Painting painting, engine::Sampling sampling) {
    // The function copies the painting, so it can run after this call has returned.
    return std::make_shared<engine::Texture>([=] { return paintBitmap(width, height, painting); }, sampling);
}

void definePicture(std::string_view path, int width, int height, Painting painting, engine::Sampling sampling) {
    engine::Resources<engine::Texture>::define(path, [=] { return paintedTexture(width, height, painting, sampling); });
}

}  // namespace content
