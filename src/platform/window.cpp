/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on the
 * engine's input functions. The constructor tunes the allocator, starts SDL's video and opens a
 * plain surface; on a hardware renderer it then tries to trade that for a multisampled one. From
 * then on the owner calls `forwardEvents` to bring in size and input, and `present` to show what
 * was drawn. Mouse, touch and window coordinates come in different units, and all reach the engine
 * as pixels.
 */
#include "platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace platform {
namespace {

using engine::Key;
using engine::TouchPhase;

// The layout's letter counts first: on a French keyboard the key right of Tab gives SDLK_a and so
// Key 0, although its scancode is that of Q. The casts need the first 26 values of `Key` to be the
// letters in alphabetical order. Keys without a match give an empty result, which `forwardKey`
// drops.
std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return Key(symbol.sym - SDLK_a);
    // A layout without Latin letters still has the keys in their usual places.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Key(symbol.scancode - SDL_SCANCODE_A);
    switch (symbol.sym) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return {};
    }
}

void forwardKey(const SDL_KeyboardEvent& event) {
    const auto key = keyOf(event.keysym);
    if (!key) return;
    // A held key repeats as presses with no release between them. Posting a release first makes
    // each repeat of Backspace a new press; other keys pass their repeats on as they come.
    if (event.repeat && *key == Key::Backspace) engine::postKey(*key, false);
    engine::postKey(*key, event.state == SDL_PRESSED);
}

void forwardFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL reports fingers in shares of the window, from 0 to 1, so x = 0.5 on a screen 1280 pixels
    // wide becomes 640. The id has 64 bits, of which the low 16 are kept so that it fits an int
    // without turning negative.
    engine::postTouch(static_cast<int>(event.fingerId & 0xffff), phase,
                      engine::Vec2(event.x, event.y) * engine::screenSize());
}

// Mouse positions come in points, which a high-density display makes larger than pixels. With 1280
// points across 2560 pixels the factor is 2, and a click at x = 100 is posted at 200.
void forward(const SDL_Event& event, engine::Vec2 pixelsPerPoint) {
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        engine::postTouch(engine::kMouseFinger, phase, engine::Vec2(x, y) * pixelsPerPoint);
    };
    // Not every window manager hands the focus back on a click.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) engine::setInBackground(false);
    switch (event.type) {
        case SDL_QUIT: return engine::requestQuit();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return forwardKey(event.key);
        case SDL_TEXTINPUT: return engine::postText(event.text.text);
        case SDL_FINGERDOWN: return forwardFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return forwardFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return forwardFinger(event.tfinger, TouchPhase::Ended);
        // Moves are posted with no button held as well, so a Moved of the mouse finger can come
        // without a Began before it.
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                         event.button.y);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::setInBackground(false);
            return;
    }
}

/// A software renderer takes and frees megabytes every frame. Were they handed back to the system each time, faulting
/// them in again would cost more than the drawing.
void keepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // The heap may hold up to 128 MB free at its top before the allocator gives any back.
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    // Blocks below this size come from the heap. Larger ones get a mapping of their own, which is
    // returned to the system as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

void startVideo(bool offscreen) {
    // SDL chooses its driver during initialisation, so this has to come first. The variable also
    // tells the check below that drawing into memory was asked for.
    if (offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Otherwise SDL would report a touch as a mouse click too, and one tap would reach the engine
    // as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A desktop OpenGL driver can offer ES profiles as well. These two hints ask for a real ES
    // library, and on X11 for EGL in place of GLX.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL falls back on drawing into memory by itself, which would leave the player with no window and no message.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

}  // namespace

struct Window::Surface {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    // Declared after the window so that it is destroyed before it.
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};

    /// Null when the driver has no such context.
    static std::unique_ptr<Surface> open(const WindowOptions& options, int samples) {
        // SDL reads these attributes when it creates the window, whose pixel format depends on
        // them. That is why another sample count takes a whole new surface.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

        // Hidden at first, so a surface that is soon replaced never flashes up.
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        auto surface = std::make_unique<Surface>();
        surface->window.reset(SDL_CreateWindow("Brendavor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               options.size.x, options.size.y, flags));
        if (surface->window) surface->context.reset(SDL_GL_CreateContext(surface->window.get()));
        // On failure the half-built surface closes its window here, and SDL_GetError still has the
        // reason for the caller.
        return surface->context ? std::move(surface) : nullptr;
    }
};

Window::Window(const WindowOptions& options) {
    keepFreedMemory();
    startVideo(options.offscreen);
    // The renderer can tell hardware from software only with a context current, so a plain one is
    // opened first.
    surface_ = Surface::open(options, 0);
    if (!surface_) throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    if (!engine::Renderer::isContextInSoftware()) {
        // If four samples cannot be had, the plain surface stays in use.
        if (auto smoother = Surface::open(options, 4)) surface_ = std::move(smoother);
        // The second attempt may have changed which context is current, whether it worked or not,
        // so the surviving one is bound again.
        SDL_GL_MakeCurrent(surface_->window.get(), surface_->context.get());
    }
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(surface_->window.get(), 480, 270);
    SDL_ShowWindow(surface_->window.get());
    // Makes `present` wait for the display's refresh. The setting belongs to the current context,
    // hence its place after the choice of surface.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The members would outlive this body, but the window and context must be gone before the
    // video subsystem shuts down.
    surface_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::forwardEvents() {
    // Pumped before the sizes are read, so that they include the latest resize. The screen size
    // must also be set before the loop, since `forwardFinger` multiplies by it.
    SDL_PumpEvents();
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(surface_->window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(surface_->window.get(), &points.x, &points.y);
    engine::setScreenSize(pixels);
    for (SDL_Event event; SDL_PollEvent(&event);) forward(event, engine::Vec2(pixels) / engine::Vec2(points));
}

void Window::present() {
    SDL_GL_SwapWindow(surface_->window.get());
}

}  // namespace platform
