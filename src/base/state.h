#pragma once

#include <QString>

// The values all screens share: screens pass their requests through these
// and never call each other with arguments. Texts start empty, numbers 0.
struct SharedState {
    // Paths and connection, composed once at start-up.
    QString databaseFolder;
    QString programFolder;
    QString databaseFile;
    QString connectString;
    QString testedPicturePath;

    // The request the user is working on.
    QString categoryCode;
    QString categoryTitle;
    QString typeCode;
    QString subjectCaption;
    QString resultTitle;
    qint16 queryKind = 0;
    qint16 gridKind = 0;
    QString resultSql;
    QString searchFilter;
    QString searchMainClause;
    QString searchSecondClause;
    QString searchCityClause;
    QString openedFrom;
    QString selectedRowKey;
    QString selectedEntrySql;
    QString reportSelection;
};

SharedState& state();
// Back to the start values (tests).
void resetState();
