/*
 * Keeps tests from blocking on windows meant for a user and lets them drive the Qt event loop by
 * hand. Warnings go into a list through a sink, and modal widgets are found by a timer that ticks
 * only while events run, as they do in a dialog's own exec loop. Waiting for a result therefore
 * means running events, not just sleeping.
 */
#include "frame/tests/guitest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace korveltest {

warnings::warnings() {
  frame::ui::setwarningsink([this](const frame::ui::warningrecord& w) { list_.push_back(w); });
}

// The sink still points at this object, so it must be emptied before list_ goes.
warnings::~warnings() { frame::ui::setwarningsink({}); }

modalcloser::modalcloser(std::function<void(QWidget*)> act) : act_(std::move(act)) {
  timer_.setInterval(20);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

modalcloser::~modalcloser() { timer_.stop(); }

void modalcloser::poll() {
  QWidget* w = QApplication::activeModalWidget();
  if (w == nullptr) return;
  closedmodal c;
  c.classname = w->metaObject()->className();
  c.title = w->windowTitle();
  // The widget is used again after act_, so act_ may close it but must not delete it.
  if (act_) act_(w);
  if (auto* box = qobject_cast<QMessageBox*>(w)) {
    c.text = box->text();
    c.icon = box->icon();
    c.buttons = static_cast<int>(box->buttons().size());
    closed_.push_back(c);
    QAbstractButton* b = box->escapeButton();
    if (b == nullptr) b = box->defaultButton();
    if (b == nullptr && !box->buttons().isEmpty()) b = box->buttons().first();
    if (b != nullptr) b->click();
    return;
  }
  closed_.push_back(c);
  if (auto* d = qobject_cast<QDialog*>(w)) {
    // act_ may already have accepted the dialog; a reject then would overwrite that result.
    if (d->isVisible()) d->reject();
  } else {
    w->close();
  }
}

void writeprogram(const QString& path, const QString& marker, bool executable) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
  f.write(QString("#!/bin/sh\npwd > '%1.tmp'\necho $# >> '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(marker).toUtf8());
  f.close();
  f.setPermissions(executable ? (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) : QFile::ReadOwner);
}

bool waitfor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    // Tested after done(), so a condition that already holds succeeds even with ms 0.
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

void settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
  }
}

}  // namespace korveltest
