/*
 * Turns the codes stored per country in the passport table into German sentences, and builds the
 * two selects of the visa screen. Each code table is a static QHash built on first use. Its
 * value() gives the empty QString for a code that is not a key. Both selects pass the country
 * through SqlText::value before placing it between single quotes.
 */
#include "reference/visarules.h"

#include "base/sqltext.h"

#include <QHash>

namespace VisaRules {

QString passportText(const QString& code)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("P"), QStringLiteral("gültiger Reisepass")},
        {QStringLiteral("P1"), QStringLiteral("mindestens 1 Monat über das Reisedatum gültigen Pass")},
        {QStringLiteral("P2"), QStringLiteral("mindestens 2 Monate über das Reisedatum gültigen Pass")},
        {QStringLiteral("P3"), QStringLiteral("mindestens 3 Monate über das Reisedatum gültigen Pass")},
        {QStringLiteral("P6"), QStringLiteral("mindestens 6 Monate über das Reisedatum gültigen Pass")},
    };
    // A code differing only in case or blanks from a key, such as "p1", is not found.
    return texts.value(code);
}

QString visaText(const QString& code)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("O"), QStringLiteral("obligatorisch")},
        {QStringLiteral("O*"), QStringLiteral("Pass darf keinen Stempel von Israel enthalten")},
        {QStringLiteral("T/V"), QStringLiteral("Touristenkarte / Visumpflicht ab 3 Monaten")},
    };
    return texts.value(code);
}

QString healthText(const QString& code)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("E"), QStringLiteral("empfohlen")},
        {QStringLiteral("E*"), QStringLiteral("empfohlen für Aufenthalte in tropischen Gebieten / Landesinnern")},
        {QStringLiteral("E**"), QStringLiteral("empfohlen für Teilnehmer der Senegal/Gambia-Rundreise")},
    };
    return texts.value(code);
}

QString lookupSql(const QString& country)
{
    // Every column of the rows whose land equals the country.
    return QStringLiteral("select * from [Paß_Gesundheit_Visum_Strom] where land = '") + SqlText::value(country)
           + QStringLiteral("'");
}

// The country followed by '*' is the like pattern for the company name. The bracketed index1 test
// keeps only embassies and consulates.
QString embassySql(const QString& country)
{
    // The company name begins with the country, but so does a longer
    // country's ("Niger", "Nigeria"): the second index term names the
    // country itself.
    return QStringLiteral("select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] "
                          "from [company_qry] where ([company] like '")
           + SqlText::value(country) + QStringLiteral("*'")
           + QStringLiteral("and (([index1] = 'Botschaften') or ([index1] = 'Konsulate')))")
           + QStringLiteral(" and [index2] = '") + SqlText::value(country) + QStringLiteral("'");
}

}  // namespace VisaRules
