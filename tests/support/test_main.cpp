// One application object for every test of an executable: the windows under
// test need it, and Qt allows only one per process.
#include <QApplication>
#include <gtest/gtest.h>

#include "mainwindow/application_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zubrak::useApplicationFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
