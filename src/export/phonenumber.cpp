#include "export/phonenumber.h"

#include <QStringList>

namespace {

const QString germany = QStringLiteral("49");

// Dial codes that cannot be dialled from abroad: the free 0130 numbers,
// the shared-cost 0180 and the premium-rate 0190 numbers.
const char* const serviceCodes[] = {"0130", "0180", "0190"};

// The digits of a text, every other character dropped.
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// How many of the leading digits make the country code (ITU-T E.164): 1
// and 7 stand alone, the two-digit codes are listed, all others have three.
int countryCodeLength(const QString& digits)
{
    static const QStringList twoDigitCodes = QStringLiteral(
        "20 27 30 31 32 33 34 36 39 40 41 43 44 45 46 47 48 49 51 52 53 54 55 56 57 58 "
        "60 61 62 63 64 65 66 81 82 84 86 90 91 92 93 94 95 98").split(QLatin1Char(' '));
    if (digits.startsWith(QLatin1Char('1')) || digits.startsWith(QLatin1Char('7')))
        return 1;
    return twoDigitCodes.contains(digits.left(2)) ? 2 : 3;
}

bool isServiceCode(const QString& nationalDialDigits)
{
    for (const char* code : serviceCodes)
        if (nationalDialDigits.startsWith(QLatin1String(code)))
            return true;
    return false;
}

PhoneNumber withinGermany(PhoneNumber number, const QString& dialDigits, const QString& numberDigits)
{
    number.reach = PhoneNumber::Reach::WithinGermany;
    number.telUri = QStringLiteral("tel:") + dialDigits + numberDigits + QStringLiteral(";phone-context=+") + germany;
    return number;
}

PhoneNumber worldwide(PhoneNumber number, const QString& country, const QString& area, const QString& subscriber)
{
    number.reach = PhoneNumber::Reach::Worldwide;
    QStringList parts{QLatin1Char('+') + country};
    if (!area.isEmpty())
        parts << area;
    parts << subscriber;
    number.international = parts.join(QLatin1Char(' '));
    number.telUri = QStringLiteral("tel:") + parts.join(QLatin1Char('-'));
    return number;
}

}  // namespace

namespace PhoneNumbers {

PhoneNumber of(const QString& dialCode, const QString& number)
{
    PhoneNumber result;
    const QString code = dialCode.trimmed();
    const QString written = number.trimmed();
    const QString numberDigits = digitsOf(written);
    if (numberDigits.isEmpty())
        return result;
    result.national = code.isEmpty() ? written : code + QLatin1Char(' ') + written;

    const QString dialDigits = digitsOf(code);
    if (dialDigits.startsWith(QLatin1String("00"))) {
        // Written as dialled from Germany: the international prefix 00, the
        // country code, then the area code as that country writes it.
        const QString international = dialDigits.mid(2);
        const int length = countryCodeLength(international);
        if (international.size() < length)
            return withinGermany(result, dialDigits, numberDigits);
        const QString country = international.left(length);
        const QString area = international.mid(length);
        if (country == germany && isServiceCode(QLatin1Char('0') + area))
            return withinGermany(result, QLatin1Char('0') + area, numberDigits);
        return worldwide(result, country, area, numberDigits);
    }
    // A German dial code begins with the trunk 0; without one (a short
    // number such as 110, or a code the numbering plan has no place for)
    // the number is dialled as it stands, within Germany.
    if (!dialDigits.startsWith(QLatin1Char('0')) || dialDigits.size() < 2 || isServiceCode(dialDigits))
        return withinGermany(result, dialDigits, numberDigits);
    return worldwide(result, germany, dialDigits.mid(1), numberDigits);
}

PhoneNumber written(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(')'));
    if (!trimmed.startsWith(QLatin1Char('(')) || close < 0)
        return of(QString(), trimmed);
    return of(trimmed.left(close + 1), trimmed.mid(close + 1));
}

QString withinGermanyNote()
{
    return QStringLiteral("nur innerhalb Deutschlands erreichbar");
}

}  // namespace PhoneNumbers
