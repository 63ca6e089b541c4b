// The option check boxes of a page, made from the page's rows: each box is
// bound to one option of the option table (its caption and tooltip come from
// there), shows it when made and sets it when clicked. Nothing else happens
// until the next conversion reads the option.
#pragma once

#include <QPoint>
#include <span>
#include <vector>

#include "shell/settings.h"

class QCheckBox;

namespace quorvel {

class PanelBuilder;

// Where a page shows the box of an option; the rows of a page are made in
// their order, which is also the order Tab visits them.
struct OptionBoxRow {
  const char16_t* settingsKey;  // names the option's row in the option table
  QPoint place;
};

class OptionBoxes {
 public:
  // Makes the boxes on panel in row order, ticked as settings says, and keeps
  // settings following them.
  OptionBoxes(PanelBuilder& panel, std::span<const OptionBoxRow> rows, Settings& settings);

  // Ticks each box as its option says.
  void Show(const Settings& settings) const;
  // Sets each option as its box says.
  void Read(Settings& settings) const;

  // The boxes in row order.
  std::vector<QCheckBox*> Boxes() const;
  // The box of an option; nullptr when it is not on this page.
  QCheckBox* Box(const OptionRow& option) const;

 private:
  struct Bound {
    const OptionRow* option;
    QCheckBox* box;
  };
  std::vector<Bound> boxes_;
};

}  // namespace quorvel
