/*
 * Resolves a program name to an absolute path, checks that a file is there and launches it as an
 * independent process. Each failure shows a warning and returns false, so a caller can close
 * itself on true alone.
 */
#include "frame/ui/programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "frame/core/calculators.h"
#include "frame/core/mattable.h"
#include "frame/ui/application.h"
#include "frame/ui/warning.h"

namespace frame::ui {

std::string programpath(const std::string& folder, const std::string& program) {
  const QString base = folder.empty() ? QString::fromStdString(programfolder()) : QString::fromStdString(folder);
  return QDir(QDir(base).absolutePath()).filePath(QString::fromStdString(frame::executablename(program))).toStdString();
}

bool startprogram(QWidget* parent, const std::string& folder, const std::string& program) {
  const QString path = QString::fromStdString(programpath(folder, program));
  const QFileInfo fi(path);
  if (!fi.isFile()) {
    warn(parent, QString::fromUtf8(frame::cantfindfile) + QDir::toNativeSeparators(path));
    return false;
  }
  // The launch is tried only on an executable file; a failed check and a failed launch share one
  // warning.
  if (!fi.isExecutable() || !QProcess::startDetached(path, {}, fi.absolutePath())) {
    warn(parent, QString::fromUtf8(cantstartprogram) + QDir::toNativeSeparators(path));
    return false;
  }
  return true;
}

}  // namespace frame::ui
