// The syllable view: cells shown and wrapped, found under the mouse, selected
// and copied as an HTML table and tab-separated text, coloured by tone or not;
// and on the Thai page, filled by a conversion, its colour box kept in the
// settings.
#include "shell/gui/cell_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "gui_test_support.h"
#include "shell/gui/edit_field.h"
#include "shell/gui/main_window.h"
#include "shell/gui/thai_page.h"

namespace quorvel::test {

namespace {

// Fields in order are Thai, phonetic, katakana, rule number, a letter shared with a neighbouring
// cell, and whether the cell came from the exception list.
SyllableCell Cell(const char16_t* thai, const char16_t* phonetic, const char16_t* katakana,
                  int rule, const char16_t* shared = u"", bool listed = false) {
  return {thai, phonetic, katakana, rule, shared, listed};
}

// วิทยา as the list divides it, then a rule syllable and a number.
std::vector<SyllableCell> Sample() {
  // The second cell has no Thai of its own and shares ท with the first; this gives the (ท) row in
  // the copy test. Cells 0 to 2 are listed and cells 3 and 4 are not, which the tooltip test
  // relies on.
  return {Cell(u"วิท", u"wít", u"ウィッ¯", 500, u"", true),
          Cell(u"", u"thá", u"タ¯", 500, u"ท", true), Cell(u"ยา", u"yaa", u"ヤー", 500, u"", true),
          Cell(u"ข้าว", u"khâaw", u"カーオ↘", 118), Cell(u"สอง", u"sɔ̌ɔŋ", u"ソォーング↗", 800)};
}

// How many pixels of the image are near colour c.
int PixelsNear(const QImage& image, QColor c) {
  // A pixel counts when its summed red, green and blue distance from c is under 40, so antialiased
  // edges near the colour still count. The colour-off test treats a count of zero as the colour
  // not being painted anywhere.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
              std::abs(p.blue() - c.blue()) <
          40)
        ++n;
    }
  return n;
}

}  // namespace

class CellViewTest : public QObject {
  Q_OBJECT

 private slots:
  // At 600 pixels wide the five sample cells fit on one line. The centre of each CellRect must map
  // back to the same index through CellAt. A point beyond the last cell gives -1.
  void cellsAreShownWrappedAndFoundUnderTheMouse() {
    CellView view;
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetCells(Sample());
    QCOMPARE(view.LineCount(), 1);
    for (int i = 0; i < 5; ++i) QCOMPARE(view.CellAt(view.CellRect(i).center()), i);
    QCOMPARE(view.CellAt(QPoint(590, 290)), -1);
    // Narrow, the cells wrap onto more lines, still each where it is drawn.
    view.resize(90, 300);
    QVERIFY(view.LineCount() > 1);
    for (int i = 0; i < 5; ++i) QCOMPARE(view.CellAt(view.CellRect(i).center()), i);
    QVERIFY(view.CellRect(4).top() > view.CellRect(0).top());
  }

  // Three thousand cells overflow a view 120 pixels high, so the vertical scroll bar gets a range.
  // Once scrolled to the end, the last cell's rect must lie inside the viewport and still be found
  // by CellAt. So CellRect and CellAt both follow the scroll position.
  void aLongTextScrolls() {
    CellView view;
    view.resize(300, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    std::vector<SyllableCell> many;
    for (int i = 0; i < 3000; ++i) many.push_back(Cell(u"ข้าว", u"khâaw", u"カーオ↘", 118));
    view.SetCells(many);
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const int last = static_cast<int>(many.size()) - 1;
    QVERIFY(view.viewport()->rect().intersects(view.CellRect(last)));
    QCOMPARE(view.CellAt(view.CellRect(last).center()), last);
  }

  // SelectRange(0, 3) includes both ends, so four rows appear in both forms and สอง is left out.
  // Each text row joins Thai, phonetic, katakana and rule with tabs, and a shared letter appears
  // in parentheses in the Thai column.
  void copyGivesAnHtmlTableAndTabSeparatedText() {
    CellView view;
    QFont thai(QStringLiteral("Tahoma"));
    thai.setPointSize(14);
    // Fonts are passed as Thai, phonetic, then katakana. The HTML must carry the Thai family with
    // its point size, and the phonetic family, as inline styles.
    view.SetFonts(thai, QFont(QStringLiteral("Charis SIL")), QFont(QStringLiteral("メイリオ")));
    view.SetCells(Sample());
    view.SelectRange(0, 3);
    view.Copy();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime != nullptr);
    QCOMPARE(mime->text(), QStringLiteral("วิท\twít\tウィッ¯\t500\n"
                                          "(ท)\tthá\tタ¯\t500\n"
                                          "ยา\tyaa\tヤー\t500\n"
                                          "ข้าว\tkhâaw\tカーオ↘\t118\n"));
    const QString html = mime->html();
    QVERIFY(html.contains(QStringLiteral("<table")));
    QCOMPARE(html.count(QStringLiteral("<tr>")), 4);
    QVERIFY(html.contains(QStringLiteral("font-family:'Tahoma';font-size:14pt;")));
    QVERIFY(html.contains(QStringLiteral("font-family:'Charis SIL'")));
    // Falling khâaw in the falling colour, high wít in the high colour.
    QVERIFY(html.contains(QStringLiteral("color:%1\">khâaw").arg(ToneColor(3).name())));
    QVERIFY(html.contains(QStringLiteral("color:%1\">wít").arg(ToneColor(4).name())));
    QVERIFY(!html.contains(QStringLiteral("สอง")));  // not selected

    // Nothing selected: everything is copied.
    view.SelectRange(-1, -1);
    view.Copy();
    // Five cells give five rows, each ending in a newline.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text().count(QLatin1Char('\n')), 5);
  }

  // A 28-pixel font makes the coloured glyphs cover enough pixels to count. The first grab proves
  // the falling colour is painted at all, so the zero after SetToneColors(false) means colouring
  // was switched off, not that nothing was drawn. The copied HTML must then carry no color style.
  void colourOffPaintsAndCopiesWithoutToneColours() {
    CellView view;
    QFont big = view.font();
    big.setPixelSize(28);
    view.SetFonts(big, big, big);
    view.resize(700, 200);
    view.SetCells({Cell(u"ข้าว", u"khâaw", u"カーオ↘", 118)});
    const QColor falling = ToneColor(3);
    QVERIFY(PixelsNear(view.viewport()->grab().toImage(), falling) > 0);
    view.SetToneColors(false);
    QCOMPARE(PixelsNear(view.viewport()->grab().toImage(), falling), 0);
    view.SelectAll();
    view.Copy();
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("color:")));
  }

  // The tooltip gives the rule number, and for listed cells also names the exception list. A cell
  // with a shared letter quotes it in 「」. An index past the last cell gives an empty string.
  void hoverTellsTheRuleAndTheExceptionList() {
    CellView view;
    view.SetCells(Sample());
    QVERIFY(view.CellToolTip(0).contains(QStringLiteral("ルールNo：500")));
    QVERIFY(view.CellToolTip(0).contains(QStringLiteral("例外リスト")));
    QVERIFY(view.CellToolTip(1).contains(QStringLiteral("「ท」")));
    QVERIFY(view.CellToolTip(3).contains(QStringLiteral("ルールNo：118")));
    QVERIFY(!view.CellToolTip(3).contains(QStringLiteral("例外リスト")));
    QCOMPARE(view.CellToolTip(9), QString());
  }

  // The temporary install has an empty special2.txt and a one-row special1A.txt. So วิทยา comes
  // from the list as three cells and สบาย gives the other two, five in all. The second cell
  // carries the shared ท.
  void theThaiPageFillsTheViewAndKeepsTheColourBox() {
    TestFolders folders;
    folders.WriteUtf16(QStringLiteral("install/tdata/special2.txt"), {});
    folders.WriteUtf16(QStringLiteral("install/tdata/special1A.txt"),
                       QStringLiteral("วิทยา,\"wít thá yaa\",\"ウィッ¯ タ¯ ヤー\",\r\n"));
    FakeDesktop desktop;
    {
      MainWindow window(folders.Folders(), desktop);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      ThaiPage& page = window.Thai();
      page.Input()->setText(QStringLiteral("วิทยาสบาย"));
      page.ConvertThai();
      QCOMPARE(page.Cells()->Cells().size(), size_t{5});
      QCOMPARE(page.Cells()->Cells()[1].sharedLetter, Text(u"ท"));
      QVERIFY(page.ToneColorBox()->isChecked());
      // Clicking the box changes the view's colouring at once, and Clear empties the view.
      page.ToneColorBox()->click();
      QVERIFY(!page.Cells()->ToneColors());
      page.Clear();
      QVERIFY(page.Cells()->Cells().empty());
      window.close();
    }
    // After the window is closed and destroyed, the settings file ends with the flag off on a CRLF
    // line. A new window on the same folders then opens with the box unchecked and the view
    // uncoloured.
    QVERIFY(folders.Read(QStringLiteral("sys/Quorvel.rng")).endsWith("ToneColor_Flg,0\r\n"));
    MainWindow again(folders.Folders(), desktop);
    QVERIFY(!again.Thai().ToneColorBox()->isChecked());
    QVERIFY(!again.Thai().Cells()->ToneColors());
  }
};

}  // namespace quorvel::test

// QTEST_MAIN creates the QApplication these widgets need and runs each private slot as a test.
QTEST_MAIN(quorvel::test::CellViewTest)
#include "cell_view_test.moc"
