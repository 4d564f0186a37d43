#pragma once

#include <QString>

struct ListRequest;
struct SharedState;

// The selects of the result lists.
namespace ResultSql {

// The select head of a query kind (1 .. 5), empty for any other.
QString head(int queryKind);

// What the builder composes a result select from.
struct Composition {
    int queryKind = 0;
    QString categoryCode;
    QString typeCode;
    QString openedFrom;
    QString searchFilter;
};
QString compose(const Composition& c);
// The result select the builder composes from the shared state.
QString compose(const SharedState& s);
// The complete select of a requested list as the results screen runs it:
// the request's select (or the builder's, composed with the request's
// values over the state's), its filter, then the sort order by company.
QString listSql(const ListRequest& request, const SharedState& s);
// The same for a list shown again from the state as it stands.
QString listSql(const QString& select, const QString& filter);

// The key column of a grid layout (1 .. 5), -1 for any other.
int keyColumn(int gridKind);
// The select of one entry of a grid layout, up to its key.
QString detailSelectHead(int gridKind);

}  // namespace ResultSql
