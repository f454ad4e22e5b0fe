// Starting another program of the suite.
#include "frame/ui/programs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "frame/tests/guitest.h"

namespace {

using korveltest::writeprogram;

QString readall(const QString& path) {
  // An unreadable file gives an empty text, which fails the comparison with the expected lines.
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(StartProgram, ByItsAbsolutePathFromTheGivenFolder) {
  korveltest::warnings w;
  QTemporaryDir folder;
  const QString marker = folder.filePath("started");
  writeprogram(folder.filePath("obrin1"), marker);
  EXPECT_TRUE(frame::ui::startprogram(nullptr, folder.path().toStdString(), "obrin1"));
  // The program runs as a separate process, so the test waits up to 10 seconds for its marker to
  // appear.
  ASSERT_TRUE(korveltest::waitfor([&] { return QFile::exists(marker); }, 10000));
  // started in its own folder, without arguments
  EXPECT_EQ(readall(marker), QDir(folder.path()).canonicalPath() + "\n0\n");
  EXPECT_EQ(w.count(), 0);
  EXPECT_EQ(frame::ui::programpath("/opt/korvel", "korvelstart"), "/opt/korvel/korvelstart");
}

TEST(StartProgram, NeverFromPathOrTheCurrentFolder) {
  korveltest::warnings w;
  QTemporaryDir folder, onpath, current;
  writeprogram(onpath.filePath("obrin2"), onpath.filePath("started"));
  writeprogram(current.filePath("obrin2"), current.filePath("started"));
  const QByteArray oldpath = qgetenv("PATH");
  const QString oldcwd = QDir::currentPath();
  // Both decoys carry the wanted name, one first in PATH and one in the current folder, while the
  // given folder stays empty.
  qputenv("PATH", onpath.path().toUtf8() + ":" + oldpath);
  QDir::setCurrent(current.path());
  EXPECT_FALSE(frame::ui::startprogram(nullptr, folder.path().toStdString(), "obrin2"));
  // Folder and PATH belong to the whole process, so they are restored before an ASSERT can leave
  // the test early.
  QDir::setCurrent(oldcwd);
  qputenv("PATH", oldpath);
  ASSERT_EQ(w.count(), 1);
  EXPECT_EQ(w.last(), "can't find file - " + folder.filePath("obrin2"));
  EXPECT_EQ(w.list()[0].icon, frame::ui::warnicon::exclamation);
  // Gives a wrongly started decoy time to write its marker; checking at once could miss it.
  QTest::qWait(300);
  EXPECT_FALSE(QFile::exists(onpath.filePath("started")));
  EXPECT_FALSE(QFile::exists(current.filePath("started")));
}

TEST(StartProgram, AFileThatCannotRunIsNamed) {
  korveltest::warnings w;
  QTemporaryDir folder;
  // The false makes a file that exists but can't be run, which gets a different warning from a
  // missing one.
  writeprogram(folder.filePath("wendrix"), folder.filePath("started"), false);
  EXPECT_FALSE(frame::ui::startprogram(nullptr, folder.path().toStdString(), "wendrix"));
  EXPECT_EQ(w.last(), "can't start program - " + folder.filePath("wendrix"));
}

}  // namespace
