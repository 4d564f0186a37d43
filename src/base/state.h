#pragma once

#include <QString>

// The values all screens share: screens pass their requests through these
// and never call each other with arguments. Texts start empty, numbers 0.
// Each value names the screens that write it (W), read it (R) and empty it.
struct SharedState {
    // Paths and connection: W start-up only.
    QString databaseFolder;     // R start-up
    QString programFolder;      // R screens' pictures, printed lists, dialing codes
    QString databaseFile;       // R every record source, printed lists
    QString connectString;      // R index-search sources, printed lists
    QString testedPicturePath;  // R entry screen (emergency badge)

    // W main menu category buttons, "EM" by its emergency index button.
    // R category menu, result query builder, entry screen.
    QString categoryCode;
    // W main menu. R category menu, passport and visa screen (embassy list title).
    QString categoryTitle;
    // W subject buttons ("A" .. "Y"); index and scenario search ("Search").
    // R result query builder, results screen (closing, sorting), entry screen,
    //   unit conversion, dialing codes.
    QString typeCode;
    // W subject and emergency buttons, embassy button. R the same handlers' titles.
    QString subjectCaption;
    // W subject and emergency buttons, main menu emergency list, index and
    //   scenario search, passport and visa screen. R results screen heading.
    //   Emptied by its "Zurück".
    QString resultTitle;
    // W subject and emergency buttons, searches, visa services.
    // R result query builder, results screen layout 3, entry screen.
    qint16 queryKind = 0;
    // W as queryKind, main menu emergency list, embassy list.
    // R results screen layout and key column. Set to 0 by its "Zurück".
    qint16 gridKind = 0;
    // W result query builder, main menu emergency list, searches, category
    //   emergency button, passport and visa screen; the results screen appends
    //   its sort order and heading clicks replace it.
    // R results screen. Emptied by its "Zurück".
    QString resultSql;
    // W index and scenario search. R result query builder, results screen
    //   (load, sorting). Emptied by its "Zurück".
    QString searchFilter;
    // W index and scenario search while they compose searchFilter.
    QString searchMainClause;
    QString searchSecondClause;
    QString searchCityClause;
    // W the screens that hand a list over (tags in callertags.h).
    // R result query builder, results screen (layout, return, sorting),
    //   entry screen. Emptied by the results screen's "Zurück".
    QString openedFrom;
    // W results screen (load, line click). R its line click.
    QString selectedRowKey;
    // W results screen line click, entry screen "Suchen". R entry screen.
    //   Emptied by its "Schließen".
    QString selectedEntrySql;
    // W entry screen "Zum Drucken speichern" (appends). R main menu "Report"
    //   and closing. Emptied after each telephone-list print.
    QString reportSelection;
};

SharedState& state();
// Back to the start values (tests).
void resetState();
