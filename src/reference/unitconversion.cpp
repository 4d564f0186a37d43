#include "reference/unitconversion.h"

#include <cmath>

namespace UnitConversion {

namespace {

const UnitPair unitPairs[] = {
    {'Q', "Kilometer", "Meilen"},
    {'R', "Celcius", "Fahrenheit"},
    {'U', "Meter", "Feet"},
    {'V', "Kilogramm", "Pound"},
    {'W', "Liter", "Gallon"},
};

struct ConversionRow {
    char typeCode;
    Box box;
    double (*result)(double x);
    const char* pattern;
    const char* before;
    const char* after;
};

// The factors are the program's own constants, not the textbook values.
const ConversionRow conversions[] = {
    {'Q', Box::Left, [](double x) { return x / 1.609; }, "###,##00.00", " Kilometer entsprechen ", " Meilen"},
    {'Q', Box::Right, [](double x) { return x * 1.609; }, "###,##0.00", " Meilen entsprechen ", " Kilometern"},
    {'R', Box::Left, [](double x) { return x * 1.8 + 32; }, "##,##0.00", " Grad Celcius entsprechen ", " Grad Fahrenheit"},
    {'R', Box::Right, [](double x) { return (x - 32) * 0.55; }, "##,##0.00", " Grad Fahrenheit entsprechen ", " Grad Celcius"},
    {'W', Box::Left, [](double x) { return x / 3.79; }, "##,##0.00", " Liter entsprechen ", " Gallons"},
    {'W', Box::Right, [](double x) { return x * 3.79; }, "##,##0.00", " Gallons entsprechen ", " Liter"},
    {'V', Box::Left, [](double x) { return x * 2.2; }, "##,##0.00", " Kilogramm entsprechen ", " Pounds"},
    {'V', Box::Right, [](double x) { return x / 2.2; }, "##,##0.00", " Pounds entsprechen ", " Kilograms"},
    {'U', Box::Left, [](double x) { return x * 3.28; }, "##,##0.00", " Meter entsprechen ", " Feet"},
    {'U', Box::Right, [](double x) { return x / 3.28; }, "##,##0.00", " Feet entsprechen ", " Meter"},
};

// Formats a value by a classic number pattern ("##,##0.00": digit grouping
// where the pattern has a comma, at least as many integer digits as it has
// zeros before the point, as many decimals as follow it) in the locale.
QString formatByPattern(double value, const QString& pattern, const QLocale& locale)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const int minimumDigits = int(integerPart.count(QLatin1Char('0')));
    QLocale numbers = locale;
    numbers.setNumberOptions(integerPart.contains(QLatin1Char(',')) ? QLocale::DefaultNumberOptions
                                                                    : QLocale::OmitGroupSeparator);
    QString text = numbers.toString(value, 'f', decimals);
    // Leading zeros only ever pad numbers too short to carry a group separator.
    const qsizetype signLength = text.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 0;
    const qsizetype integerEnd = decimals > 0 ? text.indexOf(locale.decimalPoint()) : text.size();
    for (qsizetype digits = integerEnd - signLength; digits < minimumDigits; ++digits)
        text.insert(signLength, locale.zeroDigit());
    return text;
}

}  // namespace

const UnitPair& unitsFor(const QString& typeCode)
{
    for (const UnitPair& pair : unitPairs)
        if (typeCode == QLatin1Char(pair.typeCode))
            return pair;
    return unitPairs[4];
}

std::optional<double> readNumber(const QString& typed, const QLocale& locale)
{
    bool isNumber = false;
    const double x = locale.toDouble(typed, &isNumber);
    // A number too large to hold reads as infinite: it is a number all the same.
    if (isNumber || std::isinf(x))
        return x;
    // One separator, not followed by exactly three digits as a group would be.
    const QString t = typed.trimmed();
    const qsizetype commas = t.count(QLatin1Char(',')), points = t.count(QLatin1Char('.'));
    if (commas + points != 1)
        return std::nullopt;
    const qsizetype at = t.indexOf(commas ? QLatin1Char(',') : QLatin1Char('.'));
    if (t.size() - at - 1 == 3)
        return std::nullopt;
    QString swapped = t;
    swapped.replace(at, 1, locale.decimalPoint());
    const double y = locale.toDouble(swapped, &isNumber);
    return isNumber ? std::optional<double>(y) : std::nullopt;
}

Conversion convert(char typeCode, Box box, const QString& typed, const QLocale& locale)
{
    for (const ConversionRow& row : conversions) {
        if (row.typeCode != typeCode || row.box != box)
            continue;
        const std::optional<double> x = readNumber(typed, locale);
        if (!x)
            return {{}, Conversion::NotANumber};
        const double exact = row.result(*x);
        if (!std::isfinite(exact))
            return {{}, Conversion::TooLarge};
        // The rounded text is read back with the separators it was written with.
        QLocale reader = locale;
        reader.setNumberOptions(QLocale::DefaultNumberOptions);
        bool readBack = false;
        double rounded = reader.toDouble(formatByPattern(exact, QString::fromLatin1(row.pattern), locale), &readBack);
        if (!readBack)
            return {{}, Conversion::TooLarge};
        rounded += 0.0;  // a result that rounds to zero is shown without a sign
        QLocale shortest = locale;
        shortest.setNumberOptions(QLocale::OmitGroupSeparator);
        return {typed + QString::fromUtf8(row.before) + shortest.toString(rounded, 'f', QLocale::FloatingPointShortest)
                    + QString::fromUtf8(row.after)};
    }
    return {{}, Conversion::NotANumber};
}

}  // namespace UnitConversion
