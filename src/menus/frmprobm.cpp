/*
 * The scenario search form. The first drop-down lists the distinct problem areas. The second lists
 * the detailed problems of the chosen area, and its query is built only when that box is clicked.
 * Changing the first box empties the second. Start or Enter passes both texts to
 * SearchSql::scenarioSearch and shows the resulting list while wait labels are on screen, then
 * clears both boxes.
 */
#include "menus/frmprobm.h"

#include "base/listrequest.h"
#include "base/navigation.h"
#include "base/sqltext.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/screentable.h"
#include "menus/searchsql.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

const WindowDescription frmProbm::window = {
    .name = "frmProbm", .title = "Szenario - Trelvik", .width = 9810, .height = 4095,
    .placement = WindowDescription::At, .left = 1065, .top = 2805, .picture = "\\graphics\\background.ppm"};

frmProbm::frmProbm()
    : Form(window)
{
    // DataMainSrch has a fixed query. DataScndSrch starts without one until secondBoxClicked sets
    // it.
    const ScreenControls sources = buildSources(this, {
        {.name = "DataMainSrch", .sql = "select distinct[Problemfälle] from [Problems] order by [Problemfälle]", .readOnly = true},
        {.name = "DataScndSrch", .readOnly = true},
    });
    DataMainSrch_ = sources.get<RecordSource>(QStringLiteral("DataMainSrch"));
    DataScndSrch_ = sources.get<RecordSource>(QStringLiteral("DataScndSrch"));
    const FontSpec boxLabel{.family = "Arial", .points = 12, .bold = true};
    const FontSpec waitLabel{.points = 9.75, .bold = true, .italic = true};
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label5", .at = {1080, 120, 4455, 615}, .text = "Szenario - Trelvik",
         .font = {.points = 18, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::Label, .name = "Label1", .at = {720, 1080, 5535, 375}, .font = boxLabel},
        {.kind = Control::DropDown, .name = "cmbMainSrch", .at = {720, 1680, 5520, 360}, .font = {.points = 9.75},
         .source = "DataMainSrch", .column = "Problemfälle"},
        {.kind = Control::Label, .name = "Label2", .at = {720, 2280, 5295, 360}, .font = boxLabel},
        {.kind = Control::DropDown, .name = "cmbSecondSrch", .at = {720, 2760, 5520, 360}, .font = {.points = 9.75},
         .source = "DataScndSrch", .column = "Problemfälle2"},
        {.kind = Control::Button, .name = "cmdStart", .at = {3000, 3240, 1455, 375}, .text = "Suchen"},
        {.kind = Control::BackButton, .name = "cmbstop", .at = {4800, 3240, 1455, 375}, .text = "Abbrechen"},
        {.kind = Control::Label, .name = "Label3", .at = {120, 3720, 2655, 375}, .font = waitLabel},
        {.kind = Control::Label, .name = "Label4", .at = {3000, 3720, 6975, 375}, .font = waitLabel},
        {.kind = Control::Picture, .name = "Picture1", .at = {6720, 240, 2775, 3375}, .text = "\\graphics\\scenario.png"},
    });
    Label1_ = c.get<QLabel>(QStringLiteral("Label1"));
    Label2_ = c.get<QLabel>(QStringLiteral("Label2"));
    Label3_ = c.get<QLabel>(QStringLiteral("Label3"));
    Label4_ = c.get<QLabel>(QStringLiteral("Label4"));
    cmbMainSrch_ = c.get<BoundComboBox>(QStringLiteral("cmbMainSrch"));
    cmbSecondSrch_ = c.get<BoundComboBox>(QStringLiteral("cmbSecondSrch"));
    c.get<QLabel>(QStringLiteral("Picture1"))->setFrameShape(QFrame::Box);

    // Clicking or editing the first box empties the second, so a detail from another area is not
    // kept.
    connect(cmbMainSrch_, &BoundComboBox::clicked, this, [this] { cmbSecondSrch_->setText(QString()); });
    connect(cmbMainSrch_, &QComboBox::editTextChanged, this, [this] { cmbSecondSrch_->setText(QString()); });
    connect(cmbSecondSrch_, &BoundComboBox::clicked, this, &frmProbm::secondBoxClicked);
    connect(c.get<QPushButton>(QStringLiteral("cmdStart")), &QPushButton::clicked, this, &frmProbm::search);
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_})
        connect(box, &BoundComboBox::entered, this, &frmProbm::search);
}

void frmProbm::load()
{
    Label1_->setText(QStringLiteral("1.)  Mein Problem hängt zusammen mit ..."));
    Label2_->setText(QStringLiteral("2.)  ... und zwar ganz genau mit:"));
    Label3_->clear();
    Label4_->clear();
}

// The area is put between single quotes after passing through SqlText::value. With the first box
// empty, no new query is set, so the query from the last chosen area, if any, is run again.
void frmProbm::secondBoxClicked()
{
    const QString m = cmbMainSrch_->text();
    if (!m.isEmpty())
        DataScndSrch_->setRecordSource(QStringLiteral("select distinct [Problemfälle2] from [Problems] where [Problemfälle] ='")
                                       + SqlText::value(m) + QStringLiteral("'"));
    // Before any area was chosen there is no query to re-run: the list stays empty.
    if (!DataScndSrch_->recordSource().isEmpty())
        DataScndSrch_->refreshOrTell();
}

void frmProbm::search()
{
    const auto request = SearchSql::scenarioSearch(cmbMainSrch_->text(), cmbSecondSrch_->text());
    // Even with a criterion missing, the search is recorded as begun before the message appears.
    if (!request) {
        // The search has begun its list all the same.
        ListRequests::recordBegun(state(), SearchSql::scenarioSearchBegun());
        MessageBoxes::instance().shared(
            QStringLiteral("Sie haben nur ein oder gar kein Kriterium eingegeben! Bitte geben Sie beide Kriterien ein, um Ihre Suche zu starten!"),
            Msg::OKOnly | Msg::Information, QStringLiteral("Such-Kriterien"));
        return;
    }
    const HourglassGuard hourglass;
    // This counts to 4000 with a volatile counter, so every write is carried out.
    volatile int counter = 0;
    for (int i = 1; i <= 4000; ++i)
        counter = i;
    Label3_->show();
    Label4_->show();
    Label3_->setText(QStringLiteral("Einen Augenblick bitte!"));
    Label4_->setText(QStringLiteral("VALDO'98 sucht die richtigen Telefonnummern für Ihr Problem!"));
    // Pending events other than user input are processed, so the wait labels are painted before
    // the list opens and no click gets through meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Navigation::to().showList(*request);
    // The labels are hidden and the boxes cleared only after showList has returned.
    Label3_->hide();
    Label4_->hide();
    cmbMainSrch_->setText(QString());
    cmbSecondSrch_->setText(QString());
}
