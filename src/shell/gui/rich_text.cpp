#include "shell/gui/rich_text.h"

#include <QMimeData>

namespace quorvel {

namespace {

// Qt reads RTF nowhere and writes it nowhere, so the few control words a
// one-line, one-font document needs are written here.
void AppendRtfText(QByteArray& out, const QString& text, bool inFontTable) {
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c < 0x20) {
      continue;  // a line has no other control characters worth keeping
    } else if (inFontTable && c == u';') {
      out += "\\'3b";  // ';' ends a font-table entry
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // \uN takes a signed 16-bit number; '?' stands in for readers without Unicode.
      out += "\\u" + QByteArray::number(static_cast<int16_t>(c)) + '?';
    }
  }
}

QString CssString(const QString& s) {
  QString out = "'";
  for (const QChar c : s) {
    if (c == u'\'' || c == u'\\') out += u'\\';
    if (c.unicode() >= 0x20) out += c;
  }
  return out + "'";
}

}  // namespace

QByteArray BuildRtf(const QString& text, const QString& fontFamily, int pointSize) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  AppendRtfText(rtf, fontFamily, true);
  rtf += ";}}\\pard\\plain\\f0\\fs" + QByteArray::number(pointSize * 2) + ' ';
  AppendRtfText(rtf, text, false);
  rtf += '}';
  return rtf;
}

QString BuildHtml(const QString& text, const QString& fontFamily, int pointSize) {
  return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->"
                        "<span style=\"font-family:%1; font-size:%2pt\">%3</span>"
                        "<!--EndFragment--></body></html>")
      .arg(CssString(fontFamily).toHtmlEscaped(), QString::number(pointSize),
           text.toHtmlEscaped());
}

QMimeData* RichTextMimeData(const QString& text, const QString& fontFamily, int pointSize) {
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QStringLiteral("text/rtf"), BuildRtf(text, fontFamily, pointSize));
  data->setHtml(BuildHtml(text, fontFamily, pointSize));
  return data;
}

}  // namespace quorvel
