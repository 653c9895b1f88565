#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("ZUBRAK Editor V1.10");
  window.setFixedSize(940, 595);
  window.show();
  return app.exec();
}
