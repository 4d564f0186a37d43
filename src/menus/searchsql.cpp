/*
 * Builds the list requests for the index search, the scenario search and a single entry. Each one
 * starts from searchList's kind-2 request, whose select ends in "where ", and adds a bracketed
 * filter. Texts go through SqlText::value; quoted wraps them in single quotes. When the criteria
 * fall short, no request is returned.
 */
#include "menus/searchsql.h"

#include "base/callertags.h"
#include "base/sqltext.h"

#include <QStringList>

namespace {

// Both the query kind and the grid kind are 2, and the type code marks a search.
ListRequest searchList(QLatin1String callerTag, const char* selectUpToWhere)
{
    ListRequest request;
    request.select = QString::fromLatin1(selectUpToWhere);
    request.gridKind = 2;
    request.queryKind = 2;
    request.typeCode = TypeCode::search;
    request.openedFrom = callerTag;
    return request;
}

QString quoted(const QString& text)
{
    return QStringLiteral("'") + SqlText::value(text) + QStringLiteral("'");
}

}  // namespace

namespace SearchSql {

std::optional<ListRequest> indexSearch(const QString& main, const QString& second, const QString& city)
{
    // The city "Alle" counts as no city.
    const bool cityRestricts = !city.isEmpty() && city != QLatin1String("Alle");
    if (main.isEmpty() && second.isEmpty() && !cityRestricts)
        return std::nullopt;
    ListRequest request = searchList(
        CallerTag::indexSearch,
        "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");
    // Each clause opens the bracket when it is the first, else joins with "and".
    QString mainClause, secondClause, cityClause;
    QStringList title;
    if (!main.isEmpty()) {
        mainClause = QStringLiteral(" ([index1] = ") + quoted(main);
        title << main;
    }
    if (!second.isEmpty()) {
        secondClause = (mainClause.isEmpty() ? QStringLiteral("([index2] = ") : QStringLiteral("and [index2] = "))
                       + quoted(second);
        title << second;
    }
    if (cityRestricts) {
        const bool first = mainClause.isEmpty() && secondClause.isEmpty();
        cityClause = (first ? QStringLiteral("([cityname] like '") : QStringLiteral("and [cityname] like '"))
                     + SqlText::value(city) + QStringLiteral("*'");
        title << city;
    }
    // Empty clauses leave only spaces, and the single closing bracket matches whichever clause
    // opened. With only main "A": " ([index1] = 'A'  )". With only city "Ber": "  ([cityname] like
    // 'Ber*')".
    request.filter = mainClause + QStringLiteral(" ") + secondClause + QStringLiteral(" ") + cityClause
                     + QStringLiteral(")");
    // With all three boxes filled, the title reads "main, second, city", for example "A, B, Ber".
    request.title = title.join(QStringLiteral(", "));
    return request;
}

ListRequest scenarioSearchBegun()
{
    return searchList(
        CallerTag::scenarioSearch,
        "select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");
}

std::optional<ListRequest> scenarioSearch(const QString& main, const QString& second)
{
    if (main.isEmpty() || second.isEmpty())
        return std::nullopt;
    ListRequest request = scenarioSearchBegun();
    request.filter = QStringLiteral(" ([index1] = ") + quoted(main) + QStringLiteral(" and [index2] = ")
                     + quoted(second) + QStringLiteral(")");
    // The list is titled with what was searched, as the index search titles its lists.
    request.title = main + QStringLiteral(", ") + second;
    return request;
}

std::optional<ListRequest> oneEntry(const QString& key, const QString& title)
{
    bool number = false;
    // The key goes in as a parsed number, not as text, so "12x" or an empty key yields no request.
    const qlonglong id = key.toLongLong(&number);
    if (!number)
        return std::nullopt;
    ListRequest request = searchList(
        CallerTag::indexSearch,
        "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");
    request.filter = QStringLiteral(" ([phoneid] = %1)").arg(id);
    request.title = title;
    return request;
}

}  // namespace SearchSql
