// The UTILITY group: 13 settings, byte k of record 511 holding the item index of
// setting k.
#pragma once

namespace zubrak {

class Window1;

inline constexpr int kUtilitySettings = 13;  // settings 0..12

// Stores setting k from its combo box and the other twelve from the page cache.
void UtilityChanged(Window1& window, int k);

// Shows record 511. A stored byte with no item leaves its combo box as it was
// and is kept in the cache, so later stores write it back unchanged.
void DisplayUtiliity(Window1& window);

}  // namespace zubrak
