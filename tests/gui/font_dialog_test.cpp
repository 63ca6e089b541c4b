// The copy-font dialog on its own: its lists, what it opens on, and what OK
// hands back for each kind of typed value.
#include "shell/gui/font_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include "gui_test_support.h"

namespace quorvel::test {

// Each slot builds a new FontDialog from a starting family and size, drives its widgets directly,
// and reads back result(), ChosenFont() and ChosenSize().
class FontDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // FontFamilies is the list the font box shows. It must not be empty, no name may start with @ or
  // $, and each family must be scalable and cover Latin script. The test needs Charis SIL
  // installed.
  void fontListHoldsScalableLatinFamiliesOnly() {
    const QStringList families = FontDialog::FontFamilies();
    QVERIFY(!families.isEmpty());
    QVERIFY(families.contains(QStringLiteral("Charis SIL")));  // fonts-sil-charis
    for (const QString& f : families) {
      QVERIFY2(!f.startsWith(u'@') && !f.startsWith(u'$'), qPrintable(f));
      QVERIFY2(QFontDatabase::isScalable(f), qPrintable(f));
      QVERIFY2(QFontDatabase::writingSystems(f).contains(QFontDatabase::Latin), qPrintable(f));
    }
    // Names as other programs know them: no "[foundry]", each family once.
    QCOMPARE(QSet<QString>(families.begin(), families.end()).size(), families.size());
    for (const QString& f : families) QVERIFY2(!f.contains(u'['), qPrintable(f));
    FontDialog dialog(QStringLiteral("Charis SIL"), 12);
    QCOMPARE(dialog.FontBox()->count(), families.size());
    // The box shows twenty entries before it scrolls.
    QCOMPARE(dialog.FontBox()->maxVisibleItems(), 20);
  }

  // Each row gives the phonetic font passed in and the family the box should open on. A name that
  // differs only in case is matched to the listed spelling.
  void opensOnTheSettings_data() {
    QTest::addColumn<QString>("ipaFont");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in the list") << QStringLiteral("Charis SIL") << QStringLiteral("Charis SIL");
    // Not in the list: the dialog opens on the family the line is shown in.
    QTest::newRow("not installed")
        << QStringLiteral("No Such Font") << QStringLiteral("Charis SIL");
    QTest::newRow("an old file's Segoe UI")
        << QStringLiteral("Segoe UI") << QStringLiteral("Charis SIL");
    QTest::newRow("case differs") << QStringLiteral("charis sil") << QStringLiteral("Charis SIL");
  }
  // TakeChoice accepts the dialog as OK would. The chosen font is the family the box shows, not
  // the name passed in, and the size 17 comes back unchanged.
  void opensOnTheSettings() {
    QFETCH(QString, ipaFont);
    QFETCH(QString, shown);
    FontDialog dialog(ipaFont, 17);
    QCOMPARE(dialog.FontBox()->currentText(), shown);
    QCOMPARE(dialog.SizeBox()->currentText(), QStringLiteral("17"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("発音記号のフォント指定"));
    dialog.TakeChoice();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenFont(), shown);
    QCOMPARE(dialog.ChosenSize(), 17);
  }

  void sizeListIsNineToThirty() {
    FontDialog dialog(QStringLiteral("Segoe UI"), 12);
    QComboBox* sizes = dialog.SizeBox();
    // Only the count and the two ends are checked; 9 to 30 inclusive is 22 entries.
    QCOMPARE(sizes->count(), 22);
    QCOMPARE(sizes->itemText(0), QStringLiteral("9"));
    QCOMPARE(sizes->itemText(21), QStringLiteral("30"));
  }

  // Any positive whole number is accepted, even above the list's 30. Text, an empty field, a
  // fraction, zero, a negative number or a number too big for an int all give 12, not the 20 the
  // dialog opened with.
  void typedSizes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::newRow("40, beyond the list") << QStringLiteral("40") << 40;
    QTest::newRow("9") << QStringLiteral("9") << 9;
    QTest::newRow("text") << QStringLiteral("large") << 12;
    QTest::newRow("empty") << QString() << 12;
    QTest::newRow("fraction") << QStringLiteral("10.5") << 12;
    QTest::newRow("zero") << QStringLiteral("0") << 12;
    QTest::newRow("negative") << QStringLiteral("-4") << 12;
    QTest::newRow("huge") << QStringLiteral("99999999999") << 12;
  }
  // Typing replaces the selected text, and the empty row clears the line, since typing nothing
  // leaves the old text in place. Checking currentText proves the box holds exactly the typed text
  // before OK is clicked.
  void typedSizes() {
    QFETCH(QString, typed);
    QFETCH(int, size);
    FontDialog dialog(QStringLiteral("Segoe UI"), 20);
    QComboBox* sizes = dialog.SizeBox();
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes->lineEdit(), typed);
    if (typed.isEmpty()) sizes->lineEdit()->clear();
    QCOMPARE(sizes->currentText(), typed);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenSize(), size);
  }

  // ChosenFont returns the line's text even for a family that is not in the list. This differs
  // from opening on an unknown name, which falls back to a listed family.
  void typedNameIsTakenAsTyped() {
    FontDialog dialog(QStringLiteral("Charis SIL"), 12);
    QComboBox* names = dialog.FontBox();
    names->lineEdit()->selectAll();
    QTest::keyClicks(names->lineEdit(), QStringLiteral("My Font"));
    dialog.TakeChoice();
    QCOMPARE(dialog.ChosenFont(), QStringLiteral("My Font"));
    QCOMPARE(names->findText(QStringLiteral("My Font")), -1);  // not added to the list
  }

  // Cancel leaves the dialog Rejected; the chosen values are not checked.
  void cancelRejects() {
    FontDialog dialog(QStringLiteral("Charis SIL"), 12);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // Only the dialog's direct children are walked, so labels inside nested widgets would not count.
  // Four labels must each end left of the dialog's right edge.
  void everyLabelFitsTheDialog() {
    FontDialog dialog(QStringLiteral("Segoe UI"), 12);
    int labels = 0;
    for (const QObject* child : dialog.children()) {
      const auto* label = qobject_cast<const QLabel*>(child);
      if (!label) continue;
      ++labels;
      QVERIFY2(label->geometry().right() < dialog.width(), qPrintable(label->text()));
    }
    QCOMPARE(labels, 4);
  }
};

}  // namespace quorvel::test

// QTEST_MAIN creates the QApplication and runs each private slot, including each data row, as a
// test.
QTEST_MAIN(quorvel::test::FontDialogTest)
#include "font_dialog_test.moc"
