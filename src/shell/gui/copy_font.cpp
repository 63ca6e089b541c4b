/*
 * Queries Qt's font database and normalises family names by dropping a trailing " [foundry]", so
 * each family is listed once and stored names match whatever their foundry or case. CopyFontFamily
 * chains the lookups: first the stored name, then each IPA family in order, then the family Qt
 * resolves for the stored name.
 */
#include "shell/gui/copy_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

namespace quorvel {

namespace {

// "Nimbus Roman [urw]" -> "Nimbus Roman".
QString WithoutFoundry(const QString& family) {
  // A " [" at index 0, or a name that does not end in ']', leaves the name unchanged.
  const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
  return bracket > 0 && family.endsWith(u']') ? family.left(bracket) : family;
}

}  // namespace

QStringList FontFamilyNames() {
  QStringList names;
  QSet<QString> seen;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    if (family.startsWith(u'@') || family.startsWith(u'$')) continue;
    if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isScalable(family)) continue;
    const QString name = WithoutFoundry(family);
    // When several foundries reduce to one name, the first one wins and the database's order is
    // kept.
    if (seen.contains(name)) continue;
    seen.insert(name);
    names << name;
  }
  return names;
}

QString InstalledFamily(const QString& stored) {
  const QString wanted = WithoutFoundry(stored.trimmed());
  // A blank or whitespace-only stored name never counts as installed.
  if (wanted.isEmpty()) return {};
  // Unlike FontFamilyNames, this searches families of every writing system and returns the
  // installed spelling.
  for (const QString& family : QFontDatabase::families()) {
    const QString name = WithoutFoundry(family);
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
  }
  return {};
}

QString CopyFontFamily(const QString& stored) {
  if (QString installed = InstalledFamily(stored); !installed.isEmpty()) return installed;
  for (const char16_t* family : kIpaFamilies)
    if (QString installed = InstalledFamily(QString::fromUtf16(family)); !installed.isEmpty())
      return installed;
  return QFontInfo(QFont(stored)).family();
}

}  // namespace quorvel
