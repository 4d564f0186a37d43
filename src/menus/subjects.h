#pragma once

#include <QString>

// Where a subject button of the category menu leads: a result list of a
// query kind (with an optional title suffix), a reference screen, or
// nowhere (the button is hidden or disabled in that category).
struct SubjectRoute {
    int queryKind = 0;       // 1 .. 5 for a result list
    QString screen;          // a reference screen's name
    QString titleSuffix;     // for some emergency lists
    bool isList() const { return queryKind > 0; }
};

namespace Subjects {

// The type letter of subject button n (1 .. 25): "A" .. "Y".
QString typeLetter(int number);
SubjectRoute route(const QString& categoryCode, int number);

}  // namespace Subjects
