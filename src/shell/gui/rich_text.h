// The clipboard contents of the phonetic copy: the line as rich text (RTF and
// HTML) set wholly in one font at one size, plus its plain text.
#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace quorvel {

// {\rtf1 ...} with the font in the font table (Western character set) and the
// text in \uN? escapes where it leaves ASCII.
QByteArray BuildRtf(const QString& text, const QString& fontFamily, int pointSize);

// An HTML fragment: one span with font-family and font-size in points.
QString BuildHtml(const QString& text, const QString& fontFamily, int pointSize);

// text/plain, text/rtf and text/html of the line; the caller owns the result
// until it hands it to the clipboard.
QMimeData* RichTextMimeData(const QString& text, const QString& fontFamily, int pointSize);

}  // namespace quorvel
