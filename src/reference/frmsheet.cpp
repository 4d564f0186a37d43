/*
 * Shows the 1998 European holiday table in a headed grid. A record source reads the date, the
 * holiday's name and nineteen country columns in ID order. load sets the widths of those 21
 * columns.
 */
#include "reference/frmsheet.h"

#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"

const WindowDescription frmSheet::window = {
    .name = "frmSheet", .title = "Internationale Feiertage", .width = 11880, .height = 8055,
    .placement = WindowDescription::At, .left = 45, .top = 690, .picture = "\\graphics\\background.ppm"};

frmSheet::frmSheet()
    : Form(window)
{
    // The rows come in ID order, not by date. The column order in the select decides which grid
    // column each one becomes.
    buildSources(this, {{.name = "datPrimaryRS",
                         .sql = "select [Datum], [Feiertag],[A],[B],[CH],[DK],[E],[F],[FIN],[GB*],[GB**],[GR],[I],[IRL],"
                                "[IS],[L],[NL],[N],[P],[S],[TR] from [Sheet1] order by [ID]",
                         .recordView = true}});
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label1", .at = {120, 240, 11535, 495}, .text = "Europäische Feiertage 1998",
         .font = {.points = 13.5, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::HeadedGrid, .name = "MSFlexGrid1", .at = {100, 960, 11725, 5350}, .source = "datPrimaryRS"},
        {.kind = Control::Label, .name = "Label2", .at = {120, 6720, 2055, 255}, .text = "GB* = England und Wales"},
        {.kind = Control::Label, .name = "Label3", .at = {120, 6960, 1575, 255}, .text = "GB**= Schottland"},
        {.kind = Control::Label, .name = "Label4", .at = {120, 7200, 6135, 255},
         .text = "Alle Angaben ohne Gewähr. Einige Feiertage nur in einzelnen Landesteilen."},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {5257, 7560, 1455, 375}, .text = "Zurück"},
    });
    MSFlexGrid1_ = c.get<RecordGrid>(QStringLiteral("MSFlexGrid1"));
}

void frmSheet::load()
{
    // Column 0 is Datum and column 1 is Feiertag, as in the select.
    MSFlexGrid1_->setColumnWidthTwips(0, 670);
    MSFlexGrid1_->setColumnWidthTwips(1, 2730);
    // Columns 2 to 20 are the nineteen country codes. 670 + 2730 + 19 × 420 = 11380 twips, which
    // is less than the grid's 11725.
    for (int column = 2; column <= 20; ++column)
        MSFlexGrid1_->setColumnWidthTwips(column, 420);
}
