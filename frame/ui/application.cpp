#include "frame/ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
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

// The faces that stand in for the fonts the windows name, best first.
struct standin {
  QString name;
  QStringList faces;
};

const std::vector<standin>& standins() {
  static const std::vector<standin> table = [] {
    const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
    return std::vector<standin>{{"MS Sans Serif", sans},
                                {"arial", sans},
                                {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
                                {"Rockwell", {"DejaVu Serif", "Liberation Serif"}}};
  }();
  return table;
}

// What facefamily learnt of the system's faces, kept until they change.
struct faceknowledge {
  QStringList families;  // a family with several foundries once
  QHash<QString, QString> resolved;
  bool read = false;
  unsigned generation = 0;
};

faceknowledge& knowledge() {
  static faceknowledge k;
  return k;
}

faceknowledge& faces() {
  faceknowledge& k = knowledge();
  // A face registered or taken away by anyone since (the application's
  // signal), or by registerdesignfonts and removedesignfonts (forgetfaces).
  if (k.read && k.generation != fontgeneration()) k = faceknowledge{};
  if (!k.read) {
    for (QString f : QFontDatabase::families()) {
      // "Family [Foundry]" where a family has several.
      if (const qsizetype at = f.indexOf(QLatin1String(" [")); at > 0 && f.endsWith(u']')) f.truncate(at);
      if (!k.families.contains(f, Qt::CaseInsensitive)) k.families << f;
    }
    k.generation = fontgeneration();
    k.read = true;
  }
  return k;
}

void forgetfaces() { knowledge() = faceknowledge{}; }

bool hasfamily(const QString& family) { return faces().families.contains(family, Qt::CaseInsensitive); }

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
    forgetfaces();
    installfontsubstitutes();
    return true;
  }
  return false;
}

void removedesignfonts() {
  for (int id : designfontids()) QFontDatabase::removeApplicationFont(id);
  designfontids().clear();
  forgetfaces();
  installfontsubstitutes();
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

QString facefamily(const QString& name) {
  faceknowledge& k = faces();
  if (const auto it = k.resolved.constFind(name); it != k.resolved.constEnd()) return *it;
  QString family = name;
  if (!hasfamily(name)) {
    for (const standin& s : standins()) {
      if (s.name.compare(name, Qt::CaseInsensitive) != 0) continue;
      for (const QString& face : s.faces) {
        if (hasfamily(face)) {
          family = face;
          break;
        }
      }
      break;
    }
  }
  k.resolved.insert(name, family);
  return family;
}

void installfontsubstitutes() {
  for (const standin& s : standins()) {
    // Only for a face the system lacks: Qt makes a font whose name has
    // substitutes look up the system's fallback faces at once, a search of
    // every face (0.5 to 1 ms each). Qt keys them by the name in lower
    // case, so "Arial" is "arial".
    QFont::removeSubstitutions(s.name);
    if (!hasfamily(s.name)) QFont::insertSubstitutions(s.name, s.faces);
  }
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
  QApplication::setFont(QFont(facefamily("MS Sans Serif"), 8));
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
