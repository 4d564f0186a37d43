/*
 * Decides what a click on a column heading of the results screen does to the shown list. A fixed
 * table gives each heading up to four rules, each naming a kind of list, an action and a text.
 * forHeading finds the heading's row and takes the first rule whose list kind matches the shared
 * state, as tested by matches. Headings not in the table, and the Memo caption under Label7, keep
 * the list as it is.
 */
#include "results/sortsql.h"

#include "base/callertags.h"
#include "base/state.h"

namespace {

// The kinds of list a rule can apply to; Other matches every state, so it closes each row of the
// table.
enum class List { Search, Embassies, Emergencies, Other };

struct Rule {
    List list;
    SortSql::Plan::Action action;
    const char* text;
};

struct HeadingRules {
    const char* heading;
    Rule rules[4];  // the first rule whose list matches holds; the last is for any list
};

const char* const searchHead =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where";

using A = SortSql::Plan;
// Order within a row decides overlaps: in Label3 an emergency list keeps its order even when the
// type code is the search one, while in the other rows the search rule comes first. Label7 fills
// two rules; the two value-initialised ones after them are never reached, because Other before
// them always matches.
const HeadingRules table[] = {
    {"Label2", {{List::Search, A::Replace, " order by company"},
                {List::Embassies, A::Keep, nullptr},
                {List::Emergencies, A::Replace,
                 "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from "
                 "[company_qry] where [phoneclass]= 'Notfall' and [cat]<>'sc' order by [company]"},
                {List::Other, A::Rebuild, " order by company"}}},
    {"Label3", {{List::Emergencies, A::Keep, nullptr},
                {List::Search, A::Replace, " order by phoneclass"},
                {List::Embassies, A::Keep, nullptr},
                {List::Other, A::Rebuild, " order by phoneclass"}}},
    {"Label5", {{List::Search, A::Replace, " order by citydialcode"},
                {List::Embassies, A::Keep, nullptr},
                {List::Emergencies, A::Replace,
                 "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from "
                 "[company_qry] where  [phoneclass] = 'Notfall' and [cat]<>'sc'  order by [Citydialcode]"},
                {List::Other, A::Rebuild, " order by [citydialcode]"}}},
    {"Label6", {{List::Search, A::Replace, " order by cityname"},
                {List::Embassies, A::Keep, nullptr},
                {List::Emergencies, A::Replace,
                 "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from "
                 "[company_qry] where  [phoneclass] = 'Notfall' and [cat]<>'sc' order by [CityName]"},
                {List::Other, A::Rebuild, " order by cityname"}}},
    {"Label7", {{List::Embassies, A::Keep, nullptr},
                {List::Other, A::Rebuild, " order by address"}}},
};

// Tests one rule's list kind against the state: Search by the type code, Embassies and Emergencies
// by the tag of the screen the list was opened from.
bool matches(List list, const SharedState& s)
{
    switch (list) {
    case List::Search: return s.typeCode == TypeCode::search;
    case List::Embassies: return s.openedFrom == CallerTag::embassyList;
    case List::Emergencies: return s.openedFrom == CallerTag::allEmergencies;
    case List::Other: return true;
    }
    return false;
}

}  // namespace

namespace SortSql {

Plan forHeading(const QString& heading, const QString& caption, const SharedState& s)
{
    // The memo column is not sorted.
    if (heading == QLatin1String("Label7") && caption == QLatin1String("Memo"))
        return {};
    for (const HeadingRules& h : table) {
        if (heading != QLatin1String(h.heading))
            continue;
        for (const Rule& r : h.rules) {
            if (!matches(r.list, s))
                continue;
            // Keep rules hold a null text, which becomes an empty string here.
            QString text = QString::fromLatin1(r.text);
            // A search list is sorted as its own select, with the search filter.
            if (r.list == List::Search)
                text = QString::fromLatin1(searchHead) + s.searchFilter + text;
            // For example, Label2 on a search list gives Replace with searchHead, then the state's
            // search filter, then " order by company".
            return {r.action, text};
        }
    }
    // An unknown heading yields the default plan: Keep with an empty text.
    return {};
}

}  // namespace SortSql
