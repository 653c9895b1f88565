#include "pages/global/global_page.h"

namespace zubrak {
void installGlobalPage(Window1&) {}
}  // namespace zubrak
