#pragma once
// Commands of the main window's menus.

class App;

namespace shell {

// Input: back to the input windows for new data; a natal chart named "Now" is set
// to the present moment.
void InputCommand(App& app);
// A Houses item: checks its system, brings the input back and computes as OK does.
void PickHouseSystem(App& app, int itemIndex);
// Unchecks all ten Houses items.
void UncheckHouseSystemItems(App& app);

}  // namespace shell
