// Pictures read from the program's resources once and then shared for the run.
#pragma once

#include <QPixmap>
#include <QString>

namespace zubrak {

// One picture of the resources. The first call that finds it keeps it; a call
// that finds nothing returns an empty picture and the next call looks again.
class CachedPicture {
 public:
  explicit CachedPicture(QString resource) : resource_(std::move(resource)) {}
  QPixmap get();
  // How many times the resources were read (for tests).
  int reads() const { return reads_; }
  // Forgets the picture (before the application object goes away).
  void drop() { picture_ = QPixmap(); }

 private:
  QString resource_;
  QPixmap picture_;
  int reads_ = 0;
};

// The banner of the main window's Canvas2 ("Editor", 220 x 45).
CachedPicture& editorPictureCache();
QPixmap EditorPicture();
// The logo of the INFO window's Canvas1 (80 x 80).
CachedPicture& logoPictureCache();
QPixmap logoPicture();

}  // namespace zubrak
