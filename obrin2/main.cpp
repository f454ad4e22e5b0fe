// obrin2: the free-edge plate calculator.
#include <QApplication>

#include "frame/ui/application.h"
#include "obrin2/ui/obrin2.h"

// Qt needs its application object before any widget; the result of runprogram becomes the exit
// code.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frame::ui::setupapplication(frame::calculator::obrin2);
  obrin2::ui::obrin2 window;
  return window.runprogram();
}
