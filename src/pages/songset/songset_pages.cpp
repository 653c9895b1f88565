#include "pages/songset/songset_pages.h"

namespace zubrak {
void installSongSetPages(Window1&) {}
}  // namespace zubrak
