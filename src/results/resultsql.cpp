/*
 * Builds the SQL text for result lists and entry details over [company_qry]. head() picks a column
 * set by query kind, compose() adds one where-condition, and listSql() adds the filter and the
 * order by company. keyColumn() and detailSelectHead() serve the grid and the detail screen by
 * grid kind.
 */
#include "results/resultsql.h"

#include "base/callertags.h"
#include "base/listrequest.h"
#include "base/state.h"

namespace {

// The three detail heads differ only in where [phonetype], [fax] and [internet] sit among the
// first six columns.
const char* const detailHead12 =
    "select[phoneid],[CityDialCode],[CityCode],[phonetype],[fax],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";
const char* const detailHead34 =
    "select[phoneid],[CityDialCode],[CityCode],[fax],[phonetype],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";
const char* const detailHead5 =
    "select[phoneid],[CityDialCode],[CityCode],[fax],[internet],[phonetype],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = ";

}  // namespace

namespace ResultSql {

QString head(int queryKind)
{
    switch (queryKind) {
    // [phoneid] is always last here, which is the position keyColumn() returns: 6 for kinds 1 and
    // 2, 5 for kind 3, 4 for kind 4 and 3 for kind 5.
    case 1: return QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 2: return QStringLiteral("select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 3: return QStringLiteral("select  [company], [memo], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");
    case 4: return QStringLiteral("select  [company], [memo], [fax],[PhoneClass],[phoneid] from [company_qry]");
    case 5: return QStringLiteral("select  [company], [memo], [internet],[phoneid] from [company_qry]");
    }
    return QString();
}

QString compose(const Composition& c)
{
    const QString emergencyCondition =
        QStringLiteral("[phoneclass] = 'Notfall' and [cat] = '") + c.categoryCode + QStringLiteral("'");
    const bool emergencyList = c.openedFrom == CallerTag::categoryEmergencies;
    // Without a column set there is no select to compose.
    if (c.queryKind < 1 || c.queryKind > 5)
        return QString();
    // head() ends at the table name, so "where " is appended directly.
    QString sql = head(c.queryKind) + QStringLiteral("where ");
    // The category's emergency list is a kind-3 list; with another kind it
    // gets the same condition rather than none at all.
    if (emergencyList && c.queryKind != 5)
        sql += emergencyCondition;
    // Exactly one condition follows: kind 5 keeps only rows with a non-empty Internet column, the
    // emergency list keeps only the condition above, and otherwise a search filter wins over the
    // category and type pair.
    if (c.queryKind == 5)
        sql += QStringLiteral("[Internet] <> ''");
    else if (emergencyList)
        ;
    else if (!c.searchFilter.isEmpty())
        sql += c.searchFilter;
    else
        sql += QStringLiteral(" [CAT] = '") + c.categoryCode + QStringLiteral("'and [TYPE] ='") + c.typeCode
               + QStringLiteral("'");
    return sql;
}

QString compose(const SharedState& s)
{
    return compose({s.queryKind, s.categoryCode, s.typeCode, s.openedFrom, s.searchFilter});
}

QString listSql(const QString& select, const QString& filter)
{
    // Without a select the list is every entry.
    return (select.isEmpty() ? head(1) : select) + filter + QStringLiteral(" order by [company]");
}

QString listSql(const ListRequest& request, const SharedState& s)
{
    // A request not composed by the builder supplies its own select and filter.
    if (!request.composedByBuilder())
        return listSql(request.select, request.filter);
    // The request's values where it has them, else those it keeps from the state.
    const Composition c{request.queryKind != 0 ? request.queryKind : s.queryKind, s.categoryCode,
                        request.typeCode.isEmpty() ? s.typeCode : request.typeCode, request.openedFrom, request.filter};
    return listSql(compose(c), request.filter);
}

int keyColumn(int gridKind)
{
    switch (gridKind) {
    case 1:
    case 2: return 6;
    case 3: return 5;
    case 4: return 4;
    case 5: return 3;
    }
    // -1 for any other kind, which callers treat as "no key column".
    return -1;
}

QString detailSelectHead(int gridKind)
{
    switch (gridKind) {
    case 1:
    case 2: return QString::fromLatin1(detailHead12);
    case 3:
    case 4: return QString::fromLatin1(detailHead34);
    case 5: return QString::fromLatin1(detailHead5);
    }
    // Empty for an unknown kind, so the detail select is then just the key.
    return QString();
}

}  // namespace ResultSql
