#pragma once

#include <QString>

// The per-user settings store: one INI file per application, read only.
// Files live in $LUMENO_SETTINGS_DIR, or in the user's configuration folder
// under "Trelvik" (~/.config/Trelvik/VALDO.ini, ".../VALDO '97 TRELVIK.ini").
// Values are taken as written: a backslash is a backslash.
namespace Settings {

QString folder();
// The value of application/section/key; fallback when the key is absent.
// A key that is present but empty gives the empty text.
QString read(const QString& application, const QString& section, const QString& key,
             const QString& fallback);
// The same from the contents of an INI file (UTF-8): section and key in
// any letter case, blanks around them and the value ignored, lines that
// begin with ';' or '#' are comments.
QString valueIn(const QByteArray& ini, const QString& section, const QString& key, const QString& fallback);

}  // namespace Settings
