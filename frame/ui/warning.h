// Warnings: a modal message box with one OK button and the message as plain
// text, under the program's title (the application name that
// setupapplication set). The icon is the exclamation mark unless the caller
// names the information icon.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace frame::ui {

enum class warnicon { exclamation, information };

struct warningrecord {
  QString title;
  QString text;
  warnicon icon = warnicon::exclamation;
};

// Shows the warning and returns when the user has closed it. `parent` is
// the window it belongs to (null: the active window).
void warn(QWidget* parent, const QString& text, warnicon icon = warnicon::exclamation);
inline void warn(QWidget* parent, const std::string& text, warnicon icon = warnicon::exclamation) {
  warn(parent, QString::fromStdString(text), icon);
}
inline void warn(QWidget* parent, const char* text, warnicon icon = warnicon::exclamation) {
  warn(parent, QString::fromUtf8(text), icon);
}

// The program's title: the title of every warning.
QString programtitle();

// Tests: every warning goes to `sink` instead of a message box (no modal
// loop runs). An empty sink restores the message box.
using warningsink = std::function<void(const warningrecord&)>;
void setwarningsink(warningsink sink);

}  // namespace frame::ui
