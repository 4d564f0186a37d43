/*
 * Shows one year's trade fairs in a grid; the year is picked in a drop-down filled with the
 * distinct years stored in the table. Two hidden record sources are made without a select: one
 * feeds the year list, the other the grid. load gives both their selects, starts at 1998 and lays
 * out the table. After that, the button or a year entered in the list runs showYear. It checks the
 * text against a fixed set of years, swaps the grid's select, refreshes and lays the table out
 * again. The headings are separate labels, moved over the grid's columns after each change of
 * width.
 */
#include "reference/frmmessetermine.h"

#include "base/names.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"
#include "toolkit/messagebox.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The grid's left edge in twips. Each heading's position is counted from here.
constexpr int gridLeft = 120;
// A heading stands this far right of its column's left edge.
constexpr int headingIndent = 120;
// The date column width as laid out. A date that measures wider in the grid's font takes the extra
// from the remarks column.
constexpr int designedDateWidth = 600;
constexpr int designedRemarksWidth = 5073;

}  // namespace

const WindowDescription frmMessetermine::window = {
    .name = "frmMessetermine", .title = "Messetermine", .width = 11640, .height = 8010,
    .placement = WindowDescription::At, .left = 120, .top = 615, .picture = "\\graphics\\background.ppm"};

// An exact, case-sensitive match against four years. Any other text is refused, including an empty
// one or one with a space.
bool frmMessetermine::isAcceptedYear(const QString& text)
{
    static const QStringList years = {QStringLiteral("1998"), QStringLiteral("1999"), QStringLiteral("2000"),
                                      QStringLiteral("2001")};
    return years.contains(text, Qt::CaseSensitive);
}

QString frmMessetermine::yearSql(const QString& year)
{
    // The year is placed between quotes in the where clause. showYear passes only texts that
    // isAcceptedYear has accepted.
    return QStringLiteral("select [Company],[Anfang],[Ende],[CityName],[Memo] from [Messetermine] where [Jahr]='")
           + year + QStringLiteral("' order by [Company]");
}

frmMessetermine::frmMessetermine()
    : Form(window)
{
    // Neither source gets a select here. load sets both before anything reads them.
    const ScreenControls sources = buildSources(this, {
        {.name = "DataMainSrch", .readOnly = true, .visible = false, .recordView = true},
        {.name = "datSecondaryRS", .visible = false, .recordView = true},
    });
    DataMainSrch_ = sources.get<RecordSource>(QStringLiteral("DataMainSrch"));
    datSecondaryRS_ = sources.get<RecordSource>(QStringLiteral("datSecondaryRS"));

    const FontSpec headingFont{.points = 9.75};
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label7", .at = {240, 120, 11055, 375}, .text = "Messetermine",
         .font = {.points = 13.5, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::Label, .name = "Label1", .at = {240, 600, 735, 375}, .text = "Jahr", .font = {.points = 12, .bold = true}},
        {.kind = Control::DropDown, .name = "cmbMainSrch", .at = {1080, 600, 1800, 360}, .source = "DataMainSrch", .column = "jahr"},
        {.kind = Control::Button, .name = "Command1", .at = {3120, 600, 1575, 375}, .text = "Anzeigen"},
        {.kind = Control::Label, .name = "Label2", .at = {240, 1080, 1215, 270}, .font = headingFont},
        {.kind = Control::Label, .name = "Label3", .at = {3720, 1080, 735, 270}, .font = headingFont},
        {.kind = Control::Label, .name = "Label4", .at = {4440, 1080, 855, 270}, .font = headingFont},
        {.kind = Control::Label, .name = "Label5", .at = {5040, 1080, 855, 270}, .font = headingFont},
        {.kind = Control::Label, .name = "Label6", .at = {7080, 1080, 855, 270}, .font = headingFont},
        {.kind = Control::Grid, .name = "MSFlexGrid1", .at = {gridLeft, 1440, 11295, 5895}, .source = "datSecondaryRS"},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {5137, 7440, 1455, 375}, .text = "Zurück"},
    });
    cmbMainSrch_ = c.get<BoundComboBox>(QStringLiteral("cmbMainSrch"));
    MSFlexGrid1_ = c.get<RecordGrid>(QStringLiteral("MSFlexGrid1"));
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6"})
        headings_ << c.get<QLabel>(QString::fromLatin1(name));
    connect(c.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &frmMessetermine::showYear);
    // The button and a year entered in the list both run the same check, refresh and layout.
    connect(cmbMainSrch_, &BoundComboBox::entered, this, &frmMessetermine::showYear);
}

void frmMessetermine::load()
{
    // The list offers the distinct years stored in the table, but showYear still accepts only the
    // fixed years in isAcceptedYear.
    DataMainSrch_->setRecordSource(QStringLiteral("select distinct jahr from [Messetermine] "));
    // The list starts at the same year the grid's first select loads, so the two agree when the
    // screen opens.
    cmbMainSrch_->setText(QStringLiteral("1998"));
    // The first list also shows the row key, as a sixth column at the right.
    datSecondaryRS_->setRecordSource(QStringLiteral(
        "select [Company],[Anfang],[Ende],[CityName],[Memo], [ID] from [Messetermine] where [Jahr]='1998' order by [Company]"));
    // Sets the headings and widths for this first select; showYear does the same after each change
    // of year.
    layOutTable();
}

void frmMessetermine::showYear()
{
    const QString year = cmbMainSrch_->text();
    // When a year is refused, the grid keeps its last select and layout.
    if (!isAcceptedYear(year)) {
        MessageBoxes& boxes = MessageBoxes::instance();
        boxes.shared(QStringLiteral("Bitte geben Sie einen Wert in das Auswahlfenster ein!"), Msg::OKOnly,
                     QString::fromLatin1(Names::applicationTitle));
        boxes.style = Msg::Information;
        return;
    }
    // The select is replaced first, and refreshOrTell then reloads the grid with it.
    datSecondaryRS_->setRecordSource(yearSql(year));
    datSecondaryRS_->refreshOrTell();
    layOutTable();
}

void frmMessetermine::layOutTable()
{
    // Redraw is off while the widths change and on again at the end, so the grid is drawn once
    // with its final widths.
    MSFlexGrid1_->setRedraw(false);
    const char* const texts[] = {"Messe", "Anfang", "Ende", "Stadt", "Memo"};
    for (int i = 0; i < headings_.size(); ++i)
        headings_.at(i)->setText(QString::fromUtf8(texts[i]));
    // A date column is as wide as a whole date (TT.MM.JJJJ); the remarks
    // give up what the dates take beyond their designed width, and are
    // elided at the column's end with the whole text in their tool-tip.
    const int date = dateColumnWidth();
    // If a date needs 700 twips, the remarks get 5073 − 2 × (700 − 600) = 4873. At 600 or less,
    // the dates stay 600 wide and the remarks 5073.
    const int widths[5] = {3600, date, date, 1100, designedRemarksWidth - 2 * (date - designedDateWidth)};
    int left = gridLeft;
    for (int column = 0; column < 5; ++column) {
        MSFlexGrid1_->setColumnWidthTwips(column, widths[column]);
        QLabel* heading = headings_.at(column);
        // Only the x position changes; it is converted from twips to pixels. For the second
        // heading: 120 + 3600 + 120 = 3840 twips.
        heading->move(Twips::toPixels(left + headingIndent), heading->y());
        left += widths[column];
    }
    MSFlexGrid1_->setRedraw(true);
    MSFlexGrid1_->show();
}

int frmMessetermine::dateColumnWidth() const
{
    // The style's horizontal focus-frame margin plus one pixel is used on each side of a date.
    const int margin = MSFlexGrid1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, MSFlexGrid1_) + 1;
    const int pixels = MSFlexGrid1_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 2 * margin + 1;
    // Measures a sample date in the grid's own font, adds both margins and one pixel, and converts
    // to twips. The result is never less than the 600 twips laid out.
    return std::max(designedDateWidth, Twips::fromPixels(pixels));
}
