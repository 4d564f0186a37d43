#include "menus/indexsearchsql.h"

#include "base/sqltext.h"

namespace {

// Per box, by which of the two other boxes hold text: neither, the first
// other, the second other, both. %M, %S and %C stand for the quoted texts
// of the main, second and city boxes; a city text begins a like pattern, in
// which its own wildcards work as wildcards.
const char* const texts[3][4] = {
    {   // the main box; the others are the second and the city box
        "select distinct [index1] from indexes where [index1] <> '' order by [index1]",
        "select distinct [index1] from indexes where [index2]= '%S'",
        "select distinct [index1] from indexes where [cityname]like '%C*'",
        "select distinct [index1] from indexes where [index2]= '%S' and [cityname] like '%C*'",
    },
    {   // the second box; the others are the main and the city box
        "select distinct [index2] from indexes where [index2] <> '' order by [index2]",
        "select distinct [index2] from indexes where [index1] ='%M'",
        "select distinct [index2] from indexes where [cityname] like'%C*'",
        "select distinct [index2] from indexes where [index1] ='%M' and [cityname] like '%C*'",
    },
    {   // the city box; the others are the main and the second box
        "select distinct [cityname] from indexes where [cityname] <> '' order by [cityname]",
        "select distinct [cityname] from indexes where [cityname] <> '' and [index1] = '%M'",
        "select distinct [cityname] from indexes where [cityname] <> '' and [index2] = '%S'",
        "select distinct [cityname] from indexes where [cityname] <> '' and [index1] = '%M'and [index2]= '%S'",
    },
};

}  // namespace

namespace IndexSearchSql {

QString narrowing(Box box, const QString& main, const QString& second, const QString& city)
{
    const QString& firstOther = box == MainBox ? second : main;
    const QString& secondOther = box == CityBox ? second : city;
    const int variant = (firstOther.isEmpty() ? 0 : 1) | (secondOther.isEmpty() ? 0 : 2);
    const QString pattern = QString::fromLatin1(texts[box][variant]);
    // One pass, so a typed "%S" is never taken for a placeholder.
    QString sql;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        if (c == QLatin1Char('%') && next == QLatin1Char('M'))
            sql += SqlText::value(main), ++i;
        else if (c == QLatin1Char('%') && next == QLatin1Char('S'))
            sql += SqlText::value(second), ++i;
        else if (c == QLatin1Char('%') && next == QLatin1Char('C'))
            sql += SqlText::value(city), ++i;
        else
            sql += c;
    }
    return sql;
}

}  // namespace IndexSearchSql
