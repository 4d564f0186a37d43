#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Text as the quick search compares it: lower case, accents dropped, the
// German umlauts and their spelled-out forms made one (ä = ae = a,
// ö = oe = o, ü = ue = u, ß = ss), every run of characters that are not
// letters or digits one blank. The same folding serves the stored text and
// what is typed, so both spellings meet in the middle.
namespace Folding {

// A folded text and, for each of its characters, the characters of the
// original text it came from (from, to: QChar positions, to exclusive).
struct Folded {
    QString text;
    QList<int> from;
    QList<int> to;
};

Folded fold(const QString& text);
// The words of a folded text, in order.
QStringList words(const QString& text);
// The folded text as the index stores it: each word behind one blank, so a
// word start is a blank followed by the word.
QString indexed(const QString& text);

}  // namespace Folding
