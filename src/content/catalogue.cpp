#include "content/catalogue.h"

namespace content {

// Each of these stands at the end of the file that holds what it defines.

// Art and sound
void defineIcons();
void defineLogo();
void defineFlags();
void defineCrests();

// Figures
void defineClips();
void defineKits();
void defineManagerPortrait();

// Stadium
void defineGrounds();
void defineEffects();

// Scenes
void defineSplashScene();

// Match

// Around the match

// Shell
void defineDialogs();

// Squad

// World map

// Competitions
void defineTrophies();

// Services

// Extras

void defineCatalogue() {
    // The game goes through its first three scenes in this order.
    defineSplashScene();

    // Art and sound
    defineIcons();
    defineLogo();
    defineFlags();
    defineCrests();

    // Figures
    defineClips();
    defineKits();
    defineManagerPortrait();

    // Stadium
    defineGrounds();
    defineEffects();

    // Match

    // Around the match

    // Shell
    defineDialogs();

    // Squad

    // World map

    // Competitions
    defineTrophies();

    // Services

    // Extras
}

}  // namespace content
