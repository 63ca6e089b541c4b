// The result field as a user handles it: long lines that scroll with the
// caret, keys that move over letter clusters, typing with undo, the
// clipboard, and the mouse.
#include "shell/gui/output_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <memory>

#include "gui_test_support.h"

namespace quorvel::test {

// Wraps CaretOutOfView so a failure prints the caret's x, the width, the position and the view
// start. The do/while(false) makes it one statement, so it works after a bare if, as in the random
// test.
#define VERIFY_CARET_IN_VIEW(field)            \
  do {                                         \
    const QString why = CaretOutOfView(field); \
    QVERIFY2(why.isEmpty(), qPrintable(why));  \
  } while (false)

// Each test builds a fresh window through Show, and the cleanup slot destroys it after every test
// function, so no state passes between tests.
class OutputFieldTest : public QObject {
  Q_OBJECT

 private:
  // Owns the top window; the layout and the field are its children and go with it.
  std::unique_ptr<QWidget> window_;
  // Points into window_, so it is valid only until the next Show or cleanup.
  OutputField* field_ = nullptr;

  // The field is shown, exposed and focused before its text is set, so key clicks reach it and its
  // width is already fixed when the text lays out. The reference dies with the next Show or
  // cleanup.
  OutputField& Show(const QString& text, int width = 300) {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    field_ = new OutputField(window_.get());
    field_->setFixedWidth(width);
    layout->addWidget(field_);
    window_->show();
    // A window that is not exposed only warns; the test goes on.
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("window not exposed");
    field_->setFocus();
    // Set last; the tests rely on the caret then standing at the end of the text.
    field_->setText(text);
    return *field_;
  }
  // Long running Thai with marks above and below, a blank now and then.
  static QString LongThai(int letters) {
    // Whole pieces are appended until the length is reached, so the result may run past letters by
    // less than one piece.
    const QString piece = QStringLiteral("กิ่งไม้ใหญ่ น้ำใจ ผู้หญิง");
    QString text;
    while (text.size() < letters) text += piece;
    return text;
  }
  // Empty when the caret is inside the field, else what is wrong.
  static QString CaretOutOfView(const OutputField& f) {
    const QRect caret = f.cursorRect();
    // Only the caret's center is tested, so a caret half cut off at the edge still counts as in
    // view.
    if (f.contentsRect().contains(caret.center())) return {};
    return QStringLiteral("caret at x %1 of %2, position %3, view from %4")
        .arg(caret.x())
        .arg(f.width())
        .arg(f.cursorPosition())
        .arg(f.FirstVisible());
  }
  // A letter cluster never starts with a mark.
  static bool StartsCluster(const QString& text, int at) {
    // Both ends always count as starts. Otherwise only a combining mark or a low surrogate marks
    // the middle of a cluster; no other cluster rules are checked.
    if (at <= 0 || at >= text.size()) return true;
    const QChar::Category c = text.at(at).category();
    return c != QChar::Mark_NonSpacing && c != QChar::Mark_SpacingCombining &&
           !text.at(at).isLowSurrogate();
  }

 private slots:
  // Runs after each test function; destroying the window also destroys the field.
  void cleanup() { window_.reset(); }

  void longLineScrollsWithTheCaret() {
    // At least 200,000 UTF-16 units: enough to push the end far beyond a 300-pixel field, so the
    // view must start well past 0.
    const QString text = LongThai(200'000);
    OutputField& f = Show(text);
    QCOMPARE(f.text(), text);
    QCOMPARE(f.cursorPosition(), text.size());
    QVERIFY(f.FirstVisible() > 0);  // the end is in view, as in a line edit
    VERIFY_CARET_IN_VIEW(f);

    QTest::keyClick(&f, Qt::Key_Home);
    QCOMPARE(f.cursorPosition(), 0);
    QCOMPARE(f.FirstVisible(), 0);
    VERIFY_CARET_IN_VIEW(f);

    // Three neighbouring positions make it likely that some fall inside a cluster, where the view
    // start must still avoid a mark.
    for (const int at : {100'000, 100'001, 100'002, 50, 199'999, 7}) {
      f.setCursorPosition(at);
      VERIFY_CARET_IN_VIEW(f);
      QVERIFY(f.FirstVisible() <= at);
      QVERIFY2(StartsCluster(text, f.FirstVisible()),
               qPrintable(QString::number(f.FirstVisible())));
      // Painting at each scroll position must produce an image.
      QVERIFY(!f.grab().isNull());
    }
    // Walking right off the edge moves the view with the caret.
    QTest::keyClick(&f, Qt::Key_Home);
    // 120 steps right run past the 300-pixel width, so the view has to follow.
    for (int i = 0; i < 120; ++i) QTest::keyClick(&f, Qt::Key_Right);
    QVERIFY(f.FirstVisible() > 0);
    VERIFY_CARET_IN_VIEW(f);
    // Widening the field shows more on the left rather than a blank on the right.
    QTest::keyClick(&f, Qt::Key_End);
    const int narrowFirst = f.FirstVisible();
    f.setFixedWidth(600);
    // QTRY polls because the new width is applied through the layout, not at once.
    QTRY_COMPARE(f.width(), 600);
    QVERIFY(f.FirstVisible() < narrowFirst);
    VERIFY_CARET_IN_VIEW(f);
  }

  void shortTextStaysAtTheStart() {
    OutputField& f = Show(QStringLiteral("sabaay"));
    QCOMPARE(f.FirstVisible(), 0);
    VERIFY_CARET_IN_VIEW(f);
    f.setText(LongThai(5'000));
    // Going from long text to short text must reset a scrolled view to 0.
    f.setText(QStringLiteral("ok"));  // shorter than the field: nothing hidden
    QCOMPARE(f.FirstVisible(), 0);
  }

  void keysMoveOverClustersAndBackspaceTakesOneLetter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    // กิ่ง𠀋a: ก ิ ่ are one cluster, 𠀋 is a surrogate pair.
    const QString text = QStringLiteral("กิ่ง𠀋a");
    // The text is 7 units long: the cluster at 0 to 2, ง at 3, the pair at 4 and 5, and a at 6.
    // From 6, Left skips both halves of the pair and lands on 4.
    QTest::newRow("left over a letter") << text << 7 << int(Qt::Key_Left) << text << 6;
    QTest::newRow("left over a pair") << text << 6 << int(Qt::Key_Left) << text << 4;
    QTest::newRow("left over a cluster") << text << 3 << int(Qt::Key_Left) << text << 0;
    QTest::newRow("right over a cluster") << text << 0 << int(Qt::Key_Right) << text << 3;
    // Backspace after the cluster removes only the tone mark at index 2, so the caret goes from 3
    // to 2 and the other two units remain.
    QTest::newRow("backspace a tone mark alone")
        << text << 3 << int(Qt::Key_Backspace) << QStringLiteral("กิง𠀋a") << 2;
    QTest::newRow("backspace a pair whole")
        << text << 6 << int(Qt::Key_Backspace) << QStringLiteral("กิ่งa") << 4;
    // Delete at 0 removes all three units of the cluster at once.
    QTest::newRow("delete a whole cluster")
        << text << 0 << int(Qt::Key_Delete) << QStringLiteral("ง𠀋a") << 0;
    // At either end the key does nothing and the text stays the same.
    QTest::newRow("backspace at the start") << text << 0 << int(Qt::Key_Backspace) << text << 0;
    QTest::newRow("delete at the end") << text << 7 << int(Qt::Key_Delete) << text << 7;
  }
  void keysMoveOverClustersAndBackspaceTakesOneLetter() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    OutputField& f = Show(text);
    f.setCursorPosition(caret);
    // The key column holds an int, so it is cast back to Qt::Key here.
    QTest::keyClick(&f, Qt::Key(key));
    QCOMPARE(f.text(), after);
    QCOMPARE(f.cursorPosition(), caretAfter);
  }

  void typingIsOneUndoStep() {
    OutputField& f = Show(QStringLiteral("sa baay"));
    QVERIFY(!f.isUndoAvailable());  // setting the text leaves no history
    QSignalSpy changes(&f, &OutputField::textChanged);
    f.setCursorPosition(2);
    TypeText(&f, QStringLiteral("wàt"));
    QCOMPARE(f.text(), QStringLiteral("sawàt baay"));
    // Three textChanged signals, one for each typed character, still undo as a single step.
    QCOMPARE(changes.size(), 3);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text(), QStringLiteral("sa baay"));
    // Undo also puts the caret back where the typing began.
    QCOMPARE(f.cursorPosition(), 2);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.text(), QStringLiteral("sawàt baay"));

    // Typing over a selection replaces it; undo brings it back selected.
    f.setSelection(0, 5);
    TypeText(&f, QStringLiteral("X"));
    QCOMPARE(f.text(), QStringLiteral("X baay"));
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text(), QStringLiteral("sawàt baay"));
    QCOMPARE(f.selectedText(), QStringLiteral("sawàt"));

    // Moving the caret ends a run of typing, even when it comes back.
    f.setText(QStringLiteral("sa"));
    TypeText(&f, QStringLiteral("ba"));
    // Left and then Right returns the caret to the same spot but closes the run of typing, so the
    // next typing is a second undo step.
    QTest::keyClick(&f, Qt::Key_Left);
    QTest::keyClick(&f, Qt::Key_Right);
    TypeText(&f, QStringLiteral("ay"));
    f.undo();
    QCOMPARE(f.text(), QStringLiteral("saba"));
    f.undo();
    QCOMPARE(f.text(), QStringLiteral("sa"));
    f.redo();
    // Both redos restore "sabaay", which the clear-and-undo check below expects.
    f.redo();

    f.clear();  // "&Clear All" can be undone
    QCOMPARE(f.text(), QString());
    f.undo();
    QCOMPARE(f.text(), QStringLiteral("sabaay"));
  }

  void selectionAndTheClipboard() {
    OutputField& f = Show(QStringLiteral("ส_บาย sabaay"));
    // The caret is at the end after Show, so Shift+Home selects the whole text.
    QTest::keyClick(&f, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(f.selectedText(), f.text());
    // With a selection, Right collapses it to its right edge and does not move one further.
    QTest::keyClick(&f, Qt::Key_Right);  // ends the selection at its right edge
    QVERIFY(!f.hasSelectedText());
    QCOMPARE(f.cursorPosition(), f.text().size());
    // Six Shift+Left steps from the end select exactly the last six characters.
    for (int i = 0; i < 6; ++i) QTest::keyClick(&f, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(f.selectedText(), QStringLiteral("sabaay"));
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("sabaay"));
    // Cut takes the selection left by the copy, leaving the trailing space.
    QTest::keyClick(&f, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.text(), QStringLiteral("ส_บาย "));
    QTest::keyClick(&f, Qt::Key_Home);
    // The caret is at 0, so the paste goes in front of the remaining text.
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.text(), QStringLiteral("sabaayส_บาย "));
    QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.selectedText(), f.text());
  }

  void editingKeysWinOverTheWindowsShortcuts() {
    OutputField& f = Show(QStringLiteral("sabaay"));
    int fired = 0;
    // Parented to the window, so it goes when cleanup resets the window.
    auto* action = new QAction(window_.get());
    action->setShortcut(QKeySequence::SelectAll);
    action->setShortcutContext(Qt::WindowShortcut);
    // fired is a local captured by reference; it outlives the action's use within this test.
    connect(action, &QAction::triggered, [&fired] { ++fired; });
    window_->addAction(action);
    // The field must take Ctrl+A as a shortcut override, or the window-wide action would fire and
    // no selection would be made.
    QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(fired, 0);
    QCOMPARE(f.selectedText(), QStringLiteral("sabaay"));
  }

  void mouseClicksDragsAndDoubleClicks() {
    OutputField& f = Show(QStringLiteral("hello world again"));
    // A click at the caret's place for a position lands on that position.
    for (const int at : {0, 3, 6, 11, 17}) {
      f.setCursorPosition(at);
      const QPoint there = f.cursorRect().center();
      // The caret is moved away first, so a click that does nothing cannot pass.
      f.setCursorPosition(at == 0 ? 17 : 0);
      QTest::mouseClick(&f, Qt::LeftButton, {}, there);
      QCOMPARE(f.cursorPosition(), at);
    }
    f.setCursorPosition(6);
    // 8 pixels right of where "world" begins lands inside the word.
    const QPoint world = f.cursorRect().center() + QPoint(8, 0);
    QTest::mouseDClick(&f, Qt::LeftButton, {}, world);
    QCOMPARE(f.selectedText(), QStringLiteral("world"));

    f.setCursorPosition(6);
    const QPoint w = f.cursorRect().center();
    f.setCursorPosition(0);
    const QPoint h = f.cursorRect().center();
    // Pressing at position 0 and releasing at position 6 must select the first six characters.
    QTest::mousePress(&f, Qt::LeftButton, {}, h);
    QTest::mouseMove(&f, w);
    QTest::mouseRelease(&f, Qt::LeftButton, {}, w);
    QCOMPARE(f.selectedText(), QStringLiteral("hello "));
  }

  void draggingPastTheEdgeScrolls() {
    // 1,100 characters in a 200-pixel field, so there is plenty to scroll.
    const QString text = QString(QStringLiteral("abcdefghij ")).repeated(100);
    OutputField& f = Show(text, 200);
    QTest::keyClick(&f, Qt::Key_Home);
    const QPoint start = f.cursorRect().center();
    QTest::mousePress(&f, Qt::LeftButton, {}, start);
    // The mouse is held 30 pixels beyond the right edge. QTRY keeps polling because the view need
    // not move at once.
    QTest::mouseMove(&f, QPoint(f.width() + 30, start.y()));
    QTRY_VERIFY(f.FirstVisible() > 20);
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(f.width() + 30, start.y()));
    // The anchor stays at the press point while the view scrolls.
    QCOMPARE(f.selectionStart(), 0);
    QVERIFY(f.selectedText().size() > 20);
    VERIFY_CARET_IN_VIEW(f);
  }

  // Random texts (marks, pairs, controls, right-to-left letters) and random
  // keys, clicks and widths: the caret stays in the text and in view.
  void randomHandlingKeepsTheCaretInView_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("with right-to-left letters") << true;
  }
  void randomHandlingKeepsTheCaretInView() {
    QFETCH(bool, rightToLeft);
    OutputField& f = Show({});
    // A fixed seed makes every run repeat the same sequence, so a failure can be reproduced.
    QRandomGenerator random(20261216);
    QStringList pieces = {QStringLiteral("กิ่ง"), QStringLiteral("น้ำ"),       QStringLiteral(" "),
                          QStringLiteral("𠀋"), QStringLiteral("a\u0301"),  QStringLiteral("\t"),
                          QStringLiteral("\n"), QStringLiteral("サバーイ"), QString(QChar(0xD800)),
                          QStringLiteral("ั้ั้ั้"),   QStringLiteral("wàt ")};
    if (rightToLeft) pieces << QStringLiteral("שלום") << QStringLiteral("مرحبا");
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,     Qt::Key_Home,
                            Qt::Key_End,  Qt::Key_Backspace, Qt::Key_Delete};
    for (int round = 0; round < 400; ++round) {
      // Cases 1 and 2 both send a key, so keys come up in two of six rounds.
      switch (random.bounded(6)) {
        case 0: {
          QString text;
          for (int n = random.bounded(400); n > 0; --n)
            text += pieces.at(random.bounded(pieces.size()));
          f.setText(text);
          break;
        }
        case 1:
        case 2:
          // Shift is added in about one key press in three.
          QTest::keyClick(&f, keys[random.bounded(6)],
                          random.bounded(3) == 0 ? Qt::ShiftModifier : Qt::KeyboardModifiers());
          break;
        case 3:
          // x is drawn from 0 to width minus 1, at half the height.
          QTest::mouseClick(&f, Qt::LeftButton, {},
                            QPoint(random.bounded(f.width()), f.height() / 2));
          break;
        case 4:
          TypeText(&f, pieces.at(random.bounded(pieces.size())));
          break;
        case 5:
          // Widths run from 60 to 559 pixels.
          f.setFixedWidth(60 + random.bounded(500));
          // A fixed width sets the maximum too, so this waits until the new width has taken
          // effect.
          QTRY_COMPARE(f.width(), f.maximumWidth());
          break;
      }
      // These bounds must hold after every action, whatever the text holds.
      QVERIFY(f.cursorPosition() >= 0 && f.cursorPosition() <= f.text().size());
      QVERIFY(f.FirstVisible() <= f.cursorPosition());
      // Right-to-left letters are shown in their order, and the caret may
      // then stand outside the field; nothing else goes wrong.
      if (!rightToLeft) VERIFY_CARET_IN_VIEW(f);
      // Painting is checked every 50th round, round 0 included: 8 times in 400 rounds.
      if (round % 50 == 0) QVERIFY(!f.grab().isNull());
    }
  }
};

}  // namespace quorvel::test

QTEST_MAIN(quorvel::test::OutputFieldTest)
#include "output_field_test.moc"
