/*
 * Holds helpers around export entries. city joins the postcode and the name, ofSelection takes the
 * keys out of a report selection text, and select builds the matching query with one placeholder
 * per key.
 */
#include "export/exportentry.h"

#include <QRegularExpression>
#include <QStringList>

QString ExportEntry::city() const
{
    // Without a postcode there is no leading space.
    return cityCode.isEmpty() ? cityName : cityCode + QLatin1Char(' ') + cityName;
}

namespace EntryKeys {

QList<qint64> ofSelection(const QString& reportSelection)
{
    // Case and blanks around '=' are ignored. A number too long for qint64 fails toLongLong and is
    // dropped, and a repeated key keeps its first place.
    static const QRegularExpression condition(QStringLiteral("\\{company_qry\\.phoneid\\}\\s*=\\s*(\\d+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<qint64> keys;
    for (const QRegularExpressionMatch& match : condition.globalMatch(reportSelection)) {
        bool ok = false;
        const qint64 key = match.captured(1).toLongLong(&ok);
        if (ok && !keys.contains(key))
            keys << key;
    }
    return keys;
}

QString select(int count)
{
    QStringList placeholders;
    // Example: count 3 gives "in (?,?,?)".
    for (int i = 0; i < count; ++i)
        placeholders << QStringLiteral("?");
    return QStringLiteral("select [phoneid], [company], [address], [CityCode], [CityName], [CityDialCode], [Phoneno], "
                          "[fax], [PhoneType] from [company_qry] where [phoneid] in (")
           + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace EntryKeys
