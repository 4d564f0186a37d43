// The bad-input catalogue: one table of typed inputs run through every box
// that takes text. Each input gives a list, an empty list or the box's own
// German message; none crashes, and each runs exactly the text the screen
// composes, with the typed value staying one value: the rows are those the
// same question gives with the value bound as a parameter.
//
// A screen with a new box adds one row to boxesUnderTest(); every input
// then runs through it.

#include "testsupport.h"

#include "app/frmmain.h"
#include "base/navigation.h"
#include "base/paths.h"
#include "base/sqltext.h"
#include "base/state.h"
#include "base/typedtext.h"
#include "data/boundcontrols.h"
#include "data/database.h"
#include "data/recordsource.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "reference/frmconv.h"
#include "reference/frmmessetermine.h"
#include "reference/frmvisa.h"
#include "reference/visarules.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "results/resultsql.h"
#include "toolkit/form.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

// One catalogue input: name labels the data row, text is the raw input before cleaning.
struct TypedInput {
    const char* name;
    QString text;
};

QList<TypedInput> typedInputs()
{
    const QChar nul(0);
    // The "5000 characters" row is "Auto" plus 4996 copies of U+00E4, 5000 characters in all.
    return {
        {"apostrophe", QStringLiteral("Children's Party")},
        {"lone apostrophe", QStringLiteral("'")},
        {"two apostrophes", QStringLiteral("''")},
        {"double quotes", QStringLiteral("\"Auto\"")},
        {"always true", QStringLiteral("Auto' or '1'='1")},
        {"second statement", QStringLiteral("x'; drop table indexes; --")},
        {"comment", QStringLiteral("Auto' --")},
        {"bracketed name", QStringLiteral("[index1]")},
        {"closing bracket", QStringLiteral("Auto]")},
        {"star", QStringLiteral("*")},
        {"question mark", QStringLiteral("?")},
        {"hash", QStringLiteral("#")},
        {"lone bracket", QStringLiteral("[")},
        {"negated set", QStringLiteral("[!a-z]*")},
        {"sql wildcards", QStringLiteral("%_")},
        {"placeholders", QStringLiteral("%M %S %C %1")},
        {"backslashes", QStringLiteral("c:\\trelvik\\")},
        {"5000 characters", QStringLiteral("Auto") + QString(4996, QChar(0x00E4))},
        {"blanks only", QStringLiteral("   ")},
        {"NUL inside", QStringLiteral("Au") + nul + QStringLiteral("to")},
        {"control characters only", QStringLiteral("\x01\x02\x1b\x7f")},
        {"line breaks", QStringLiteral("Auto\r\nPannenhilfe\n")},
        {"combining marks", QStringLiteral("Mu\u0308nchen")},
        {"emoji", QStringLiteral("\U0001F697 Auto \U0001F691")},
        {"right-to-left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627")},
        {"right-to-left override", QStringLiteral("\u202EotuA")},
    };
}

// What a screen does with a cleaned text: the SQL text it runs (empty: it
// runs nothing new) and the same question with the value as a parameter;
// or the German message it shows instead.
struct Outcome {
    // The exact text the record source must hold after the box is used; an empty text means the
    // screen must keep its earlier text and row count.
    QString sql;
    // A question with placeholders that the test runs on the test database; its row count is what
    // the screen's list must show.
    QString reference;
    // Bound to the reference's question marks in order, for example {q + "*", q} for the embassy
    // count.
    QVariantList parameters;
    // When not empty, exactly this one box must appear, and nothing about the SQL is checked.
    QString message;
};

// One row per text box; name begins the name of each data row built from it.
struct BoxUnderTest {
    const char* name;
    // Shows the screen and returns the box that takes the text.
    std::function<QWidget*()> open;
    // Makes the screen use the box's text (a click on a button or a box).
    std::function<void()> use;
    // The record source that runs the text, where it exists.
    std::function<RecordSource*()> runner;
    // Receives the text after TypedText::clean, which is what the box holds once the input is
    // inserted.
    std::function<Outcome(const QString& cleaned)> expected;
};

QString quoted(const QString& text)
{
    // The expected texts escape the value with the same SqlText::value the screens use, so they
    // compare equal character for character.
    return SqlText::value(text);
}

template <class Screen>
Screen* screen()
{
    return Forms::instance<Screen>();
}

BoundComboBox* combo(QWidget* screen, const char* name)
{
    // findChild gives nullptr when no child has this name or it is not a BoundComboBox.
    return screen->findChild<BoundComboBox*>(QString::fromLatin1(name));
}

RecordSource* source(QWidget* screen, const char* name)
{
    // A missing screen gives a null source, so a runner can be asked before its screen has been
    // loaded.
    return screen ? screen->findChild<RecordSource*>(QString::fromLatin1(name)) : nullptr;
}

// A click into a box's text field, as the user opens it.
void clickInto(QWidget* screen, const char* box)
{
    // A click into the other box's text field is what makes that box reload its list, narrowed by
    // the box under test.
    QTest::mouseClick(combo(screen, box)->lineEdit(), Qt::LeftButton);
}

void click(QWidget* screen, const char* button)
{
    TestSupport::click(screen, QString::fromLatin1(button));
}

RecordSource* resultList()
{
    return source(Forms::instance<frmDetails>(), "EmergencyData");
}

// Differs from scenarioSelect only in the blank before [CityDialCode]; both end without a blank
// before "where", as the screens compose them.
const QString indexSearchSelect = QStringLiteral(
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");
const QString scenarioSelect = QStringLiteral(
    "select  [company], [memo],[CityName],[CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");
// The head of each reference question; it selects only the key, since only the row count is
// compared.
const QString countEntries = QStringLiteral("select [phoneid] from [company_qry] where ");
// The German messages are compared in full, so each must match the screen's text exactly.
const QString noCriterion =
    QStringLiteral("Bitte wählen Sie ein Suchkriterium aus und klicken Sie danach auf 'Starten'.");
const QString bothCriteria = QStringLiteral(
    "Sie haben nur ein oder gar kein Kriterium eingegeben! Bitte geben Sie beide Kriterien ein, um Ihre Suche zu starten!");
// Ends with an opening quote; each row appends the escaped value and the closing quote.
const QString entrySearchSelect = QStringLiteral(
    "select[phoneid],[phonetype],[CityDialCode],[CityCode],[fax],[internet],[comment], [memo], [company], "
    "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
    "[quality], [pricequality] from [company_qry] where company = '");

QWidget* mainMenuBox(const char* name)
{
    // BadInputTest does not derive from ScreenTest, so its init shows no menu and the box must
    // show the main menu itself.
    TestSupport::mainWindow()->showMainMenu();
    return combo(screen<frmCont>(), name);
}

QWidget* scenarioBox(const char* name)
{
    return combo(Forms::show<frmProbm>(), name);
}

// The entry screen as a subject list of "Reisen - Autovermietung" opens it.
QWidget* entryCompanyBox()
{
    SharedState& s = state();
    s.categoryCode = QStringLiteral("TR");
    s.typeCode = QStringLiteral("A");
    s.queryKind = s.gridKind = 1;
    // With these values the expected SQL of this row ends in [cat] = 'TR' and [type] = 'A', and
    // the entry screen first shows the entry with key 26.
    s.selectedEntrySql = ResultSql::detailSelectHead(1) + QStringLiteral("26");
    return combo(Forms::show<frmCompany_qry>(), "cmbCompany");
}

// A reference screen as its subject button opens it.
template <class Screen>
Screen* referenceScreen(const char* name)
{
    // The screen is opened by name through the installed navigator, then fetched as its own class.
    Navigation::to().openReferenceScreen(QString::fromLatin1(name));
    return screen<Screen>();
}

QWidget* unitBox()
{
    // Subject buttons set the type code to 'A' + number - 1, so Kilometer/Meilen, button 17, gives
    // 'A' + 16 = 'Q'.
    state().typeCode = QStringLiteral("Q");  // Kilometer/Meilen
    return referenceScreen<frmConv>("frmConv")->findChild<QLineEdit*>(QStringLiteral("txtC"));
}

// Built from UTF-8 because the table name holds a non-ASCII letter.
const QString countryLookup = QString::fromUtf8("select * from [Paß_Gesundheit_Visum_Strom] where land = '");
// Its two placeholders take the like-pattern q + "*" and then the country q.
const QString embassyCount = QStringLiteral(
    "select [phoneid] from [company_qry] where [company] like ? and ([index1] = 'Botschaften' or "
    "[index1] = 'Konsulate') and [index2] = ?");

QList<BoxUnderTest> boxesUnderTest()
{
    return {
        {"index search, first box",
         [] { return mainMenuBox("cmbMainSrch"); },
         [] { click(screen<frmCont>(), "btnStartSrch"); }, resultList,
         [](const QString& q) -> Outcome {
             // The "control characters only" input cleans to an empty text and so expects this
             // message; "blanks only" keeps its three blanks and runs a query.
             if (q.isEmpty())
                 return {.message = noCriterion};
             // The blanks inside the condition, two before the closing bracket, mirror the
             // screen's text; the reference needs none of them.
             return {indexSearchSelect + " ([index1] = '" + quoted(q) + "'  ) order by [company]",
                     countEntries + "[index1] = ?", {q}};
         }},
        {"index search, second box",
         [] { return mainMenuBox("cmbSecondSrch"); },
         [] { click(screen<frmCont>(), "btnStartSrch"); }, resultList,
         [](const QString& q) -> Outcome {
             if (q.isEmpty())
                 return {.message = noCriterion};
             return {indexSearchSelect + " ([index2] = '" + quoted(q) + "' ) order by [company]",
                     countEntries + "[index2] = ?", {q}};
         }},
        {"index search, city box",
         [] { return mainMenuBox("cmbLastSrch"); },
         [] { click(screen<frmCont>(), "btnStartSrch"); }, resultList,
         [](const QString& q) -> Outcome {
             if (q.isEmpty())
                 return {.message = noCriterion};
             // The city box matches by prefix: the screen appends '*' inside the literal and the
             // reference binds q + "*" to like.
             return {indexSearchSelect + "  ([cityname] like '" + quoted(q) + "*') order by [company]",
                     countEntries + "[cityname] like ?", {q + "*"}};
         }},
        {"index search, first box narrows the second",
         [] { return mainMenuBox("cmbMainSrch"); },
         [] { clickInto(screen<frmCont>(), "cmbSecondSrch"); },
         [] { return source(screen<frmCont>(), "DataScndSrch"); },
         [](const QString& q) -> Outcome {
             // With an empty first box the second lists every index2 value; the reference leaves
             // out the order, since only the count matters.
             if (q.isEmpty())
                 return {"select distinct [index2] from indexes where [index2] <> '' order by [index2]",
                         "select distinct [index2] from indexes where [index2] <> ''", {}};
             return {"select distinct [index2] from indexes where [index1] ='" + quoted(q) + "'",
                     "select distinct [index2] from indexes where [index1] = ?", {q}};
         }},
        {"index search, city box narrows the first",
         [] { return mainMenuBox("cmbLastSrch"); },
         [] { clickInto(screen<frmCont>(), "cmbMainSrch"); },
         [] { return source(screen<frmCont>(), "DataMainSrch"); },
         [](const QString& q) -> Outcome {
             if (q.isEmpty())
                 return {"select distinct [index1] from indexes where [index1] <> '' order by [index1]",
                         "select distinct [index1] from indexes where [index1] <> ''", {}};
             // No blank between [cityname] and like, as the screen composes it.
             return {"select distinct [index1] from indexes where [cityname]like '" + quoted(q) + "*'",
                     "select distinct [index1] from indexes where [cityname] like ?", {q + "*"}};
         }},
        {"scenario search, first box",
         [] { return scenarioBox("cmbMainSrch"); },
         [] {
             // A new area empties the exact problem: it is chosen after the area.
             combo(screen<frmProbm>(), "cmbSecondSrch")->setText(QStringLiteral("Pannenhilfe"));
             // cmdStart runs the search with the typed area and the fixed problem "Pannenhilfe"
             // set just before.
             click(screen<frmProbm>(), "cmdStart");
         },
         resultList,
         [](const QString& q) -> Outcome {
             // An empty area leaves only one criterion, so this message appears instead of a
             // search.
             if (q.isEmpty())
                 return {.message = bothCriteria};
             return {scenarioSelect + " ([index1] = '" + quoted(q) + "' and [index2] = 'Pannenhilfe') order by [company]",
                     countEntries + "[index1] = ? and [index2] = 'Pannenhilfe'", {q}};
         }},
        {"scenario search, second box",
         [] {
             // The area "Auto" is set before the second box is returned, so the expected SQL can
             // name it as a fixed literal.
             combo(Forms::show<frmProbm>(), "cmbMainSrch")->setText(QStringLiteral("Auto"));
             return scenarioBox("cmbSecondSrch");
         },
         [] { click(screen<frmProbm>(), "cmdStart"); }, resultList,
         [](const QString& q) -> Outcome {
             if (q.isEmpty())
                 return {.message = bothCriteria};
             return {scenarioSelect + " ([index1] = 'Auto' and [index2] = '" + quoted(q) + "') order by [company]",
                     countEntries + "[index1] = 'Auto' and [index2] = ?", {q}};
         }},
        {"scenario search, first box narrows the second",
         [] { return scenarioBox("cmbMainSrch"); },
         [] { clickInto(screen<frmProbm>(), "cmbSecondSrch"); },
         [] { return source(screen<frmProbm>(), "DataScndSrch"); },
         [](const QString& q) -> Outcome {
             // An empty area narrows nothing: the second box's source must keep its earlier text
             // and row count.
             if (q.isEmpty())
                 return {};
             // The column names hold non-ASCII letters, hence the UTF-8 strings.
             return {QString::fromUtf8("select distinct [Problemfälle2] from [Problems] where [Problemfälle] ='")
                         + quoted(q) + "'",
                     QString::fromUtf8("select distinct [Problemfälle2] from [Problems] where [Problemfälle] = ?"), {q}};
         }},
        {"entry screen, further companies",
         [] { return entryCompanyBox(); },
         [] { click(screen<frmCompany_qry>(), "Command2"); },
         [] { return source(screen<frmCompany_qry>(), "datPrimaryRS"); },
         [](const QString& q) -> Outcome {
             // An empty company name runs no search, and the entry screen keeps its record.
             if (q.isEmpty())
                 return {};
             // The missing blanks before "and" mirror the screen's text; the reference spells the
             // same conditions with blanks.
             return {entrySearchSelect + quoted(q) + "'and [cat] = 'TR'and [type] = 'A'",
                     countEntries + "company = ? and [cat] = 'TR' and [type] = 'A'", {q}};
         }},
        {"passport screen, country",
         [] { return combo(referenceScreen<frmVisa>("frmVisa"), "cmbLand"); },
         [] { clickInto(screen<frmVisa>(), "cmbLand"); },
         [] { return source(screen<frmVisa>(), "datPrimaryRS"); },
         [](const QString& q) -> Outcome {
             // No empty case: clicking into the country box runs the lookup even for an empty
             // text, and the reference binds the empty string.
             return {countryLookup + quoted(q) + "'",
                     QString::fromUtf8("select * from [Paß_Gesundheit_Visum_Strom] where land = ?"), {q}};
         }},
        {"passport screen, embassies of the country",
         [] { return combo(referenceScreen<frmVisa>("frmVisa"), "cmbLand"); },
         [] {
             // The button appears with the first lookup of a text; without one there is nothing to click.
             if (screen<frmVisa>()->findChild<QWidget*>(QStringLiteral("cmdEmbassies"))->isVisible())
                 click(screen<frmVisa>(), "cmdEmbassies");
         },
         resultList,
         [](const QString& q) -> Outcome {
             // An empty text gives nothing to run and the results list must stay as it was.
             if (q.isEmpty())
                 return {};
             // The screen's text is VisaRules::embassySql plus the results screen's sort order,
             // and the reference counts the same rows with two bound values.
             return {VisaRules::embassySql(q) + " order by [company]", embassyCount, {q + "*", q}};
         }},
        {"trade fairs, year",
         [] { return combo(referenceScreen<frmMessetermine>("frmMessetermine"), "cmbMainSrch"); },
         [] { click(screen<frmMessetermine>(), "Command1"); },
         [] { return source(screen<frmMessetermine>(), "datSecondaryRS"); },
         [](const QString&) -> Outcome {
             // The outcome ignores the text: every catalogue input is expected to give this one
             // message from the year box.
             return {.message = QStringLiteral("Bitte geben Sie einen Wert in das Auswahlfenster ein!")};
         }},
        {"unit conversion, kilometres",
         [] { return unitBox(); },
         [] { click(screen<frmConv>(), "Command1"); },
         [] { return static_cast<RecordSource*>(nullptr); },
         [](const QString& q) -> Outcome {
             // An input that cleans to empty asks for a value at all.
             if (q.isEmpty())
                 return {.message = QStringLiteral("Bitte geben Sie einen Wert für die Umrechnung ein!")};
             // Every other catalogue input is expected to be rejected as not a number; the message
             // shows the shortened text and 12.5 written in the default locale.
             return {.message = QStringLiteral("„%1“ lässt sich nicht umrechnen. Bitte geben Sie eine Zahl ein, zum Beispiel %2.")
                                    .arg(TypedText::shortened(q), QLocale().toString(12.5))};
         }},
    };
}

// The rows the reference question gives on the test database.
int referenceRows(const Outcome& outcome)
{
    // The test database is the file the reset state names, resolved the way the program resolves
    // it; -1 makes the caller fail and print the reference.
    const auto db = Database::open(Paths::resolve(state().databaseFile));
    if (!db.ok())
        return -1;
    const auto rows = db.value->query(outcome.reference, outcome.parameters);
    // A failing query also gives -1.
    return rows.ok() ? rows.value.rowCount() : -1;
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    // Only a fresh program: no menu is shown here, so each open function shows its own screen.
    void init() { boxes = TestSupport::freshProgram(); }
    void everyBoxTakesEveryInput_data();
    void everyBoxTakesEveryInput();
    void cleaning_data();
    void cleaning();

private:
    // Records every message box shown since the last init, so a test can check there was none or
    // exactly one.
    ScriptedPresenter* boxes = nullptr;
};

void BadInputTest::everyBoxTakesEveryInput_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // Each data row stores only the box's index; the test builds the list again to reach its
    // functions.
    const QList<BoxUnderTest> all = boxesUnderTest();
    for (int b = 0; b < all.size(); ++b)
        for (const TypedInput& input : typedInputs())
            QTest::addRow("%s: %s", all.at(b).name, input.name) << b << input.text;
}

void BadInputTest::everyBoxTakesEveryInput()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    const BoxUnderTest under = boxesUnderTest().at(box);
    QWidget* widget = under.open();
    // The open function must have shown its screen and found its box.
    QVERIFY(widget && widget->isVisible());
    auto* edit = qobject_cast<QLineEdit*>(widget);
    // A combo box takes text through its own line edit, so the test types there.
    if (auto* dropDown = qobject_cast<QComboBox*>(widget))
        edit = dropDown->lineEdit();
    QVERIFY(edit);
    // As the user types or pastes it.
    edit->clear();
    // insert passes the text through the box's validator, as typing or pasting does.
    edit->insert(typed);
    const QString cleaned = TypedText::clean(typed);
    // The box must show exactly the cleaned text, the text the screen then uses.
    QCOMPARE(edit->text(), cleaned);

    // Taken before use, for the rows where nothing may run; without a source the text counts as
    // empty and the rows as zero.
    const RecordSource* before = under.runner();
    const QString textBefore = before ? before->recordSource() : QString();
    const int rowsBefore = before ? before->rowCount() : 0;
    under.use();
    // Asked again after use, since using the box can load the screen that owns the source.
    const RecordSource* ran = under.runner();
    const Outcome expected = under.expected(cleaned);
    if (!expected.message.isEmpty()) {
        // A message case ends here: one box with the screen's text, and no SQL is checked.
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.first().text, expected.message);
        return;
    }
    // Any box here fails the test, and the failure shows the first box's text.
    QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->shown.value(0).text));
    if (expected.sql.isEmpty()) {
        // Nothing to run: the screen keeps what it had.
        QCOMPARE(ran ? ran->recordSource() : QString(), textBefore);
        QCOMPARE(ran ? ran->rowCount() : 0, rowsBefore);
        return;
    }
    // When a question is expected, its source must exist and hold exactly the screen's text.
    QVERIFY(ran);
    QCOMPARE(ran->recordSource(), expected.sql);
    const int rows = referenceRows(expected);
    QVERIFY2(rows >= 0, qPrintable(expected.reference));
    // The screen's row count must equal that of the same question with the value bound as a
    // parameter, so the typed value selected rows only as one value.
    QCOMPARE(ran->rowCount(), rows);
}

void BadInputTest::cleaning_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    const QChar nul(0);
    QTest::newRow("plain text stays") << "Val d'Isère" << "Val d'Isère";
    QTest::newRow("NUL goes") << "Au" + QString(nul) + "to" << "Auto";
    QTest::newRow("C0 and DEL go") << "\x01" "A\x1b" "b\x7f" << "Ab";
    // U+0085 counts as a line break and becomes a blank, while U+009F is removed, so "A", NEL,
    // "B", U+009F becomes "A B".
    QTest::newRow("C1 goes") << QString::fromUtf8("A\u0085B\u009F") << "A B";
    QTest::newRow("line feed is a blank") << "a\nb" << "a b";
    QTest::newRow("CR LF is one blank") << "a\r\nb" << "a b";
    // Each break turns into its own blank, except CR LF, which counts as one.
    QTest::newRow("two breaks are two blanks") << "a\n\nb" << "a  b";
    QTest::newRow("tab is a blank") << "a\tb" << "a b";
    QTest::newRow("line separator is a blank") << "a\u2028b" << "a b";
    // Breaks and tabs at either end are removed, not turned into blanks, while blanks at the ends
    // stay.
    QTest::newRow("breaks at the ends go") << "\r\n\tAuto\r\n" << "Auto";
    QTest::newRow("blanks stay") << " a " << " a ";
    QTest::newRow("composed") << "Mu\u0308nchen" << "München";
    // The control between "u" and the combining mark goes first, so the two still compose into
    // "ü".
    QTest::newRow("composed after a removed control") << "Mu\x01\u0308nchen" << "München";
    QTest::newRow("right-to-left mark stays") << "\u200F\u05D0" << "\u200F\u05D0";
    QTest::newRow("emoji stays") << "\U0001F697" << "\U0001F697";
    // Input made only of controls cleans to the empty text, the case that yields the boxes'
    // messages.
    QTest::newRow("nothing but controls") << "\x01\x02" << "";
}

void BadInputTest::cleaning()
{
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    QCOMPARE(TypedText::clean(typed), cleaned);
    // Cleaning a cleaned text must change nothing, because the validator runs again on text the
    // box already holds.
    QCOMPARE(TypedText::clean(cleaned), cleaned);
}

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
