#include "shell/gui/option_boxes.h"

#include <QCheckBox>

#include "shell/gui/panel_builder.h"

namespace quorvel {

OptionBoxes::OptionBoxes(PanelBuilder& panel, std::span<const OptionBoxRow> rows,
                         Settings& settings) {
  for (const OptionBoxRow& row : rows) {
    QCheckBox* box = panel.Check(row.caption, row.place);
    if (row.hint) box->setToolTip(QString::fromUtf16(row.hint));
    boxes_.push_back({row.flag, box});
    QObject::connect(box, &QCheckBox::clicked, box, [this, &settings] { Read(settings); });
  }
  Show(settings);
}

void OptionBoxes::Show(const Settings& settings) const {
  for (const Bound& b : boxes_) b.box->setChecked(settings.*b.flag);
}

void OptionBoxes::Read(Settings& settings) const {
  for (const Bound& b : boxes_) settings.*b.flag = b.box->isChecked();
}

QCheckBox* OptionBoxes::Box(bool Settings::*flag) const {
  for (const Bound& b : boxes_)
    if (b.flag == flag) return b.box;
  return nullptr;
}

}  // namespace quorvel
