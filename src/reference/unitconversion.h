#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The converter's arithmetic: the pairs of units, the conversion table with
// its factors and rounding patterns, and the sentence a conversion gives.
namespace UnitConversion {

enum class Box { Left, Right };

struct UnitPair {
    char typeCode;
    const char* left;
    const char* right;
};

// The pair of units a type code asks for; any code but Q, R, U and V
// gives litres and gallons.
const UnitPair& unitsFor(const QString& typeCode);

// What a value typed into one box gives: the sentence, or why there is none.
struct Conversion {
    enum Failure { None, NotANumber, TooLarge };
    QString sentence;
    Failure failure = None;
};

// A typed number: in the locale's form, or with the other decimal separator
// ("1.5" where the locale writes "1,5", and the other way round) where that
// cannot be taken for digit grouping. Nothing for any other text.
std::optional<double> readNumber(const QString& typed, const QLocale& locale);

// The sentence for a value typed into one box under a pair of units: the
// text as typed, the phrase, the result rounded to hundredths and written
// in its shortest form, and the other unit. A value or result beyond what a
// number holds is too large.
Conversion convert(char typeCode, Box box, const QString& typed, const QLocale& locale);

}  // namespace UnitConversion
