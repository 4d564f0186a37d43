/*
 * Maps a subject button number and a category code to a SubjectRoute using two tables of text
 * cells. A number in a cell is a result list's query kind, other text is a screen name, and an
 * empty cell is no route; a bar separates a title suffix. Buttons 1 .. 16 read the small table and
 * 17 .. 25 the large one, each in the column of the category code.
 */
#include "menus/subjects.h"

#include <QHash>
#include <QStringList>

namespace {

// Small buttons btn_1 .. btn_16, categories TR, CM, CC, SV.
const char* const smallRoutes[16][4] = {
    {"1", "3", "3", "1"},
    {"2", "3", "", "1"},
    {"2", "3", "3", "1"},
    {"2", "3", "", "1"},
    {"2", "3", "", "1"},
    {"2", "frmArea", "", "1"},
    {"2", "frmVor", "", "3"},
    {"2", "frmVor", "", "3"},
    {"2", "3", "3", "1"},
    {"2", "4", "", "1"},
    {"2", "5", "3", "3"},
    {"2", "frmDialCost", "", "1"},
    {"2", "", "", ""},
    {"1", "", "", ""},
    {"2", "", "", ""},
    {"2", "", "", ""},
};
// The order matches the columns of smallRoutes.
const char* const smallCategories[4] = {"TR", "CM", "CC", "SV"};

// Large buttons btn_17 .. btn_25, categories CV, WR, TV, EV, EM; a list's
// title suffix follows a bar.
const char* const largeRoutes[9][5] = {
    {"frmConv", "3", "3", "frmMessetermine", "2|  (Notfall 110)"},
    {"frmConv", "3", "1", "frmMesseg", "2|  (Notfall 112)"},
    {"frmShoes", "3", "3", "2", "2"},
    {"frmCurr", "3", "frmVisa", "2", "2"},
    {"frmConv", "3", "frmGerem", "1", "2"},
    {"frmConv", "4", "2", "1", "1"},
    {"frmConv", "3", "frmHoliday", "2", "1|  (Notfall 110)"},
    {"frmCloth", "3", "frmSheet", "1", "2|  (Notfall 110)"},
    {"", "3", "frmSchool", "2", "1|  (Notfall 110)"},
};
const char* const largeCategories[5] = {"CV", "WR", "TV", "EV", "EM"};

// "2|  (Notfall 110)" gives query kind 2 with suffix "  (Notfall 110)". "frmConv" gives a screen.
// "" gives a default route, whose kind 0 makes isList false.
SubjectRoute parse(const char* cell)
{
    SubjectRoute r;
    const QString text = QString::fromLatin1(cell);
    if (text.isEmpty())
        return r;
    const QStringList parts = text.split(QLatin1Char('|'));
    bool isNumber = false;
    const int kind = parts.first().toInt(&isNumber);
    if (isNumber)
        r.queryKind = kind;
    else
        r.screen = parts.first();
    r.titleSuffix = parts.value(1);
    return r;
}

// An unknown code gives -1, which route turns into an empty route.
int indexOf(const char* const* codes, int count, const QString& code)
{
    for (int i = 0; i < count; ++i)
        if (code == QLatin1String(codes[i]))
            return i;
    return -1;
}

}  // namespace

namespace Subjects {

QString typeLetter(int number)
{
    // 1 gives "A" and 25 gives "Y"; the number is not range-checked.
    return QString(QChar('A' + number - 1));
}

SubjectRoute route(const QString& categoryCode, int number)
{
    if (number >= 1 && number <= 16) {
        const int c = indexOf(smallCategories, 4, categoryCode);
        // For example, route("CC", 11) reads smallRoutes[10][2], "3": a list of kind 3.
        return c < 0 ? SubjectRoute{} : parse(smallRoutes[number - 1][c]);
    }
    if (number >= 17 && number <= 25) {
        const int c = indexOf(largeCategories, 5, categoryCode);
        return c < 0 ? SubjectRoute{} : parse(largeRoutes[number - 17][c]);
    }
    return SubjectRoute{};
}

}  // namespace Subjects
