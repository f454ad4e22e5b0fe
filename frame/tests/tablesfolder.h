// For the window tests of start-up with tables the calculator cannot work
// with: a program folder of its own holding the shipped tables, some of
// them left out or replaced (windows made while it lives start from it),
// and the check that such a start-up ends in order.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/tests/guitest.h"
#include "frame/ui/application.h"
#include "frame/ui/recentmenu.h"

namespace korveltest {

class tablesfolder {
 public:
  // `changes`: a table's file name and its new content, or nullopt to leave
  // it out.
  explicit tablesfolder(const std::map<std::string, std::optional<std::string>>& changes) {
    const QDir shipped(QCoreApplication::applicationDirPath());
    for (const char* name : {"matpl.dat", "matst.dat", "hprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"}) {
      const auto c = changes.find(name);
      const QString target = dir.filePath(name);
      if (c == changes.end()) {
        QFile::copy(shipped.filePath(name), target);
      } else if (c->second) {
        QFile f(target);
        if (f.open(QIODevice::WriteOnly)) f.write(c->second->data(), static_cast<qint64>(c->second->size()));
      }
    }
    frame::ui::setprogramfolder(path());
  }
  ~tablesfolder() { frame::ui::setprogramfolder(""); }
  tablesfolder(const tablesfolder&) = delete;
  tablesfolder& operator=(const tablesfolder&) = delete;

  std::string path() const { return dir.path().toStdString(); }
  std::string file(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

 private:
  QTemporaryDir dir;
};

// What is wrong with a material table at start-up.
enum class tablefault { missing, damaged, empty };

inline std::map<std::string, std::optional<std::string>> tablechange(const std::string& name, tablefault f) {
  switch (f) {
    case tablefault::missing: return {{name, std::nullopt}};
    case tablefault::damaged: return {{name, std::string("\"S235\" 235 16 abc 40\r\n")}};
    case tablefault::empty: return {{name, std::string()}};
  }
  return {};
}

// The first line of the message for it: the file and why.
inline std::string tablefaultline(const tablesfolder& folder, const std::string& name, tablefault f) {
  const std::string p = folder.file(name);
  switch (f) {
    case tablefault::missing: return "can't find file - " + p;
    case tablefault::damaged: return "Material table " + p + ", row 1 is not a name and 13 numbers";
    case tablefault::empty: return "Material table " + p + " holds no material";
  }
  return {};
}

// A calculator window W started with the material table `name` at fault:
// one message names the file and why and says that the program ends; the
// start-up goes no further, nothing is shown, and the program ends at once.
template <class W>
void expectstartends(const std::string& name, tablefault fault) {
  SCOPED_TRACE(name + (fault == tablefault::missing ? " missing" : fault == tablefault::damaged ? " damaged" : " empty"));
  tablesfolder folder(tablechange(name, fault));
  QTemporaryDir settings;
  warnings warned;
  auto w = std::make_unique<W>(frame::ui::filesettings(settings.filePath("recent.ini")));
  EXPECT_TRUE(w->startended());
  ASSERT_EQ(warned.count(), 1);
  const std::string text = warned.last().toStdString();
  EXPECT_EQ(text.rfind(tablefaultline(folder, name, fault), 0), 0u) << text;
  const std::string end = "\nThe calculator cannot work without this material table and ends.";
  EXPECT_TRUE(text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) << text;
  EXPECT_EQ(warned.list()[0].icon, frame::ui::warnicon::exclamation);
  EXPECT_EQ(w->runprogram(), 1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(warned.count(), 1);
}

// The same with a table of more than 21 rows: its warning, then the
// calculator works with the first 21 rows.
template <class W>
void expectlongtableused(const std::string& name) {
  std::string rows;
  for (int i = 0; i < 22; ++i) rows += "\"M" + std::to_string(i) + "\" 235 16 225 40 215 63 215 100 215 150 215 200 215\r\n";
  tablesfolder folder(std::map<std::string, std::optional<std::string>>{{name, rows}});
  QTemporaryDir settings;
  warnings warned;
  auto w = std::make_unique<W>(frame::ui::filesettings(settings.filePath("recent.ini")));
  EXPECT_FALSE(w->startended());
  ASSERT_EQ(warned.count(), 1);
  EXPECT_NE(warned.last().toStdString().find("more than 21 rows"), std::string::npos) << warned.last().toStdString();
  EXPECT_NE(w->windowTitle().toStdString().find("New File"), std::string::npos);
}

// A rolled-profile table that is missing does not end the start-up: its
// message, then the calculator works (its profile dialog lists nothing).
template <class W>
void expectprofiletablemissingworks(const std::string& name) {
  tablesfolder folder(tablechange(name, tablefault::missing));
  QTemporaryDir settings;
  warnings warned;
  auto w = std::make_unique<W>(frame::ui::filesettings(settings.filePath("recent.ini")));
  EXPECT_FALSE(w->startended());
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't find file - " + folder.file(name));
  EXPECT_NE(w->windowTitle().toStdString().find("New File"), std::string::npos);
}

}  // namespace korveltest
