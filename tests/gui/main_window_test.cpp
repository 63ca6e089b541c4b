// The main window driven as a user would: clicks, typing, Enter, and what
// lands in the fields, the boxes, the clipboard and the settings file.
#include "shell/gui/cell_view.h"
#include "shell/gui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "gui_test_support.h"
#include "pipeline/convert_thai.h"
#include "pipeline/word_lists.h"
#include "shell/gui/clipboard_copy.h"
#include "shell/gui/copy_font.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/font_dialog.h"
#include "shell/gui/japanese_page.h"
#include "shell/gui/output_field.h"
#include "shell/gui/panel_builder.h"
#include "shell/gui/thai_page.h"

namespace quorvel::test {

// Each private slot is one test case; Qt Test calls init before it and cleanup after it, so every
// case starts with fresh folders, a fresh desktop and no window, and nothing carries over between
// cases except what a case writes itself.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds the folder tree the window reads its tables and settings file from and writes the
  // settings back to; tests seed it with Write, WriteUtf8 or WriteUtf16 before Open, because the
  // window reads them at start or at the first conversion.
  std::unique_ptr<TestFolders> folders_;
  // Records what the window reports instead of showing it: warnings, errors and questions as
  // message strings and opened URLs; its answer callback decides what a question returns, so tests
  // can script a yes, a no or a throw.
  std::unique_ptr<FakeDesktop> desktop_;
  // Null until Open and again after Close or cleanup; a second Open after a reset builds a new
  // window, which the tests treat as the next start.
  std::unique_ptr<MainWindow> window_;

  // Opens the window on the test folders, as start-up does.
  MainWindow& Open() {
    // The window gets the folders and the desktop by reference, so both must outlive it; cleanup
    // resets window_ first for that reason.
    window_ = std::make_unique<MainWindow>(folders_->Folders(), *desktop_);
    window_->show();
    // A timeout only warns; the test goes on, and any geometry or focus check that depends on
    // exposure then fails on its own.
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("window not exposed");
    return *window_;
  }
  void Close() {
    // close runs the window's close handling, which writes the settings file; the reset then
    // destroys the window so a following Open starts from that file.
    window_->close();
    window_.reset();
  }
  ThaiPage& Thai() const { return window_->Thai(); }
  JapanesePage& Japanese() const { return window_->Japanese(); }
  // The ten fields in the order of the window: the Thai tab's input (1) and
  // its results (2 syllables, 3 phonetic, 4 katakana, 5 rule numbers, 6
  // pre-segmented), then the second tab's kana (7), romaji (8), phonetic (9)
  // and Thai (10) fields. 1 and 7 to 10 take typing; 2 to 6 show results.
  QWidget* Field(int n) const {
    // Numbering is 1-based and follows the comment above; n must lie in 1 to 10, since the array
    // is indexed as fields[n - 1] with no check.
    const ThaiPage& t = Thai();
    const JapanesePage& j = Japanese();
    QWidget* const fields[] = {t.Input(),         t.Syllables(),    t.Phonetic(),  t.Katakana(),
                               t.RuleNumbers(),   t.Presegmented(), j.KanaInput(), j.RomajiField(),
                               j.PhoneticField(), j.ThaiField()};
    return fields[n - 1];
  }
  // qobject_cast yields null for a widget that is not an OutputField, so this is only called for
  // the result fields 2 to 6.
  OutputField* Output(int n) const { return qobject_cast<OutputField*>(Field(n)); }
  // Going through the Qt "text" property lets one helper read and write every field, whatever its
  // widget class, as long as it exposes that property.
  QString Text(int n) const { return Field(n)->property("text").toString(); }
  void SetText(int n, const QString& text) { Field(n)->setProperty("text", text); }
  // The option box bound to flag, on whichever tab it is.
  template <typename Member>
  QCheckBox* Box(Member member) const {
    // Member may be a pointer to an option member or, as in the first test, a settings key string;
    // OptionOf maps either to its option row.
    const OptionRow& option = OptionOf(member);
    QCheckBox* box = Thai().OptionBox(option);
    // The Thai page is asked first; a null answer means the row is not on that page, so the second
    // tab's box is used.
    return box ? box : Japanese().OptionBox(option);
  }
  // QTest clicks at the widget's centre when no position is given, which is where the button
  // reacts.
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  QTabWidget* Pages() const { return window_->Tabs(); }

  // Empty word lists: no cut-out word, an exception file that lists nothing.
  void WriteEmptyWordLists() {
    // The three Thai word lists exist but hold no lines, so a conversion finds its files and
    // raises no warning, and no special word changes the result.
    folders_->WriteUtf16("install/tdata/special2.txt", {});
    folders_->WriteUtf16("install/tdata/special1A.txt", {});
    folders_->WriteUtf16("install/tdata/special1B.txt", {});
  }
  void WriteJapaneseTables() {
    // Tables with CRLF line ends, just large enough for か, な and た to pass kana to romaji to
    // phonetic to Thai; the extra kaa line in ipa_thai.txt lets a lengthened ka reach Thai as
    // well.
    folders_->WriteUtf8("install/jdata/kana_rome.txt", "か,ka\r\nな,na\r\nた,ta\r\n");
    folders_->WriteUtf8("install/jdata/rome_ipa.txt", "ka,ka\r\nna,na\r\nta,ta\r\n");
    folders_->WriteUtf8("install/jdata/ipa_thai.txt",
                        "ka,คะ\r\nkaa,คา\r\nna,นะ\r\nta,ทะ\r\n");
  }
  void FillAllFields() {
    // Marks field n with "old" followed by n, e.g. "old7" in the kana field, so a test can tell
    // exactly which fields an action emptied or overwrote.
    for (int n = 1; n <= 10; ++n) SetText(n, QStringLiteral("old%1").arg(n));
  }

 private slots:
  void init() {
    folders_ = std::make_unique<TestFolders>();
    desktop_ = std::make_unique<FakeDesktop>();
  }
  void cleanup() {
    // The window goes first because it holds references to the desktop and the folders.
    window_.reset();
    desktop_.reset();
    folders_.reset();
  }

  // These are the defaults that apply when the fresh folders hold no settings file at all.
  void firstStartOpensCompactCentredOnTheThaiTab() {
    MainWindow& w = Open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorvel   Ver 4.1"));
    QCOMPARE(w.frameGeometry().width(), 650);
    QCOMPARE(w.height(), w.CompactClientHeight());
    // Compact: the bottom bar and the whole upper panel show, the lower panel does not.
    QVERIFY(Thai().UpperPanel()->geometry().bottom() < Pages()->height());
    // A few pixels at most counts as collapsed: in compact mode the option panel has no usable
    // height.
    QVERIFY(Thai().OptionPanel()->height() <= 4);
    const QRect screen = w.screen()->geometry();
    // Centred with integer halves: on a 1920-wide screen a 650-wide frame gives x = (1920 - 650) /
    // 2 = 635.
    QCOMPARE(w.x(), (screen.width() - w.frameGeometry().width()) / 2);
    QCOMPARE(w.y(), (screen.height() - w.frameGeometry().height()) / 2);
    QCOMPARE(Pages()->currentIndex(), 0);
    // The Thai input has the focus at start, so typing goes straight into it.
    QCOMPARE(w.focusWidget(), Thai().Input());
    QCOMPARE(window_->Counter()->text(), QStringLiteral("0文字"));
    QCOMPARE(Thai().FontButton()->text(), QStringLiteral("12"));
    QCOMPARE(Thai().FontButton()->toolTip(),
             QStringLiteral("発音記号の転送時の文字サイズを変更できます"));
    // Ticked as a first start's settings file would say: N_Flg,1 AO_Flg,0
    // No_Arrow_Flg,0 No_Bar_Flg,1 Yoko_Flg,0 Tsu_Flg,0.
    const std::pair<const char16_t*, bool> ticked[] = {
        {u"N_Flg", true},    {u"AO_Flg", false},   {u"No_Arrow_Flg", false},
        {u"No_Bar_Flg", true}, {u"Yoko_Flg", false}, {u"Tsu_Flg", false}};
    // Box is given the settings key rather than a member here; each key is matched to its box and
    // checked against the value a first start writes.
    for (const auto& [key, on] : ticked) QCOMPARE(Box(key)->isChecked(), on);
    QCOMPARE(Box(&ThaiOptions::typeB)->text(),
             QStringLiteral("発音記号のBタイプ（y→i, w→o, ɯ→ʉ）を用いる"));
    QVERIFY(desktop_->warnings.isEmpty());
  }

  // Each row gives the settings file to seed, whether the window must come up centred, the place
  // expected when it is not, and the tab that must be shown.
  void savedPlaceAndTab_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("page");
    // A left edge of 0 is kept as a place; only a negative one (next row) centres.
    QTest::newRow("left edge 0 is a place") << QByteArray("MainLeft,0\r\nMainTop,0\r\n") << false
                                            << QPoint(0, 0) << 0;
    QTest::newRow("negative left centres") << QByteArray("MainLeft,-1\r\nMainTop,50\r\n") << true
                                           << QPoint() << 0;
    // Lines ending in LF alone are read as well as CRLF ones; FTK_Flg,0 opens the second tab.
    QTest::newRow("saved place, second tab") << QByteArray("MainLeft,40\nMainTop,30\nFTK_Flg,0\n")
                                             << false << QPoint(40, 30) << 1;
    // A left edge of 30000 puts the window on no screen, so the saved place is dropped and the
    // window centred.
    QTest::newRow("a place off every screen centres")
        << QByteArray("MainLeft,30000\r\nMainTop,20\r\n") << true << QPoint() << 0;
    QTest::newRow("caption above the screen centres")
        << QByteArray("MainLeft,40\r\nMainTop,-5000\r\n") << true << QPoint() << 0;
    // With no FTK_Flg line the first tab shows; the values 0, 2 and yes all open the second, so
    // only some other value selects the first.
    QTest::newRow("FTK_Flg 2 counts as off") << QByteArray("FTK_Flg,2\r\n") << true << QPoint() << 1;
    QTest::newRow("FTK_Flg yes counts as off") << QByteArray("FTK_Flg,yes\r\n") << true << QPoint()
                                               << 1;
  }
  void savedPlaceAndTab() {
    QFETCH(QByteArray, file);
    QFETCH(bool, centred);
    QFETCH(QPoint, place);
    QFETCH(int, page);
    folders_->Write("sys/Quorvel.rng", file);
    MainWindow& w = Open();
    // For centred rows only x is compared; y is not checked here.
    if (centred)
      QCOMPARE(w.x(), (w.screen()->geometry().width() - w.frameGeometry().width()) / 2);
    else
      QCOMPARE(w.pos(), place);
    QCOMPARE(Pages()->currentIndex(), page);
    // Whichever tab opens, the focus lands in its first input field.
    QCOMPARE(w.focusWidget(), page == 0 ? Thai().Input() : Japanese().KanaInput());
  }

  void optionTogglesExpandedAndCompact() {
    MainWindow& w = Open();
    const int compact = w.height();
    Click(window_->OptionButton());
    // The expanded height is the client height for 430 plus the syllable view's height, passed
    // through ClientHeightFor; the compact height is kept to compare after the second click.
    QCOMPARE(w.height(), w.ClientHeightFor(430 + ThaiPage::kCellViewHeight));
    QCOMPARE(window_->OptionButton()->text(), QStringLiteral("Close"));
    QVERIFY(Box(&ThaiOptions::shortStopKana)->isVisible());
    QVERIFY(Thai().OptionPanel()->height() > 150);
    Click(window_->OptionButton());
    QCOMPARE(w.height(), compact);
    QCOMPARE(window_->OptionButton()->text(), QStringLiteral("Option"));
  }

  // Clear All acts only on the tab in view: its fields empty, the other tab's "old" texts stay,
  // and the focus returns to that tab's first field.
  void clearAllEmptiesOnlyTheActiveTab() {
    Open();
    FillAllFields();
    Click(window_->ClearAllButton());
    for (int n = 1; n <= 6; ++n) QVERIFY2(Text(n).isEmpty(), qPrintable(QString::number(n)));
    for (int n = 7; n <= 10; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
    QCOMPARE(window_->focusWidget(), Thai().Input());
    QCOMPARE(window_->Counter()->text(), QStringLiteral("0文字"));

    FillAllFields();
    Pages()->setCurrentIndex(1);
    // Alt shortcuts only fire in the active window, hence the activation and the wait.
    window_->activateWindow();  // shortcuts act in the active window
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(Japanese().KanaInput(), Qt::Key_C, Qt::AltModifier);  // the & of "&Clear All"
    // A shortcut clicks the button a moment later.
    QTRY_VERIFY(Japanese().ThaiField()->text().isEmpty());
    for (int n = 1; n <= 6; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
    for (int n = 7; n <= 10; ++n) QVERIFY(Text(n).isEmpty());
    QCOMPARE(window_->focusWidget(), Japanese().KanaInput());
  }

  // The counter shows UTF-16 code units of the input with the 文字 suffix, following typing,
  // deletion and text set from code.
  void counterCountsCodeUnits() {
    Open();
    TypeText(Thai().Input(), QStringLiteral("กขค"));
    QCOMPARE(window_->Counter()->text(), QStringLiteral("3文字"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(Thai().Input(), Qt::Key_Backspace);
    QCOMPARE(window_->Counter()->text(), QStringLiteral("0文字"));
    // 𠀋 is outside the BMP and takes a surrogate pair, so with a it gives 2 + 1 = 3 code units.
    Thai().Input()->setText(QStringLiteral("𠀋a"));  // a letter outside the BMP counts twice
    QCOMPARE(window_->Counter()->text(), QStringLiteral("3文字"));
  }

  // The Thai keyboards of fcitx5 and ibus are input methods: the fields that
  // take Thai (1 and 10) leave the input method on, as ひらがな (7) does; the
  // romaji and phonetic fields (8, 9) keep it out, and no result field wants it.
  void inputMethodInTheKanaAndThaiFieldsOnly() {
    Open();
    for (int n = 1; n <= 10; ++n)
      QCOMPARE(Field(n)->inputMethodQuery(Qt::ImEnabled).toBool(), n == 1 || n == 7 || n == 10);
    // The two Thai fields also ask for no predictive text.
    for (EditField* thai : {Thai().Input(), Japanese().ThaiField()})
      QVERIFY(thai->inputMethodHints() & Qt::ImhNoPredictiveText);
  }

  // Widening by 100 pixels: fields keep their left edge and grow by 100, right-hand buttons move
  // 100 to the right, and labels stay where they were.
  void fieldsStretchAndRightButtonsFollowTheWidth() {
    MainWindow& w = Open();
    const QRect input = Thai().Input()->geometry(), rules = Thai().RuleNumbers()->geometry();
    const QRect doButton = Thai().ConvertButton()->geometry(),
                exit = window_->ExitButton()->geometry();
    const QRect label = Thai().InputLabel()->geometry();
    w.resize(w.width() + 100, w.height());
    QCOMPARE(Thai().Input()->geometry(), input.adjusted(0, 0, 100, 0));
    QCOMPARE(Thai().RuleNumbers()->geometry(), rules.adjusted(0, 0, 100, 0));
    QCOMPARE(Thai().ConvertButton()->geometry(), doButton.translated(100, 0));
    QCOMPARE(window_->ExitButton()->geometry(), exit.translated(100, 0));
    QCOMPARE(Thai().InputLabel()->geometry(), label);
  }

  // ---- Do ! ------------------------------------------------------------------

  void doWritesTheFiveLinesOfTheConversion() {
    WriteEmptyWordLists();
    Open();
    FillAllFields();
    // Leading space and trailing tab are trimmed before conversion; the input itself keeps them.
    Thai().Input()->setText(QStringLiteral(" สบาย\t"));
    PressEnter(Thai().Input());
    QCOMPARE(Thai().Input()->text(), QStringLiteral(" สบาย\t"));  // Enter inserts nothing
    QVERIFY(desktop_->warnings.isEmpty());
    QCOMPARE(Thai().Presegmented()->text(), QStringLiteral("สบาย"));
    QCOMPARE(Thai().Syllables()->text(), QStringLiteral("ส_บาย"));
    QCOMPARE(Thai().Phonetic()->text(), QStringLiteral("sabaay"));
    QCOMPARE(Thai().Katakana()->text(), QStringLiteral("サバーイ"));
    QCOMPARE(Thai().RuleNumbers()->text(), QStringLiteral("201 160"));
    for (int n = 7; n <= 10; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));

    // The check box reaches the next conversion at once.
    Click(Box(&ThaiOptions::keepUnderbars));
    QVERIFY(window_->CurrentSettings().options.thai.keepUnderbars);
    Click(Thai().ConvertButton());
    QCOMPARE(Thai().Phonetic()->text(), QStringLiteral("sa_baay"));

    // A line longer than its field shows its beginning.
    Thai().Input()->setText(QStringLiteral("สบาย ").repeated(200));
    PressEnter(Thai().Input());
    for (int n = 2; n <= 6; ++n) {
      QVERIFY(Output(n)->text().size() > 200);
      QCOMPARE(Output(n)->cursorPosition(), 0);
      QCOMPARE(Output(n)->FirstVisible(), 0);
    }
  }

  // Input of only spaces and tabs is treated as empty: no result field changes and no warning is
  // raised.
  void doOnBlankInputDoesNothing() {
    Open();
    FillAllFields();
    Thai().Input()->setText(QStringLiteral(" \t "));
    Click(Thai().ConvertButton());
    QVERIFY(desktop_->warnings.isEmpty());
    QCOMPARE(Thai().Presegmented()->text(), QStringLiteral("old6"));
    QCOMPARE(Thai().Syllables()->text(), QStringLiteral("old2"));
  }

  // With no Thai word lists, one warning names both missing files, the folder searched and a 直し方
  // section; the pre-segmented line is still filled and fields 2 to 5 are emptied.
  void doWithoutWordListsWarnsAndShowsOnlyThePresegmentedLine() {
    Open();
    FillAllFields();
    Thai().Input()->setText(QStringLiteral("สบาย"));
    Click(Thai().ConvertButton());
    // One box for both files, naming the folder looked in and the mend.
    QCOMPARE(desktop_->warnings.size(), 1);
    const QString& box = desktop_->warnings[0];
    QVERIFY(box.contains(QString::fromUtf16(kFixedCutMissingMessage)));
    QVERIFY(box.contains(QString::fromUtf16(kExceptionMissingMessage)));
    QVERIFY2(box.contains(QDir::toNativeSeparators(folders_->Path("install/tdata"))),
             qPrintable(box));
    QVERIFY(box.contains(QStringLiteral("直し方")));
    QCOMPARE(Thai().Presegmented()->text(), QStringLiteral("สบาย"));
    for (int n = 2; n <= 5; ++n) QVERIFY(Text(n).isEmpty());
    // Not at every press: once per start.
    Click(Thai().ConvertButton());
    PressEnter(Thai().Input());
    QCOMPARE(desktop_->warnings.size(), 1);
  }

  // The Japanese page names its own folder, once as well; a second start
  // tells again.
  void missingJapaneseTablesAreToldOncePerStart() {
    Open();
    Japanese().RomajiField()->setText(QStringLiteral("ka"));
    Click(Japanese().RomajiToPhoneticButton());
    Click(Japanese().RomajiToPhoneticButton());
    Click(Japanese().PhoneticToThaiButton());
    QCOMPARE(desktop_->warnings.size(), 1);
    QVERIFY(desktop_->warnings[0].contains(QStringLiteral("rome_ipa.txt")));
    QVERIFY(
        desktop_->warnings[0].contains(QDir::toNativeSeparators(folders_->Path("install/jdata"))));
    Close();
    Open();
    Click(Japanese().PhoneticToThaiButton());
    QCOMPARE(desktop_->warnings.size(), 2);
    QVERIFY(desktop_->warnings[1].contains(QStringLiteral("ipa_thai.txt")));
    // Missing tables are warned about, never reported as errors.
    QVERIFY(desktop_->errors.isEmpty());
  }

  // Only special1B.txt is absent: the first conversion needs no B list and stays silent; once
  // typeB is ticked the next conversion looks for it and warns.
  void yokoFlagChoosesTheBException() {
    WriteEmptyWordLists();
    QFile::remove(folders_->Path("install/tdata/special1B.txt"));
    Open();
    Thai().Input()->setText(QStringLiteral("สบาย"));
    Click(Thai().ConvertButton());
    QVERIFY(desktop_->warnings.isEmpty());
    Click(Box(&ThaiOptions::typeB));
    Click(Thai().ConvertButton());
    QCOMPARE(desktop_->warnings.size(), 1);
    QVERIFY(desktop_->warnings[0].startsWith(QString::fromUtf16(kExceptionMissingMessage)));
  }

  void unreadableWordListReportsAndKeepsTheFields() {
    WriteEmptyWordLists();
    QFile::remove(folders_->Path("install/tdata/special1A.txt"));
    // mkpath creates a directory where special1A.txt should be, so the file exists by name but
    // cannot be read as a file.
    QDir().mkpath(folders_->Path("install/tdata/special1A.txt"));  // a folder, not a file
    Open();
    FillAllFields();
    Thai().Input()->setText(QStringLiteral("สบาย"));
    Click(Thai().ConvertButton());
    // A read failure is reported as one error naming the file, and the result fields keep their
    // "old" texts.
    QCOMPARE(desktop_->errors.size(), 1);
    QVERIFY(desktop_->errors[0].contains(QStringLiteral("special1A.txt")));
    for (int n = 2; n <= 6; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
  }

  // ---- Japanese to Thai script ------------------------------------------------

  void threeEntersTurnKanaIntoThaiAndAFourthClearsTheTab() {
    WriteJapaneseTables();
    Open();
    FillAllFields();
    Pages()->setCurrentIndex(1);
    Japanese().KanaInput()->clear();
    Japanese().KanaInput()->setFocus();
    // CommitText delivers the text as an input method commit, the way kana arrive in this field.
    CommitText(Japanese().KanaInput(), QStringLiteral("かな た"));
    PressEnter(Japanese().KanaInput());
    // The space between words becomes the $SP$ token, and syllables are separated by single
    // spaces.
    QCOMPARE(Japanese().RomajiField()->text(), QStringLiteral("ka na $SP$ ta"));
    QCOMPARE(window_->focusWidget(), Japanese().RomajiField());
    QCOMPARE(Japanese().RomajiField()->cursorPosition(), Japanese().RomajiField()->text().size());
    PressEnter(Japanese().RomajiField());
    QCOMPARE(Japanese().PhoneticField()->text(), QStringLiteral("ka na $SP$ ta"));
    QCOMPARE(window_->focusWidget(), Japanese().PhoneticField());
    PressEnter(Japanese().PhoneticField());
    // ka, na and ta map to คะ, นะ and ทะ through ipa_thai.txt; syllables join without spaces and
    // $SP$ turns back into one space, giving คะนะ ทะ.
    QCOMPARE(Japanese().ThaiField()->text(), QStringLiteral("คะนะ ทะ"));
    QCOMPARE(window_->focusWidget(), Japanese().ThaiField());
    QCOMPARE(Japanese().ThaiField()->cursorPosition(), Japanese().ThaiField()->text().size());
    PressEnter(Japanese().ThaiField());
    for (int n = 7; n <= 10; ++n) QVERIFY(Text(n).isEmpty());
    for (int n = 1; n <= 6; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
    QCOMPARE(window_->focusWidget(), Japanese().KanaInput());
    // No n_special.txt was written, so no question is asked.
    QVERIFY(desktop_->questions.isEmpty());
  }

  // Kanji are first read into kana, shown selected in the kana field for the
  // user to check; what cannot be read is kept and named; the next press goes
  // on to romaji.
  void kanjiAreReadIntoTheKanaFieldFirst() {
    WriteJapaneseTables();
    // The readings file is tab-separated: the kanji word, then its kana.
    folders_->WriteUtf8("install/jdata/kanji_readings.txt", "仮名田\tかなた\n");
    Open();
    Pages()->setCurrentIndex(1);
    Japanese().KanaInput()->setFocus();
    CommitText(Japanese().KanaInput(), QStringLiteral("仮名田★"));
    PressEnter(Japanese().KanaInput());
    // 仮名田 is read as かなた; the unread ★ is kept, set apart by a full-width space and named in one
    // warning.
    QCOMPARE(Japanese().KanaInput()->text(), QStringLiteral("かなた　★"));  // an unread sign stands apart
    QCOMPARE(Japanese().KanaInput()->selectedText(), Japanese().KanaInput()->text());
    QVERIFY(Japanese().RomajiField()->text().isEmpty());
    QCOMPARE(desktop_->warnings.size(), 1);
    QVERIFY(desktop_->warnings[0].contains(QStringLiteral("★")));
    // With no kanji left, the second Enter converts to romaji and raises no new warning.
    PressEnter(Japanese().KanaInput());
    QVERIFY(Japanese().RomajiField()->text().startsWith(QStringLiteral("ka na ta")));
    QCOMPARE(desktop_->warnings.size(), 1);
  }

  // With lengthenAO ticked, romaji to phonetic turns "ka na" into "kaa na"; the kaa line of the
  // table then gives คา, so the Thai is คานะ.
  void aoFlagLengthensInTheSecondStep() {
    WriteJapaneseTables();
    Open();
    Japanese().RomajiField()->setText(QStringLiteral("ka na"));
    Click(Box(&JapaneseOptions::lengthenAO));
    Click(Japanese().RomajiToPhoneticButton());
    QCOMPARE(Japanese().PhoneticField()->text(), QStringLiteral("kaa na"));
    Click(Japanese().PhoneticToThaiButton());
    QCOMPARE(Japanese().ThaiField()->text(), QStringLiteral("คานะ"));
  }

  // The box of Official_Flg: read from the settings file, acts in 変換2 in
  // place of the lengthening, saved as the line after the eleven, and sits
  // clear of the other controls of the expanded panel.
  void officialBoxFollowsItsFlagAndItsSettingsLine() {
    WriteJapaneseTables();
    folders_->WriteUtf8("install/jdata/ipa_thai.txt",
                        "ka,กะ\r\nkha,คะ\r\nkhaa,คา\r\nna,นะ\r\nnaa,นา\r\nta,ตะ\r\n");
    folders_->WriteUtf8("sys/Quorvel.rng", "AO_Flg,1\r\nOfficial_Flg,1\r\n");
    MainWindow& w = Open();
    QCheckBox* box = Box(&JapaneseOptions::officialSpelling);
    QVERIFY(box->isChecked());
    QVERIFY(Box(&JapaneseOptions::lengthenAO)->isChecked());
    QVERIFY(!box->toolTip().isEmpty());
    Pages()->setCurrentIndex(1);
    Click(window_->OptionButton());
    QVERIFY(box->isVisible());
    // The box's geometry is in its parent's coordinates and is compared with the lower panel's own
    // rect, so it must sit wholly inside the panel.
    QVERIFY(Japanese().LowerPanel()->rect().contains(box->geometry()));
    const std::pair<QWidget*, const char*> others[] = {{Box(&JapaneseOptions::lengthenAO), "lengthening box"},
                                                       {Japanese().ToneButton(1), "T1"},
                                                       {Japanese().SilentButton(), "黙音"},
                                                       {Japanese().ToneLabel(), "tone label"}};
    for (const auto& [other, name] : others)
      QVERIFY2(!box->geometry().intersects(other->geometry()), name);

    Japanese().RomajiField()->setText(QStringLiteral("ka na ta"));
    Click(Japanese().RomajiToPhoneticButton());
    // Official spelling turns ka na ta into khaa naa ta; with AO_Flg also on, ka still gets only
    // one added a.
    QCOMPARE(Japanese().PhoneticField()->text(),
             QStringLiteral("khaa naa ta"));  // not lengthened twice
    Click(Japanese().PhoneticToThaiButton());
    // khaa, naa and ta map to คา, นา and ตะ, joined into คานาตะ.
    QCOMPARE(Japanese().ThaiField()->text(), QStringLiteral("คานาตะ"));

    Click(box);  // off: AO_Flg alone, as before
    Click(Japanese().RomajiToPhoneticButton());
    // Official spelling off and AO_Flg on give kaa naa ta.
    QCOMPARE(Japanese().PhoneticField()->text(), QStringLiteral("kaa naa ta"));
    QVERIFY(w.close());
    // The settings file ends with Tsu_Flg, then Official_Flg, then ToneColor_Flg, each on its own
    // CRLF line.
    QVERIFY(folders_->Read("sys/Quorvel.rng").endsWith("\r\nTsu_Flg,0\r\nOfficial_Flg,0\r\nToneColor_Flg,1\r\n"));
    window_.reset();

    // A file from before the option (eleven lines) leaves the box clear.
    folders_->WriteUtf8("sys/Quorvel.rng", "AO_Flg,1\r\nTsu_Flg,0\r\n");
    Open();
    QVERIFY(!Box(&JapaneseOptions::officialSpelling)->isChecked());
    Click(Box(&JapaneseOptions::officialSpelling));
    QVERIFY(window_->close());
    QVERIFY(folders_->Read("sys/Quorvel.rng").endsWith("\r\nOfficial_Flg,1\r\nToneColor_Flg,1\r\n"));
  }

  // Without rome_ipa.txt, Enter in the romaji field leaves the phonetic field's old text and keeps
  // the focus in place; no error box appears.
  void secondStepWithoutItsTableChangesNothing() {
    WriteJapaneseTables();
    QFile::remove(folders_->Path("install/jdata/rome_ipa.txt"));
    Open();
    Pages()->setCurrentIndex(1);
    Japanese().RomajiField()->setText(QStringLiteral("ka"));
    Japanese().PhoneticField()->setText(QStringLiteral("old9"));
    Japanese().RomajiField()->setFocus();
    PressEnter(Japanese().RomajiField());
    QCOMPARE(Japanese().PhoneticField()->text(), QStringLiteral("old9"));
    QCOMPARE(window_->focusWidget(), Japanese().RomajiField());
    QVERIFY(desktop_->errors.isEmpty());
  }

  // Answering yes puts the $KANA$ token in the romaji and the file's Thai กานา in the result; no
  // leaves the plain conversion.
  void properNounIsAskedAboutOnce_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("romaji");
    QTest::addColumn<QString>("thai");
    QTest::newRow("yes") << true << QStringLiteral("$KANA$ $SP$ $KANA$")
                         << QStringLiteral("กานา กานา");
    QTest::newRow("no") << false << QStringLiteral("ka na $SP$ ka na")
                        << QStringLiteral("คะนะ คะนะ");
  }
  void properNounIsAskedAboutOnce() {
    QFETCH(bool, yes);
    QFETCH(QString, romaji);
    QFETCH(QString, thai);
    WriteJapaneseTables();
    // A line of n_special.txt holds the kana, the romaji token, its Thai form and the question
    // text, comma-separated.
    folders_->WriteUtf8("install/jdata/n_special.txt", "かな,$KANA$,กานา,人名のカナですか？\r\n");
    // The callback gives the row's fixed answer to each question and notes nothing else.
    desktop_->answer = [yes](const QString&) { return yes; };
    Open();
    Japanese().KanaInput()->setText(QStringLiteral("かな かな"));
    Click(Japanese().KanaToRomajiButton());
    // Two hits on かな give one question, built from the fixed lead-in, the kana in 「」 and the
    // file's question text.
    QCOMPARE(desktop_->questions,
             QStringList({QStringLiteral(
                 "固有名詞データにある「かな」がヒットしました。これは人名のカナですか？")}));
    QCOMPARE(Japanese().RomajiField()->text(), romaji);
    Click(Japanese().RomajiToPhoneticButton());
    Click(Japanese().PhoneticToThaiButton());
    QCOMPARE(Japanese().ThaiField()->text(), thai);
  }

  void failureInsideAHandlerIsReportedAndChangesNoField() {
    WriteJapaneseTables();
    folders_->WriteUtf8("install/jdata/n_special.txt", "かな,$KANA$,กานา,人名ですか？\r\n");
    // The callback throws, so the handler's failure comes from inside the question step.
    desktop_->answer = [](const QString&) -> bool { throw std::runtime_error("box failed"); };
    Open();
    Japanese().KanaInput()->setText(QStringLiteral("かな"));
    Japanese().RomajiField()->setText(QStringLiteral("old8"));
    Click(Japanese().KanaToRomajiButton());
    // One error carries the exception's message and the romaji field keeps its old text.
    QCOMPARE(desktop_->errors.size(), 1);
    QVERIFY(desktop_->errors[0].contains(QStringLiteral("box failed")));
    QCOMPARE(Japanese().RomajiField()->text(), QStringLiteral("old8"));
  }

  // tone 1 to 4 select the T buttons, which insert U+0E48 to U+0E4B; 0 selects 黙音, which inserts
  // two characters.
  void toneButtonsReplaceTheSelection_data() {
    QTest::addColumn<int>("tone");  // 0: the 黙音 button
    QTest::addColumn<QString>("inserted");
    QTest::newRow("T1") << 1 << QStringLiteral("\u0E48");
    QTest::newRow("T2") << 2 << QStringLiteral("\u0E49");
    QTest::newRow("T3") << 3 << QStringLiteral("\u0E4A");
    QTest::newRow("T4") << 4 << QStringLiteral("\u0E4B");
    QTest::newRow("黙音") << 0 << QStringLiteral("\u0E23\u0E4C");
  }
  void toneButtonsReplaceTheSelection() {
    QFETCH(int, tone);
    QFETCH(QString, inserted);
    Open();
    QToolButton* button = tone == 0 ? Japanese().SilentButton() : Japanese().ToneButton(tone);
    Pages()->setCurrentIndex(1);
    Japanese().ThaiField()->setText(QStringLiteral("กาXนา"));
    // The focus is put elsewhere first, so the check below shows the button moving it to the Thai
    // field.
    Japanese().KanaInput()->setFocus();
    // ก and า are one code unit each, so start 2 and length 1 select the X.
    Japanese().ThaiField()->setSelection(2, 1);  // the X
    Click(button);
    QCOMPARE(Japanese().ThaiField()->text(),
             QStringLiteral("กา") + inserted + QStringLiteral("นา"));
    // The caret lands after the insert: one unit for a tone mark gives 3, two units for 黙音 give 4.
    QCOMPARE(Japanese().ThaiField()->cursorPosition(), 2 + inserted.size());
    QCOMPARE(window_->focusWidget(), Japanese().ThaiField());
    // Nothing selected: inserted at the caret.
    Japanese().ThaiField()->setCursorPosition(0);
    Click(button);
    QVERIFY(Japanese().ThaiField()->text().startsWith(inserted + QStringLiteral("กา")));
  }

  // ---- Copy and the copy font -------------------------------------------------

  void phoneticCopyIsRichTextInTheCopyFont() {
    Open();
    Thai().Phonetic()->setText(QStringLiteral("sa\u0300baay {x}"));
    Click(Thai().CopyPhoneticButton());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("sa\u0300baay {x}"));
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY2(rtf.startsWith("{\\rtf1"), rtf.constData());
    // A first start's "Segoe UI" is not installed here: the line goes out in
    // the family it is shown in.
    const QString used = CopyFontFamily(QStringLiteral("Segoe UI"));
    QCOMPARE(Thai().Phonetic()->font().family(), used);
    QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 " + used.toUtf8() + ";}}"));
    // RTF sizes are half points, so 12 points give fs24; U+0300 is written as u768? and braces are
    // escaped.
    QVERIFY(rtf.contains("\\fs24 sa\\u768?baay \\{x\\}}"));
    QVERIFY(data->html().contains(QStringLiteral("font-family:'%1'; font-size:12pt").arg(used)));
    QCOMPARE(window_->focusWidget(), Thai().Phonetic());
    QCOMPARE(Thai().Phonetic()->selectedText(), Thai().Phonetic()->text());
    QCOMPARE(Thai().Copier().Buffer()->toPlainText(), Thai().Phonetic()->text());

    Thai().Phonetic()->clear();
    Click(Thai().CopyPhoneticButton());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  // Katakana and Thai copies are plain text only; no RTF format is offered.
  void plainCopiesOfKatakanaAndThai_data() {
    QTest::addColumn<int>("field");  // 4: katakana (first tab), 10: Thai (second tab)
    QTest::newRow("katakana") << 4;
    QTest::newRow("Thai") << 10;
  }
  void plainCopiesOfKatakanaAndThai() {
    QFETCH(int, field);
    Open();
    QToolButton* button = field == 4 ? Thai().CopyKatakanaButton() : Japanese().CopyThaiButton();
    Pages()->setCurrentIndex(field == 4 ? 0 : 1);
    SetText(field, QStringLiteral("サバーイ_ สบาย"));
    Click(button);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("サバーイ_ สบาย"));
    QVERIFY(!data->hasFormat(QStringLiteral("text/rtf")));
    QCOMPARE(window_->focusWidget(), Field(field));
    QCOMPARE(Field(field)->property("selectedText").toString(), Text(field));
    SetText(field, {});
    Click(button);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void fontDialogOkAndCancel_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("storedFont");
    QTest::addColumn<int>("storedSize");
    QTest::newRow("OK, 40 typed") << true << QStringLiteral("Charis SIL") << QStringLiteral("40")
                                  << QStringLiteral("Charis SIL") << 40;
    // A name that is not installed stands for the family actually used.
    QTest::newRow("OK, text typed")
        << true << QStringLiteral("No Such Font") << QStringLiteral("big")
        << CopyFontFamily(QStringLiteral("No Such Font")) << 12;
    // Cancel keeps the first start's family and size.
    QTest::newRow("Cancel") << false << QStringLiteral("DejaVu Sans") << QStringLiteral("40")
                            << CopyFontFamily(QStringLiteral("Segoe UI")) << 12;
    QTest::newRow("OK, another family")
        << true << QStringLiteral("DejaVu Sans") << QStringLiteral("12")
        << QStringLiteral("DejaVu Sans") << 12;
  }
  void fontDialogOkAndCancel() {
    QFETCH(bool, ok);
    QFETCH(QString, font);
    QFETCH(QString, size);
    QFETCH(QString, storedFont);
    QFETCH(int, storedSize);
    Open();
    bool answered = false;
    // The click below blocks in the modal dialog; this zero-delay timer runs inside the dialog's
    // event loop, fills both boxes and presses OK or Cancel. answered shows the dialog was found.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->FontBox()->setEditText(font);
      dialog->SizeBox()->setEditText(size);
      answered = true;
      QTest::mouseClick(ok ? dialog->OkButton() : dialog->CancelButton(), Qt::LeftButton);
    });
    Click(Thai().FontButton());
    QVERIFY(answered);
    // Every place that depends on the copy font follows at once: the settings, the button caption,
    // the phonetic fields of both tabs and the copier's buffer.
    QCOMPARE(QString::fromStdU16String(window_->CurrentSettings().IPAFont), storedFont);
    QCOMPARE(window_->CurrentSettings().SubFontSize, storedSize);
    QCOMPARE(Thai().FontButton()->text(), QString::number(storedSize));
    QCOMPARE(Thai().Phonetic()->font().family(), storedFont);
    // Both pages at once: the romaji and phonetic fields of the second.
    QCOMPARE(Japanese().RomajiField()->font().family(), storedFont);
    QCOMPARE(Japanese().PhoneticField()->font().family(), storedFont);
    QCOMPARE(Thai().Copier().Buffer()->font().pointSize(), storedSize);
    // The next copy uses the new size.
    Thai().Phonetic()->setText(QStringLiteral("x"));
    Click(Thai().CopyPhoneticButton());
    QVERIFY(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")).contains(
        "\\fs" + QByteArray::number(storedSize * 2) + " x}"));
  }

  // Applying the first start's family name and size again leaves the marker caption, so the button
  // is not rewritten.
  void okWithoutChangesChangesNothing() {
    Open();
    Thai().FontButton()->setText(QStringLiteral("caption"));  // shows whether OK rewrote it
    Thai().ApplyCopyFont(QStringLiteral("Segoe UI"), 12);
    QCOMPARE(Thai().FontButton()->text(), QStringLiteral("caption"));
  }

  // ---- Bottom bar and close ---------------------------------------------------

  void readmeAndTranslationPage() {
    Open();
    Click(window_->ReadmeButton());
    QVERIFY(desktop_->opened.isEmpty());  // no Readme.txt: nothing happens
    folders_->WriteUtf8("install/Readme.txt", "読んでね");
    Click(window_->ReadmeButton());
    Click(window_->TranslationButton());
    QCOMPARE(desktop_->opened.size(), 2);
    QCOMPARE(desktop_->opened[0], QUrl::fromLocalFile(folders_->Path("install/Readme.txt")));
    QCOMPARE(desktop_->opened[1], QUrl(MainWindow::TranslationPage()));
    QCOMPARE(desktop_->opened[1].scheme(), QStringLiteral("https"));
  }

  // Closing writes the window's place, the tab and the boxes: a second tab gives FTK_Flg,0, and
  // unticking the default-on box gives N_Flg,0.
  void closingWritesTheSettings() {
    MainWindow& w = Open();
    w.move(-30, 20);
    Click(Box(&ThaiOptions::ngFinalAsN));
    Click(Box(&ThaiOptions::shortStopKana));
    Pages()->setCurrentIndex(1);
    QTest::mouseClick(window_->ExitButton(), Qt::LeftButton);  // 終了
    QVERIFY(!w.isVisible());
    const QByteArray file = folders_->Read("sys/Quorvel.rng");
    QVERIFY2(file.startsWith("MainLeft,-30\r\nMainTop,20\r\nSubFontSize,12\r\n"), file.constData());
    QVERIFY(file.contains("\r\nFTK_Flg,0\r\nN_Flg,0\r\n"));
    QVERIFY(file.endsWith("\r\nTsu_Flg,1\r\nOfficial_Flg,0\r\nToneColor_Flg,1\r\n"));
    // Thirteen lines, each ending in CRLF.
    QCOMPARE(file.count("\r\n"), 13);
    window_.reset();

    // The next start: centred (negative left edge), second tab, the boxes as left.
    MainWindow& again = Open();
    // The saved left edge of -30 is negative, so the next start centres the window.
    QCOMPARE(again.x(), (again.screen()->geometry().width() - again.frameGeometry().width()) / 2);
    QCOMPARE(Pages()->currentIndex(), 1);
    QVERIFY(!Box(&ThaiOptions::ngFinalAsN)->isChecked());
    QVERIFY(Box(&ThaiOptions::shortStopKana)->isChecked());
  }

  // ---- Keys, sizes, counter, icon, copy font ----------------------------------

  // Tab from the Thai input visits every control in view in the order of the
  // eye; the same on the second page with its lower panel shown.
  void tabFollowsTheEye() {
    Open();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // walk gives start the focus by tab reason, then records the focused widget and presses Tab,
    // steps times, returning the widgets visited in order.
    const auto walk = [this](QWidget* start, int steps) {
      QList<QWidget*> seen;
      start->setFocus(Qt::TabFocusReason);
      for (int i = 0; i < steps; ++i) {
        seen << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      return seen;
    };
    const QList<QWidget*> thai = {Thai().Input(),
                                  Thai().ConvertButton(),
                                  Thai().Syllables(),
                                  Thai().FontButton(),
                                  Thai().Phonetic(),
                                  Thai().CopyPhoneticButton(),
                                  Thai().Katakana(),
                                  Thai().CopyKatakanaButton(),
                                  window_->OptionButton(),
                                  window_->TranslationButton(),
                                  window_->ClearAllButton(),
                                  window_->ReadmeButton(),
                                  window_->ExitButton()};
    QCOMPARE(walk(Thai().Input(), thai.size()), thai);

    Pages()->setCurrentIndex(1);
    // The lower panel's boxes and buttons join the Tab round only once the option panel is shown.
    Click(window_->OptionButton());  // the lower panel joins the round
    const QList<QWidget*> japanese = {Japanese().KanaInput(),
                                      Japanese().KanaToRomajiButton(),
                                      Japanese().RomajiField(),
                                      Japanese().RomajiToPhoneticButton(),
                                      Japanese().PhoneticField(),
                                      Japanese().PhoneticToThaiButton(),
                                      Japanese().ThaiField(),
                                      Japanese().CopyThaiButton(),
                                      Box(&JapaneseOptions::lengthenAO),
                                      Box(&JapaneseOptions::officialSpelling),
                                      Japanese().ToneButton(1),
                                      Japanese().ToneButton(2),
                                      Japanese().ToneButton(3),
                                      Japanese().ToneButton(4),
                                      Japanese().SilentButton(),
                                      window_->OptionButton()};
    QCOMPARE(walk(Japanese().KanaInput(), japanese.size()), japanese);
  }

  // Every button in the window either takes the focus with Tab or has keys,
  // and a button with keys says them in its tooltip.
  void everyButtonHasItsKeysInItsTooltip() {
    Open();
    int withKeys = 0;
    for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) {
      // Check boxes and the buttons owned by the tab bar are left out; every other button must
      // take the focus with Tab.
      if (qobject_cast<QCheckBox*>(b) || b->parent() == Pages()->tabBar()) continue;
      QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->text()));
      // The font button is exempt from the keys check, since its tooltip gives the copy size.
      if (b == Thai().FontButton()) continue;  // its tooltip tells the copy size
      const QString keys = KeysText(b->shortcut());
      QVERIFY2(!keys.isEmpty(), qPrintable(b->text()));
      QVERIFY2(b->toolTip().contains(keys), qPrintable(b->toolTip()));
      ++withKeys;
    }
    // At least 15 buttons must pass the keys check, so the loop cannot pass by finding none.
    QVERIFY(withKeys >= 15);
    QCOMPARE(Thai().ConvertButton()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    QVERIFY(Thai().ConvertButton()->toolTip().endsWith(QStringLiteral("(Ctrl+Enter)")));
    // Every label of the Thai upper panel has a buddy, so its mnemonic moves the focus to a field.
    for (QLabel* label : Thai().UpperPanel()->findChildren<QLabel*>())
      QVERIFY2(label->buddy() != nullptr, qPrintable(label->text()));
  }

  void shortcutsActOnThePageInView() {
    WriteEmptyWordLists();
    WriteJapaneseTables();
    Open();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Thai().Input()->setText(QStringLiteral("สบาย"));
    Thai().Katakana()->setFocus();
    // Ctrl+Enter runs Do ! from any field of the first page, here the katakana field.
    QTest::keyClick(Thai().Katakana(), Qt::Key_Return, Qt::ControlModifier);  // Do !
    QTRY_COMPARE(Thai().Katakana()->text(), QStringLiteral("サバーイ"));

    Pages()->setCurrentIndex(1);
    Click(window_->OptionButton());  // T1 to T4 and 黙音 are on the lower panel
    Japanese().RomajiField()->setText(QStringLiteral("ka na"));
    Japanese().ThaiField()->setText(QStringLiteral("กา"));
    Japanese().ThaiField()->setFocus();
    // Moves the caret to the end without selecting, so T2 inserts after กา.
    Japanese().ThaiField()->end(false);
    QTest::keyClick(Japanese().ThaiField(), Qt::Key_2, Qt::ControlModifier);  // T2
    QTRY_COMPARE(Japanese().ThaiField()->text(), QStringLiteral("กา\u0E49"));
    // Alt+2 runs 変換2; AO_Flg is off by default, so "ka na" passes through unchanged.
    QTest::keyClick(Japanese().ThaiField(), Qt::Key_2, Qt::AltModifier);  // 変換2
    QTRY_COMPARE(Japanese().PhoneticField()->text(), QStringLiteral("ka na"));
    // Do ! belongs to the first page: Ctrl+Enter here converts nothing.
    Thai().Katakana()->clear();
    QTest::keyClick(Japanese().PhoneticField(), Qt::Key_Return, Qt::ControlModifier);
    // A shortcut acts a moment late, so the test waits before checking that nothing ran.
    QTest::qWait(50);
    QVERIFY(Thai().Katakana()->text().isEmpty());
  }

  void smallestSizeKeepsEveryControlWhole() {
    MainWindow& w = Open();
    // The minimum size is the compact height, and its width is at most 634.
    const QSize least = w.MinimumClientSize();
    QCOMPARE(w.minimumSize(), least);
    QCOMPARE(least.height(), w.CompactClientHeight());
    QVERIFY(least.width() <= 634);
    // A resize below the minimum is clamped to it.
    w.resize(420, 200);
    QCOMPARE(w.size(), least);
    const QRect clear = window_->ClearAllButton()->geometry(),
                counter = window_->Counter()->geometry();
    // At the minimum, the bottom bar's controls do not overlap, from left to right.
    QVERIFY(clear.right() < counter.left());
    QVERIFY(counter.right() < window_->ReadmeButton()->geometry().left());
    QVERIFY(window_->ReadmeButton()->geometry().right() < window_->ExitButton()->geometry().left());
    const QWidget* katakana = Thai().Katakana();
    // The katakana field's bottom, mapped into the window, is not below the top of the bottom bar.
    QVERIFY(katakana->mapTo(&w, QPoint(0, katakana->height())).y() <= window_->BottomBar()->y());
  }

  // Taller than compact, the result area (the syllable view under the fields)
  // takes the height; tall enough, the lower panels show whole and "Option"
  // says "Close"; lower again, they hide.
  void heightGoesToTheFieldsAndThePanels() {
    MainWindow& w = Open();
    const int compact = w.height();
    const int designedKatakana = Thai().Katakana()->height();
    // 60 pixels above compact is not enough for the panels: they stay hidden and the extra height
    // goes to the fields and the syllable view.
    w.resize(w.width(), compact + 60);
    QVERIFY(!w.OptionsShown());
    QVERIFY(Thai().OptionPanel()->isHidden());
    QVERIFY(Thai().Katakana()->height() >= designedKatakana);
    QVERIFY(Thai().Cells()->height() > 0);
    QVERIFY(Thai().Katakana()->geometry().bottom() < Thai().UpperPanel()->height());
    QCOMPARE(window_->OptionButton()->text(), QStringLiteral("Option"));

    // At 700 pixels the panels show, and the Option button is checked and reads Close.
    w.resize(w.width(), 700);
    QVERIFY(w.OptionsShown());
    QCOMPARE(window_->OptionButton()->text(), QStringLiteral("Close"));
    QVERIFY(window_->OptionButton()->isChecked());
    QCOMPARE(Thai().UpperPanel()->height(), ThaiPage::kUpperHeight);
    QCOMPARE(Thai().Katakana()->height(), designedKatakana);
    // The option panel shows whole, and the syllable view takes the rest.
    QCOMPARE(Thai().OptionPanel()->height(), ThaiPage::kOptionPanelHeight);
    QVERIFY(Thai().Cells()->height() > 200);
    QVERIFY(Box(&ThaiOptions::shortStopKana)->isVisible());

    // Close returns the window to the compact height and hides the panels.
    Click(window_->OptionButton());  // Close: compact again
    QCOMPARE(w.height(), compact);
    QVERIFY(!w.OptionsShown());
    QVERIFY(!Box(&ThaiOptions::shortStopKana)->isVisible());
  }

  // The counter follows the tab in view: switching tabs recounts that tab's input.
  void counterCountsThePageInView() {
    Open();
    TypeText(Thai().Input(), QStringLiteral("กข"));
    QCOMPARE(window_->Counter()->text(), QStringLiteral("2文字"));
    Pages()->setCurrentIndex(1);
    QCOMPARE(window_->Counter()->text(), QStringLiteral("0文字"));
    Japanese().KanaInput()->setFocus();
    CommitText(Japanese().KanaInput(), QStringLiteral("かなた"));
    QCOMPARE(window_->Counter()->text(), QStringLiteral("3文字"));
    Pages()->setCurrentIndex(0);
    QCOMPARE(window_->Counter()->text(), QStringLiteral("2文字"));
  }

  void windowHasItsIcon() {
    MainWindow& w = Open();
    QVERIFY(!w.windowIcon().isNull());
    // Each of the six square sizes from 16 to 256 must be among the icon's available sizes.
    for (const int size : {16, 32, 48, 64, 128, 256})
      QVERIFY2(w.windowIcon().availableSizes().contains(QSize(size, size)),
               qPrintable(QString::number(size)));
  }

  // A first start and an old file's "Segoe UI" both end in an installed
  // family, which the settings file then names.
  void copyFontIsAnInstalledFamily_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("first start") << QByteArray();
    QTest::newRow("old file") << QByteArray("SubFontSize,14\r\nIPAFont,Segoe UI\r\n");
  }
  void copyFontIsAnInstalledFamily() {
    QFETCH(QByteArray, file);
    // An empty row writes no file, which is a first start.
    if (!file.isEmpty()) folders_->Write("sys/Quorvel.rng", file);
    MainWindow& w = Open();
    const QString family = QString::fromStdU16String(w.CurrentSettings().IPAFont);
    QCOMPARE(family, QStringLiteral("Charis SIL"));  // fonts-sil-charis, first of the IPA families
    QCOMPARE(InstalledFamily(family), family);
    QCOMPARE(Japanese().PhoneticField()->font().family(), family);
    QVERIFY(w.close());
    // The family is written in quotes.
    QVERIFY(folders_->Read("sys/Quorvel.rng").contains("\r\nIPAFont,\"Charis SIL\"\r\n"));
  }

  void closeCompletesWhenTheSettingsCannotBeWritten() {
    // A directory stands where the settings file should be, so writing it fails.
    QDir().mkpath(folders_->Path("sys/Quorvel.rng/inside"));  // a folder in the file's place
    MainWindow& w = Open();
    // Close still completes; the failure gives one warning that starts with 設定を保存できませんでした。
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(desktop_->warnings.size(), 1);
    QVERIFY(desktop_->warnings[0].startsWith(QStringLiteral("設定を保存できませんでした。")));
  }
};

}  // namespace quorvel::test

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(quorvel::test::MainWindowTest)
#include "main_window_test.moc"
