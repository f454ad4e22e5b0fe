// halvex: the stiffened-panel calculator.
#include <QApplication>

#include "frame/ui/application.h"
#include "halvex/ui/halvex.h"

// Creates the QApplication first, as Qt widgets need it; runprogram's result becomes the exit
// code.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frame::ui::setupapplication(frame::calculator::halvex);
  halvex::ui::halvex window;
  return window.runprogram();
}
