// Between the core's UTF-16 `Text` and Qt's QString: both hold UTF-16 code
// units, so the conversion copies and changes nothing.
#pragma once

#include <QString>

#include "shell/settings.h"  // Text, TextView

namespace quorvel {

inline QString ToQ(TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text ToText(const QString& s) { return s.toStdU16String(); }

}  // namespace quorvel
