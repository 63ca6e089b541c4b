/*
 * Builds and drives the Japanese-to-Thai tab. The constructor splits the page into an upper and a
 * lower panel, builds their controls, wires the buttons and the Enter keys, sets fonts and input
 * methods, and then gives shortcuts and the tab order. Each conversion goes through RunStep, which
 * runs a step from the japanese library inside report_.Guarded, writes a Done result into the next
 * field and moves the focus there, so pressing Enter three times walks the text from kana to
 * romaji, then to phonetic, then to Thai. KanaToRomaji may first turn kanji into kana with MeCab,
 * which is opened only once and kept for every later press. The tone and silent buttons insert
 * Thai marks into the Thai field in place of its selection.
 */
#include "shell/gui/japanese_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>
#include <system_error>
#include <utility>

#include "japanese/kanji_step.h"
#include "japanese/mecab/mecab_analyzer.h"
#include "shell/gui/clipboard_copy.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/failure_report.h"
#include "shell/gui/option_boxes.h"
#include "shell/gui/panel_builder.h"
#include "shell/gui/qt_text.h"

namespace quorvel {

namespace {

// The same height both sizes the upper panel here and is handed to ShowLowerPanel when the lower
// panel is shown or hidden.
constexpr int kUpperHeight = 146;

// Each row pairs a settings key with the place of its box; the rows go to OptionBoxes together
// with settings_.
constexpr OptionBoxRow kJapaneseOptionBoxes[] = {
    {u"AO_Flg", {20, 112}},
    // Below the lengthening box and the tone buttons (which end at 136), clear of both.
    {u"Official_Flg", {20, 140}},
};

constexpr char16_t kToneMarks[] = u"\u0E48\u0E49\u0E4A\u0E4B";  // ่ ้ ๊ ๋, tones 1 to 4
constexpr char16_t kSilentMark[] = u"\u0E23\u0E4C";             // ร์

}  // namespace

JapanesePage::JapanesePage(Settings& settings, const DataPaths& paths, const FailureReport& report,
                           QWidget* parent)
    : QWidget(parent), settings_(settings), paths_(paths), report_(report) {
  panels_ = MakePagePanels(this, kUpperHeight);
  upperPanel_ = panels_.upper;
  lowerPanel_ = panels_.lower;
  PanelBuilder upper(upperPanel_, kDesignedPageWidth);
  BuildUpperPanel(upper);
  upper.SpreadRows(kUpperHeight);
  PanelBuilder lower(lowerPanel_, kDesignedPageWidth);
  BuildLowerPanel(lower);
  // Connect needs the buttons and fields made by the two builders, and GiveKeysAndOrder reads
  // optionBoxes_, which BuildLowerPanel creates, so the order of these calls matters.
  Connect();
  SetFonts();
  GiveKeysAndOrder();
}

JapanesePage::~JapanesePage() = default;

// Rows in the order made: later controls lie on top, and the fields take the
// focus with Tab in this order.
void JapanesePage::BuildUpperPanel(PanelBuilder& panel) {
  using enum Anchor;
  QLabel* kanaLabel = panel.Label(u"ひらがな：", {8, 11});
  QLabel* romajiLabel = panel.Label(u"ローマ字：", {8, 48});
  QLabel* phoneticLabel = panel.Label(u"発音記号：", {9, 82});
  QLabel* thaiLabel = panel.Label(u"タイ文字：", {8, 115});
  kanaInput_ = panel.Edit({80, 8, 497, 28}, Stretch);
  kanaToRomajiButton_ = panel.Button(u"変換&1", {579, 8, 45, 28}, Right);
  romajiField_ = panel.Edit({80, 42, 497, 25}, Stretch);
  romajiToPhoneticButton_ = panel.Button(u"変換&2", {579, 42, 45, 28}, Right);
  phoneticField_ = panel.Edit({80, 76, 497, 25}, Stretch);
  phoneticToThaiButton_ = panel.Button(u"変換&3", {579, 76, 45, 28}, Right);
  thaiField_ = panel.Edit({80, 110, 497, 24}, Stretch);
  copyThaiButton_ = panel.Button(u"copy", {579, 110, 45, 28}, Right);
  kanaLabel->setBuddy(kanaInput_);
  romajiLabel->setBuddy(romajiField_);
  phoneticLabel->setBuddy(phoneticField_);
  thaiLabel->setBuddy(thaiField_);

  // Only the romaji field gets the cream base colour; the other fields keep the default palette.
  QPalette cream = romajiField_->palette();
  cream.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
  romajiField_->setPalette(cream);
}

void JapanesePage::BuildLowerPanel(PanelBuilder& panel) {
  using enum Anchor;
  panel.Label(u"使用法：", {8, 8});
  panel.Label(u"１．ひらがな欄に日本語を入れ、3度エンターキーを押すとタイ文字に変換されます",
              {66, 8});
  panel.Label(u"２．助詞「は」「へ」の直後は、１文字スペースを開けて下さい。[wa][e]になります",
              {66, 34});
  panel.Label(u"３．長母音化[a→aa]や有気音化[h]を加える)等の調整は、発音記号欄で行って下さい",
              {66, 60});
  panel.Label(u"オプション：（変換2ボタンで実効）", {8, 86});
  // The boxes must exist before GiveKeysAndOrder, which adds them to the tab order.
  optionBoxes_ = std::make_unique<OptionBoxes>(panel, kJapaneseOptionBoxes, settings_);
  toneLabel_ = panel.Label(u"声調符号によるイントネーション調整（タイ文字欄）", {288, 88});
  constexpr const char16_t* kToneCaptions[] = {u"T1", u"T2", u"T3", u"T4"};
  // The buttons are 30 pixels wide at a 32-pixel pitch: T1 at x 304, T2 at 336, T3 at 368 and T4
  // at 400, so T4 ends at 430, just before 黙音 at 436.
  for (int i = 0; i < 4; ++i)
    toneButtons_[i] = panel.Button(kToneCaptions[i], {304 + 32 * i, 111, 30, 25}, None);
  silentButton_ = panel.Button(u"黙音", {436, 111, 40, 25}, None);
}

void JapanesePage::Connect() {
  // Every slot listed here takes no arguments, so one pointer-to-member type can hold them all.
  const std::pair<QToolButton*, void (JapanesePage::*)()> clicks[] = {
      {kanaToRomajiButton_, &JapanesePage::KanaToRomaji},
      {romajiToPhoneticButton_, &JapanesePage::RomajiToPhonetic},
      {phoneticToThaiButton_, &JapanesePage::PhoneticToThai},
      {copyThaiButton_, &JapanesePage::CopyThai},
      {silentButton_, &JapanesePage::InsertSilentMark},
  };
  for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
  for (int tone = 1; tone <= 4; ++tone)
    connect(ToneButton(tone), &QToolButton::clicked, this, [this, tone] { InsertToneMark(tone); });

  // Enter: each field runs the next step, and the Thai field clears the tab.
  const std::pair<EditField*, void (JapanesePage::*)()> enters[] = {
      {kanaInput_, &JapanesePage::KanaToRomaji},
      {romajiField_, &JapanesePage::RomajiToPhonetic},
      {phoneticField_, &JapanesePage::PhoneticToThai},
      {thaiField_, &JapanesePage::Clear},
  };
  for (const auto& [field, slot] : enters) connect(field, &EditField::EnterPressed, this, slot);
}

// 変換1 to 3 with Alt and their digit (the & of their captions), the copy
// with Alt+T, T1 to T4 with Ctrl and their digit, 黙音 with Ctrl+5; Tab goes
// row by row, each field and then its button, then the lower panel.
void JapanesePage::GiveKeysAndOrder() {
  GiveKeys(kanaToRomajiButton_, QKeySequence(Qt::ALT | Qt::Key_1),
           QStringLiteral("ひらがな → ローマ字"));
  GiveKeys(romajiToPhoneticButton_, QKeySequence(Qt::ALT | Qt::Key_2),
           QStringLiteral("ローマ字 → 発音記号"));
  GiveKeys(phoneticToThaiButton_, QKeySequence(Qt::ALT | Qt::Key_3),
           QStringLiteral("発音記号 → タイ文字"));
  GiveKeys(copyThaiButton_, QKeySequence(Qt::ALT | Qt::Key_T), QStringLiteral("タイ文字をコピー"));
  // The index is tone - 1, so tone 3 gets Key_3 and the shortcut Ctrl+3.
  constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
  for (int tone = 1; tone <= 4; ++tone)
    GiveKeys(ToneButton(tone), QKeySequence(Qt::CTRL | kDigits[tone - 1]),
             QStringLiteral("タイ文字欄に声調符号 %1 を入れる").arg(tone));
  GiveKeys(silentButton_, QKeySequence(Qt::CTRL | Qt::Key_5),
           QStringLiteral("タイ文字欄に黙音記号（ร์）を入れる"));
  std::vector<QWidget*> order = {
      kanaInput_,     kanaToRomajiButton_,   romajiField_, romajiToPhoneticButton_,
      phoneticField_, phoneticToThaiButton_, thaiField_,   copyThaiButton_};
  // The option boxes come after the four field-and-button pairs, followed by T1 to T4 and then 黙音.
  for (QCheckBox* box : optionBoxes_->Boxes()) order.push_back(box);
  for (int tone = 1; tone <= 4; ++tone) order.push_back(ToneButton(tone));
  order.push_back(silentButton_);
  // The order is only stored here and is read back through TabOrder.
  tabOrder_ = std::move(order);
}

// The kana field in the window's font with the input method on (kana are
// typed through it); the romaji and phonetic fields in the copy font with the
// input method off, so no Japanese engine enters them; the Thai field in
// Tahoma with the input method on, for the Thai keyboards of fcitx5 and ibus.
void JapanesePage::SetFonts() {
  kanaInput_->setFont(WindowFont());
  // The copy family comes from the IPAFont setting, so the romaji and phonetic fields open in the
  // font the copy uses.
  SetCopyFamily(ToQ(settings_.IPAFont));
  thaiField_->setFont(PointFont(QString::fromUtf16(kThaiFontName), 14));
  kanaInput_->SetTyping(EditField::Typing::Kana);
  romajiField_->SetTyping(EditField::Typing::Latin);
  phoneticField_->SetTyping(EditField::Typing::Latin);
  thaiField_->SetTyping(EditField::Typing::Thai);
}

void JapanesePage::SetCopyFamily(const QString& family) {
  // Both fields get 12 points whatever the family, so a change of family keeps their size.
  for (EditField* field : {romajiField_, phoneticField_}) field->setFont(PointFont(family, 12));
}

void JapanesePage::ShowLowerPanel(bool shown) {
  // The qualified name calls the free function; without it the call would resolve to this member
  // and call itself.
  quorvel::ShowLowerPanel(panels_, kUpperHeight, shown);
}

void JapanesePage::FocusInput() { kanaInput_->setFocus(); }

QCheckBox* JapanesePage::OptionBox(const OptionRow& option) const { return optionBoxes_->Box(option); }

void JapanesePage::RunStep(EditField* target, const std::filesystem::path& table,
                           const std::function<StepResult()>& step) {
  // The lambda captures by reference, which holds because Guarded runs it before returning; an
  // exception thrown by the step ends up in an error box.
  report_.Guarded([&] {
    std::error_code ec;
    // The error_code overload does not throw, so a table that cannot be checked is treated as
    // missing. The box is only a warning and the step still runs, so it can report Skipped.
    if (!std::filesystem::is_regular_file(table, ec))
      report_.DataProblem(table.parent_path(),
                          QStringLiteral("変換表が見つかりません：") +
                              QString::fromStdString(table.filename().string()),
                          false);
    const StepResult result = step();
    switch (result.status) {
      case StepResult::Status::Done:
        // Done writes the text, focuses the field and puts the caret at its end without selecting,
        // so the next Enter in that field runs the following step.
        target->setText(ToQ(result.text));
        target->setFocus();
        target->end(false);
        break;
      case StepResult::Status::Skipped:
        break;
      case StepResult::Status::Error:
        // Unlike the missing-table warning, this box is an error; both are keyed on the table's
        // folder.
        report_.DataProblem(
            table.parent_path(),
            QStringLiteral("変換表を読めませんでした。\n") + QString::fromStdString(result.error),
            true);
        break;
    }
  });
}

void JapanesePage::KanaToRomaji() {
  const Text input = ToText(kanaInput_->text());
  // The romaji step is skipped only when a reading was actually shown. Text whose kanji all stay
  // unread, or whose reading failed, goes straight on to romaji.
  if (HoldsKanji(input) && ShowKanjiReading(input)) return;
  // The kanji files are looked for in the same folder as the kana-to-romaji table.
  const KanjiFiles kanjiFiles = KanjiFiles::InFolder(paths_.japanese.kanaRome.parent_path());
  RunStep(romajiField_, paths_.japanese.kanaRome, [&] {
    return quorvel::KanaToRomaji(
        input, paths_.japanese, kanjiFiles, settings_.options.japanese,
        settings_.options.japanese.officialSpelling ? Analyzer() : nullptr,
        [this](const Text& message) { return report_.Question(ToQ(message)); });
  });
}

bool JapanesePage::ShowKanjiReading(const Text& input) {
  // shown stays false when Guarded catches an exception or the reading fails, so the caller goes
  // on to romaji.
  bool shown = false;
  report_.Guarded([&] {
    const KanjiFiles files = KanjiFiles::InFolder(paths_.japanese.kanaRome.parent_path());
    const KanjiStepResult result = ReadKanjiStep(input, files, Analyzer());
    if (result.status == StepResult::Status::Error) {
      report_.DataProblem(files.readings.parent_path(),
                          QStringLiteral("読みのリストを読めませんでした。\n") +
                              QString::fromStdString(result.error),
                          true);
      return;
    }
    // Unread pieces are listed one per line under the warning, while the reading with those pieces
    // left in place is still shown.
    if (!result.reading.unread.empty()) {
      QString names;
      for (const UnreadPiece& piece : result.reading.unread)
        names += QStringLiteral("\n・") + QString::fromStdString(DescribeUnread(piece));
      report_.Warning(QStringLiteral("読めない文字があります。そのまま残しました：") + names);
    }
    // Only unread kanji left: nothing new to show, the kana step goes on.
    if (result.reading.kana == input) return;
    kanaInput_->setText(ToQ(result.reading.kana));
    kanaInput_->setFocus();
    // The reading is selected so the user can check it or type over it. The next Enter finds no
    // kanji and runs the romaji step.
    kanaInput_->selectAll();
    shown = true;
  });
  return shown;
}

std::shared_ptr<const MorphAnalyzer> JapanesePage::Analyzer() {
  // std::exchange returns the old flag and sets it, so MeCab is opened only on the first call,
  // even if that attempt fails; later calls return whatever analyzer_ then holds.
  if (!std::exchange(analyzerOpened_, true)) {
    std::string error;
    analyzer_ = OpenMecab(DefaultMecabDictionary(), error);
  }
  return analyzer_;
}

void JapanesePage::RomajiToPhonetic() {
  // The romaji text is read when the button is pressed, so corrections the user made in the field
  // are taken.
  RunStep(phoneticField_, paths_.japanese.romeIpa, [this] {
    return quorvel::RomajiToPhonetic(ToText(romajiField_->text()), paths_.japanese,
                                     settings_.options.japanese);
  });
}

void JapanesePage::PhoneticToThai() {
  RunStep(thaiField_, paths_.japanese.ipaThai, [this] {
    return quorvel::PhoneticToThai(ToText(phoneticField_->text()), paths_.japanese);
  });
}

void JapanesePage::CopyThai() { PlainCopy(thaiField_); }

void JapanesePage::InsertIntoThaiField(const QString& text) {
  thaiField_->setFocus();
  thaiField_->insert(text);  // replaces the selection; the caret ends after the text
}

void JapanesePage::InsertToneMark(int tone) {
  // Tones outside 1 to 4 insert nothing; tone 2 takes kToneMarks[1].
  if (tone < 1 || tone > 4) return;
  InsertIntoThaiField(QString(QChar(kToneMarks[tone - 1])));
}

// The mark is two code units, its carrier and the silencing sign, inserted together.
void JapanesePage::InsertSilentMark() { InsertIntoThaiField(QString::fromUtf16(kSilentMark)); }

void JapanesePage::Clear() {
  // All four fields are emptied and the kana field takes the focus for the next input.
  for (EditField* f : {kanaInput_, romajiField_, phoneticField_, thaiField_}) f->clear();
  kanaInput_->setFocus();
}

}  // namespace quorvel
