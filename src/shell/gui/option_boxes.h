// The option check boxes of a page, made from the page's rows: each box is
// bound to one flag of the settings, shows it when made and sets it when
// clicked. Nothing else happens until the next conversion reads the flag.
#pragma once

#include <QPoint>
#include <span>
#include <vector>

#include "shell/settings.h"

class QCheckBox;

namespace quorvel {

class PanelBuilder;

struct OptionBoxRow {
  bool Settings::*flag;
  const char16_t* caption;
  QPoint place;
  const char16_t* hint = nullptr;  // tooltip
};

class OptionBoxes {
 public:
  // Makes the boxes on panel in row order, ticked as settings says, and keeps
  // settings following them.
  OptionBoxes(PanelBuilder& panel, std::span<const OptionBoxRow> rows, Settings& settings);

  // Ticks each box as its flag says.
  void Show(const Settings& settings) const;
  // Sets each flag as its box says.
  void Read(Settings& settings) const;

  // The box bound to flag; nullptr when none on this page is.
  QCheckBox* Box(bool Settings::*flag) const;

 private:
  struct Bound {
    bool Settings::*flag;
    QCheckBox* box;
  };
  std::vector<Bound> boxes_;
};

}  // namespace quorvel
