// wendrix: the girder calculator.
#include <QApplication>

#include "frame/ui/application.h"
#include "wendrix/ui/wendrix.h"

int main(int argc, char** argv) {
  // Qt needs this object before any widget; declared first, it also outlives the window.
  QApplication app(argc, argv);
  frame::ui::setupapplication(frame::calculator::wendrix);
  wendrix::ui::wendrix window;
  return window.runprogram();
}
