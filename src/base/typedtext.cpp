#include "base/typedtext.h"

namespace {

bool breaksTheLine(QChar c)
{
    switch (c.unicode()) {
    case '\t': case '\n': case '\v': case '\f': case '\r':
    case 0x0085:  // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
        return true;
    }
    return false;
}

}  // namespace

namespace TypedText {

QString clean(const QString& typed)
{
    // Line breaks are first kept as '\n', one per break, so those at the
    // ends can be dropped.
    QString kept;
    kept.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (breaksTheLine(c)) {
            if (c == QLatin1Char('\r') && i + 1 < typed.size() && typed.at(i + 1) == QLatin1Char('\n'))
                ++i;
            kept += QLatin1Char('\n');
        } else if (c.category() != QChar::Other_Control) {
            kept += c;
        }
    }
    qsizetype begin = 0, end = kept.size();
    while (begin < end && kept.at(begin) == QLatin1Char('\n'))
        ++begin;
    while (end > begin && kept.at(end - 1) == QLatin1Char('\n'))
        --end;
    QString out = kept.mid(begin, end - begin);
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out.normalized(QString::NormalizationForm_C);
}

QString shortened(const QString& typed)
{
    constexpr qsizetype longest = 40;
    if (typed.size() <= longest)
        return typed;
    qsizetype cut = longest - 1;
    // Never between the two halves of a character outside the basic plane.
    if (typed.at(cut - 1).isHighSurrogate())
        --cut;
    return typed.left(cut) + QChar(0x2026);
}

}  // namespace TypedText
