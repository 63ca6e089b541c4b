/*
 * Binds each check box of a page to one option row. The constructor makes the boxes through the
 * panel builder in row order and ticks them from settings through Show. Each click rereads every
 * box into settings through Read.
 */
#include "shell/gui/option_boxes.h"

#include <QCheckBox>

#include "shell/gui/panel_builder.h"

namespace quorvel {

OptionBoxes::OptionBoxes(PanelBuilder& panel, std::span<const OptionBoxRow> rows,
                         Settings& settings) {
  for (const OptionBoxRow& row : rows) {
    const OptionRow& option = OptionOf(row.settingsKey);
    QCheckBox* box = panel.Check(option.caption, row.place);
    if (option.toolTip) box->setToolTip(QString::fromUtf16(option.toolTip));
    boxes_.push_back({&option, box});
    // The lambda holds this and a reference to settings, so both must outlive the box. A click
    // rereads all boxes, not only the one clicked.
    QObject::connect(box, &QCheckBox::clicked, box, [this, &settings] { Read(settings); });
  }
  Show(settings);
}

void OptionBoxes::Show(const Settings& settings) const {
  for (const Bound& b : boxes_) b.box->setChecked(b.option->IsOn(settings.options));
}

void OptionBoxes::Read(Settings& settings) const {
  for (const Bound& b : boxes_) b.option->SetOn(settings.options, b.box->isChecked());
}

std::vector<QCheckBox*> OptionBoxes::Boxes() const {
  std::vector<QCheckBox*> boxes;
  for (const Bound& b : boxes_) boxes.push_back(b.box);
  return boxes;
}

QCheckBox* OptionBoxes::Box(const OptionRow& option) const {
  for (const Bound& b : boxes_)
    if (b.option == &option) return b.box;
  return nullptr;
}

}  // namespace quorvel
