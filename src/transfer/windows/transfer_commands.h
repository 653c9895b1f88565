#pragma once

namespace zubrak {
class Window1;
// Creates the page's controls from its table, connects their handlers and fills
// the window's hooks.
void installTransferCommands(Window1& window);
}  // namespace zubrak
