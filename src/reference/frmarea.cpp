/*
 * Shows a read-only grid of international access codes from a nineteen-column table. Country names
 * appear as right-aligned labels beside the rows, and a button prints the list. The constructor
 * builds the record source, the controls and the row labels, and sets the row height and default
 * column width. load then centres the top-left cell and widens three columns.
 */
#include "reference/frmarea.h"

#include "base/navigation.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"
#include "toolkit/messagebox.h"

#include <QPushButton>

const WindowDescription frmArea::window = {
    .name = "frmArea", .title = "Internationale Vorwahlen", .width = 11850, .height = 6645,
    .placement = WindowDescription::At, .left = 120, .top = 990, .backColor = 0x80000000,
    .picture = "\\graphics\\background.ppm"};

namespace {

// One row caption: the control name, its top in twips, and the country shown.
struct RowLabel {
    const char* name;
    int top;
    const char* caption;
};

// The countries called from, beside the grid rows below the first (the
// country codes beside "VON").
const RowLabel rowLabels[] = {
    {"Label1", 900, "Österreich"},   {"Label2", 1140, "Belgien"},      {"Label3", 1380, "Canada"},
    {"Label4", 1620, "Schweiz"},     {"Label5", 1860, "Deutschland"},  {"Label6", 2100, "Dänemark"},
    {"Label7", 2340, "Spanien"},     {"Label8", 2580, "Frankreich"},   {"Label9", 2820, "Großbritannien"},
    {"Label18", 3060, "Griechenland"}, {"Label17", 3300, "Italien"},   {"Label16", 3540, "Irland"},
    {"Label15", 3760, "Japan"},      {"Label14", 4000, "Luxemburg"},   {"Label13", 4240, "Norwegen"},
    {"Label12", 4480, "Niederlande"}, {"Label11", 4720, "Schweden"},   {"Label10", 4960, "Türkei"},
    {"Label19", 5205, "Amerika"},
};

// The widest code ("011 353") reads in full in a column of the default width.
const int defaultColumnWidth = 720;

}  // namespace

frmArea::frmArea()
    : Form(window)
{
    // Columns are named [1] .. [19], one per country called.
    buildSources(this, {{.name = "datPrimaryRS",
                         .sql = "select [1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11],[12],[13],[14],[15],[16],[17],"
                                "[18],[19] from [Area code Inter]",
                         .readOnly = true, .recordView = true}});
    std::vector<ControlRow> rows = {
        {.kind = Control::Label, .name = "Label20", .at = {3240, 0, 4695, 495}, .text = "Internationale Vorwahlen",
         .font = {.points = 13.5, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::Label, .name = "Label22", .at = {1440, 360, 975, 255}, .text = "NACH"},
        {.kind = Control::Label, .name = "Label21", .at = {120, 600, 1095, 255}, .text = "VON", .align = Qt::AlignRight},
        {.kind = Control::Grid, .name = "MSFlexGrid1", .at = {1320, 600, 10335, 5145}, .source = "datPrimaryRS"},
        {.kind = Control::Button, .name = "cmdPrint", .at = {4215, 6000, 1455, 375}, .text = "Drucken"},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {6300, 6000, 1455, 375}, .text = "Zurück"},
    };
    // The first nine labels are 1190 twips wide, the rest 1185.
    for (int i = 0; i < int(std::size(rowLabels)); ++i)
        rows.push_back({.kind = Control::Label, .name = rowLabels[i].name,
                        .at = {120, rowLabels[i].top, i < 9 ? 1190 : 1185, 255}, .text = rowLabels[i].caption,
                        .align = Qt::AlignRight});
    const ScreenControls c = buildControls(this, rows);
    MSFlexGrid1_ = c.get<RecordGrid>(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_->setRowHeightTwips(240);
    MSFlexGrid1_->setDefaultColumnWidthTwips(defaultColumnWidth);
    // Nineteen columns are wider than the window: the scroll bar says that
    // more lie to the right, on every platform and style.
    MSFlexGrid1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(c.get<QPushButton>(QStringLiteral("cmdPrint")), &QPushButton::clicked, this, &frmArea::printClicked);
}

void frmArea::load()
{
    MSFlexGrid1_->setCellAlignment(0, 0, Qt::AlignCenter);
    // Columns 4, 8 and 9 get 1200 twips instead of the 720 default.
    for (int column : {4, 8, 9})
        MSFlexGrid1_->setColumnWidthTwips(column, 1200);
}

void frmArea::printClicked()
{
    // The printed list asks its question, prints and says so.
    Navigation::to().printList(QStringLiteral("Vorwahlen"));
}
