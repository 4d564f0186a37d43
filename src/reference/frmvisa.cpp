/*
 * Shows passport, visa and health notes for a country picked in a drop-down, and opens lists of
 * embassies or visa services. Two hidden sources start on the same country select: Data1 fills the
 * drop-down, and datPrimaryRS holds the country that was looked up. Touching the drop-down runs
 * lookUpCountry, which gives datPrimaryRS a select for that country and refreshes it. The hidden
 * fields bound to its columns then change, and their value signals run showCodes, which turns the
 * stored codes into text through VisaRules. Both list buttons build a ListRequest for Navigation;
 * the visa services one also unloads this screen.
 */
#include "reference/frmvisa.h"

#include "base/callertags.h"
#include "base/listrequest.h"
#include "base/navigation.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/fieldbinding.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"
#include "reference/visarules.h"
#include "toolkit/pointer.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Both sources start with every country, ordered by Land. lookUpCountry later narrows only
// datPrimaryRS.
const char* const countriesSql = "select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]";

}  // namespace

const WindowDescription frmVisa::window = {
    .name = "frmVisa", .title = "Paß_Gesundheit_Visum_Strom", .width = 9765, .height = 5790,
    .placement = WindowDescription::At, .left = 1485, .top = 2100, .backColor = 0x8000000B,
    .picture = "\\graphics\\background.ppm"};

frmVisa::frmVisa()
    : Form(window)
{
    const ScreenControls sources = buildSources(this, {
        {.name = "Data1", .sql = countriesSql, .readOnly = true, .visible = false, .recordView = true},
        {.name = "datPrimaryRS", .sql = countriesSql, .visible = false, .recordView = true},
    });
    // Only datPrimaryRS is kept. Data1 is reached only through the drop-down bound to it.
    datPrimaryRS_ = sources.get<RecordSource>(QStringLiteral("datPrimaryRS"));

    const FontSpec captionFont{.points = 9.75, .bold = true};
    const FontSpec valueFont{.points = 9.75};
    constexpr quint32 white = 0x00FFFFFF;
    const Qt::Alignment right = Qt::AlignRight;
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label2", .at = {2160, 120, 5895, 495},
         .text = "Angaben zu Reisepass, Gesundheit und Visum", .font = {.points = 12, .bold = true}, .foreColor = 0x8000000D},
        {.kind = Control::DropDown, .name = "cmbLand", .at = {2160, 840, 7335, 360}, .source = "Data1", .column = "Land"},
        {.kind = Control::Label, .name = "lblLabels(0)", .at = {360, 1440, 1575, 270}, .text = "Land:", .font = captionFont, .align = right},
        {.kind = Control::Label, .name = "lblLabels(1)", .at = {360, 1920, 1575, 270}, .text = "Reisepass:", .font = captionFont, .align = right},
        {.kind = Control::Label, .name = "lblLabels(2)", .at = {360, 2400, 1575, 270}, .text = "Visum:", .font = captionFont, .align = right},
        {.kind = Control::Label, .name = "lblLabels(3)", .at = {360, 2880, 1575, 270}, .text = "Malaria:", .font = captionFont, .align = right},
        {.kind = Control::Label, .name = "lblLabels(4)", .at = {360, 3360, 1575, 270}, .text = "Gelbfieber:", .font = captionFont, .align = right},
        {.kind = Control::Field, .name = "lblLand", .at = {2160, 1440, 6750, 375}, .font = valueFont, .backColor = white,
         .source = "datPrimaryRS", .column = "Land"},
        {.kind = Control::Field, .name = "Label3", .at = {2160, 1920, 6750, 375}, .font = valueFont, .backColor = white},
        {.kind = Control::Field, .name = "Label4", .at = {2160, 2400, 6750, 375}, .font = valueFont, .backColor = white},
        {.kind = Control::Field, .name = "Label6", .at = {2160, 2880, 6750, 375}, .font = valueFont, .backColor = white},
        {.kind = Control::Field, .name = "Label5", .at = {2160, 3360, 6750, 375}, .font = valueFont, .backColor = white},
        {.kind = Control::Strip, .name = "picButtons", .at = {0, 5130, 9765, 660}},
        {.kind = Control::Button, .name = "cmdEmbassies", .at = {2520, 120, 1455, 495}, .text = "International Embassy",
         .in = "picButtons", .hidden = true},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {4560, 120, 1455, 495}, .text = "Zurück",
         .font = {.points = 12}, .in = "picButtons"},
        {.kind = Control::Button, .name = "VisaServices", .at = {6480, 120, 1455, 495}, .text = "Visa Services", .in = "picButtons"},
        // The codes as stored, read by the code display and never seen.
        {.kind = Control::HiddenField, .name = "txtfields(0)", .at = {}, .source = "datPrimaryRS", .column = "Land"},
        {.kind = Control::HiddenField, .name = "txtfields(1)", .at = {}, .source = "datPrimaryRS", .column = "Pass"},
        {.kind = Control::HiddenField, .name = "txtfields(2)", .at = {}, .source = "datPrimaryRS", .column = "Visum"},
        {.kind = Control::HiddenField, .name = "txtfields(3)", .at = {}, .source = "datPrimaryRS", .column = "Malaria"},
        {.kind = Control::HiddenField, .name = "txtfields(4)", .at = {}, .source = "datPrimaryRS", .column = "Gelbfieber"},
        {.kind = Control::HiddenField, .name = "txtfields(5)", .at = {}, .source = "datPrimaryRS", .column = "Stromspannung"},
        {.kind = Control::Label, .name = "lblPass(0)", .at = {}, .source = "datPrimaryRS", .column = "Pass", .hidden = true},
        {.kind = Control::Label, .name = "lblVisum", .at = {}, .source = "datPrimaryRS", .column = "Visum", .hidden = true},
        {.kind = Control::Label, .name = "lblMal", .at = {}, .source = "datPrimaryRS", .column = "Malaria", .hidden = true},
        {.kind = Control::Label, .name = "lblGelb", .at = {}, .source = "datPrimaryRS", .column = "Gelbfieber", .hidden = true},
    });
    cmbLand_ = c.get<BoundComboBox>(QStringLiteral("cmbLand"));
    Label3_ = c.get<QLabel>(QStringLiteral("Label3"));
    Label4_ = c.get<QLabel>(QStringLiteral("Label4"));
    Label5_ = c.get<QLabel>(QStringLiteral("Label5"));
    Label6_ = c.get<QLabel>(QStringLiteral("Label6"));
    cmdEmbassies_ = c.get<QPushButton>(QStringLiteral("cmdEmbassies"));

    // The code display follows every change of a stored code.
    for (int i = 0; i < 5; ++i) {
        // Hidden fields 0 to 4 are fetched and connected; showCodes reads fields 1 to 4.
        txtfields_[i] = c.get<QLineEdit>(QStringLiteral("txtfields(%1)").arg(i));
        connect(FieldBinding::of(txtfields_[i]), &FieldBinding::valueChanged, this, &frmVisa::showCodes);
    }
    // lblPass(0) is also bound to Pass, so a change of Pass reaches showCodes through it as well
    // as through txtfields(1).
    connect(FieldBinding::of(c.get<QLabel>(QStringLiteral("lblPass(0)"))), &FieldBinding::valueChanged, this,
            &frmVisa::showCodes);

    // The country is looked up on every touch of the list: a changed text, a
    // pick, a click, and each key going down or up.
    connect(cmbLand_, &QComboBox::editTextChanged, this, &frmVisa::lookUpCountry);
    connect(cmbLand_, &BoundComboBox::clicked, this, &frmVisa::lookUpCountry);
    // The filter only watches key and mouse events. In an editable box the typing goes to the line
    // edit, so that edit gets the filter too.
    cmbLand_->installEventFilter(this);
    // Only an editable box has a line edit. Without one, only the box's own events are filtered.
    if (cmbLand_->lineEdit())
        cmbLand_->lineEdit()->installEventFilter(this);

    connect(cmdEmbassies_, &QPushButton::clicked, this, &frmVisa::listEmbassies);
    connect(c.get<QPushButton>(QStringLiteral("VisaServices")), &QPushButton::clicked, this, &frmVisa::listVisaServices);
}

void frmVisa::load()
{
    // Clears openedFrom in the shared state when the screen loads.
    state().openedFrom.clear();
    // Fills the four text labels from whatever codes the hidden fields hold at load, before any
    // look-up has run.
    showCodes();
}

bool frmVisa::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key going down and coming back up each run a look-up, so one keystroke queries at
        // least twice.
        lookUpCountry();
        break;
    case QEvent::MouseButtonPress:
        // A press on the list's own face is its click; one on the text field is told here.
        if (watched != cmbLand_)
            lookUpCountry();
        break;
    default:
        break;
    }
    // Events are watched, never swallowed here. What the filter returns is what the base filter
    // returns.
    return Form::eventFilter(watched, event);
}

void frmVisa::showCodes()
{
    // Fields 1 to 4 hold Pass, Visum, Malaria and Gelbfieber. Malaria goes to Label6 (top 2880)
    // and Gelbfieber to Label5 (top 3360), which are the rows of their captions. Both health codes
    // are turned into text by healthText.
    Label3_->setText(VisaRules::passportText(txtfields_[1]->text()));
    Label4_->setText(VisaRules::visaText(txtfields_[2]->text()));
    Label6_->setText(VisaRules::healthText(txtfields_[3]->text()));
    Label5_->setText(VisaRules::healthText(txtfields_[4]->text()));
}

void frmVisa::lookUpCountry()
{
    const QString country = cmbLand_->text();
    // The select is kept in the shared state as well as given to the source.
    state().resultSql = VisaRules::lookupSql(country);
    datPrimaryRS_->setRecordSource(state().resultSql);
    // One look-up runs for several events of one keystroke or click: a
    // failure is told once, not once for each of them.
    if (lookupFailed_)
        lookupFailed_ = datPrimaryRS_->refresh().failed();
    else
        lookupFailed_ = !datPrimaryRS_->refreshOrTell();
    // The embassy button is built hidden. It appears after the first look-up with a non-empty
    // text, and nothing here hides it again.
    if (!country.isEmpty())
        cmdEmbassies_->show();
}

void frmVisa::listEmbassies()
{
    // The guard is held for the whole method, including the early return on an empty text.
    const HourglassGuard hourglass;
    const QString country = cmbLand_->text();
    // No list opens without a country.
    if (country.isEmpty())
        return;
    SharedState& s = state();
    // subjectCaption is set before the title is built from it, so the title reads Embassy -
    // followed by the category title.
    s.subjectCaption = QStringLiteral("Embassy");
    ListRequest request;
    request.select = VisaRules::embassySql(country);
    request.title = s.subjectCaption + QStringLiteral(" - ") + s.categoryTitle;
    request.gridKind = 1;
    // openedFrom names this screen, and openedFromAfterShown names the embassy list.
    request.openedFrom = CallerTag::visaScreen;
    request.openedFromAfterShown = CallerTag::embassyList;
    Navigation::to().showList(request);
}

void frmVisa::listVisaServices()
{
    // Unlike the embassy list, no select is set; only the title, the two kinds and the caller tag
    // are.
    ListRequest request;
    request.title = QStringLiteral("Reisen - Regulations - Bezeichnung/Services");
    request.gridKind = 2;
    request.queryKind = 2;
    request.openedFrom = CallerTag::visaScreen;
    Navigation::to().showList(request);
    // The pointer is reset and this screen unloaded only after the list has been asked for. The
    // embassy path leaves this screen open.
    MousePointer::set(MousePointer::Default);
    Forms::unload(this);
}
