// A Qt generic plugin for the start-up benchmark: loaded into an unchanged
// program (QT_QPA_GENERIC_PLUGINS=firstpaint), it waits for the first paint of
// the program's main window, lets that paint finish, prints "first-paint" on
// standard output and quits the program. With FIRST_PAINT_GRAB=<file.png> it
// also saves a picture of the window as painted.
#include <QApplication>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

namespace {

class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher() { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (done_ || event->type() != QEvent::Paint) return false;
    auto* window = qobject_cast<QMainWindow*>(object);
    if (!window || !window->isWindow()) return false;
    done_ = true;
    // Queued: the window's children paint in the same pass, before this runs.
    QTimer::singleShot(0, window, [window] {
      std::fputs("first-paint\n", stdout);
      std::fflush(stdout);
      const QByteArray grab = qgetenv("FIRST_PAINT_GRAB");
      if (!grab.isEmpty()) window->grab().save(QString::fromLocal8Bit(grab));
      QCoreApplication::quit();
    });
    return false;
  }

 private:
  bool done_ = false;
};

class FirstPaintPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("firstpaint"), Qt::CaseInsensitive) == 0 ? new FirstPaintWatcher : nullptr;
  }
};

}  // namespace

#include "first_paint_plugin.moc"
