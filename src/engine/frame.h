#pragma once

namespace engine {

/// Runs one frame of logic, 1/60 s of unscaled time. It draws nothing.
void runFrame();

/// Tells the behaviours that the application left or regained the foreground. Leaving saves the preferences.
void setInBackground(bool inBackground);
bool isInBackground();

/// Asks the host to end the application after this frame.
void requestQuit();
bool isQuitRequested();
/// The orderly end: quit hooks, destruction of every object, a last save.
void shutDown();

}  // namespace engine
