/*
 * Folds text for the quick search in two passes. The first pass turns each source character, with
 * surrogate pairs joined, into a piece that holds its folded letters or marks a separator;
 * combining marks widen the letter before them. The second pass joins the pieces into the folded
 * text, collapses separator runs to single blanks and merges a, o or u followed by e. It also
 * records each folded character's source span. words and indexed are built on fold.
 */
#include "search/folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

const icu::Normalizer2* decomposition()
{
    // Looked up once; if ICU fails it stays null, and baseLetter then only folds case.
    static const icu::Normalizer2* nfd = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* n = icu::Normalizer2::getNFDInstance(status);
        return U_SUCCESS(status) ? n : nullptr;
    }();
    return nfd;
}

bool isMark(UChar32 c)
{
    // True for every combining-mark category (Mn, Mc, Me).
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

// The base letter of a character without its accents, in lower case.
UChar32 baseLetter(UChar32 c)
{
    if (const icu::Normalizer2* nfd = decomposition()) {
        icu::UnicodeString decomposed;
        // The full NFD mapping starts with the base letter, e.g. Ä gives A plus a combining
        // diaeresis, so only its first code point is kept; characters without a decomposition stay
        // as they are.
        if (nfd->getDecomposition(c, decomposed) && decomposed.length() > 0)
            c = decomposed.char32At(0);
    }
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

// One step of folding: the characters it gives for one source character.
struct Piece {
    QString text;  // empty: a separator
    int from;
    int to;
};

}  // namespace

namespace Folding {

Folded fold(const QString& text)
{
    QList<Piece> pieces;
    for (int i = 0; i < text.size();) {
        const int start = i;
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            i += 2;
        } else {
            ++i;
        }
        if (isMark(UChar32(c))) {
            // A combining accent belongs to the letter before it (NFD text).
            if (!pieces.isEmpty() && !pieces.last().text.isEmpty())
                pieces.last().to = i;
            continue;
        }
        if (c == U'ß' || c == U'ẞ') {
            pieces.append({QStringLiteral("ss"), start, i});
            continue;
        }
        if (!u_isalnum(UChar32(c))) {
            pieces.append({QString(), start, i});
            continue;
        }
        pieces.append({QString::fromUcs4(std::u32string(1, char32_t(baseLetter(UChar32(c)))).data(), 1), start, i});
    }

    Folded out;
    bool blankPending = false;
    for (int p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces.at(p);
        if (piece.text.isEmpty()) {
            // No blank is set pending before the first letter, and a blank still pending at the
            // end is never emitted, so the text neither starts nor ends with a blank.
            blankPending = !out.text.isEmpty();
            continue;
        }
        if (blankPending) {
            out.text += QLatin1Char(' ');
            // The blank covers no source characters: both of its ends sit at the next letter's
            // start.
            out.from << piece.from;
            out.to << piece.from;
            blankPending = false;
        }
        int to = piece.to;
        // ae, oe, ue spelled out: one letter, as ä, ö, ü fold.
        const QChar last = piece.text.back();
        if ((last == u'a' || last == u'o' || last == u'u') && p + 1 < pieces.size()
            && pieces.at(p + 1).text == QLatin1String("e")) {
            // Example: "Mueller" folds to "muller", its u spanning source positions 1 to 3; only
            // an e piece directly after merges, so a separator between them prevents it.
            to = pieces.at(++p).to;
        }
        for (QChar letter : piece.text) {
            out.text += letter;
            out.from << piece.from;
            out.to << to;
        }
    }
    return out;
}

QStringList words(const QString& text)
{
    return fold(text).text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString indexed(const QString& text)
{
    const QString folded = fold(text).text;
    // Empty input stays a null string rather than a lone blank.
    return folded.isEmpty() ? QString() : QLatin1Char(' ') + folded;
}

}  // namespace Folding
