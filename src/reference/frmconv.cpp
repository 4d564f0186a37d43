/*
 * Converts a value between two units chosen by the shared type code. labelUnits reads the unit
 * pair, shows its names and keeps its type code. convertClicked requires exactly one of the two
 * boxes to hold text. convert passes that text to UnitConversion with the current locale and shows
 * the sentence in Text1, or a message on failure. showForRequest relabels a screen already open,
 * so another subject using this screen shows its own units.
 */
#include "reference/frmconv.h"

#include "base/state.h"
#include "base/typedtext.h"
#include "data/screentable.h"
#include "reference/unitconversion.h"
#include "toolkit/messagebox.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const WindowDescription frmConv::window = {
    .name = "frmConv", .title = "Umrechnungstabellen", .width = 7845, .height = 1980,
    .placement = WindowDescription::At, .left = 2355, .top = 540, .backColor = 0x8000000B,
    .picture = "\\graphics\\background.ppm"};

namespace {

const FontSpec text{.points = 9.75};
const Qt::Alignment unitAlign = Qt::AlignRight | Qt::AlignVCenter;

// The window's outer height and top edge after loading, in twips. Less the
// classic title bar and borders, the outer height leaves the client area
// the controls are laid out in.
const int outerHeight = 2385, topEdge = 2100, classicDecoration = 405;

}  // namespace

frmConv::frmConv()
    : Form(window)
{
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label3", .at = {120, 120, 7575, 495}, .font = {.points = 9.75, .bold = true},
         .align = Qt::AlignHCenter},
        {.kind = Control::Label, .name = "Label1", .at = {120, 720, 1095, 375}, .font = text, .align = unitAlign},
        {.kind = Control::TextBox, .name = "txtC", .at = {1320, 720, 855, 375}, .font = text},
        {.kind = Control::Label, .name = "Label2", .at = {2520, 720, 1455, 375}, .font = text, .align = unitAlign},
        {.kind = Control::TextBox, .name = "txtF", .at = {4080, 720, 735, 375}, .font = text},
        {.kind = Control::Button, .name = "Command1", .at = {5400, 720, 975, 375}, .text = "Umrechnen", .font = text},
        {.kind = Control::BackButton, .name = "Command2", .at = {6720, 720, 975, 375}, .text = "Zurück", .font = text},
        {.kind = Control::TextBox, .name = "Text1", .at = {1320, 1320, 5055, 405}, .font = text, .hidden = true},
        // Below the visible area: never seen, but Alt+C closes the screen.
        {.kind = Control::BackButton, .name = "cmdClose", .at = {5160, 6120, 975, 375}, .text = "&Close", .font = text},
    });
    Label1_ = c.get<QLabel>(QStringLiteral("Label1"));
    Label2_ = c.get<QLabel>(QStringLiteral("Label2"));
    Label3_ = c.get<QLabel>(QStringLiteral("Label3"));
    txtC_ = c.get<QLineEdit>(QStringLiteral("txtC"));
    txtF_ = c.get<QLineEdit>(QStringLiteral("txtF"));
    Text1_ = c.get<QLineEdit>(QStringLiteral("Text1"));
    // Text1 only ever shows a result, so it cannot be typed into.
    Text1_->setReadOnly(true);
    Command1_ = c.get<QPushButton>(QStringLiteral("Command1"));
    // As the default button, Enter in either box starts a conversion.
    Command1_->setDefault(true);
    connect(Command1_, &QPushButton::clicked, this, &frmConv::convertClicked);
}

// An open screen is relabelled before it is shown, clearing any result in the old units.
void frmConv::showForRequest()
{
    if (frmConv* open = Forms::instance<frmConv>())
        open->relabel();
    Forms::show<frmConv>();
}

void frmConv::load()
{
    Label3_->setText(QStringLiteral(
        "Geben Sie den umzurechnenden Wert in das entsprechende Feld ein und klicken Sie auf 'Umrechnen'."));
    labelUnits();
    // Height and top are given in twips and converted; the horizontal position is kept.
    setFixedHeight(Twips::toPixels(outerHeight - classicDecoration));
    move(x(), Twips::toPixels(topEdge));
}

void frmConv::relabel()
{
    labelUnits();
    // A result in the old units would read as one in the new.
    Text1_->clear();
    Text1_->hide();
}

void frmConv::labelUnits()
{
    const UnitConversion::UnitPair& units = UnitConversion::unitsFor(state().typeCode);
    // Kept so that convert uses the units on screen.
    unitsCode_ = units.typeCode;
    Label1_->setText(QString::fromUtf8(units.left));
    Label2_->setText(QString::fromUtf8(units.right));
}

void frmConv::convertClicked()
{
    // Both boxes empty gives "Keine Eingabe"; both filled gives "Falsche Eingabe". Only one filled
    // box reaches convert.
    const bool left = !txtC_->text().isEmpty(), right = !txtF_->text().isEmpty();
    if (!left && !right) {
        MessageBoxes::instance().own({QStringLiteral("Bitte geben Sie einen Wert für die Umrechnung ein!"),
                                      Msg::OKOnly | Msg::Information, QStringLiteral("Keine Eingabe")});
        return;
    }
    if (left && right) {
        MessageBoxes::instance().own({QStringLiteral("Bitte geben Sie nur einen Wert für die Umrechnung ein!"),
                                      Msg::OKOnly | Msg::Information, QStringLiteral("Falsche Eingabe")});
        return;
    }
    convert();
}

void frmConv::convert()
{
    // The units the screen shows decide the formula, whatever other subject
    // has written the shared type code since.
    const bool fromLeft = !txtC_->text().isEmpty();
    const QString typed = fromLeft ? txtC_->text() : txtF_->text();
    const QLocale locale;
    // The default QLocale decides how the typed number is read, for example the decimal comma in a
    // German locale.
    const UnitConversion::Conversion result = UnitConversion::convert(
        unitsCode_, fromLeft ? UnitConversion::Box::Left : UnitConversion::Box::Right, typed, locale);
    if (result.failure != UnitConversion::Conversion::None) {
        // The typed text is shortened before it is quoted in the message.
        const QString shown = TypedText::shortened(typed);
        MessageBoxes::instance().own(
            {result.failure == UnitConversion::Conversion::TooLarge
                 ? QStringLiteral("„%1“ ist zu groß, um umgerechnet zu werden. Bitte geben Sie eine kleinere Zahl ein.").arg(shown)
                 : QStringLiteral("„%1“ lässt sich nicht umrechnen. Bitte geben Sie eine Zahl ein, zum Beispiel %2.")
                       .arg(shown, locale.toString(12.5)),
             Msg::OKOnly | Msg::Information, QStringLiteral("Falsche Eingabe")});
        return;
    }
    Text1_->setText(result.sentence);
    // Both boxes are emptied after a result, so the next entry is not refused as two values.
    txtC_->clear();
    txtF_->clear();
    Text1_->show();
}
