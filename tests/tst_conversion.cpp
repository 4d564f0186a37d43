// The unit converter: its conversion table from both boxes, its input
// messages, its unit labels per subject, and its keys.

#include "testsupport.h"

#include "base/navigation.h"
#include "base/state.h"
#include "menus/frmsub.h"
#include "reference/frmconv.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

frmConv* converter() { return Forms::instance<frmConv>(); }
QLineEdit* box(const QString& name) { return converter()->findChild<QLineEdit*>(name); }
QString label(const char* name) { return converter()->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

// Writes the type code into the shared state before opening, because the screen chooses its unit
// labels and its formula from that code at this point. unitsShownDecideTheFormula shows that a
// later write does not change an open screen.
frmConv* openFor(const QString& typeCode)
{
    state().typeCode = typeCode;
    Navigation::to().openReferenceScreen(QStringLiteral("frmConv"));
    return converter();
}

// Fills both boxes every time, including the empty one, so a value from an earlier call never
// stays behind, and then clicks Command1 as a user would.
void convert(const QString& left, const QString& right)
{
    box(QStringLiteral("txtC"))->setText(left);
    box(QStringLiteral("txtF"))->setText(right);
    TestSupport::click(converter(), QStringLiteral("Command1"));
}

}  // namespace

// Each private slot runs once per row of its _data table, and init runs before every one of them.
// Expected lines are in German unless a row sets another locale.
class ConversionTest : public QObject {
    Q_OBJECT
private slots:
    // Starts from a fresh program for every test function and restores the German default that a
    // conversions row may have changed.
    void init()
    {
        // The scripted presenter collects each message box the screen raises in its shown list,
        // with text, title and style, so tests read messages from there instead of from a window.
        boxes = TestSupport::freshProgram();
        QLocale::setDefault(german);
    }

    void conversions_data();
    void conversions();
    void inputMessages_data();
    void inputMessages();
    void unitLabels_data();
    void unitLabels();
    void subjectButtons_data();
    void subjectButtons();
    void shownAgainForAnotherPair();
    void unitsShownDecideTheFormula();
    void enterConverts_data();
    void enterConverts();
    void altCCloses();
    void loadPlacesTheWindow();
    void returnCloses();
    void captionsFit();

private:
    // Replaced in every init, so shown only ever holds the current test's messages.
    ScriptedPresenter* boxes = nullptr;
};

// Traced examples: 100 km times about 0.6215 gives 62,15 miles. 212 °F minus 32, times 0.55, gives
// 99 °C. -40 °C times 1.8 plus 32 stays at -40. German "1.000" is read as 1000 and gives 3280
// feet, with no grouping in the result.
void ConversionTest::conversions_data()
{
    QTest::addColumn<QString>("typeCode");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // When left is true the typed value goes into txtC, the left unit's box; otherwise it goes
    // into txtF. The line must repeat the typed text exactly as typed, as "007" and "2.5" show.
    const struct {
        const char* row;
        const char* typeCode;
        bool left;
        const char* typed;
        QLocale locale;
        const char* line;
    } rows[] = {
        {"km to miles", "Q", true, "100", german, "100 Kilometer entsprechen 62,15 Meilen"},
        {"miles to km", "Q", false, "1", german, "1 Meilen entsprechen 1,61 Kilometern"},
        {"celsius to fahrenheit, whole", "R", true, "100", german, "100 Grad Celcius entsprechen 212 Grad Fahrenheit"},
        {"fahrenheit to celsius by 0.55", "R", false, "212", german, "212 Grad Fahrenheit entsprechen 99 Grad Celcius"},
        {"litres to gallons", "W", true, "10", german, "10 Liter entsprechen 2,64 Gallons"},
        {"gallons to litres", "W", false, "10", german, "10 Gallons entsprechen 37,9 Liter"},
        {"kilograms to pounds", "V", true, "10", german, "10 Kilogramm entsprechen 22 Pounds"},
        {"pounds to kilograms", "V", false, "10", german, "10 Pounds entsprechen 4,55 Kilograms"},
        {"metres to feet", "U", true, "10", german, "10 Meter entsprechen 32,8 Feet"},
        {"feet to metres", "U", false, "10", german, "10 Feet entsprechen 3,05 Meter"},
        {"typed text repeated", "Q", true, "007", german, "007 Kilometer entsprechen 4,35 Meilen"},
        {"decimal comma", "V", true, "2,5", german, "2,5 Kilogramm entsprechen 5,5 Pounds"},
        {"digit grouping read, not written", "U", true, "1.000", german, "1.000 Meter entsprechen 3280 Feet"},
        {"large result without grouping", "Q", false, "10000", german, "10000 Meilen entsprechen 16090 Kilometern"},
        {"negative", "R", true, "-40", german, "-40 Grad Celcius entsprechen -40 Grad Fahrenheit"},
        {"rounds to zero without sign", "R", false, "31,999", german, "31,999 Grad Fahrenheit entsprechen 0 Grad Celcius"},
        {"other type code: litres", "S", true, "10", german, "10 Liter entsprechen 2,64 Gallons"},
        {"english decimal point", "Q", true, "100", english, "100 Kilometer entsprechen 62.15 Meilen"},
        {"english grouping", "U", false, "1,000.5", english, "1,000.5 Feet entsprechen 305.03 Meter"},
        {"decimal point where the locale writes a comma", "V", true, "2.5", german, "2.5 Kilogramm entsprechen 5,5 Pounds"},
        {"decimal comma where the locale writes a point", "V", true, "2,5", english, "2,5 Kilogramm entsprechen 5.5 Pounds"},
        {"decimal comma without a locale", "V", true, "1,5", QLocale::c(), "1,5 Kilogramm entsprechen 3.3 Pounds"},
        {"three digits after a comma are a group where the locale groups with it", "U", true, "1,000", english,
         "1,000 Meter entsprechen 3280 Feet"},
    };
    // The row text becomes the data tag, so a failing case is reported under its readable name.
    for (const auto& r : rows)
        QTest::newRow(r.row) << QString::fromLatin1(r.typeCode) << r.left << QString::fromUtf8(r.typed) << r.locale
                             << QString::fromUtf8(r.line);
}

void ConversionTest::conversions()
{
    QFETCH(QString, typeCode);
    QFETCH(bool, left);
    QFETCH(QString, typed);
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    // Overrides the German default from init for this row only; the next init sets it back.
    QLocale::setDefault(locale);
    openFor(typeCode);
    QLineEdit* result = box(QStringLiteral("Text1"));
    // The result box stays hidden until the first successful conversion.
    QVERIFY(!result->isVisible());
    convert(left ? typed : QString(), left ? QString() : typed);
    QCOMPARE(result->text(), line);
    QVERIFY(result->isVisible());
    // A successful conversion empties both input boxes and raises no message, unlike the failing
    // inputs below, which keep what was typed.
    QCOMPARE(box(QStringLiteral("txtC"))->text(), QString());
    QCOMPARE(box(QStringLiteral("txtF"))->text(), QString());
    QVERIFY(boxes->shown.isEmpty());
}

// Every row starts from a working result, so each message is also checked not to clear or hide it.
void ConversionTest::inputMessages_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    // The quotes are German typographic marks, and the example in the message uses a decimal
    // comma.
    const QString notANumber = QStringLiteral("„%1“ lässt sich nicht umrechnen. Bitte geben Sie eine Zahl ein, zum Beispiel 12,5.");
    QTest::newRow("both empty") << "" << "" << "Bitte geben Sie einen Wert für die Umrechnung ein!" << "Keine Eingabe";
    // A lone blank beside a number counts as a second value, not as an empty box.
    QTest::newRow("both filled") << "1" << "2" << "Bitte geben Sie nur einen Wert für die Umrechnung ein!"
                                 << "Falsche Eingabe";
    QTest::newRow("blank beside a number") << " " << "2" << "Bitte geben Sie nur einen Wert für die Umrechnung ein!"
                                           << "Falsche Eingabe";
    QTest::newRow("letters") << "abc" << "" << notANumber.arg("abc") << "Falsche Eingabe";
    QTest::newRow("lone blank") << " " << "" << notANumber.arg(" ") << "Falsche Eingabe";
    QTest::newRow("two commas") << "1,2,3" << "" << notANumber.arg("1,2,3") << "Falsche Eingabe";
    QTest::newRow("number and letters") << "12km" << "" << notANumber.arg("12km") << "Falsche Eingabe";
    QTest::newRow("letters on the right") << "" << "zwölf" << notANumber.arg("zwölf") << "Falsche Eingabe";
    const QString tooLarge = QStringLiteral("„%1“ ist zu groß, um umgerechnet zu werden. Bitte geben Sie eine kleinere Zahl ein.");
    // The input is parsed under the German default: 1.7e308 miles times about 1.61 goes past the
    // largest double, about 1.8e308. 1e400 does not fit in a double at all.
    QTest::newRow("too large for a result") << "" << "1,7e308" << tooLarge.arg("1,7e308") << "Falsche Eingabe";
    QTest::newRow("too large to hold") << "1e400" << "" << tooLarge.arg("1e400") << "Falsche Eingabe";
    // A 5000-character input is quoted as its first 39 characters followed by one ellipsis
    // character.
    QTest::newRow("a long text is quoted in one short line")
        << QString(5000, QLatin1Char('x')) << "" << notANumber.arg(QString(39, QLatin1Char('x')) + QChar(0x2026))
        << "Falsche Eingabe";
    QTest::newRow("three digits after a point stay a group") << "" << "1.5.0" << notANumber.arg("1.5.0")
                                                            << "Falsche Eingabe";
}

void ConversionTest::inputMessages()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, message);
    QFETCH(QString, title);
    openFor(QStringLiteral("Q"));
    // Converts once first, so the failing conversion can be shown to leave Text1's text and
    // visibility alone.
    convert(QStringLiteral("100"), QString());
    const QString earlier = box(QStringLiteral("Text1"))->text();
    convert(left, right);
    // Exactly one message box, always OK-only with the information icon.
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown[0].text, message);
    QCOMPARE(boxes->shown[0].title, title);
    QCOMPARE(boxes->shown[0].style, Msg::OKOnly | Msg::Information);
    QCOMPARE(box(QStringLiteral("txtC"))->text(), left);
    QCOMPARE(box(QStringLiteral("txtF"))->text(), right);
    QCOMPARE(box(QStringLiteral("Text1"))->text(), earlier);
    QVERIFY(box(QStringLiteral("Text1"))->isVisible());
}

void ConversionTest::unitLabels_data()
{
    QTest::addColumn<QString>("typeCode");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("Q") << "Q" << "Kilometer" << "Meilen";
    QTest::newRow("R") << "R" << "Celcius" << "Fahrenheit";
    QTest::newRow("U") << "U" << "Meter" << "Feet";
    QTest::newRow("V") << "V" << "Kilogramm" << "Pound";
    QTest::newRow("W") << "W" << "Liter" << "Gallon";
    // Any type code without its own entry, including an empty one, falls back to litres and
    // gallons. The conversions row for "S" shows that the formula follows the same fallback.
    QTest::newRow("other") << "S" << "Liter" << "Gallon";
    QTest::newRow("none") << "" << "Liter" << "Gallon";
}

void ConversionTest::unitLabels()
{
    QFETCH(QString, typeCode);
    QFETCH(QString, left);
    QFETCH(QString, right);
    frmConv* screen = openFor(typeCode);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Umrechnungstabellen"));
    QCOMPARE(label("Label1"), left);
    QCOMPARE(label("Label2"), right);
    QCOMPARE(label("Label3"),
             QStringLiteral("Geben Sie den umzurechnenden Wert in das entsprechende Feld ein und klicken Sie auf 'Umrechnen'."));
}

void ConversionTest::subjectButtons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("line");
    // Each number picks the subject button btn_<number> on frmsub. For an input of 1: 1 × 1.8 + 32
    // gives 33,8 °F.
    QTest::newRow("Kilometer/Meilen") << 17 << "Kilometer" << "1 Kilometer entsprechen 0,62 Meilen";
    QTest::newRow("Temperaturen") << 18 << "Celcius" << "1 Grad Celcius entsprechen 33,8 Grad Fahrenheit";
    QTest::newRow("Meter/Feet (intern.)") << 21 << "Meter" << "1 Meter entsprechen 3,28 Feet";
    QTest::newRow("Kilogramm/Pounds (intern.)") << 22 << "Kilogramm" << "1 Kilogramm entsprechen 2,2 Pounds";
    QTest::newRow("Liter/Gallon") << 23 << "Liter" << "1 Liter entsprechen 0,26 Gallons";
}

void ConversionTest::subjectButtons()
{
    QFETCH(int, number);
    QFETCH(QString, left);
    QFETCH(QString, line);
    // The category code tells frmsub which subject buttons to show; its title is set alongside it.
    state().categoryCode = QStringLiteral("CV");
    state().categoryTitle = QStringLiteral("International Maße");
    frmsub::showFor(state().categoryCode);
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_%1").arg(number));
    QVERIFY(converter() && converter()->isVisible());
    // Opening the converter from a subject button leaves the mouse pointer at the default.
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    QCOMPARE(label("Label1"), left);
    convert(QStringLiteral("1"), QString());
    QCOMPARE(box(QStringLiteral("Text1"))->text(), line);
}

void ConversionTest::shownAgainForAnotherPair()
{
    frmConv* first = openFor(QStringLiteral("Q"));
    convert(QStringLiteral("100"), QString());
    QVERIFY(box(QStringLiteral("Text1"))->isVisible());
    frmConv* again = openFor(QStringLiteral("R"));
    // The converter is a single instance. Opening it again relabels that same window and hides and
    // empties the result left over from the kilometres.
    QCOMPARE(again, first);
    QCOMPARE(label("Label1"), QStringLiteral("Celcius"));
    QCOMPARE(label("Label2"), QStringLiteral("Fahrenheit"));
    // The kilometres are gone with their units.
    QVERIFY(box(QStringLiteral("Text1"))->isHidden());
    QCOMPARE(box(QStringLiteral("Text1"))->text(), QString());
    convert(QStringLiteral("100"), QString());
    QCOMPARE(box(QStringLiteral("Text1"))->text(), QStringLiteral("100 Grad Celcius entsprechen 212 Grad Fahrenheit"));
}

void ConversionTest::unitsShownDecideTheFormula()
{
    // Another subject (here "Nationale Feiertage", type W) writes the shared
    // type code while the converter stays open for kilometres.
    openFor(QStringLiteral("Q"));
    // Had the screen reread this code, 100 would have been converted as litres to gallons. The
    // expected 62,15 shows the kilometre formula chosen at opening is kept.
    state().typeCode = QStringLiteral("W");
    convert(QStringLiteral("100"), QString());
    QCOMPARE(box(QStringLiteral("Text1"))->text(), QStringLiteral("100 Kilometer entsprechen 62,15 Meilen"));
    QCOMPARE(label("Label1"), QStringLiteral("Kilometer"));
}

// Each row names the widget that receives the key and the key sent to it.
void ConversionTest::enterConverts_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("return in the left box") << "txtC" << int(Qt::Key_Return);
    QTest::newRow("keypad enter in the left box") << "txtC" << int(Qt::Key_Enter);
    QTest::newRow("return on Umrechnen") << "Command1" << int(Qt::Key_Return);
}

void ConversionTest::enterConverts()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    frmConv* screen = openFor(QStringLiteral("V"));
    box(QStringLiteral("txtC"))->setText(QStringLiteral("10"));
    QWidget* target = screen->findChild<QWidget*>(focus);
    // The key goes straight to the named widget. Return or keypad Enter converts both from the
    // left box and from the Umrechnen button.
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(box(QStringLiteral("Text1"))->text(), QStringLiteral("10 Kilogramm entsprechen 22 Pounds"));
    // Enter converts but does not close the screen; closing is left to Command2 and to Alt+C.
    QVERIFY(Forms::isLoaded<frmConv>());
}

void ConversionTest::altCCloses()
{
    frmConv* screen = openFor(QStringLiteral("Q"));
    // Waits until the window is active, since the Alt+C shortcut only reaches an active window.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto* close = screen->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    // The close button lies outside the window's visible area, so a user can reach it only through
    // its access key.
    QVERIFY(!screen->rect().intersects(close->geometry()));
    QTest::keyClick(box(QStringLiteral("txtC")), Qt::Key_C, Qt::AltModifier);
    // An access key presses its button as a click does, visibly, a moment later.
    QTRY_VERIFY(!Forms::isLoaded<frmConv>());
}

void ConversionTest::loadPlacesTheWindow()
{
    frmConv* screen = openFor(QStringLiteral("Q"));
    // Moved up to 2100 twips, left where it was designed; the outer height
    // of 2385 twips leaves the designed client area under the title bar.
    QCOMPARE(screen->pos(), Twips::point(2355, 2100));
    // QWidget::height excludes the frame, so this checks the client height of 1980 twips; the
    // width is checked as 7845 twips.
    QCOMPARE(screen->height(), Twips::toPixels(1980));
    QCOMPARE(screen->width(), Twips::toPixels(7845));
}

void ConversionTest::returnCloses()
{
    openFor(QStringLiteral("Q"));
    // Sets the hourglass first, so the test can show that closing with Command2 puts the pointer
    // back to the default.
    MousePointer::set(MousePointer::Hourglass);
    TestSupport::click(converter(), QStringLiteral("Command2"));
    QVERIFY(!Forms::isLoaded<frmConv>());
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

// A button may draw its caption in a smaller font than its own. Both captions must fit in the font
// actually used for drawing.
void ConversionTest::captionsFit()
{
    frmConv* screen = openFor(QStringLiteral("Q"));
    for (const char* name : {"Command1", "Command2"}) {
        auto* button = screen->findChild<Button*>(QString::fromLatin1(name));
        QVERIFY2(button->captionFitsIn(button->captionFont()), name);
    }
    // "Umrechnen" is wider than its button in the screen's font.
    auto* convert = screen->findChild<Button*>(QStringLiteral("Command1"));
    // Command1 shows the shrinking case: its caption does not fit at the widget's own size, and
    // its caption font is smaller.
    QVERIFY(!convert->captionFits());
    QVERIFY(convert->captionFont().pointSizeF() < convert->font().pointSizeF());
}

// Creates the application and runs every private slot of ConversionTest in declaration order, each
// test function preceded by init.
QTEST_MAIN(ConversionTest)
#include "tst_conversion.moc"
