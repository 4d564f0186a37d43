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

// The sentence for a value typed into one box under a pair of units: the
// text as typed, the phrase, the result rounded to hundredths and written
// in its shortest form, and the other unit. Nothing when the text is not a
// number in the locale or gives no finite result.
std::optional<QString> sentence(char typeCode, Box box, const QString& typed, const QLocale& locale);

}  // namespace UnitConversion
