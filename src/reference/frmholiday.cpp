/*
 * Shows three years of holiday dates in a grid, next to a column of labels that name the holidays.
 * The constructor reads three year columns from the redletterdays table into a headed grid. It
 * then appends one right-aligned label for each entry of rowLabels after the title, grid and back
 * button, and builds all of them in one call. load then sets the grid's column widths, scroll bars
 * and heights, so that its twenty rows line up with those labels.
 */
#include "reference/frmholiday.h"

#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/screentable.h"

#include <QLabel>

const WindowDescription frmHoliday::window = {
    .name = "frmHoliday", .title = "Feiertage", .width = 9810, .height = 8310, .placement = WindowDescription::At,
    .left = 885, .top = 330, .picture = "\\graphics\\background.ppm"};

namespace {

// One holiday label: its control name, its top in twips, its text, and a tool-tip, or null for
// none.
struct RowLabel {
    const char* name;
    int top;
    const char* caption;
    const char* toolTip;
};

// The holiday names in the order of the table's rows; a star marks a
// holiday of some states or of half a day, named in its tool-tip.
const RowLabel rowLabels[] = {
    {"Label11", 720, "Neujahr", nullptr},
    {"Label12", 1040, "Heilige Drei Könige *", "Baden-Württemberg, Bayern, Sachsen - Anhalt"},
    {"Label1", 1400, "Aschermittwoch", nullptr},
    {"Label13", 1760, "Karfreitag", nullptr},
    {"Label2", 2120, "Ostern", nullptr},
    {"Label14", 2480, "Ostermontag", nullptr},
    {"Label15", 2840, "Maifeiertag", nullptr},
    {"Label3", 3200, "Christi Himmelfahrt", nullptr},
    {"Label16", 3560, "Pfingstsonntag", nullptr},
    {"Label4", 3920, "Pfingstmontag", nullptr},
    {"Label5", 4280, "Fronleichnam *",
     "Baden-Württemberg, Bayern, Hessen, Nordrhein - Westfalen, Rheinland - Pfalz, Saarland, Sachsen, Thüringen"},
    {"Label18", 4605, "Tag der Deutschen Einheit", nullptr},
    {"Label19", 4960, "Reformationstag *", "Brandenburg, Mecklenburg=Vorpommern, Sachsen, Sacjsem-Anhalt, Thüringen"},
    {"Label20", 5320, "Allerheiligen *",
     "Brandenburg, Bayern, Nordrhein - Westfalen, Rheinland - Pfalz, Saarland, Thüringen"},
    {"Label21", 5720, "Allerseelen", nullptr},
    {"Label7", 6080, "Buß- und Bettag", nullptr},
    {"Label22", 6440, "Heiligabend *", "1/2 Tag"},
    {"Label10", 6800, "1. Weihnachtsfeiertag", nullptr},
    {"Label23", 7160, "2. Weihnachtsfeiertag", nullptr},
    {"Label24", 7520, "Silvester *", "1/2 Tag"},
};

}  // namespace

frmHoliday::frmHoliday()
    : Form(window)
{
    // Only the three year columns are read. With no order by, the rows come in the table's own
    // order, and that order must match the order of rowLabels.
    buildSources(this, {{.name = "Data1", .sql = "Select [1997], [1998], [1999]from redletterdays"}});
    std::vector<ControlRow> rows = {
        {.kind = Control::Label, .name = "Label17", .at = {2880, 0, 4095, 375}, .text = "Feiertage",
         .font = {.points = 12, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::HeadedGrid, .name = "DBGrid2", .at = {2640, 375, 6000, 7470}, .source = "Data1"},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {4222, 7920, 1455, 375}, .text = "Zurück"},
    };
    // Each label is 2385 twips wide and 195 high at its own top. The tops mostly step by 360 twips
    // (1040 to 1400 to 1760), the row height that load gives the grid.
    for (const RowLabel& label : rowLabels)
        rows.push_back({.kind = Control::Label, .name = label.name, .at = {120, label.top, 2385, 195},
                        .text = label.caption, .font = {.points = 8.25, .bold = true},
                        .align = Qt::AlignRight | Qt::AlignVCenter, .toolTip = label.toolTip});
    // All rows are appended before this call, so the fixed controls and the twenty labels are made
    // together.
    const ScreenControls c = buildControls(this, rows);
    DBGrid2_ = c.get<RecordGrid>(QStringLiteral("DBGrid2"));
}

void frmHoliday::load()
{
    // Three columns of 2000 twips add up to 6000, the width the constructor gives DBGrid2.
    DBGrid2_->setDefaultColumnWidthTwips(2000);
    // Three columns fill the grid exactly and the twenty rows fit: the
    // grid needs no scroll bars. Its rows follow the labels' spacing.
    DBGrid2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The heading plus twenty rows of 360 twips comes to 225 + 7200 = 7425 twips, which fits
    // inside the grid's 7470.
    DBGrid2_->setHeadingHeightTwips(225);
    DBGrid2_->setRowHeightTwips(360);
}
