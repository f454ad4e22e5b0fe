/*
 * Keeps a fixed row of menu actions in step with a stored list of recent paths. A QSettings
 * adapter does the storing; the actions are created hidden, filled by loadrecent() and read back
 * by shown(), so the menu itself records which paths the user sees. A change to the store reaches
 * the menu only when loadrecent() runs again.
 */
#include "frame/ui/recentmenu.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "frame/core/numfmt.h"

namespace frame::ui {

namespace {

class qsettingsstore : public frame::settingsstore {
 public:
  explicit qsettingsstore(std::unique_ptr<QSettings> s) : s_(std::move(s)) {}
  std::optional<std::string> read(const std::string& section, const std::string& key) const override {
    // QSettings reads the slash as a group separator, so the section becomes a group of the INI
    // file.
    const QString k = QString::fromStdString(section + "/" + key);
    // What another running copy of the calculator wrote meanwhile counts.
    s_->sync();
    // A missing key gives nullopt, a key stored with an empty value an empty string.
    if (!s_->contains(k)) return std::nullopt;
    return s_->value(k).toString().toStdString();
  }
  void write(const std::string& section, const std::string& key, const std::string& value) override {
    s_->setValue(QString::fromStdString(section + "/" + key), QString::fromStdString(value));
    s_->sync();
  }

 private:
  std::unique_ptr<QSettings> s_;
};

}  // namespace

std::unique_ptr<frame::settingsstore> usersettings(const std::string& application) {
  return std::make_unique<qsettingsstore>(std::make_unique<QSettings>(
      QSettings::IniFormat, QSettings::UserScope, "Korvel", QString::fromStdString(application)));
}

std::unique_ptr<frame::settingsstore> filesettings(const QString& inifile) {
  return std::make_unique<qsettingsstore>(std::make_unique<QSettings>(inifile, QSettings::IniFormat));
}

recentmenu::recentmenu(QMenu* menu, QAction* before, std::unique_ptr<frame::settingsstore> store,
                       QObject* parent)
    : QObject(parent), store_(std::move(store)) {
  separator_ = new QAction(menu);
  separator_->setSeparator(true);
  separator_->setObjectName("mnurecentfile0");
  separator_->setVisible(false);
  // Everything is inserted before the same action, so the separator comes first and the entries
  // follow in ascending order.
  menu->insertAction(before, separator_);
  for (int k = 1; k <= frame::recentcount; ++k) {
    auto* a = new QAction(menu);
    a->setObjectName(QString("mnurecentfile%1").arg(k));
    a->setVisible(false);
    menu->insertAction(before, a);
    connect(a, &QAction::triggered, this, [this, k, a] {
      // The path is read at the moment of the pick, because loadrecent() may have changed it since
      // the connection was made.
      if (onpick_) onpick_(k, a->data().toString().toStdString());
    });
    entries_[static_cast<std::size_t>(k - 1)] = a;
  }
}

void recentmenu::loadrecent() {
  const auto list = frame::recentlist(*store_);
  for (std::size_t i = 0; i < list.size() && i < entries_.size(); ++i) {
    QAction* a = entries_[i];
    const QString path = QString::fromStdString(list[i]);
    QString shown = path;
    // Qt takes a single "&" as a shortcut marker, so "R&D.txt" is passed as "R&&D.txt".
    shown.replace("&", "&&");
    a->setText(QString::fromStdString(frame::fmt(static_cast<int>(i + 1), "#") + ". ") + shown);
    a->setData(path);
    a->setVisible(true);
    separator_->setVisible(true);
  }
}

frame::recentshown recentmenu::shown() const {
  frame::recentshown out;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->isVisible()) out[i] = entries_[i]->data().toString().toStdString();
  }
  return out;
}

}  // namespace frame::ui
