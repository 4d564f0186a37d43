/*
 * Shows the table of dialing codes in one of two directions, chosen by the shared state's type
 * code. Each direction pairs a select over the Vorwahlen table with a heading. showDirection puts
 * both onto the screen's record source and heading label, and records the direction in
 * fromGermany_. load applies the asked direction when the screen loads. showForRequest switches an
 * open screen only when the asked direction differs from the one shown, then shows it.
 */
#include "reference/frmvor.h"

#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>

const WindowDescription frmVor::window = {
    .name = "frmVor", .title = "Vorwahlen", .width = 5070, .height = 8070, .placement = WindowDescription::Centred,
    .picture = "\\graphics\\background.ppm"};

namespace {

// The select whose two columns fill the grid, and the heading shown above it.
struct Direction {
    const char* sql;
    const char* heading;
};

const Direction codesFromGermany = {
    "select [Land],[Deutschland/Ausland] from [Vorwahlen]where [land]<> '' Order by [Land]",
    "Vorwahlen Deutschland-Ausland"};
const Direction codesToGermany = {
    "select [Land2],[Ausland/Deutschland] from [Vorwahlen]where [land2]<> '' Order by [Land2]",
    "Vorwahlen Ausland-Deutschland"};

// Only an exact, case-sensitive "G" means from Germany abroad; any other code means from abroad to
// Germany.
bool asksFromGermany()
{
    return state().typeCode == QLatin1String("G");
}

}  // namespace

frmVor::frmVor()
    : Form(window)
{
    datPrimaryRS_ = buildSources(this, {{.name = "datPrimaryRS", .recordView = true, .departures = {.positionCaption = false}}})
                        .get<RecordSource>(QStringLiteral("datPrimaryRS"));
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label1", .at = {240, 240, 4575, 375}, .font = {.points = 12, .bold = true},
         .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::Grid, .name = "MSFlexGrid1", .at = {120, 720, 4850, 6590}, .source = "datPrimaryRS"},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {1852, 7560, 1455, 375}, .text = "Zurück"},
    });
    Label1_ = c.get<QLabel>(QStringLiteral("Label1"));
    MSFlexGrid1_ = c.get<RecordGrid>(QStringLiteral("MSFlexGrid1"));
}

void frmVor::showForRequest()
{
    // Null while the screen is not loaded; its load then sets the direction itself.
    frmVor* open = Forms::instance<frmVor>();
    const bool wanted = asksFromGermany();
    // A screen already showing the asked direction is only brought forward, without a new query.
    if (open && open->fromGermany_ != wanted) {
        const HourglassGuard hourglass;
        open->showDirection(wanted);
        // Codes that cannot be read leave the table and its heading as they were.
        if (!open->datPrimaryRS_->refreshOrTell())
            open->showDirection(!wanted);
    }
    Forms::show<frmVor>();
}

void frmVor::load()
{
    showDirection(asksFromGermany());
    // The 3500 and 1000 twips of the two columns leave 350 of the grid's 4850 twips.
    MSFlexGrid1_->setColumnWidthTwips(0, 3500);
    MSFlexGrid1_->setColumnWidthTwips(1, 1000);
    // Only the width is set; the height stays as the control table made it.
    MSFlexGrid1_->resize(Twips::toPixels(4850), MSFlexGrid1_->height());
}

void frmVor::showDirection(bool fromGermanyAbroad)
{
    // Recorded before the select is set, so showForRequest compares against the direction last
    // applied.
    fromGermany_ = fromGermanyAbroad;
    const Direction& direction = fromGermanyAbroad ? codesFromGermany : codesToGermany;
    datPrimaryRS_->setRecordSource(QString::fromUtf8(direction.sql));
    Label1_->setText(QString::fromUtf8(direction.heading));
}
