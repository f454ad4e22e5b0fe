// The material dialog of the panel calculator ("Material"): the plate and
// the stiffener material from their tables, the yield stress of the
// user-typed material (the last row of each table) and Young's modulus.
// Every accepted change is stored in the case at once and followed by the
// calculator's recalculation; OK reads the three boxes again, puts the
// table yield stresses back for table rows, closes and recalculates.
//
// A yield-stress box is enabled (and bold) only while its material is the
// user row; for a table row it is disabled and shows the table value.
//
// How the calculator opens it, from its "&Material" menu:
//
//   profiles::ui::materialcontext ctx{
//       .platemat = in.platemat, .stiffmat = in.stiffmat, .fyp = in.fyp,
//       .fys = in.fys, .e = in.e, .t = in.t, .tmat = state.props.tmat,
//       .matpl = state.matpl, .matst = state.matst, .app = state.app,
//       .mainwindow = this, .recalc = [this] { calcall(); }};
//   profiles::ui::openmaterialdialog(ctx, act);
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "profiles/core/matform.h"

class QComboBox;

namespace frame::ui {
class activation;
class inputbox;
class materiallist;
}  // namespace frame::ui

namespace profiles::ui {

struct materialcontext {
  std::int16_t& platemat;
  std::int16_t& stiffmat;
  float& fyp;
  float& fys;
  float& e;
  const double& t;     // plate thickness, for the plate yield lookup
  const double& tmat;  // governing profile thickness, for the stiffener's
  const frame::mattable& matpl;
  const frame::mattable& matst;
  const frame::appstate& app;
  QWidget* mainwindow = nullptr;
  std::function<void()> recalc;
};

class materialdialog : public QDialog {
  Q_OBJECT
 public:
  // Loaded: placed, both yield stresses looked up for the case's rows, the
  // lists and boxes filled (fillmatform).
  explicit materialdialog(const materialcontext& ctx);

  QComboBox* platelist() const { return cbofyp_; }
  QComboBox* stifflist() const { return cbofys_; }
  frame::ui::inputbox* platebox() const { return ifyp_; }
  frame::ui::inputbox* stiffbox() const { return ifys_; }
  frame::ui::inputbox* modulusbox() const { return ie_; }
  QPushButton* okbutton() const { return ok_; }

  // Esc and the title bar's close button take the OK road.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void build();
  void activate();
  // A box's reading: how it is read, into which field, its range message.
  struct road {
    frame::ui::inputbox* box;
    matread (*read)(std::string, float&, std::int16_t);
    float& value;
    const char* message;
    const char* quantity;  // how a message names it
  };
  road roadof(frame::ui::inputbox* box);
  std::optional<bool> read(frame::ui::inputbox* box, bool leaving);
  void okroad();
  void recalculate();

  materialcontext ctx_;
  QComboBox* cbofyp_ = nullptr;
  QComboBox* cbofys_ = nullptr;
  frame::ui::inputbox* ifyp_ = nullptr;
  frame::ui::inputbox* ifys_ = nullptr;
  frame::ui::inputbox* ie_ = nullptr;
  QPushButton* ok_ = nullptr;
  frame::ui::materiallist* plate_ = nullptr;
  frame::ui::materiallist* stiff_ = nullptr;
  bool activated_ = false;
  bool closing_ = false;
  bool owed_ = false;  // a value stored that no recalculation has seen yet
};

// The "&Material" command: shows the dialog modally through `act`.
void openmaterialdialog(const materialcontext& ctx, frame::ui::activation& act);

}  // namespace profiles::ui
