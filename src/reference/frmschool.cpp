#include "reference/frmschool.h"

#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/screentable.h"

const WindowDescription frmSchool::window = {
    .name = "frmSchool", .title = "Schulferien", .width = 10500, .height = 7500, .placement = WindowDescription::At,
    .left = 720, .top = 780, .picture = "\\graphics\\background.ppm"};

namespace {

// The states in the order of the table's rows, one label every 360 twips.
const char* const states[16] = {
    "Baden-Württemberg", "Bayern", "Berlin", "Brandenburg", "Bremen", "Hamburg", "Hessen",
    "Mecklenburg-Vorpommern", "Niedersachsen", "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland",
    "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein", "Thüringen"};

}  // namespace

frmSchool::frmSchool()
    : Form(window)
{
    buildSources(this, {{.name = "Data1",
                         .sql = "SELECT [Weihnachten 97/98], [Frühjahr 98], [Ostern 98], [Pfingsten 98], [Sommer 98], "
                                "[Herbst 98], [Weihnachten 98/99] from [schulferien Deutschland]"}});
    std::vector<QByteArray> names;
    names.reserve(16);
    std::vector<ControlRow> rows = {
        {.kind = Control::Label, .name = "Label17", .at = {2640, 120, 4095, 375}, .text = "Schulferien",
         .font = {.points = 12, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        // Seven periods read in full side by side: the grid reaches to the
        // window's right margin, in the narrow face of the classic font.
        {.kind = Control::HeadedGrid, .name = "DBGrid1", .at = {3120, 480, 7260, 6260},
         .font = {.family = "Arial Narrow"}, .source = "Data1"},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {4567, 6960, 1455, 375}, .text = "Zurück",
         .font = {.points = 9.75}},
    };
    for (int i = 0; i < 16; ++i) {
        names.push_back("Label" + QByteArray::number(i + 1));
        rows.push_back({.kind = Control::Label, .name = names.back().constData(), .at = {120, 720 + 360 * i, 2895, 345},
                        .text = states[i], .font = {.points = 9.75, .bold = true},
                        .align = Qt::AlignRight | Qt::AlignVCenter});
    }
    const ScreenControls c = buildControls(this, rows);
    DBGrid1_ = c.get<RecordGrid>(QStringLiteral("DBGrid1"));
}

void frmSchool::load()
{
    // The rows follow the labels' spacing; the columns take the width their
    // dates and headings need.
    DBGrid1_->setHeadingHeightTwips(225);
    DBGrid1_->setRowHeightTwips(360);
    DBGrid1_->fitColumnsToContents();
}
