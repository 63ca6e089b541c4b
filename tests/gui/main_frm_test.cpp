// The main window driven as a user would: clicks, typing, Enter, and what
// lands in the fields, the boxes, the clipboard and the settings file.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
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
#include "shell/gui/edit_field.h"
#include "shell/gui/font_frm.h"
#include "shell/gui/main_frm.h"
#include "shell/gui/output_field.h"

namespace quorvel::test {

// init gives each test fresh folders and a fresh fake desktop. cleanup destroys the window before
// the desktop and folders it was built from.
class MainFrmTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestFolders> folders_;
  std::unique_ptr<FakeDesktop> desktop_;
  std::unique_ptr<TMainFrm> window_;

  // Opens the window on the test folders, as start-up does.
  TMainFrm& Open() {
    // Assigning a new window destroys any window still held, as the two-start tests rely on.
    window_ = std::make_unique<TMainFrm>(folders_->Folders(), *desktop_);
    window_->show();
    // A window that is never exposed only logs a warning, and the test goes on.
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("window not exposed");
    return *window_;
  }
  void Close() {
    window_->close();
    // close runs the window's close handling, which writes the settings file, before the object is
    // destroyed.
    window_.reset();
  }
  template <class T = EditField>
  T* Get(const char* name) const {
    // qFatal ends the whole run, so a renamed control stops every later test as well.
    T* w = window_->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }
  // Edit1 and Edit7 to Edit10 take typing; Edit2 to Edit6 show results.
  static QByteArray FieldName(int n) { return "Edit" + QByteArray::number(n); }
  EditField* Edit(int n) const { return Get(FieldName(n).constData()); }
  OutputField* Output(int n) const { return Get<OutputField>(FieldName(n).constData()); }
  QWidget* Field(int n) const { return Get<QWidget>(FieldName(n).constData()); }
  // Reading through the "text" property works for input and output fields alike without casting to
  // either type.
  QString Text(int n) const { return Field(n)->property("text").toString(); }
  void SetText(int n, const QString& text) { Field(n)->setProperty("text", text); }
  QToolButton* Speed(int n) const {
    return Get<QToolButton>(QByteArray("SpeedButton" + QByteArray::number(n)).constData());
  }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  QTabWidget* Pages() const { return Get<QTabWidget>("PageControl1"); }

  // Empty word lists: no cut-out word, an exception file that lists nothing.
  void WriteEmptyWordLists() {
    folders_->WriteUtf16("install/tdata/special2.txt", {});
    folders_->WriteUtf16("install/tdata/special1A.txt", {});
    folders_->WriteUtf16("install/tdata/special1B.txt", {});
  }
  void WriteJapaneseTables() {
    // Each table holds comma-separated pairs with CRLF line ends. ipa_thai also maps "kaa", so a
    // lengthened syllable has a Thai form.
    folders_->WriteUtf8("install/jdata/kana_rome.txt", "か,ka\r\nな,na\r\nた,ta\r\n");
    folders_->WriteUtf8("install/jdata/rome_ipa.txt", "ka,ka\r\nna,na\r\nta,ta\r\n");
    folders_->WriteUtf8("install/jdata/ipa_thai.txt",
                        "ka,คะ\r\nkaa,คา\r\nna,นะ\r\nta,ทะ\r\n");
  }
  void FillAllFields() {
    // Every field gets its own number, so a test can tell which fields a step changed and which it
    // left alone.
    for (int n = 1; n <= 10; ++n) SetText(n, QStringLiteral("old%1").arg(n));
  }

 private slots:
  void init() {
    folders_ = std::make_unique<TestFolders>();
    desktop_ = std::make_unique<FakeDesktop>();
  }
  void cleanup() {
    window_.reset();
    desktop_.reset();
    folders_.reset();
  }

  // With no settings file the window opens at its default size, centred, on the first tab, with
  // the focus in Edit1 and the counter at zero.
  void firstStartOpensCompactCentredOnTheThaiTab() {
    TMainFrm& w = Open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorvel   Ver 4.1"));
    QCOMPARE(w.frameGeometry().width(), 650);
    QCOMPARE(w.height(), w.CompactClientHeight());
    // Compact: the bottom bar and the whole upper panel show, the lower panel does not.
    QVERIFY(Get<QFrame>("Panel2")->geometry().bottom() < Pages()->height());
    QVERIFY(Get<QFrame>("Panel3")->height() <= 4);
    const QRect screen = w.screen()->geometry();
    // Centring splits the free space with integer division, so an odd remainder leaves the window
    // one pixel left of true centre.
    QCOMPARE(w.x(), (screen.width() - w.frameGeometry().width()) / 2);
    QCOMPARE(w.y(), (screen.height() - w.frameGeometry().height()) / 2);
    QCOMPARE(Pages()->currentIndex(), 0);
    QCOMPARE(w.focusWidget(), Edit(1));
    QCOMPARE(Get<QLabel>("Label21")->text(), QStringLiteral("0文字"));
    QCOMPARE(Speed(17)->text(), QStringLiteral("12"));
    QCOMPARE(Speed(17)->toolTip(), QStringLiteral("発音記号の転送時の文字サイズを変更できます"));
    // Default ticks for CheckBox1 to CheckBox6, in order.
    const bool ticked[] = {true, false, false, true, false, false};
    for (int n = 1; n <= 6; ++n)
      QCOMPARE(Get<QCheckBox>(QByteArray("CheckBox" + QByteArray::number(n)).constData())->isChecked(),
               ticked[n - 1]);
    QCOMPARE(Get<QCheckBox>("CheckBox5")->text(),
             QStringLiteral("発音記号のBタイプ（y→i, w→o, ɯ→ʉ）を用いる"));
    QVERIFY(desktop_->warnings.isEmpty());
  }

  // The settings file has one "Name,value" per line. A left edge of 0 is kept, but a negative left
  // edge or a place off every screen centres the window. Rows with no MainLeft line also centre.
  // FTK_Flg 0, 2 or "yes" opens the second tab.
  void savedPlaceAndTab_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("page");
    QTest::newRow("left edge 0 is a place") << QByteArray("MainLeft,0\r\nMainTop,0\r\n") << false
                                            << QPoint(0, 0) << 0;
    QTest::newRow("negative left centres") << QByteArray("MainLeft,-1\r\nMainTop,50\r\n") << true
                                           << QPoint() << 0;
    // Bare LF line ends are read as well as CRLF.
    QTest::newRow("saved place, second tab") << QByteArray("MainLeft,40\nMainTop,30\nFTK_Flg,0\n")
                                             << false << QPoint(40, 30) << 1;
    QTest::newRow("a place off every screen centres")
        << QByteArray("MainLeft,30000\r\nMainTop,20\r\n") << true << QPoint() << 0;
    QTest::newRow("caption above the screen centres")
        << QByteArray("MainLeft,40\r\nMainTop,-5000\r\n") << true << QPoint() << 0;
    QTest::newRow("FTK_Flg 2 counts as off") << QByteArray("FTK_Flg,2\r\n") << true << QPoint() << 1;
    QTest::newRow("FTK_Flg yes counts as off") << QByteArray("FTK_Flg,yes\r\n") << true << QPoint()
                                               << 1;
  }
  void savedPlaceAndTab() {
    QFETCH(QByteArray, file);
    QFETCH(bool, centred);
    QFETCH(QPoint, place);
    QFETCH(int, page);
    // The file goes in the sys folder before the window opens, since the window reads it at
    // start-up.
    folders_->Write("sys/Quorvel.rng", file);
    TMainFrm& w = Open();
    if (centred)
      QCOMPARE(w.x(), (w.screen()->geometry().width() - w.frameGeometry().width()) / 2);
    else
      QCOMPARE(w.pos(), place);
    QCOMPARE(Pages()->currentIndex(), page);
    // The focus goes to the first input field of whichever tab opens.
    QCOMPARE(w.focusWidget(), page == 0 ? Edit(1) : Edit(7));
  }

  void optionTogglesExpandedAndCompact() {
    TMainFrm& w = Open();
    const int compact = w.height();
    // SpeedButton1 switches between the expanded and compact heights, and its caption shows which
    // switch comes next.
    Click(Speed(1));
    QCOMPARE(w.height(), w.ClientHeightFor(430));
    QCOMPARE(Speed(1)->text(), QStringLiteral("Close"));
    QVERIFY(Get<QCheckBox>("CheckBox6")->isVisible());
    QVERIFY(Get<QFrame>("Panel3")->height() > 150);
    Click(Speed(1));
    QCOMPARE(w.height(), compact);
    QCOMPARE(Speed(1)->text(), QStringLiteral("Option"));
  }

  // Clear All empties only the fields of the shown tab and puts the focus in that tab's first
  // input field.
  void clearAllEmptiesOnlyTheActiveTab() {
    Open();
    FillAllFields();
    Click(Speed(3));
    for (int n = 1; n <= 6; ++n) QVERIFY2(Text(n).isEmpty(), qPrintable(QString::number(n)));
    for (int n = 7; n <= 10; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
    QCOMPARE(window_->focusWidget(), Edit(1));
    QCOMPARE(Get<QLabel>("Label21")->text(), QStringLiteral("0文字"));

    FillAllFields();
    Pages()->setCurrentIndex(1);
    window_->activateWindow();  // shortcuts act in the active window
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(Edit(7), Qt::Key_C, Qt::AltModifier);  // the & of "&Clear All"
    QTRY_VERIFY(Edit(10)->text().isEmpty());  // a shortcut clicks the button a moment later
    for (int n = 1; n <= 6; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
    for (int n = 7; n <= 10; ++n) QVERIFY(Text(n).isEmpty());
    QCOMPARE(window_->focusWidget(), Edit(7));
  }

  // The counter counts UTF-16 code units, and it changes on typing, deleting or setText alike.
  void counterCountsCodeUnits() {
    Open();
    TypeText(Edit(1), QStringLiteral("กขค"));
    QCOMPARE(Get<QLabel>("Label21")->text(), QStringLiteral("3文字"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(Edit(1), Qt::Key_Backspace);
    QCOMPARE(Get<QLabel>("Label21")->text(), QStringLiteral("0文字"));
    Edit(1)->setText(QStringLiteral("𠀋a"));  // a letter outside the BMP counts twice
    QCOMPARE(Get<QLabel>("Label21")->text(), QStringLiteral("3文字"));
  }

  // Only Edit7, the kana field, accepts an input method. Each other field, outputs included, must
  // report ImEnabled false.
  void inputMethodOnlyInTheHiraganaField() {
    Open();
    for (int n = 1; n <= 10; ++n)
      QCOMPARE(Field(n)->inputMethodQuery(Qt::ImEnabled).toBool(), n == 7);
  }

  // After a 100-pixel widening, fields grow by exactly 100, right-side buttons move by exactly 100
  // and labels stay put.
  void fieldsStretchAndRightButtonsFollowTheWidth() {
    TMainFrm& w = Open();
    const QRect edit1 = Edit(1)->geometry(), edit5 = Output(5)->geometry();
    const QRect doButton = Speed(2)->geometry(), exit = Get<QPushButton>("Button1")->geometry();
    const QRect label1 = Get<QLabel>("Label1")->geometry();
    w.resize(w.width() + 100, w.height());
    QCOMPARE(Edit(1)->geometry(), edit1.adjusted(0, 0, 100, 0));
    QCOMPARE(Output(5)->geometry(), edit5.adjusted(0, 0, 100, 0));
    QCOMPARE(Speed(2)->geometry(), doButton.translated(100, 0));
    QCOMPARE(Get<QPushButton>("Button1")->geometry(), exit.translated(100, 0));
    QCOMPARE(Get<QLabel>("Label1")->geometry(), label1);
  }

  // ---- Do ! ------------------------------------------------------------------

  void doWritesTheFiveLinesOfTheConversion() {
    // Empty word lists let Do run without warnings, so the outputs show the conversion alone.
    WriteEmptyWordLists();
    Open();
    FillAllFields();
    // The surrounding space and tab are trimmed for Output(6), but the input field keeps them.
    Edit(1)->setText(QStringLiteral(" สบาย\t"));
    PressEnter(Edit(1));
    QCOMPARE(Edit(1)->text(), QStringLiteral(" สบาย\t"));  // Enter inserts nothing
    QVERIFY(desktop_->warnings.isEmpty());
    QCOMPARE(Output(6)->text(), QStringLiteral("สบาย"));
    QCOMPARE(Output(2)->text(), QStringLiteral("ส_บาย"));
    QCOMPARE(Output(3)->text(), QStringLiteral("sabaay"));
    QCOMPARE(Output(4)->text(), QStringLiteral("サバーイ"));
    QCOMPARE(Output(5)->text(), QStringLiteral("201 160"));
    for (int n = 7; n <= 10; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));

    // The check box reaches the next conversion at once.
    Click(Get<QCheckBox>("CheckBox4"));
    // Ticking the box changes the settings at once, with no dialog or restart.
    QVERIFY(window_->CurrentSettings().options.thai.keepUnderbars);
    Click(Speed(2));
    QCOMPARE(Output(3)->text(), QStringLiteral("sa_baay"));

    // A line longer than its field shows its beginning.
    Edit(1)->setText(QStringLiteral("สบาย ").repeated(200));
    PressEnter(Edit(1));
    for (int n = 2; n <= 6; ++n) {
      QVERIFY(Output(n)->text().size() > 200);
      QCOMPARE(Output(n)->cursorPosition(), 0);
      QCOMPARE(Output(n)->FirstVisible(), 0);
    }
  }

  // Input that is only whitespace leaves every output as it was and raises no warning.
  void doOnBlankInputDoesNothing() {
    Open();
    FillAllFields();
    Edit(1)->setText(QStringLiteral(" \t "));
    Click(Speed(2));
    QVERIFY(desktop_->warnings.isEmpty());
    QCOMPARE(Output(6)->text(), QStringLiteral("old6"));
    QCOMPARE(Output(2)->text(), QStringLiteral("old2"));
  }

  // With no word lists, both warnings come in this order: the fixed-cut list first, then the
  // exception list. Output(6) is still filled, and Output(2) to Output(5) are cleared.
  void doWithoutWordListsWarnsAndShowsOnlyThePresegmentedLine() {
    Open();
    FillAllFields();
    Edit(1)->setText(QStringLiteral("สบาย"));
    Click(Speed(2));
    QCOMPARE(desktop_->warnings, QStringList({QString::fromUtf16(kFixedCutMissingMessage),
                                              QString::fromUtf16(kExceptionMissingMessage)}));
    QCOMPARE(Output(6)->text(), QStringLiteral("สบาย"));
    for (int n = 2; n <= 5; ++n) QVERIFY(Text(n).isEmpty());
  }

  // Only special1B.txt is removed, so Do with CheckBox5 clear warns of nothing. Ticking it makes
  // the next Do need the B list and warn once.
  void yokoFlagChoosesTheBException() {
    WriteEmptyWordLists();
    QFile::remove(folders_->Path("install/tdata/special1B.txt"));
    Open();
    Edit(1)->setText(QStringLiteral("สบาย"));
    Click(Speed(2));
    QVERIFY(desktop_->warnings.isEmpty());
    Click(Get<QCheckBox>("CheckBox5"));
    Click(Speed(2));
    QCOMPARE(desktop_->warnings, QStringList({QString::fromUtf16(kExceptionMissingMessage)}));
  }

  // A folder in the file's place makes the read fail, which shows as one error naming the file
  // rather than a missing-file warning. The outputs keep their old text.
  void unreadableWordListReportsAndKeepsTheFields() {
    WriteEmptyWordLists();
    QFile::remove(folders_->Path("install/tdata/special1A.txt"));
    QDir().mkpath(folders_->Path("install/tdata/special1A.txt"));  // a folder, not a file
    Open();
    FillAllFields();
    Edit(1)->setText(QStringLiteral("สบาย"));
    Click(Speed(2));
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
    Edit(7)->clear();
    Edit(7)->setFocus();
    // The text is committed as an input method would, since Edit7 takes one. The space between the
    // kana words becomes the token "$SP$" in the romaji.
    CommitText(Edit(7), QStringLiteral("かな た"));
    PressEnter(Edit(7));
    // Each Enter converts one step into the next field and moves the focus there with the caret at
    // the end.
    QCOMPARE(Edit(8)->text(), QStringLiteral("ka na $SP$ ta"));
    QCOMPARE(window_->focusWidget(), Edit(8));
    QCOMPARE(Edit(8)->cursorPosition(), Edit(8)->text().size());
    PressEnter(Edit(8));
    // rome_ipa maps each syllable to itself here, so the second step copies the line unchanged.
    QCOMPARE(Edit(9)->text(), QStringLiteral("ka na $SP$ ta"));
    QCOMPARE(window_->focusWidget(), Edit(9));
    PressEnter(Edit(9));
    // In the Thai step, syllables are joined and "$SP$" becomes a space.
    QCOMPARE(Edit(10)->text(), QStringLiteral("คะนะ ทะ"));
    QCOMPARE(window_->focusWidget(), Edit(10));
    QCOMPARE(Edit(10)->cursorPosition(), Edit(10)->text().size());
    // A fourth Enter clears only the second tab and asks nothing.
    PressEnter(Edit(10));
    for (int n = 7; n <= 10; ++n) QVERIFY(Text(n).isEmpty());
    for (int n = 1; n <= 6; ++n) QCOMPARE(Text(n), QStringLiteral("old%1").arg(n));
    QCOMPARE(window_->focusWidget(), Edit(7));
    QVERIFY(desktop_->questions.isEmpty());
  }

  // With CheckBox2 ticked, the second step (SpeedButton7) turns "ka" into "kaa". The third step
  // (SpeedButton8) then maps "kaa" through its own table entry.
  void aoFlagLengthensInTheSecondStep() {
    WriteJapaneseTables();
    Open();
    Edit(8)->setText(QStringLiteral("ka na"));
    Click(Get<QCheckBox>("CheckBox2"));
    Click(Speed(7));
    QCOMPARE(Edit(9)->text(), QStringLiteral("kaa na"));
    Click(Speed(8));
    QCOMPARE(Edit(10)->text(), QStringLiteral("คานะ"));
  }

  // CheckBox7 (Official_Flg): read from the settings file, acts in 変換2 in
  // place of the lengthening, saved as the line after the eleven, and sits
  // clear of the other controls of the expanded panel.
  void officialBoxFollowsItsFlagAndItsSettingsLine() {
    WriteJapaneseTables();
    // This table uses aspirated forms, so it differs from the one WriteJapaneseTables writes, and
    // the Official step can be told apart by its output.
    folders_->WriteUtf8("install/jdata/ipa_thai.txt",
                        "ka,กะ\r\nkha,คะ\r\nkhaa,คา\r\nna,นะ\r\nnaa,นา\r\nta,ตะ\r\n");
    folders_->WriteUtf8("sys/Quorvel.rng", "AO_Flg,1\r\nOfficial_Flg,1\r\n");
    TMainFrm& w = Open();
    QCheckBox* box = Get<QCheckBox>("CheckBox7");
    QVERIFY(box->isChecked());
    QVERIFY(Get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(!box->toolTip().isEmpty());
    Pages()->setCurrentIndex(1);
    Click(Speed(1));
    QVERIFY(box->isVisible());
    QVERIFY(Get<QFrame>("Panel5")->rect().contains(box->geometry()));
    for (const char* other : {"CheckBox2", "SpeedButton10", "SpeedButton14", "Label17"})
      QVERIFY2(!box->geometry().intersects(Get<QWidget>(other)->geometry()), other);

    Edit(8)->setText(QStringLiteral("ka na ta"));
    Click(Speed(7));
    QCOMPARE(Edit(9)->text(), QStringLiteral("khaa naa ta"));  // not lengthened twice
    Click(Speed(8));
    QCOMPARE(Edit(10)->text(), QStringLiteral("คานาตะ"));

    Click(box);  // off: AO_Flg alone, as before
    Click(Speed(7));
    QCOMPARE(Edit(9)->text(), QStringLiteral("kaa naa ta"));
    QVERIFY(w.close());
    // The two newest settings lines come last, in this order, and hold the flags as they were at
    // close.
    QVERIFY(folders_->Read("sys/Quorvel.rng").endsWith("\r\nTsu_Flg,0\r\nOfficial_Flg,0\r\n"));
    window_.reset();

    // A file from before the option (eleven lines) leaves the box clear.
    folders_->WriteUtf8("sys/Quorvel.rng", "AO_Flg,1\r\nTsu_Flg,0\r\n");
    Open();
    QVERIFY(!Get<QCheckBox>("CheckBox7")->isChecked());
    Click(Get<QCheckBox>("CheckBox7"));
    QVERIFY(window_->close());
    QVERIFY(folders_->Read("sys/Quorvel.rng").endsWith("\r\nOfficial_Flg,1\r\n"));
  }

  // Without the second-step table, Enter leaves Edit9 and the focus where they were and raises no
  // error box.
  void secondStepWithoutItsTableChangesNothing() {
    WriteJapaneseTables();
    QFile::remove(folders_->Path("install/jdata/rome_ipa.txt"));
    Open();
    Pages()->setCurrentIndex(1);
    Edit(8)->setText(QStringLiteral("ka"));
    Edit(9)->setText(QStringLiteral("old9"));
    Edit(8)->setFocus();
    PressEnter(Edit(8));
    QCOMPARE(Edit(9)->text(), QStringLiteral("old9"));
    QCOMPARE(window_->focusWidget(), Edit(8));
    QVERIFY(desktop_->errors.isEmpty());
  }

  // An n_special line holds the kana, the token put in its place, the Thai form and the end of the
  // question text. "Yes" puts the token in for every hit; "no" converts the kana as usual.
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
    // The kana appears twice in the input, but the question must be asked only once.
    folders_->WriteUtf8("install/jdata/n_special.txt", "かな,$KANA$,กานา,人名のカナですか？\r\n");
    // The answer is fixed per row, and each question asked is logged in the fake desktop.
    desktop_->answer = [yes](const QString&) { return yes; };
    Open();
    Edit(7)->setText(QStringLiteral("かな かな"));
    Click(Speed(6));
    // The question is a fixed opening with the kana that was hit, followed by the file's fourth
    // column.
    QCOMPARE(desktop_->questions,
             QStringList({QStringLiteral(
                 "固有名詞データにある「かな」がヒットしました。これは人名のカナですか？")}));
    QCOMPARE(Edit(8)->text(), romaji);
    Click(Speed(7));
    Click(Speed(8));
    QCOMPARE(Edit(10)->text(), thai);
  }

  // An exception thrown inside a button handler must be caught and reported as one error that
  // holds its message, and Edit8 must keep its text.
  void failureInsideAHandlerIsReportedAndChangesNoField() {
    WriteJapaneseTables();
    folders_->WriteUtf8("install/jdata/n_special.txt", "かな,$KANA$,กานา,人名ですか？\r\n");
    desktop_->answer = [](const QString&) -> bool { throw std::runtime_error("box failed"); };
    Open();
    Edit(7)->setText(QStringLiteral("かな"));
    Edit(8)->setText(QStringLiteral("old8"));
    Click(Speed(6));
    QCOMPARE(desktop_->errors.size(), 1);
    QVERIFY(desktop_->errors[0].contains(QStringLiteral("box failed")));
    QCOMPARE(Edit(8)->text(), QStringLiteral("old8"));
  }

  void toneButtonsReplaceTheSelection_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("inserted");
    // SpeedButton10 to SpeedButton13 insert the four tone marks. SpeedButton14 inserts two code
    // units, so the caret check covers insertions longer than one.
    QTest::newRow("T1") << 10 << QStringLiteral("\u0E48");
    QTest::newRow("T2") << 11 << QStringLiteral("\u0E49");
    QTest::newRow("T3") << 12 << QStringLiteral("\u0E4A");
    QTest::newRow("T4") << 13 << QStringLiteral("\u0E4B");
    QTest::newRow("黙音") << 14 << QStringLiteral("\u0E23\u0E4C");
  }
  void toneButtonsReplaceTheSelection() {
    QFETCH(int, button);
    QFETCH(QString, inserted);
    Open();
    Pages()->setCurrentIndex(1);
    Edit(10)->setText(QStringLiteral("กาXนา"));
    // The focus sits in another field, yet the buttons must act on Edit10's selection and then
    // move the focus there.
    Edit(7)->setFocus();
    Edit(10)->setSelection(2, 1);  // the X
    Click(Speed(button));
    QCOMPARE(Edit(10)->text(), QStringLiteral("กา") + inserted + QStringLiteral("นา"));
    // The caret lands after the insertion: 2 + 1 for a tone mark, 2 + 2 for SpeedButton14.
    QCOMPARE(Edit(10)->cursorPosition(), 2 + inserted.size());
    QCOMPARE(window_->focusWidget(), Edit(10));
    // Nothing selected: inserted at the caret.
    Edit(10)->setCursorPosition(0);
    Click(Speed(button));
    QVERIFY(Edit(10)->text().startsWith(inserted + QStringLiteral("กา")));
  }

  // ---- Copy and the copy font -------------------------------------------------

  void phoneticCopyIsRichTextInTheCopyFont() {
    Open();
    Output(3)->setText(QStringLiteral("sa\u0300baay {x}"));
    Click(Speed(4));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("sa\u0300baay {x}"));
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY2(rtf.startsWith("{\\rtf1"), rtf.constData());
    QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Segoe UI;}}"));
    QVERIFY(rtf.contains("\\fs24 sa\\u768?baay \\{x\\}}"));
    QVERIFY(data->html().contains(QStringLiteral("font-family:'Segoe UI'; font-size:12pt")));
    // After a copy, the focus is in the source field with its whole text selected, and RichEdit1
    // holds the same text.
    QCOMPARE(window_->focusWidget(), Output(3));
    QCOMPARE(Output(3)->selectedText(), Output(3)->text());
    QCOMPARE(Get<QTextEdit>("RichEdit1")->toPlainText(), Output(3)->text());

    // Copying an empty field leaves empty text on the clipboard.
    Output(3)->clear();
    Click(Speed(4));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  void plainCopiesOfKatakanaAndThai_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("button");
    // Katakana comes from Edit4 through SpeedButton5, and Thai from Edit10 through SpeedButton9.
    // Both are plain text only, with no RTF.
    QTest::newRow("katakana") << 4 << 5;
    QTest::newRow("Thai") << 10 << 9;
  }
  void plainCopiesOfKatakanaAndThai() {
    QFETCH(int, field);
    QFETCH(int, button);
    Open();
    // The page holding the field is shown first, since the copy moves the focus into that field.
    Pages()->setCurrentIndex(field == 4 ? 0 : 1);
    SetText(field, QStringLiteral("サバーイ_ สบาย"));
    Click(Speed(button));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("サバーイ_ สบาย"));
    QVERIFY(!data->hasFormat(QStringLiteral("text/rtf")));
    QCOMPARE(window_->focusWidget(), Field(field));
    QCOMPARE(Field(field)->property("selectedText").toString(), Text(field));
    SetText(field, {});
    Click(Speed(button));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }

  // OK keeps a typed family even when it is not installed, and text typed as the size keeps 12.
  // Cancel keeps the defaults even though the combos were changed.
  void fontDialogOkAndCancel_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("storedFont");
    QTest::addColumn<int>("storedSize");
    QTest::newRow("OK, 40 typed") << true << QStringLiteral("Charis SIL") << QStringLiteral("40")
                                  << QStringLiteral("Charis SIL") << 40;
    QTest::newRow("OK, text typed") << true << QStringLiteral("No Such Font")
                                    << QStringLiteral("big") << QStringLiteral("No Such Font") << 12;
    QTest::newRow("Cancel") << false << QStringLiteral("Charis SIL") << QStringLiteral("40")
                            << QStringLiteral("Segoe UI") << 12;
  }
  void fontDialogOkAndCancel() {
    QFETCH(bool, ok);
    QFETCH(QString, font);
    QFETCH(QString, size);
    QFETCH(QString, storedFont);
    QFETCH(int, storedSize);
    Open();
    bool answered = false;
    // The dialog runs modally inside the click, so the timer fires once its loop has started,
    // fills both combos and closes it. answered shows the dialog was found.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TFontFrm*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(font);
      dialog->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(size);
      answered = true;
      QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? QStringLiteral("Button1")
                                                           : QStringLiteral("Button2")),
                        Qt::LeftButton);
    });
    Click(Speed(17));
    QVERIFY(answered);
    QCOMPARE(QString::fromStdU16String(window_->CurrentSettings().IPAFont), storedFont);
    QCOMPARE(window_->CurrentSettings().SubFontSize, storedSize);
    QCOMPARE(Speed(17)->text(), QString::number(storedSize));
    QCOMPARE(Output(3)->font().family(), storedFont);
    QCOMPARE(Get<QTextEdit>("RichEdit1")->font().pointSize(), storedSize);
    // The next copy uses the new size.
    Output(3)->setText(QStringLiteral("x"));
    Click(Speed(4));
    // RTF sizes are in half-points, so 40 must appear as \fs80 and 12 as \fs24.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")).contains(
        "\\fs" + QByteArray::number(storedSize * 2) + " x}"));
  }

  // Applying the current family and size changes nothing, and the caption written just before
  // stays as set.
  void okWithoutChangesChangesNothing() {
    Open();
    Speed(17)->setText(QStringLiteral("caption"));  // shows whether OK rewrote it
    window_->ApplyCopyFont(QStringLiteral("Segoe UI"), 12);
    QCOMPARE(Speed(17)->text(), QStringLiteral("caption"));
  }

  // ---- Bottom bar and close ---------------------------------------------------

  void readmeAndTranslationPage() {
    Open();
    // SpeedButton16 opens Readme.txt only if it exists in the install folder. SpeedButton15 always
    // opens the translation page, which must use https.
    Click(Speed(16));
    QVERIFY(desktop_->opened.isEmpty());  // no Readme.txt: nothing happens
    folders_->WriteUtf8("install/Readme.txt", "読んでね");
    Click(Speed(16));
    Click(Speed(15));
    QCOMPARE(desktop_->opened.size(), 2);
    QCOMPARE(desktop_->opened[0], QUrl::fromLocalFile(folders_->Path("install/Readme.txt")));
    QCOMPARE(desktop_->opened[1], QUrl(TMainFrm::TranslationPage()));
    QCOMPARE(desktop_->opened[1].scheme(), QStringLiteral("https"));
  }

  void closingWritesTheSettings() {
    TMainFrm& w = Open();
    // A negative left edge is saved as is. The next start centres the window because of it.
    w.move(-30, 20);
    Click(Get<QCheckBox>("CheckBox1"));
    Click(Get<QCheckBox>("CheckBox6"));
    Pages()->setCurrentIndex(1);
    QTest::mouseClick(Get<QPushButton>("Button1"), Qt::LeftButton);  // 終了
    QVERIFY(!w.isVisible());
    const QByteArray file = folders_->Read("sys/Quorvel.rng");
    // The settings file is twelve CRLF-ended lines: position and copy size first, the flags after.
    // CheckBox1 being cleared shows as N_Flg 0, and the second tab as FTK_Flg 0.
    QVERIFY2(file.startsWith("MainLeft,-30\r\nMainTop,20\r\nSubFontSize,12\r\n"), file.constData());
    QVERIFY(file.contains("\r\nFTK_Flg,0\r\nN_Flg,0\r\n"));
    QVERIFY(file.endsWith("\r\nTsu_Flg,1\r\nOfficial_Flg,0\r\n"));
    QCOMPARE(file.count("\r\n"), 12);
    window_.reset();

    // The next start: centred (negative left edge), second tab, the boxes as left.
    TMainFrm& again = Open();
    QCOMPARE(again.x(), (again.screen()->geometry().width() - again.frameGeometry().width()) / 2);
    QCOMPARE(Pages()->currentIndex(), 1);
    QVERIFY(!Get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(Get<QCheckBox>("CheckBox6")->isChecked());
  }

  void closeCompletesWhenTheSettingsCannotBeWritten() {
    // A folder in the file's place makes saving fail, but close still succeeds, hides the window
    // and reports one warning.
    QDir().mkpath(folders_->Path("sys/Quorvel.rng/inside"));  // a folder in the file's place
    TMainFrm& w = Open();
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(desktop_->warnings.size(), 1);
    QVERIFY(desktop_->warnings[0].startsWith(QStringLiteral("設定を保存できませんでした。")));
  }
};

}  // namespace quorvel::test

QTEST_MAIN(quorvel::test::MainFrmTest)
#include "main_frm_test.moc"
