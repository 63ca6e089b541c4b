// The copy-font dialog on its own: its lists, what it opens on, and what OK
// hands back for each kind of typed value.
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui_test_support.h"
#include "shell/gui/font_frm.h"

namespace quorvel::test {

// Each slot builds its own dialog, so no state carries between tests. Controls are found by object
// name, so renaming ComboBox1 (family), ComboBox2 (size), Button1 (OK) or Button2 (Cancel) in the
// dialog breaks these lookups.
class FontFrmTest : public QObject {
  Q_OBJECT

  static QComboBox* Combo(TFontFrm& d, const char* name) {
    // findChild searches all descendants, not only direct children, and returns null when no child
    // has that name.
    return d.findChild<QComboBox*>(QString::fromLatin1(name));
  }

 private slots:
  // Every listed family must support Latin, be scalable and not start with '@' or '$', and the
  // list must hold the family the other tests rely on.
  void fontListHoldsScalableLatinFamiliesOnly() {
    const QStringList families = TFontFrm::FontFamilies();
    QVERIFY(!families.isEmpty());
    QVERIFY(families.contains(QStringLiteral("Charis SIL")));  // fonts-sil-charis
    for (const QString& f : families) {
      QVERIFY2(!f.startsWith(u'@') && !f.startsWith(u'$'), qPrintable(f));
      QVERIFY2(QFontDatabase::isScalable(f), qPrintable(f));
      QVERIFY2(QFontDatabase::writingSystems(f).contains(QFontDatabase::Latin), qPrintable(f));
    }
    // The family combo must hold exactly the FontFamilies list, adding nothing, and must show 20
    // rows when dropped down.
    TFontFrm dialog(QStringLiteral("Charis SIL"), 12);
    QCOMPARE(Combo(dialog, "ComboBox1")->count(), families.size());
    QCOMPARE(Combo(dialog, "ComboBox1")->maxVisibleItems(), 20);
  }

  // A family is shown only on an exact, case-sensitive match with the list. Otherwise the dialog
  // opens on the default family, as the lower-case row shows.
  void opensOnTheSettings_data() {
    QTest::addColumn<QString>("ipaFont");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in the list") << QStringLiteral("Charis SIL") << QStringLiteral("Charis SIL");
    QTest::newRow("not installed") << QStringLiteral("No Such Font") << QStringLiteral("Segoe UI");
    QTest::newRow("case differs") << QStringLiteral("charis sil") << QStringLiteral("Segoe UI");
  }
  void opensOnTheSettings() {
    QFETCH(QString, ipaFont);
    QFETCH(QString, shown);
    TFontFrm dialog(ipaFont, 17);
    QCOMPARE(Combo(dialog, "ComboBox1")->currentText(), shown);
    QCOMPARE(Combo(dialog, "ComboBox2")->currentText(), QStringLiteral("17"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("発音記号のフォント指定"));
    // OK hands back what the combos show, so a fallback family is returned instead of the one
    // requested.
    dialog.Button1Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenFont(), shown);
    QCOMPARE(dialog.ChosenSize(), 17);
  }

  // Twenty-two entries from "9" to "30" give each whole size exactly once.
  void sizeListIsNineToThirty() {
    TFontFrm dialog(QStringLiteral("Segoe UI"), 12);
    QComboBox* sizes = Combo(dialog, "ComboBox2");
    QCOMPARE(sizes->count(), 22);
    QCOMPARE(sizes->itemText(0), QStringLiteral("9"));
    QCOMPARE(sizes->itemText(21), QStringLiteral("30"));
  }

  // Only positive whole numbers that fit are taken, and 40 shows sizes above the list are allowed.
  // Text, empty, fractional, zero, negative and overflowing input gives 12, not the 20 the dialog
  // opened with.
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
  void typedSizes() {
    QFETCH(QString, typed);
    QFETCH(int, size);
    TFontFrm dialog(QStringLiteral("Segoe UI"), 20);
    QComboBox* sizes = Combo(dialog, "ComboBox2");
    // Selecting first makes the typed keys replace the opening "20" instead of adding to it.
    sizes->lineEdit()->selectAll();
    QTest::keyClicks(sizes->lineEdit(), typed);
    // keyClicks with an empty string types nothing and would leave "20" selected, so the field is
    // cleared outright.
    if (typed.isEmpty()) sizes->lineEdit()->clear();
    QCOMPARE(sizes->currentText(), typed);
    // The real button is clicked here, unlike the direct Button1Click calls, so its connection to
    // OK is covered too.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenSize(), size);
  }

  void typedNameIsTakenAsTyped() {
    TFontFrm dialog(QStringLiteral("Charis SIL"), 12);
    QComboBox* names = Combo(dialog, "ComboBox1");
    names->lineEdit()->selectAll();
    QTest::keyClicks(names->lineEdit(), QStringLiteral("My Font"));
    dialog.Button1Click();
    QCOMPARE(dialog.ChosenFont(), QStringLiteral("My Font"));
    QCOMPARE(names->findText(QStringLiteral("My Font")), -1);  // not added to the list
  }

  void cancelRejects() {
    TFontFrm dialog(QStringLiteral("Charis SIL"), 12);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // The label's text goes in the failure message, so a failing run names the label that reaches
  // past the right edge.
  void everyLabelFitsTheDialog() {
    TFontFrm dialog(QStringLiteral("Segoe UI"), 12);
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      QVERIFY2(label->geometry().right() < dialog.width(), qPrintable(label->text()));
  }
};

}  // namespace quorvel::test

QTEST_MAIN(quorvel::test::FontFrmTest)
#include "font_frm_test.moc"
