// obrin1: the plate calculator for a plate simply supported on four edges.
#include <QApplication>

#include "frame/ui/application.h"
#include "obrin1/ui/obrin1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frame::ui::setupapplication(frame::calculator::obrin1);
  obrin1::ui::obrin1 window;
  return window.runprogram();
}
