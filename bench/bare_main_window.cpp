// The yardstick of the start-up benchmark: a bare Qt main window of the editor's
// size and title, nothing in it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ZUBRAK Editor V1.10"));
  window.setFixedSize(940, 595);
  window.show();
  return app.exec();
}
