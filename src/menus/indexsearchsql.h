#pragma once

#include <QString>

// The selects that narrow the index search's three lists to what fits the
// texts of the other two boxes.
namespace IndexSearchSql {

enum Box { MainBox, SecondBox, CityBox };

// The select that fills one box's list, from the texts of all three boxes.
QString narrowing(Box box, const QString& main, const QString& second, const QString& city);

}  // namespace IndexSearchSql
