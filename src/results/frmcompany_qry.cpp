/*
 * Shows the details of one entry from company_qry, lets the user step between entries or search
 * for another company, and collects entries into a print selection. The constructor builds two
 * record sources and the controls from tables and wires the buttons, the class label and the
 * context menus. load sets captions, decides whether the company search panel appears, and points
 * datPrimaryRS at the select kept in shared state. Each time datPrimaryRS moves, showCurrentEntry
 * composes the phone, city, cost and badge fields. Searching, saving for printing and closing all
 * read or write shared state.
 */
#include "results/frmcompany_qry.h"

#include "base/callertags.h"
#include "base/names.h"
#include "base/paths.h"
#include "base/sqltext.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"
#include "results/callcosts.h"
#include "results/frmdetails.h"
#include "results/numbermenu.h"
#include "toolkit/clicklabel.h"
#include "toolkit/messagebox.h"
#include "toolkit/picturefile.h"
#include "toolkit/pointer.h"

#include <QCoreApplication>
#include <QEventLoopLocker>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace {

// The company search appends the company name, passed through SqlText::value, then a closing quote
// and filters on category and type.
const char* const searchSelect =
    "select[phoneid],[phonetype],[CityDialCode],[CityCode],[fax],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality] from [company_qry] where company = '";

// Headings are bold and values regular, both at 9.75 points.
const FontSpec headingFont{.points = 9.75, .bold = true};
const FontSpec valueFont{.points = 9.75};
constexpr quint32 valueBack = 0x8000000E;

}  // namespace

const WindowDescription frmCompany_qry::window = {
    .name = "frmCompany_qry", .title = "Weitergehende Informationen", .width = 10665, .height = 7710,
    .placement = WindowDescription::At, .left = 555, .top = 915, .backColor = 0x80000004,
    .picture = "\\graphics\\background.ppm"};

frmCompany_qry::frmCompany_qry()
    : Form(window)
{
    // datPrimaryRS holds the entry on show, and Data1 only feeds the company drop-down. Both are
    // read-only and hidden; searchCompany makes datPrimaryRS visible only after a search succeeds.
    const ScreenControls sources = buildSources(this, {
        {.name = "datPrimaryRS", .readOnly = true, .visible = false, .recordView = true,
         .departures = {.positionCaption = false, .dataErrorBox = false}},
        {.name = "Data1", .readOnly = true, .visible = false},
    });
    datPrimaryRS_ = sources.get<RecordSource>(QStringLiteral("datPrimaryRS"));
    Data1_ = sources.get<RecordSource>(QStringLiteral("Data1"));

    // lblPhone, lblcost and lblCodeCity have no column, since showCurrentEntry composes their text
    // from several fields; the other value fields are bound to datPrimaryRS columns.
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "lblCompany1", .at = {360, 120, 1935, 375}, .font = headingFont},
        {.kind = Control::Field, .name = "lblCompany", .at = {2280, 120, 8055, 375}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "Company"},
        {.kind = Control::Label, .name = "lblPnone", .at = {360, 600, 1695, 360}, .font = headingFont},
        {.kind = Control::Field, .name = "lblPhone", .at = {2280, 600, 4815, 375}, .font = valueFont, .backColor = valueBack},
        {.kind = Control::Label, .name = "Label4", .at = {360, 1080, 1695, 375}, .font = headingFont},
        {.kind = Control::Field, .name = "Label12", .at = {2280, 1080, 4815, 375}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "fax"},
        {.kind = Control::Label, .name = "Label7", .at = {360, 1560, 1695, 375}, .font = headingFont},
        {.kind = Control::Field, .name = "lblcost", .at = {2280, 1560, 4815, 375}, .font = valueFont, .backColor = valueBack},
        {.kind = Control::Label, .name = "lblAdd1", .at = {360, 2040, 1695, 360}, .font = headingFont},
        {.kind = Control::Field, .name = "lblAdd", .at = {2280, 2040, 4815, 375}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "Address"},
        {.kind = Control::Label, .name = "lblCity", .at = {360, 2520, 1695, 360}, .font = headingFont},
        {.kind = Control::Field, .name = "lblCodeCity", .at = {2280, 2520, 4815, 375}, .font = valueFont, .backColor = valueBack},
        {.kind = Control::Label, .name = "Internet", .at = {360, 3000, 1695, 255}, .font = headingFont},
        {.kind = Control::Field, .name = "lblInternet(0)", .at = {2280, 3000, 4815, 375}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "Internet"},
        {.kind = Control::Label, .name = "lblPhoneT", .at = {360, 3480, 1695, 360}, .font = headingFont},
        {.kind = Control::Field, .name = "lblPhoneType", .at = {2280, 3480, 4815, 375}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "PhoneType"},
        {.kind = Control::Label, .name = "lblPhoneC", .at = {360, 3960, 1695, 360}, .font = headingFont},
        {.kind = Control::Field, .name = "lblClass", .at = {2280, 3960, 4815, 375}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "PhoneClass"},
        {.kind = Control::Label, .name = "lblMemo", .at = {360, 4440, 1695, 255}, .font = headingFont},
        {.kind = Control::Field, .name = "Label5", .at = {2280, 4440, 8055, 1215}, .font = valueFont, .backColor = valueBack, .source = "datPrimaryRS", .column = "memo"},
        {.kind = Control::Picture, .name = "Picture5", .at = {7200, 1080, 2340, 3345}, .hidden = true},
        {.kind = Control::Line, .name = "Line1", .at = {360, 5880, 10200, 5880}},
        {.kind = Control::Line, .name = "Line2", .at = {10200, 5880, 10200, 6840}},
        {.kind = Control::Line, .name = "Line3", .at = {360, 6840, 10200, 6840}},
        {.kind = Control::Line, .name = "Line4", .at = {360, 5880, 360, 6840}},
        {.kind = Control::Label, .name = "Label6", .at = {480, 6000, 9495, 375},
         .text = "Wenn Sie nach weiteren Firmen suchen möchten, wählen Sie bitte:", .font = headingFont},
        {.kind = Control::DropDown, .name = "cmbCompany", .at = {3480, 6360, 3735, 315}, .source = "Data1", .column = "company", .hidden = true},
        {.kind = Control::Button, .name = "Command2", .at = {7920, 6360, 1455, 375}, .text = "Suchen"},
        {.kind = Control::Button, .name = "cmbSaveRec", .at = {2520, 6960, 2415, 375}},
        {.kind = Control::Button, .name = "Command1", .at = {6240, 6960, 1575, 375}, .text = "Schließen"},
        {.kind = Control::NavigationBar, .name = "datPrimaryRS", .at = {0, 7365, 10665, 345}, .source = "datPrimaryRS", .hidden = true},
    });
    // The order here must match the captions array in load, which pairs captions with these labels
    // by index.
    for (const char* name : {"lblCompany1", "lblPnone", "Label4", "Label7", "lblAdd1", "lblCity", "Internet",
                             "lblPhoneT", "lblPhoneC", "lblMemo"})
        headings_ << c.get<QLabel>(QString::fromLatin1(name));
    // Value fields can be selected and copied with the mouse.
    for (const char* name : {"lblCompany", "lblPhone", "Label12", "lblcost", "lblAdd", "lblCodeCity",
                             "lblInternet(0)", "lblPhoneType", "lblClass", "Label5"})
        c.get<QLabel>(QString::fromLatin1(name))->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPhone_ = c.get<QLabel>(QStringLiteral("lblPhone"));
    Label7_ = c.get<QLabel>(QStringLiteral("Label7"));
    lblcost_ = c.get<QLabel>(QStringLiteral("lblcost"));
    lblCodeCity_ = c.get<QLabel>(QStringLiteral("lblCodeCity"));
    lblClass_ = c.get<ClickLabel>(QStringLiteral("lblClass"));
    // lblClass takes clicks instead of text selection; a click re-applies the badge for the class
    // it shows.
    lblClass_->setTextInteractionFlags(Qt::NoTextInteraction);
    connect(lblClass_, &ClickLabel::clicked, this, [this] { applyBadge(lblClass_->text()); });
    Picture5_ = c.get<QLabel>(QStringLiteral("Picture5"));
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"})
        searchLines_ << c.get<QFrame>(QString::fromLatin1(name));
    Label6_ = c.get<QLabel>(QStringLiteral("Label6"));
    cmbCompany_ = c.get<BoundComboBox>(QStringLiteral("cmbCompany"));
    Command2_ = c.get<QPushButton>(QStringLiteral("Command2"));
    connect(Command2_, &QPushButton::clicked, this, &frmCompany_qry::searchCompany);
    cmbSaveRec_ = c.get<QPushButton>(QStringLiteral("cmbSaveRec"));
    connect(cmbSaveRec_, &QPushButton::clicked, this, &frmCompany_qry::saveForPrinting);
    connect(c.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, &frmCompany_qry::closeClicked);

    connect(datPrimaryRS_, &RecordSource::repositioned, this, &frmCompany_qry::showCurrentEntry);

    // Anywhere on the window, and on the phone line in place of its text menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showNumberMenu(mapToGlobal(at)); });
    lblPhone_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lblPhone_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showNumberMenu(lblPhone_->mapToGlobal(at)); });
}

void frmCompany_qry::load()
{
    SharedState& s = state();
    // The button text and the captions are set here, since the control table leaves them out.
    cmbSaveRec_->setText(QStringLiteral("Zum Drucken speichern"));
    // Hides the badge unless lblClass already reads Notfall.
    applyBadge(lblClass_->text());
    const char* captions[] = {"Firma", "Rufnummer", "Faxnummer", "Kosten", "Adresse", "Stadt",
                              "Internet Adresse", "Nummern Typ", "Kategorie", "Memo"};
    for (int i = 0; i < headings_.size(); ++i)
        headings_.at(i)->setText(QString::fromUtf8(captions[i]));

    const QLatin1String noPanel[] = {CallerTag::allEmergencies, CallerTag::categoryEmergencies,
                                     CallerTag::scenarioSearch, CallerTag::indexSearch};
    // The search panel (drop-down, frame lines, label and button) shows only when the window was
    // not opened from one of the four caller tags in noPanel and queryKind is not 5. Data1 then
    // lists the distinct companies of the current category and type.
    if (std::find(std::begin(noPanel), std::end(noPanel), s.openedFrom) == std::end(noPanel) && s.queryKind != 5) {
        Data1_->setRecordSource(QStringLiteral("select distinct[company] from [company_qry] where [cat] = '")
                                + s.categoryCode + QStringLiteral("'and [type] = '") + s.typeCode
                                + QStringLiteral("'"));
        cmbCompany_->show();
    } else {
        cmbCompany_->hide();
        for (QFrame* line : std::as_const(searchLines_))
            line->hide();
        Label6_->hide();
        Command2_->hide();
    }
    // selectedEntrySql is also replaced by searchCompany and cleared on close.
    datPrimaryRS_->setRecordSource(s.selectedEntrySql);
    setWindowState(Qt::WindowNoState);
}

void frmCompany_qry::showCurrentEntry()
{
    const QString number = datPrimaryRS_->fieldText(QStringLiteral("Phoneno"));
    const QString dialCode = datPrimaryRS_->fieldText(QStringLiteral("CityDialCode"));
    const QString cityCode = datPrimaryRS_->fieldText(QStringLiteral("CityCode"));
    const QString cityName = datPrimaryRS_->fieldText(QStringLiteral("CityName"));

    // The phone shows "dial code number", or just the number when there is no dial code, and stays
    // empty without a number. For example, "(01 80 3)" and "123456" give "(01 80 3) 123456".
    if (number.isEmpty())
        lblPhone_->clear();
    else
        lblPhone_->setText(dialCode.isEmpty() ? number : dialCode + QLatin1Char(' ') + number);
    // The city is composed the same way, but the name is shown even when it is empty.
    lblCodeCity_->setText(cityCode.isEmpty() ? cityName : cityCode + QLatin1Char(' ') + cityName);

    // The cost rule runs when the dial code differs from the one held before.
    if (dialCode != heldDialCode_) {
        heldDialCode_ = dialCode;
        // The cost label and its heading hide together when the code has no cost line. Entries
        // sharing the held dial code keep the cost shown before.
        const QString cost = CallCosts::line(dialCode);
        lblcost_->setText(cost);
        lblcost_->setVisible(!cost.isEmpty());
        Label7_->setVisible(!cost.isEmpty());
    }

    // Clears any hourglass left by the caller before the badge is set from the new entry's class.
    MousePointer::set(MousePointer::Default);
    applyBadge(datPrimaryRS_->fieldText(QStringLiteral("PhoneClass")));
}

void frmCompany_qry::applyBadge(const QString& phoneClass)
{
    // Only the exact class text Notfall, including its case, shows the picture; any other text
    // hides it. The picture is read again from testedPicturePath each time it is shown.
    if (phoneClass != QLatin1String("Notfall")) {
        Picture5_->hide();
        return;
    }
    Picture5_->show();
    // A picture that cannot be loaded leaves the badge as it was.
    const QPixmap picture = QPixmap::fromImage(PictureFile::readForScreens(Paths::resolve(state().testedPicturePath)));
    if (picture.isNull())
        return;
    Picture5_->setPixmap(picture);
    Picture5_->resize(picture.deviceIndependentSize().toSize());
}

void frmCompany_qry::searchCompany()
{
    const QString company = cmbCompany_->text();
    // Nothing happens while the drop-down is empty.
    if (company.isEmpty())
        return;
    SharedState& s = state();
    s.selectedEntrySql = QString::fromLatin1(searchSelect) + SqlText::value(company) + QStringLiteral("'and ")
                         + QStringLiteral("[cat] = '") + s.categoryCode + QStringLiteral("'and [type] = '")
                         + s.typeCode + QStringLiteral("'");
    // The new select replaces the shared one, so it stays in force after the search. The
    // navigation appears only when refreshOrTell returns true.
    datPrimaryRS_->setRecordSource(s.selectedEntrySql);
    if (datPrimaryRS_->refreshOrTell())
        datPrimaryRS_->setVisible(true);
}

void frmCompany_qry::saveForPrinting()
{
    SharedState& s = state();
    cmbSaveRec_->setText(QStringLiteral("Speichern"));
    const HourglassGuard hourglass;
    // Without an entry on show there is no key, and a selection without one
    // would spoil the whole list.
    const QString key = datPrimaryRS_->fieldText(QStringLiteral("phoneid"));
    if (key.isEmpty())
        ;
    else if (s.reportSelection.isEmpty())
        s.reportSelection = QStringLiteral("{company_qry.phoneid} = ") + key;
    else
        s.reportSelection += QStringLiteral(" or {company_qry.phoneid}= ") + key;
    // A short pause that keeps "Speichern" on the button; clicks wait until it ends.
    for (int i = 0; i < 10000; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restores the usual button text after the pause.
    cmbSaveRec_->setText(QStringLiteral("Zum Drucken speichern"));
}

void frmCompany_qry::closeClicked()
{
    // This window may be the last one open (the main window was closed): the
    // program goes on, since the list comes back.
    const QEventLoopLocker programGoesOn;
    // Unloads the window, clears the shared entry select and shows the result list again.
    MousePointer::set(MousePointer::Default);
    Forms::unload(this);
    state().selectedEntrySql.clear();
    frmDetails::showList();
}

void frmCompany_qry::unloading()
{
    // If a result list exists, its sub-window is maximized before the list is hidden.
    MousePointer::set(MousePointer::Default);
    if (frmDetails* list = Forms::instance<frmDetails>()) {
        if (list->subWindow())
            list->subWindow()->setWindowState(Qt::WindowMaximized);
        Forms::hide(list);
    }
}

void frmCompany_qry::showNumberMenu(const QPoint& globalPos)
{
    QMenu* menu = NumberMenu::create(this);
    bool ok = false;
    // Entry actions receive the phoneid only when it parses as a whole number and a phone number
    // is shown; otherwise they receive nullopt.
    const qint64 key = datPrimaryRS_->fieldText(QStringLiteral("phoneid")).toLongLong(&ok);
    NumberMenu::addEntryActions(menu, ok && !lblPhone_->text().isEmpty() ? std::optional(key) : std::nullopt);
    menu->popup(globalPos);
}
