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
    // W subject buttons ("A" .. "Y"); the searches' list requests ("Search").
    // R result query builder, results screen (closing, sorting), entry screen,
    //   unit conversion, dialing codes.
    QString typeCode;
    // W subject and emergency buttons, embassy button. R the same handlers' titles.
    QString subjectCaption;
    // The list values below are written by ListRequests::record, from the
    // request a screen hands to the navigator (listrequest.h); all but
    // queryKind are emptied by the results screen's "Zurück".
    // R results screen heading.
    QString resultTitle;
    // R result query builder, results screen layout 3, entry screen.
    qint16 queryKind = 0;
    // R results screen layout and key column. Set to 0 by its "Zurück".
    qint16 gridKind = 0;
    // The complete select of the list shown, with its sort order; heading
    // clicks replace it, and the passport and visa screen keeps its lookup here.
    // R results screen.
    QString resultSql;
    // A search's condition. R result query builder, results screen, sorting.
    QString searchFilter;
    // The caller tag (callertags.h). R result query builder, results screen
    // (layout, return, sorting), entry screen. The passport and visa screen
    // empties it when it loads.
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
