#pragma once
// The program's start-up, delivered like every other entry into the model.

class App;

namespace qtfront {

class Dispatcher;

// Runs the start-up through the dispatcher. False when it failed: the "Error!" box
// with the reason has been shown and the program is marked ended without its
// shut-down, so the caller ends it at once and no file is written.
bool DeliverStartUp(App& app, Dispatcher& dispatcher);

}  // namespace qtfront
