#include "mainwindow/pictures.h"

#include <QCoreApplication>

// The pictures are compiled into a static library, whose resource registration
// the linker would drop unless something refers to it.
static void registerResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)registered;
}

namespace zubrak {

QPixmap CachedPicture::get() {
  if (picture_.isNull()) {
    registerResources();
    ++reads_;
    picture_.load(resource_);
  }
  return picture_;
}

namespace {
// Pixmaps must not outlive the application object: drop them as it goes.
CachedPicture& program(CachedPicture& picture) {
  static bool registered = false;
  if (!registered) {
    registered = true;
    qAddPostRoutine([] {
      editorPictureCache().drop();
      logoPictureCache().drop();
    });
  }
  return picture;
}
}  // namespace

CachedPicture& editorPictureCache() {
  static CachedPicture picture(QStringLiteral(":/Editor.png"));
  return program(picture);
}

CachedPicture& logoPictureCache() {
  static CachedPicture picture(QStringLiteral(":/logo.png"));
  return program(picture);
}

QPixmap EditorPicture() { return editorPictureCache().get(); }
QPixmap logoPicture() { return logoPictureCache().get(); }

}  // namespace zubrak
