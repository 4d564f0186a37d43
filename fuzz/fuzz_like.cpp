// The like matcher of the typed city box and the narrowing lists. Input: the
// value, a line feed, the pattern (UTF-8). Besides not crashing: "*" matches
// every value, and every value matches itself with its wildcards set in
// brackets.

#include "data/collation.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QString literalPattern(const QString& value)
{
    QString pattern;
    for (const QChar c : value) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\n');
    const QString value = QString::fromUtf8(split < 0 ? input : input.left(split));
    const QString pattern = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));
    TextRules::like(value, pattern);
    if (!TextRules::like(value, QStringLiteral("*")))
        std::abort();
    if (!TextRules::like(value, literalPattern(value)))
        std::abort();
    return 0;
}
