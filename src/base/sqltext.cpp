/*
 * Doubles each apostrophe so a text can sit between single quotes.
 */
#include "base/sqltext.h"

namespace SqlText {

QString value(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

}  // namespace SqlText
