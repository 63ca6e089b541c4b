// The second tab, "日本語タイ文字変換": kana to romaji (変換1), romaji to
// phonetic (変換2), phonetic to Thai script (変換3), each step writing the next
// field, which the user may correct before the next; then the tone buttons
// and the copy of the Thai field.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "japanese/japanese.h"
#include "japanese/kanji_reader.h"
#include "shell/gui/panel_builder.h"
#include "shell/settings.h"

class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

namespace quorvel {

class EditField;
class FailureReport;
class OptionBoxes;
class PanelBuilder;

class JapanesePage : public QWidget {
  Q_OBJECT

 public:
  JapanesePage(Settings& settings, const DataPaths& paths, const FailureReport& report,
               QWidget* parent);
  ~JapanesePage() override;

  void FocusInput();
  // The page's controls in the order Tab visits them: row by row, each field
  // and then its button, then the lower panel.
  const std::vector<QWidget*>& TabOrder() const { return tabOrder_; }
  // The romaji and phonetic fields in family (the copy font).
  void SetCopyFamily(const QString& family);
  // The lower panel shown in full or hidden, the upper panel taking the page.
  void ShowLowerPanel(bool shown);

  // The controls, for the window's tests.
  EditField* KanaInput() const { return kanaInput_; }
  EditField* RomajiField() const { return romajiField_; }
  EditField* PhoneticField() const { return phoneticField_; }
  EditField* ThaiField() const { return thaiField_; }
  QToolButton* KanaToRomajiButton() const { return kanaToRomajiButton_; }
  QToolButton* RomajiToPhoneticButton() const { return romajiToPhoneticButton_; }
  QToolButton* PhoneticToThaiButton() const { return phoneticToThaiButton_; }
  QToolButton* CopyThaiButton() const { return copyThaiButton_; }
  // tone 1 to 4: the buttons T1 to T4.
  QToolButton* ToneButton(int tone) const { return toneButtons_[tone - 1]; }
  QToolButton* SilentButton() const { return silentButton_; }
  QLabel* ToneLabel() const { return toneLabel_; }
  QFrame* UpperPanel() const { return upperPanel_; }
  QFrame* LowerPanel() const { return lowerPanel_; }
  QCheckBox* OptionBox(const OptionRow& option) const;

 public slots:
  // 変換1 and Enter in the kana field. Text that holds kanji is first read
  // into kana, shown selected in the kana field for the user to check; the
  // next press (or text without kanji) goes on to romaji, asking about proper
  // nouns.
  void KanaToRomaji();
  // 変換2 and Enter in the romaji field; the options act here.
  void RomajiToPhonetic();
  // 変換3 and Enter in the phonetic field.
  void PhoneticToThai();
  // "copy" beside the Thai field: plain text.
  void CopyThai();
  // T1 to T4: the tone mark of tone 1 to 4 (่ ้ ๊ ๋) into the Thai field, in
  // place of its selection.
  void InsertToneMark(int tone);
  // 黙音: the silencing mark with its carrier (ร์) likewise.
  void InsertSilentMark();
  // "&Clear All" on this tab, and Enter in the Thai field: empties the four
  // fields.
  void Clear();

 private:
  // Reads the kanji of input into the kana field, selected, and names what
  // could not be read. False when there was nothing to read.
  bool ShowKanjiReading(const Text& input);
  // MeCab, opened at the first text with kanji and kept; null without it.
  std::shared_ptr<const MorphAnalyzer> Analyzer();
  void BuildUpperPanel(PanelBuilder& panel);
  void BuildLowerPanel(PanelBuilder& panel);
  void Connect();
  void SetFonts();
  void GiveKeysAndOrder();
  // Writes a step's text into target and moves there, the caret at the end;
  // a step skipped for want of its table changes nothing. A missing or
  // unreadable table is reported once per run.
  void RunStep(EditField* target, const std::filesystem::path& table,
               const std::function<StepResult()>& step);
  void InsertIntoThaiField(const QString& text);

  Settings& settings_;
  const DataPaths& paths_;
  const FailureReport& report_;

  PagePanels panels_{};
  QFrame* upperPanel_ = nullptr;
  QFrame* lowerPanel_ = nullptr;
  EditField* kanaInput_ = nullptr;
  EditField* romajiField_ = nullptr;
  EditField* phoneticField_ = nullptr;
  EditField* thaiField_ = nullptr;
  QToolButton* kanaToRomajiButton_ = nullptr;
  QToolButton* romajiToPhoneticButton_ = nullptr;
  QToolButton* phoneticToThaiButton_ = nullptr;
  QToolButton* copyThaiButton_ = nullptr;
  QLabel* toneLabel_ = nullptr;
  QToolButton* toneButtons_[4] = {};
  QToolButton* silentButton_ = nullptr;
  std::unique_ptr<OptionBoxes> optionBoxes_;
  std::vector<QWidget*> tabOrder_;
  std::shared_ptr<const MorphAnalyzer> analyzer_;
  bool analyzerOpened_ = false;
};

}  // namespace quorvel
