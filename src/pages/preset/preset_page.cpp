#include "pages/preset/preset_page.h"

namespace zubrak {
void installPresetPage(Window1&) {}
}  // namespace zubrak
