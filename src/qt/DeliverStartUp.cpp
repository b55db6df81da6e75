/*
 * Runs the start-up as a Start entry, which is not held back, so false means it threw.
 */
#include "qt/DeliverStartUp.h"

#include "app/App.h"
#include "qt/Dispatch.h"
#include "shell/Startup.h"

namespace qtfront {

bool DeliverStartUp(App& app, Dispatcher& dispatcher) {
  if (dispatcher.Deliver(Entry::Start, [&app] { shell::StartUp(app); })) return true;
  shell::AbandonStartUp(app);
  return false;
}

}  // namespace qtfront
