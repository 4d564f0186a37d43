/*
 * Looks up the German cost text for a service dial code. The code must be written exactly as in
 * the table, with parentheses and spaces, and any code not listed yields an empty string.
 */
#include "results/callcosts.h"

#include <QHash>

namespace CallCosts {

QString line(const QString& dialCode)
{
    // Built once on the first call and shared afterwards. Several codes share one text. Keys match
    // only their exact spelling, so "(0180 3)" or a code without parentheses finds nothing.
    static const QHash<QString, QString> charges = {
        {QStringLiteral("(01 30)"), QStringLiteral("Nulltarif")},
        {QStringLiteral("(01 80 2)"), QStringLiteral("0,12 DM / Gespräch")},
        {QStringLiteral("(01 80 3)"), QStringLiteral("0,24 DM / Minute -  Zeittakt 30 Sek. / 0,12 DM")},
        {QStringLiteral("(01 80 5)"), QStringLiteral("0,48 DM / Minute -  Zeittakt 15 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 4)"), QStringLiteral("0,84 DM / Minute -  Zeittakt 9 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 6)"), QStringLiteral("0,84 DM / Minute -  Zeittakt 9 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 1)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 2)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 3)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 5)"), QStringLiteral("1,20 DM / Minute -  Zeittakt 6 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 7)"), QStringLiteral("2,40 DM / Minute -  Zeittakt 3 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 9)"), QStringLiteral("2,40 DM / Minute -  Zeittakt 3 Sek. / 0,12 DM")},
        {QStringLiteral("(01 90 8)"), QStringLiteral("3,60 DM / Minute -  Zeittakt 2 Sek. / 0,12 DM")},
    };
    // QHash::value gives an empty QString for an unknown or empty code, which frmCompany_qry uses
    // to hide its cost row.
    return charges.value(dialCode);
}

}  // namespace CallCosts
