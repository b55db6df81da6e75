/*
 * Puts a failed entry's text in a critical message box on the desktop's platform.
 */
#include "qt/Dispatch.h"

namespace qtfront {

void Dispatcher::ShowError(const std::string& text) {
  ui::ShowMessage(desktop_.platform(), text, ui::MsgIcon::Critical, "Error!");
}

}  // namespace qtfront
