#pragma once

#include <QString>

struct SharedState;

// What a click on a column heading of the results screen does to the list.
namespace SortSql {

struct Plan {
    enum Action {
        Keep,       // the list stays as it is
        Replace,    // run text as the new select
        Rebuild,    // let the result query builder compose the select, then append text
    };
    Action action = Keep;
    QString text;
};

// The plan for a heading (Label2, Label3, Label5, Label6, Label7) showing
// caption, for the list the shared state describes.
Plan forHeading(const QString& heading, const QString& caption, const SharedState& s);

}  // namespace SortSql
