/*
 * The main menu form. The eight category buttons come from the categories table; each one writes
 * its code and title into the shared state, opens the category menu and hides this form. Further
 * buttons open the emergency index, the scenario search and the list of all emergency numbers, and
 * one quits the program. The index-search band has three combo boxes, each bound to its own record
 * source. When a box is clicked, its list is narrowed by the text of all three boxes, and Start or
 * Enter builds the search from those texts.
 */
#include "menus/frmcont.h"

#include "base/callertags.h"
#include "base/listrequest.h"
#include "base/names.h"
#include "base/navigation.h"
#include "base/sqltext.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/screentable.h"
#include "menus/searchsql.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

// Each row gives the button name, caption, tooltip, category code, title and position. The code is
// what CategoryMenus::find looks up, so it must match a code in that table exactly.
const frmCont::Category frmCont::categories[8] = {
    {"btn_Cont1", "REISEN", "Auto, Flug, Zug, ...", "TR", "Reisen", 1200, 2040},
    {"btn_Cont2", "KOMMUNIKATION", "Mobil, Festnetz, Vorwahlen, ...", "CM", "Kommunikation", 3600, 2040},
    {"btn_Cont3", "KREDITKARTEN", "EUROCARD, VISA, AMERICAN EXPRESS, ...", "CC", "Kreditkarten", 6000, 2040},
    {"btn_Cont4", "INTERNATIONALE MAßE", "Temperatur, Kleidung, Währung, ...", "CV", "International Maße", 3600, 3120},
    {"btn_Cont5", "WETTER", "City-Wetter, Reisewetter, Fax-Service, ...", "WR", "Wetter", 1200, 3120},
    {"btn_Cont6", "URLAUB", "Reiseagenturen, Visa-/Passbestimmungen, Ferientermine, ...", "TV", "Urlaub", 8400, 2040},
    {"btn_Cont7", "EREIGNISSE", "Theater, Kino, Messen, ...", "EV", "Ereignisse", 6000, 3120},
    {"btn_Cont8", "DIENSTLEISTUNGEN", "Computer, Job-Service, Begleitservice, ...", "SV", "Dienstleistungen", 8400, 3120},
};

const WindowDescription frmCont::window = {
    .name = "frmCont", .title = "VALDO'98 - Trelvik's Lumeno", .child = true, .width = 11880, .height = 8310,
    .picture = "\\graphics\\background.ppm"};

namespace {

// Selects every entry of phone class 'Notfall' whose category is not 'sc'. listAllEmergencies
// shows the result in grid kind 2.
const char* const emergencyListSql =
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] "
    "from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc' ";

const FontSpec bold975{.points = 9.75, .bold = true};
const FontSpec bold8{.bold = true};

// These rows are looked up by name further down, so renaming a control means renaming its lookup
// too. Each drop-down names a record source in .source, which must match a name given to
// buildSources, and the column it lists.
const ControlRow controls[] = {
    {.kind = Control::Line, .name = "Line2", .at = {0, 1680, 12000, 1680}},
    {.kind = Control::Button, .name = "Command3", .at = {1200, 4080, 4455, 375}, .text = "NOTFALL - Index !",
     .font = bold975, .toolTip = "Polizei, Feuer, Arzt, ..."},
    {.kind = Control::Button, .name = "Command2", .at = {6000, 4080, 4455, 375}, .text = "SZENARIO - Trelvik !",
     .font = bold975, .toolTip = "Mein Problem hängt zusammen mit ..."},
    {.kind = Control::Button, .name = "Command1", .at = {1200, 4680, 9255, 855}, .text = "!!! NOTFALL !!!",
     .font = {.points = 12, .bold = true}, .backColor = 0x00C0C0C0},
    {.kind = Control::Button, .name = "btnQuit", .at = {1200, 5640, 9255, 495}, .text = "ENDE", .font = {.points = 13.5}},
    {.kind = Control::Line, .name = "Line1", .at = {0, 6480, 12000, 6480}},
    {.kind = Control::Label, .name = "Label4", .at = {1200, 6600, 2535, 375}, .text = "INDEX - SUCHE",
     .font = {.points = 12, .bold = true}},
    {.kind = Control::Label, .name = "lblMain", .at = {840, 7200, 1455, 255}, .text = "1. Suchkriterium", .font = bold8},
    {.kind = Control::DropDown, .name = "cmbMainSrch", .at = {2280, 7200, 1800, 315}, .source = "DataMainSrch", .column = "index1"},
    {.kind = Control::Label, .name = "lblSecond", .at = {4200, 7200, 1455, 255}, .text = "2. Suchkriterium", .font = bold8,
     .align = Qt::AlignRight},
    {.kind = Control::DropDown, .name = "cmbSecondSrch", .at = {5760, 7200, 1800, 315}, .source = "DataScndSrch", .column = "index2"},
    {.kind = Control::Label, .name = "lblLast", .at = {7800, 7200, 735, 255}, .text = "Stadt", .font = bold8,
     .align = Qt::AlignRight},
    {.kind = Control::DropDown, .name = "cmbLastSrch", .at = {8640, 7200, 1800, 315}, .source = "datalastsrch", .column = "cityname"},
    {.kind = Control::Button, .name = "btnStartSrch", .at = {10560, 7200, 1335, 375}, .text = "Starten"},
    {.kind = Control::Button, .name = "cmbClear", .at = {10560, 7680, 1335, 375}, .text = "Löschen"},
};

}  // namespace

frmCont::frmCont()
    : Form(window)
{
    // These three names are the ones the drop-down rows refer to through .source.
    const ScreenControls sources = buildSources(this, {
        {.name = "DataMainSrch", .readOnly = true, .withConnectString = true},
        {.name = "DataScndSrch", .readOnly = true, .withConnectString = true},
        {.name = "datalastsrch", .readOnly = true, .withConnectString = true},
    });
    DataMainSrch_ = sources.get<RecordSource>(QStringLiteral("DataMainSrch"));
    DataScndSrch_ = sources.get<RecordSource>(QStringLiteral("DataScndSrch"));
    datalastsrch_ = sources.get<RecordSource>(QStringLiteral("datalastsrch"));

    // All category buttons are 2055 by 735 and sit at their category's left and top.
    std::vector<ControlRow> categoryRows;
    for (const Category& c : categories)
        categoryRows.push_back({.kind = Control::Button, .name = c.button, .at = {c.left, c.top, 2055, 735},
                                .text = c.caption, .toolTip = c.toolTip});
    const ScreenControls buttons = buildControls(this, categoryRows);
    // The lambda copies the Category row, so each button opens its own category and not the last
    // one in the loop.
    for (const Category& c : categories)
        connect(buttons.get<QPushButton>(QString::fromLatin1(c.button)), &QPushButton::clicked, this, [this, c] {
            openCategory(QString::fromLatin1(c.code), QString::fromUtf8(c.title));
        });

    const ScreenControls c = buildControls(this, controls);
    connect(c.get<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        // The index-search boxes keep their contents here.
        state().categoryCode = QStringLiteral("EM");
        const HourglassGuard hourglass;
        // Unlike openCategory, this sets the code before the hourglass and leaves the search boxes
        // as they are.
        state().categoryTitle = QStringLiteral("Notfall Index");
        Navigation::to().showCategoryMenu();
        Forms::hide(this);
    });
    connect(c.get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this, [] {
        const HourglassGuard hourglass;
        Navigation::to().showScenarioSearch();
    });
    connect(c.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &frmCont::listAllEmergencies);
    connect(c.get<QPushButton>(QStringLiteral("btnQuit")), &QPushButton::clicked, this, &frmCont::quit);

    cmbMainSrch_ = c.get<BoundComboBox>(QStringLiteral("cmbMainSrch"));
    cmbSecondSrch_ = c.get<BoundComboBox>(QStringLiteral("cmbSecondSrch"));
    cmbLastSrch_ = c.get<BoundComboBox>(QStringLiteral("cmbLastSrch"));
    // Clicking a box narrows its list by all three boxes' current text before the user picks from
    // it.
    connect(cmbMainSrch_, &BoundComboBox::clicked, this, &frmCont::narrowMain);
    connect(cmbSecondSrch_, &BoundComboBox::clicked, this, &frmCont::narrowSecond);
    connect(cmbLastSrch_, &BoundComboBox::clicked, this, &frmCont::narrowCity);
    connect(c.get<QPushButton>(QStringLiteral("cmbClear")), &QPushButton::clicked, this, &frmCont::clearSearchBoxes);
    connect(c.get<QPushButton>(QStringLiteral("btnStartSrch")), &QPushButton::clicked, this, &frmCont::startSearch);
    // Enter in a box starts the search, as in any search field.
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        connect(box, &BoundComboBox::entered, this, &frmCont::startSearch);

    // Both actions have the form as parent, and menuActions() hands them out.
    mnureportmain_ = new QAction(QStringLiteral("Report"), this);
    mnureportmain_->setObjectName(QStringLiteral("mnureportmain"));
    connect(mnureportmain_, &QAction::triggered, this, &frmCont::report);
    // Beside "Report": the collected entries saved for a phone or a spreadsheet.
    mnuExport_ = new QAction(QStringLiteral("Exportieren…"), this);
    mnuExport_->setObjectName(QStringLiteral("mnuExport"));
    connect(mnuExport_, &QAction::triggered, this, [] { Navigation::to().exportCollected(); });
}

QList<QAction*> frmCont::menuActions()
{
    return {mnureportmain_, mnuExport_};
}

// The form is maximized only when it sits in an MDI subwindow. The boxes are hidden, the form is
// shown and pending events are processed, so the form is painted first, and only then do the boxes
// appear.
void frmCont::load()
{
    if (subWindow())
        subWindow()->setWindowState(Qt::WindowMaximized);
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        box->hide();
    // Painted before the boxes appear.
    Forms::show(this);
    QApplication::processEvents();
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        box->show();
}

// The search boxes are emptied first. The category menu is shown only after the shared state holds
// the new code and title.
void frmCont::openCategory(const QString& code, const QString& title)
{
    clearSearchBoxes();
    const HourglassGuard hourglass;
    state().categoryCode = code;
    state().categoryTitle = title;
    Navigation::to().showCategoryMenu();
    Forms::hide(this);
}

void frmCont::listAllEmergencies()
{
    const HourglassGuard hourglass;
    ListRequest request;
    request.select = QString::fromLatin1(emergencyListSql);
    request.gridKind = 2;
    request.title = QStringLiteral("Alle Notfall Nummern");
    // The caller tag records that the list was opened from this button.
    request.openedFrom = CallerTag::allEmergencies;
    Navigation::to().showList(request);
}

// The pointer is reset so the question is not asked under an hourglass. DefaultButton2 makes "No"
// the default, and anything other than "Yes" keeps the program running.
void frmCont::quit()
{
    MousePointer::set(MousePointer::Default);
    const int answer = MessageBoxes::instance().shared(
        QStringLiteral("Möchten Sie VALDO'98 wirklich beenden ?"),
        Msg::YesNo | Msg::Information | Msg::DefaultButton2,
        QStringLiteral("Beenden VALDO'98 Trelvik's Lumeno"));
    if (answer != Msg::Yes)
        return;
    Forms::unload(this);
    Forms::endProgram();
}

void frmCont::report()
{
    Navigation::to().printList(QStringLiteral("Telefonliste"));
}

void frmCont::unloading()
{
    // Closing is never cancelled; collected numbers are offered for printing first.
    Navigation::to().printList(QStringLiteral("Telefonliste beim Beenden"));
}

// --- index search -----------------------------------------------------------

void frmCont::narrow(RecordSource* source, IndexSearchSql::Box box)
{
    source->setRecordSource(
        IndexSearchSql::narrowing(box, cmbMainSrch_->text(), cmbSecondSrch_->text(), cmbLastSrch_->text()));
    source->refreshOrTell();
}

void frmCont::narrowMain()
{
    narrow(DataMainSrch_, IndexSearchSql::MainBox);
}

void frmCont::narrowSecond()
{
    narrow(DataScndSrch_, IndexSearchSql::SecondBox);
}

void frmCont::narrowCity()
{
    narrow(datalastsrch_, IndexSearchSql::CityBox);
}

void frmCont::clearSearchBoxes()
{
    for (BoundComboBox* box : {cmbMainSrch_, cmbSecondSrch_, cmbLastSrch_})
        box->setText(QString());
}

// indexSearch returns nothing when no criterion is given, and a message is shown instead of a
// list. The boxes are cleared in both cases.
void frmCont::startSearch()
{
    const HourglassGuard hourglass;
    if (const auto request = SearchSql::indexSearch(cmbMainSrch_->text(), cmbSecondSrch_->text(), cmbLastSrch_->text()))
        Navigation::to().showList(*request);
    else
        MessageBoxes::instance().shared(
            QStringLiteral("Bitte wählen Sie ein Suchkriterium aus und klicken Sie danach auf 'Starten'."),
            Msg::OKOnly | Msg::Information, QStringLiteral("Kein Quick Search Kriterium augewählt"));
    clearSearchBoxes();
}
