/*
 * Runs the results screen, which loads one result list into a grid bound to the EmergencyData
 * record source. load() works out the list's query and stores it in both the shared state and
 * lastListSql(), then fits the headings and grid columns to the state's grid kind. Clicking a
 * heading re-sorts through SortSql, and clicking a row stores the entry's key and detail select in
 * the shared state and opens frmCompany_qry. The context menus read keys from the grid's key
 * column.
 */
#include "results/frmdetails.h"

#include "base/callertags.h"
#include "base/names.h"
#include "base/navigation.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/screentable.h"
#include "results/buildresultsql.h"
#include "results/frmcompany_qry.h"
#include "results/numbermenu.h"
#include "results/resultsql.h"
#include "results/sortsql.h"
#include "toolkit/clicklabel.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace {

// Column set for one grid kind: a heading with a null caption is hidden, and a zero width ends the
// list of grid column widths in twips.
struct Layout {
    const char* captions[5];  // Label2, Label7, Label6, Label5, Label3; nullptr hides
    int widths[6];
};

// Indexed directly by grid kind 1 to 5, so entry 0 stays empty and unused. Kind 3 fills five
// widths, so the sixth is zero and stops the width loop after column 4; kind 5 stops after column
// 2.
const Layout layouts[6] = {
    {},
    {{"Firma", "Straße", "Stadt", "Telefon", "Typ"}, {3000, 2400, 1750, 800, 1500, 1000}},
    {{"Firma", "Memo", "Stadt", "Telefon", "Typ"}, {3000, 2400, 1750, 800, 1500, 1245}},
    {{"Firma", "Memo", nullptr, "Telefon", "Typ"}, {3000, 4060, 800, 1550, 1285}},
    {{"Firma", "Memo", nullptr, "Fax", "Typ"}, {3000, 4060, 2350, 1550, 800}},
    {{"Firma", "Memo", nullptr, "Internet address", nullptr}, {3000, 4060, 3900}},
};

// The complete text of the list a results screen ran last: the request
// with its filter and sort order. A list closed other than by "Zurück"
// leaves it in resultSql; shown again, it runs as it stands.
QString& lastListSql()
{
    // Function-local static, so the text outlives every frmDetails instance, including one
    // discarded by discardForNewList().
    static QString text;
    return text;
}

// Positions are in twips and converted to pixels; the vertical position is kept.
void setLeft(QWidget* w, int left)
{
    w->move(Twips::toPixels(left), w->y());
}

void setWidth(QWidget* w, int width)
{
    // Only the width changes; the height stays as built.
    w->resize(Twips::toPixels(width), w->height());
}

}  // namespace

const WindowDescription frmDetails::window = {
    .name = "frmDetails", .title = "Details", .child = true, .width = 10860, .height = 7815,
    .backColor = 0x80000000, .picture = "\\graphics\\background.ppm"};

// Builds the controls in twips. Each of the five headings sorts by its own name and caption, and
// the grid's cells feed lineClicked and the row context menu.
frmDetails::frmDetails()
    : Form(window)
{
    EmergencyData_ = buildSources(this, {{.name = "EmergencyData"}}).get<RecordSource>(QStringLiteral("EmergencyData"));
    const FontSpec headingFont{.family = "Arial", .points = 9.75, .bold = true};
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "lblSubSection", .at = {720, 1500, 10695, 450}, .font = {.points = 18, .bold = true, .italic = true},
         .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::Heading, .name = "Label2", .at = {720, 2040, 3000, 375}, .font = headingFont, .foreColor = 0x8000000D},
        {.kind = Control::Heading, .name = "Label7", .at = {3840, 2040, 2280, 375}, .font = headingFont, .foreColor = 0x8000000D},
        {.kind = Control::Heading, .name = "Label6", .at = {6360, 2040, 1635, 375}, .font = headingFont, .foreColor = 0x8000000D},
        {.kind = Control::Heading, .name = "Label5", .at = {7920, 2040, 2175, 375}, .font = headingFont, .foreColor = 0x8000000D},
        {.kind = Control::Heading, .name = "Label3", .at = {10215, 2040, 1200, 375}, .font = headingFont, .foreColor = 0x8000000D},
        {.kind = Control::Grid, .name = "MSFlexGrid1", .at = {720, 2400, 10695, 3975}, .source = "EmergencyData"},
        {.kind = Control::Label, .name = "Label4", .at = {720, 6480, 9015, 375}, .font = headingFont},
        {.kind = Control::Label, .name = "Label9", .at = {720, 6720, 9255, 375}, .font = headingFont},
        {.kind = Control::Button, .name = "cmdClose", .at = {5040, 7200, 1335, 375}, .text = "Zurück"},
    });
    lblSubSection_ = c.get<QLabel>(QStringLiteral("lblSubSection"));
    Label2_ = c.get<ClickLabel>(QStringLiteral("Label2"));
    Label7_ = c.get<ClickLabel>(QStringLiteral("Label7"));
    Label6_ = c.get<ClickLabel>(QStringLiteral("Label6"));
    Label5_ = c.get<ClickLabel>(QStringLiteral("Label5"));
    Label3_ = c.get<ClickLabel>(QStringLiteral("Label3"));
    for (ClickLabel* heading : {Label2_, Label7_, Label6_, Label5_, Label3_})
        connect(heading, &ClickLabel::clicked, this, [this, heading] { sortBy(heading); });
    MSFlexGrid1_ = c.get<RecordGrid>(QStringLiteral("MSFlexGrid1"));
    connect(MSFlexGrid1_, &RecordGrid::cellClicked, this, [this](int row, int) { lineClicked(row); });
    MSFlexGrid1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSFlexGrid1_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showNumberMenu(MSFlexGrid1_->viewport()->mapToGlobal(at), MSFlexGrid1_->rowAt(at.y()));
    });
    // A right click on the screen outside the grid passes row -1, so the menu shows only the list
    // export.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showNumberMenu(mapToGlobal(at), -1); });
    Label4_ = c.get<QLabel>(QStringLiteral("Label4"));
    Label9_ = c.get<QLabel>(QStringLiteral("Label9"));
    connect(c.get<QPushButton>(QStringLiteral("cmdClose")), &QPushButton::clicked, this, &frmDetails::returnClicked);
}

void frmDetails::showList()
{
    Forms::show<frmDetails>();
}

void frmDetails::showList(const QString& listSql)
{
    discardForNewList();
    auto* fresh = new frmDetails;
    fresh->requestedSql_ = listSql;
    Forms::loadAndShow(fresh);
}

void frmDetails::discardForNewList()
{
    if (!Forms::isLoaded<frmDetails>())
        return;
    if (frmCompany_qry* entry = Forms::instance<frmCompany_qry>())
        Forms::discard(entry);
    Forms::discard(Forms::instance<frmDetails>());
}

void frmDetails::load()
{
    SharedState& s = state();
    Label4_->setText(QStringLiteral("Für weitergehende Informationen klicken Sie auf einen Eintrag!"));
    Label9_->setText(QStringLiteral("Zum Sortieren klicken Sie auf die jeweilige Kategorien (außer Memo)!"));
    MSFlexGrid1_->setRedraw(false);
    lblSubSection_->setText(s.resultTitle);
    // A list asked for comes complete; one shown again from the state runs
    // as it stands, or gets its filter and sort order the first time.
    QString sql = requestedSql_;
    // Reuse needs an exact match with the last list and a non-empty text. Otherwise the filter and
    // " order by [company]" are appended. For example, resultSql "select … from [company_qry]"
    // with filter "where [x]" becomes "select … from [company_qry]where [x] order by [company]".
    if (sql.isEmpty())
        sql = s.resultSql == lastListSql() && !s.resultSql.isEmpty() ? s.resultSql
                                                                      : ResultSql::listSql(s.resultSql, s.searchFilter);
    // Storing the same text in both places makes the next load with an unchanged state run it as
    // it stands, instead of appending the filter and order again.
    s.resultSql = sql;
    lastListSql() = sql;
    applyLayout(s.gridKind);
    EmergencyData_->setRecordSource(sql);
    MSFlexGrid1_->setRedraw(true);
    // Reads row 0, column 1 of the freshly filled grid after redraw is back on.
    s.selectedRowKey = MSFlexGrid1_->cellText(0, 1);
}

void frmDetails::applyLayout(int gridKind)
{
    // An unknown kind leaves the headings and column widths exactly as they were.
    if (gridKind < 1 || gridKind > 5)
        return;
    const Layout& layout = layouts[gridKind];
    ClickLabel* headings[5] = {Label2_, Label7_, Label6_, Label5_, Label3_};
    for (int i = 0; i < 5; ++i) {
        headings[i]->setVisible(layout.captions[i] != nullptr);
        headings[i]->setText(layout.captions[i] ? QString::fromUtf8(layout.captions[i]) : QString());
    }
    // These overrides run after the table captions, so they replace the caption of that one
    // heading.
    if (gridKind == 1 && state().openedFrom == CallerTag::embassyList)
        Label2_->setText(QStringLiteral("Land"));
    if (gridKind == 3 && state().queryKind == 4)
        Label5_->setText(QStringLiteral("Fax"));
    // Kinds 3 to 5 hide Label6, so Label7 widens into its place, and Label5 widens further for
    // kind 5 where Label3 is also hidden.
    if (gridKind >= 3) {
        setWidth(Label7_, 4050);
        if (gridKind == 5)
            setWidth(Label5_, 3455);
    }
    setLeft(Label2_, 720);
    setLeft(Label7_, 3825);
    // Label6 is moved only for the kinds that show it.
    if (gridKind <= 2)
        setLeft(Label6_, 6200);
    setLeft(Label5_, 7920);
    setLeft(Label3_, 10215);
    // Stops at the first zero width, so kinds with fewer columns leave the later grid columns
    // untouched.
    for (int c = 0; c < 6 && layout.widths[c] > 0; ++c)
        MSFlexGrid1_->setColumnWidthTwips(c, layout.widths[c]);
}

void frmDetails::lineClicked(int row)
{
    SharedState& s = state();
    // Kept until the method returns, across the switch of screens.
    const HourglassGuard hourglass;
    if (s.gridKind >= 1 && s.gridKind <= 5) {
        // keyColumn gives the [phoneid] column for the kind, and the detail select ends in "= ",
        // so the key is appended as the number itself.
        s.selectedRowKey = MSFlexGrid1_->cellText(row, ResultSql::keyColumn(s.gridKind));
        s.selectedEntrySql = ResultSql::detailSelectHead(s.gridKind) + s.selectedRowKey;
    }
    // With no key there is no entry to open, and the list stays on screen.
    if (!s.selectedRowKey.isEmpty()) {
        Forms::hide(this);
        Forms::show<frmCompany_qry>();
    }
}

void frmDetails::returnClicked()
{
    SharedState& s = state();
    s.resultSql.clear();
    s.searchFilter.clear();
    lblSubSection_->clear();
    s.resultTitle.clear();
    s.gridKind = 0;
    MousePointer::set(MousePointer::Default);
    Forms::unload(this);
    // openedFrom is read here and only cleared afterwards, so the navigator still knows which
    // screen to return to.
    Navigation::to().returnFromResultList(s.openedFrom);
    s.openedFrom.clear();
}

void frmDetails::unloading()
{
    // From a search, closing leads back to the main menu; otherwise the screen is only hidden and
    // keeps its list.
    if (state().typeCode == TypeCode::search) {
        Navigation::to().showMainMenu();
    } else {
        Forms::hide(this);
    }
}

void frmDetails::sortBy(ClickLabel* heading)
{
    MSFlexGrid1_->setRedraw(false);
    // Kept so that a sort the engine rejects can be undone.
    const QString before = state().resultSql;
    const SortSql::Plan plan = SortSql::forHeading(heading->objectName(), heading->text(), state());
    // Keep changes nothing; Rebuild regenerates the base select before appending the plan's text;
    // any other action uses the plan's text as the whole query.
    if (plan.action != SortSql::Plan::Keep) {
        QString sql = plan.text;
        if (plan.action == SortSql::Plan::Rebuild) {
            Module1::BuildResultSql();
            sql = state().resultSql + plan.text;
        }
        state().resultSql = sql;
        EmergencyData_->setRecordSource(sql);
        // lastListSql follows only a successful sort, so a later load reruns the sorted list
        // unchanged.
        if (const EngineError error = EmergencyData_->refresh(); !error.failed()) {
            lastListSql() = sql;
        } else {
            // Both the state and the record source go back to the old list, so the grid shows what
            // it showed before.
            state().resultSql = before;
            EmergencyData_->setRecordSource(before);
            MousePointer::set(MousePointer::Default);
            MessageBoxes::instance().own(
                {QStringLiteral("Diese Liste lässt sich nicht nach „%1“ sortieren; sie bleibt, wie sie war.\n\n%2")
                     .arg(heading->text(), error.message),
                 Msg::OKOnly | Msg::Exclamation, QString::fromLatin1(Names::applicationTitle)});
        }
    }
    MousePointer::set(MousePointer::Default);
    MSFlexGrid1_->setRedraw(true);
}

void frmDetails::showNumberMenu(const QPoint& globalPos, int row)
{
    QMenu* menu = NumberMenu::create(this);
    // Entry actions only for a real row; a key that does not parse still adds them, greyed.
    if (row >= 0) {
        NumberMenu::addEntryActions(menu, keyOfRow(row));
        menu->addSeparator();
    }
    // Export is enabled only when the kind has a key column and the source has fetched rows.
    const bool hasRows = ResultSql::keyColumn(state().gridKind) >= 0 && EmergencyData_->fetchedRowCount() > 0;
    NumberMenu::addListExport(menu, hasRows, [this] { return keysOfAllRows(); });
    menu->popup(globalPos);
}

std::optional<qint64> frmDetails::keyOfRow(int row) const
{
    const int column = ResultSql::keyColumn(state().gridKind);
    bool ok = false;
    // With no key column, ok stays false; text that is not a whole number also fails, and both
    // cases give nullopt.
    const qint64 key = column < 0 ? 0 : MSFlexGrid1_->cellText(row, column).toLongLong(&ok);
    return ok ? std::optional(key) : std::nullopt;
}

QList<qint64> frmDetails::keysOfAllRows() const
{
    const int column = ResultSql::keyColumn(state().gridKind);
    if (column < 0)
        return {};
    // Every row of the list, also those the grid has not shown yet.
    const RowSet& rows = EmergencyData_->rows();
    QList<qint64> keys;
    keys.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        bool ok = false;
        const qint64 key = rows.text(r, column).toLongLong(&ok);
        // Rows whose key does not parse are skipped, so the list may be shorter than the row
        // count.
        if (ok)
            keys << key;
    }
    return keys;
}
