// The first tab, "タイ語発音変換": Thai text in, its five result lines out
// (pre-segmented input, syllables, phonetic line, katakana, rule numbers),
// the copy buttons, the copy-font button and the Thai options; under them the
// syllable view (shell/gui/cell_view.h), its tone colours' legend and box.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "shell/gui/panel_builder.h"
#include "shell/settings.h"

class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

namespace quorvel {

class CellView;
class EditField;
class FailureReport;
class OptionBoxes;
class OutputField;
class PanelBuilder;
class RichCopy;

class ThaiPage : public QWidget {
  Q_OBJECT

 public:
  // The upper panel, which shows in the compact window too.
  static constexpr int kUpperHeight = 152;
  // The option panel, as high as the designed window gives it; the syllable
  // view takes what the page has below it.
  static constexpr int kOptionPanelHeight = 180;
  // What the expanded window adds for the syllable view.
  static constexpr int kCellViewHeight = 230;

  // settings: the window's, read at each conversion and changed by the
  // option boxes and the font dialog.
  ThaiPage(Settings& settings, const DataPaths& paths, const FailureReport& report,
           QWidget* parent);
  ~ThaiPage() override;

  void FocusInput();
  // The page's controls in the order Tab visits them: row by row, each field
  // and then its button, then the lower panel.
  const std::vector<QWidget*>& TabOrder() const { return tabOrder_; }

  // Applies the font dialog's choice: each of name and size changes only when
  // it differs from the setting. A name stands for the family actually used
  // (see CopyFontFamily), which is stored and announced by CopyFontChanged.
  void ApplyCopyFont(const QString& name, int size);
  // The phonetic line and the copy buffer in family.
  void SetCopyFamily(const QString& family);
  // The option panel shown in full or hidden, the upper panel taking the page.
  void ShowOptionPanel(bool shown);

  // The controls, for the window's tests.
  EditField* Input() const { return thaiInput_; }
  OutputField* Presegmented() const { return presegmented_; }
  OutputField* Syllables() const { return syllables_; }
  OutputField* Phonetic() const { return phonetic_; }
  OutputField* Katakana() const { return katakana_; }
  OutputField* RuleNumbers() const { return ruleNumbers_; }
  QToolButton* ConvertButton() const { return convertButton_; }
  QToolButton* CopyPhoneticButton() const { return copyPhoneticButton_; }
  QToolButton* CopyKatakanaButton() const { return copyKatakanaButton_; }
  QToolButton* FontButton() const { return fontButton_; }
  QLabel* InputLabel() const { return inputLabel_; }
  QFrame* UpperPanel() const { return upperPanel_; }
  QFrame* OptionPanel() const { return optionPanel_; }
  QCheckBox* OptionBox(const OptionRow& option) const;
  CellView* Cells() const { return cellView_; }
  QCheckBox* ToneColorBox() const { return toneColorBox_; }
  const RichCopy& Copier() const { return *richCopy_; }

 signals:
  void InputChanged(const QString& text);
  void CopyFontChanged(const QString& family);

 public slots:
  // "Do !" and Enter in the input: converts the input with the word lists
  // read afresh, and fills the five result lines.
  void ConvertThai();
  // "copy" beside the phonetic line: rich text in the copy font.
  void CopyPhonetic();
  // "copy" beside the katakana line: plain text.
  void CopyKatakana();
  // The button that shows the copy size: the font dialog.
  void ChooseCopyFont();
  // "&Clear All" on this tab: empties the input and the five lines.
  void Clear();

 private:
  void BuildUpperPanel(PanelBuilder& panel);
  void BuildOptionPanel(PanelBuilder& panel);
  void BuildCellView();
  void Connect();
  void SetFonts();
  void GiveKeysAndOrder();

  Settings& settings_;
  const DataPaths& paths_;
  const FailureReport& report_;

  PagePanels panels_{};
  QFrame* upperPanel_ = nullptr;
  QFrame* optionPanel_ = nullptr;
  QLabel* inputLabel_ = nullptr;
  EditField* thaiInput_ = nullptr;
  OutputField* syllables_ = nullptr;
  OutputField* phonetic_ = nullptr;
  OutputField* katakana_ = nullptr;
  OutputField* ruleNumbers_ = nullptr;
  OutputField* presegmented_ = nullptr;
  QToolButton* convertButton_ = nullptr;
  QToolButton* fontButton_ = nullptr;
  QToolButton* copyPhoneticButton_ = nullptr;
  QToolButton* copyKatakanaButton_ = nullptr;
  CellView* cellView_ = nullptr;
  QCheckBox* toneColorBox_ = nullptr;
  std::unique_ptr<OptionBoxes> optionBoxes_;
  std::vector<QWidget*> tabOrder_;
  std::unique_ptr<RichCopy> richCopy_;
};

}  // namespace quorvel
