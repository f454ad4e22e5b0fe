// main() of every window test: a QApplication on the offscreen platform,
// set up as a program of the suite would be.
#include <gtest/gtest.h>

#include <QApplication>

#include "frame/ui/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  frame::ui::setupapplication(QStringLiteral("korveltest"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
