// korvelstart: the suite's start window.
#include <QApplication>

#include "frame/ui/application.h"
#include "korvelstart/ui/launcher.h"

// The application object comes first, since Qt allows no widget before it; its exit code becomes
// the program's.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frame::ui::setupapplication(QStringLiteral("korvelstart"));
  korvelstart::Korvel_DnV window(frame::ui::programfolder());
  window.show();
  return app.exec();
}
