#include "frame/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>

#include "frame/core/numfmt.h"
#include "frame/core/startfolder.h"
#include "frame/ui/artwork.h"

namespace frame::ui {

void installfontsubstitutes() {
  const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
  QFont::insertSubstitutions("MS Sans Serif", sans);
  QFont::insertSubstitutions("arial", sans);
  QFont::insertSubstitutions("Arial", sans);
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Rockwell", {"DejaVu Serif", "Liberation Serif"});
}

void applynumberlocale(const QLocale& locale) {
  frame::numberlocale loc;
  loc.decimal = locale.decimalPoint().toStdString();
  loc.group = locale.groupSeparator().toStdString();
  frame::setnumberlocale(loc);
}

void setupapplication(const QString& title) {
  QCoreApplication::setOrganizationName("Korvel");
  // Not the display name: Linux would append it to every window caption.
  QCoreApplication::setApplicationName(title);
  installfontsubstitutes();
  // The windows are laid out in twips for an 8-point sans serif.
  QApplication::setFont(QFont("MS Sans Serif", 8));
  QApplication::setWindowIcon(suiteicon());
  applynumberlocale(QLocale());
}

void startstate(frame::appstate& state, frame::mainwindow* mainform) {
  state.mainform = mainform;
  state.apppath = programfolder();
  state.lastdir = frame::startfolder(state.apppath, QDir::homePath().toStdString());
}

namespace {
std::string& programfolderoverride() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string programfolder() {
  if (!programfolderoverride().empty()) return programfolderoverride();
  return QCoreApplication::applicationDirPath().toStdString();
}

void setprogramfolder(const std::string& folder) { programfolderoverride() = folder; }

}  // namespace frame::ui
