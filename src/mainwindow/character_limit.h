// The input limit of a text box, counted in characters (code points) as the
// title counters and the stored titles count them; a plain QLineEdit limit
// counts UTF-16 units, so that six emoji would fill a 12-character box.
#pragma once

class QLineEdit;

namespace zubrak {

// Gives `box` a limit of `characters`; what is typed, pasted or dropped beyond
// it is cut from the end of the insertion, as a plain input limit does.
void setCharacterLimit(QLineEdit* box, int characters);

// The box's limit in characters, or 0 when it has none.
int characterLimit(const QLineEdit* box);

}  // namespace zubrak
