#include "results/resultsql.h"

#include "base/callertags.h"
#include "base/state.h"

namespace ResultSql {

QString head(int queryKind)
{
    switch (queryKind) {
    case 1: return QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 2: return QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 3: return QStringLiteral("select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 4: return QStringLiteral("select  [company], [memo], [fax],[PhoneClass],[phoneid] from [company_qry]");
    case 5: return QStringLiteral("select  [company], [memo], [internet],[phoneid] from [company_qry]");
    }
    return QString();
}

QString compose(const SharedState& s)
{
    const QString emergencyCondition =
        QStringLiteral("[phoneclass] = 'Notfall' and [cat] = '") + s.categoryCode + QStringLiteral("'");
    const bool emergencyList = s.openedFrom == CallerTag::categoryEmergencies;
    // Without a column set there is no select to compose.
    if (s.queryKind < 1 || s.queryKind > 5)
        return QString();
    QString sql = head(s.queryKind) + QStringLiteral("where ");
    // The category's emergency list is a kind-3 list; with another kind it
    // gets the same condition rather than none at all.
    if (emergencyList && s.queryKind != 5)
        sql += emergencyCondition;
    if (s.queryKind == 5)
        sql += QStringLiteral("[Internet] <> ''");
    else if (emergencyList)
        ;
    else if (!s.searchFilter.isEmpty())
        sql += s.searchFilter;
    else
        sql += QStringLiteral(" [CAT] = '") + s.categoryCode + QStringLiteral("'and [TYPE] ='") + s.typeCode
               + QStringLiteral("'");
    return sql;
}

}  // namespace ResultSql
