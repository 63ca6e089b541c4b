// The copy font as the system knows it: family names as fontconfig gives them
// (one entry per family, no foundry), and the family actually used for a
// stored name that is not installed.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// Families with IPA letters and combining tone marks, best first; the default
// copy font is the first of them that is installed.
inline constexpr const char16_t* kIpaFamilies[] = {u"Charis SIL", u"Doulos SIL", u"Noto Sans",
                                                   u"DejaVu Sans"};

// Scalable families that cover Latin, in the font database's order, each
// once and without the "[foundry]" Qt adds when two foundries make one family;
// names beginning with '@' or '$' are left out.
QStringList FontFamilyNames();

// The installed family for stored, spelled as installed (the case of a stored
// name may differ); an empty string when it is not installed.
QString InstalledFamily(const QString& stored);

// The family the copy font is set in: stored when installed, otherwise the
// first installed of kIpaFamilies, otherwise the family the system
// substitutes for stored.
QString CopyFontFamily(const QString& stored);

}  // namespace quorvel
