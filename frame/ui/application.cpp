#include "frame/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <vector>

#include "frame/core/numfmt.h"
#include "frame/core/startfolder.h"
#include "frame/ui/artwork.h"
#include "frame/ui/suitestyle.h"

namespace frame::ui {

namespace {

// The application fonts registered by registerdesignfonts.
std::vector<int>& designfontids() {
  static std::vector<int> ids;
  return ids;
}

// Registers one face; -1 when the file is no font of the family.
int addface(const QString& path, const QString& family) {
  if (!QFileInfo(path).isFile()) return -1;
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return -1;
  if (!QFontDatabase::applicationFontFamilies(id).contains(family, Qt::CaseInsensitive)) {
    QFontDatabase::removeApplicationFont(id);
    return -1;
  }
  return id;
}

// The folders that may hold fonts-wine's faces: Debian's first, then the
// system's data folders (never the current folder).
QStringList winefontfolders() {
  QStringList folders{QStringLiteral("/usr/share/wine/fonts")};
  for (const QString& f : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "wine/fonts",
                                                    QStandardPaths::LocateDirectory)) {
    const QString abs = QDir(f).absolutePath();
    if (QDir::isAbsolutePath(f) && !folders.contains(abs)) folders << abs;
  }
  return folders;
}

}  // namespace

bool registerdesignfonts() {
  if (designfontsregistered()) return true;
  for (const QString& folder : winefontfolders()) {
    const QDir d(folder);
    const int regular = addface(d.filePath("tahoma.ttf"), "Tahoma");
    if (regular < 0) continue;
    designfontids().push_back(regular);
    const int bold = addface(d.filePath("tahomabd.ttf"), "Tahoma");
    if (bold >= 0) designfontids().push_back(bold);
    return true;
  }
  return false;
}

void removedesignfonts() {
  for (int id : designfontids()) QFontDatabase::removeApplicationFont(id);
  designfontids().clear();
}

bool designfontsregistered() { return !designfontids().empty(); }

unsigned fontgeneration() {
  static unsigned changes = 0;
  static const bool connected = [] {
    if (qGuiApp == nullptr) return false;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { ++changes; });
    return true;
  }();
  (void)connected;
  return changes;
}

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
  registerdesignfonts();
  installfontsubstitutes();
  // The platform's style, its group box frames drawn more cheaply.
  QApplication::setStyle(new suitestyle(QApplication::style()->name()));
  // The windows are laid out in twips for an 8-point sans serif.
  QApplication::setFont(QFont("MS Sans Serif", 8));
  QApplication::setWindowIcon(madewhenasked(suiteicon));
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
