// The report engine without the program: the formula language, selections
// as bound SQL, formula fields, templates, filling, page layout and PDF.

#include "reports/formula.h"
#include "reports/reportcontent.h"
#include "reports/reportengine.h"
#include "reports/reportlayout.h"
#include "reports/reportrenderer.h"
#include "reports/reportsql.h"
#include "reports/reporttemplate.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <sqlite3.h>

namespace {

// Selections the way the program builds them, growing by " or" clauses. The second and third have
// no blank before "=", as the program writes them.
const QString Selection1 = QStringLiteral("{company_qry.phoneid} = 17");
const QString Selection2 = Selection1 + QStringLiteral(" or {company_qry.phoneid}= 4");
const QString Selection3 = Selection2 + QStringLiteral(" or {company_qry.phoneid}= 5");

// The telephone list's formulas as the program passes them.
const QStringList ProgramFormulas = {
    QStringLiteral("Company = {Company_qry.Company}"),
    QStringLiteral("Phone = {Company_qry.CityDialCode} + ' ' + {Company_qry.Phoneno}"),
    QStringLiteral("phonetype = {Company_qry.PhoneType}"),
    QStringLiteral("faxno = {Company_qry.fax}"),
};

// Lists the fields the parser accepts, in the spelling describe prints: lowercase table,
// mixed-case column. The second, empty list leaves every {@...} formula unknown.
FormulaNames entryNames()
{
    return {{QStringLiteral("company_qry.phoneid"), QStringLiteral("company_qry.Company"),
             QStringLiteral("company_qry.CityDialCode"), QStringLiteral("company_qry.Phoneno"),
             QStringLiteral("company_qry.PhoneType"), QStringLiteral("company_qry.fax")},
            {}};
}

// Templates are read from the folder the build names in LUMENO_REPORTS_DIR.
QString templatePath(const QString& name)
{
    return QStringLiteral(LUMENO_REPORTS_DIR "/") + name;
}

// A load failure only warns and returns whatever report the result holds, so the test fails at its
// later checks instead.
ReportTemplate shippedTemplate(const QString& name)
{
    const LoadedTemplate loaded = ReportTemplates::load(templatePath(name));
    if (!loaded.ok())
        qWarning() << loaded.error;
    return loaded.report;
}

// Puts the four program formulas in slots 0 to 3, in the program's order, next to the given
// selection.
ReportSettings telephoneList(const QString& selection)
{
    ReportSettings s;
    s.selectionFormula = selection;
    for (int i = 0; i < ProgramFormulas.size(); ++i)
        s.formulas[i] = ProgramFormulas.at(i);
    return s;
}

// A small database in memory that runs the engine's selects with their
// bound values, as the program's database does.
class MemoryDatabase {
public:
    // Company collates nocase, so a lowercase text still finds its entry. The view company_qry
    // gives the name the templates and formulas use. Entry 6 has no dial code, and two entries
    // have no fax. The results of exec are not checked.
    MemoryDatabase()
    {
        sqlite3_open(":memory:", &db_);
        exec("create table entries (phoneid integer primary key, Company text collate nocase,"
             " CityDialCode text, Phoneno text, PhoneType text, fax text)");
        exec("create view company_qry as select * from entries");
        exec("insert into entries values"
             " (17, 'Sixt AG, Zentrale Reservierung', '(01 80 5)', '25 25 25', 'Service-Nummer', '(0 89) 7 44 44-4 86'),"
             " (4, 'Europcar Autovermietung GmbH', '(01 80 5)', '22 11 22', 'Service-Nummer', null),"
             " (5, 'O''Neil Reisen', '(0 40)', '12 34 56', 'Zentrale', '(0 40) 12 34 57'),"
             " (6, 'ADAC Pannenhilfe', null, '0 18 02 22 22 22', 'Notruf', null)");
    }
    ~MemoryDatabase() { sqlite3_close(db_); }

    void exec(const QString& sql) { sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

    // Each added entry is named "Firma N", with N as both its key and its number.
    void addEntries(int from, int count)
    {
        for (int i = 0; i < count; ++i)
            exec(QStringLiteral("insert into entries values (%1, 'Firma %1', '(0 30)', '%1', 'Zentrale', null)").arg(from + i));
    }

    // Logs every request, then prepares its SQL and binds the parameters by position from 1. Int
    // and LongLong bind as integers, Double as a real, and anything else as UTF-8 text.
    // SQLITE_TRANSIENT makes sqlite copy that temporary buffer. A prepare error returns at once
    // with no columns. A step error keeps the rows read so far and adds the message.
    RowResult query(const RowRequest& request)
    {
        requests << request;
        RowResult result;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, request.sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
            result.error = QString::fromUtf8(sqlite3_errmsg(db_));
            return result;
        }
        for (int i = 0; i < request.parameters.size(); ++i) {
            const QVariant& v = request.parameters.at(i);
            if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
                sqlite3_bind_int64(s, i + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(s, i + 1, v.toDouble());
            else
                sqlite3_bind_text(s, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            result.columns << QString::fromUtf8(sqlite3_column_name(s, c));
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            QVariantList row;
            for (int c = 0; c < result.columns.size(); ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_NULL: row << QVariant(); break;
                // Only NULL and INTEGER keep their type. Every other column type is returned as
                // text.
                case SQLITE_INTEGER: row << qlonglong(sqlite3_column_int64(s, c)); break;
                default: row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
                }
            }
            result.rows << row;
        }
        if (rc != SQLITE_DONE)
            result.error = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(s);
        return result;
    }

    RowSource source()
    {
        // The lambda holds this, so the database must outlive the source and any engine given it.
        return [this](const RowRequest& r) { return query(r); };
    }

    // The request log. Tests check how many queries ran and what each one carried.
    QList<RowRequest> requests;

private:
    sqlite3* db_ = nullptr;
};

// The rows of the shipped "Area code Inter" table, read from content/.
RowSource areaCodeRows()
{
    // Ignores the request and reads the shipped tab-separated file. The first line gives the
    // column names and each later line gives one row of text cells. A missing file becomes the row
    // error.
    return [](const RowRequest&) {
        RowResult result;
        QFile f(QStringLiteral(LUMENO_CONTENT_DIR "/tables/Area code Inter.tsv"));
        if (!f.open(QIODevice::ReadOnly)) {
            result.error = QStringLiteral("Tabelle fehlt");
            return result;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.columns = lines.first().split(QLatin1Char('\t'));
        for (int i = 1; i < lines.size(); ++i) {
            QVariantList row;
            for (const QString& cell : lines.at(i).split(QLatin1Char('\t')))
                row << cell;
            result.rows << row;
        }
        return result;
    };
}

// Collects the texts of all row lines, page after page, in layout order.
QList<QStringList> rowTexts(const ReportLayout& layout)
{
    QList<QStringList> rows;
    for (const LaidOutPage& page : layout.pages)
        for (const LaidOutLine& line : page.linesOf(LaidOutLine::Role::Row))
            rows << line.texts();
    return rows;
}

// Returns an empty string unless the page has exactly one page-number line.
QString pageNumberOf(const LaidOutPage& page)
{
    const QList<LaidOutLine> numbers = page.linesOf(LaidOutLine::Role::PageNumber);
    return numbers.size() == 1 ? numbers.first().texts().join(QString()) : QString();
}

// Pages in a PDF file: its page objects.
int pdfPageCount(const QString& path)
{
    // Counts "/Type /Page" objects but not "/Pages", which the lookahead excludes. Latin-1 keeps
    // one character per byte. Returns -1 when the file cannot be read.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

class ReportCoreTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void malformed_data();
    void malformed();
    void longSelectionStillReads();
    void definition_data();
    void definition();
    void evaluate_data();
    void evaluate();
    void selectionSql_data();
    void selectionSql();
    void selectionNotACondition_data();
    void selectionNotACondition();
    void selectionRunsBound_data();
    void selectionRunsBound();
    void shippedTemplates_data();
    void shippedTemplates();
    void badTemplates_data();
    void badTemplates();
    void badTemplateFiles();
    void telephoneListQuery();
    void engineRunsInOrder();
    void engineFaults_data();
    void engineFaults();
    void twoEntriesOnOnePage();
    void twoEntriesAsPdf();
    void longListBreaksIntoPages();
    void dialingCodeTable();
    void longNamesWrapWithinTheirRow_data();
    void longNamesWrapWithinTheirRow();
    void emptySelectionResult();
};

// describe prints the tree in prefix form. "or" chains nest to the left, and "and" binds tighter
// than "or".
void ReportCoreTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    const QString p = QStringLiteral("{company_qry.phoneid}");
    // Selection1 parses to one comparison: (= {company_qry.phoneid} 17).
    QTest::newRow("one entry") << Selection1 << QStringLiteral("(= %1 17)").arg(p);
    QTest::newRow("two entries") << Selection2 << QStringLiteral("(or (= %1 17) (= %1 4))").arg(p);
    QTest::newRow("three entries")
        << Selection3 << QStringLiteral("(or (or (= %1 17) (= %1 4)) (= %1 5))").arg(p);
    QTest::newRow("same entry twice")
        << Selection1 + QStringLiteral(" or {company_qry.phoneid}= 17") << QStringLiteral("(or (= %1 17) (= %1 17))").arg(p);
    // Names are matched regardless of case and printed in the entryNames spelling.
    QTest::newRow("phone formula, names in any case")
        << QStringLiteral("{Company_qry.CityDialCode} + ' ' + {COMPANY_QRY.phoneno}")
        << QStringLiteral("(+ (+ {company_qry.CityDialCode} ' ') {company_qry.Phoneno})");
    QTest::newRow("and binds closer than or")
        << QStringLiteral("%1 = 1 OR %1 = 2 and {company_qry.fax} <> ''").arg(p)
        << QStringLiteral("(or (= %1 1) (and (= %1 2) (<> {company_qry.fax} '')))").arg(p);
    QTest::newRow("parentheses")
        << QStringLiteral("(%1 = 1 or %1 = 2) and ({company_qry.fax} <> '')").arg(p)
        << QStringLiteral("(and (or (= %1 1) (= %1 2)) (<> {company_qry.fax} ''))").arg(p);
    // A doubled apostrophe stays inside the text, and describe prints it doubled again.
    QTest::newRow("doubled apostrophe")
        << QStringLiteral("{company_qry.Company} = 'O''Neil'") << QStringLiteral("(= {company_qry.Company} 'O''Neil')");
    QTest::newRow("blanks inside braces and a fraction")
        << QStringLiteral("{ company_qry.phoneid } = 2.5") << QStringLiteral("(= %1 2.5)").arg(p);
}

void ReportCoreTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    const ParsedFormula parsed = Formula::parse(text, entryNames());
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.message));
    QCOMPARE(Formula::describe(*parsed.tree), tree);
}

// Positions count characters from 1. A missing expression is reported one place past the end of
// the text.
void ReportCoreTest::malformed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << 1 << "Leere Formel";
    QTest::newRow("blanks only") << QStringLiteral("   ") << 1 << "Leere Formel";
    QTest::newRow("lone operator") << QStringLiteral("=") << 1 << "Ausdruck erwartet";
    QTest::newRow("lone or") << QStringLiteral("or") << 1 << "Ausdruck erwartet";
    // The field is 21 characters and " =" brings the text to 23, so the missing value is reported
    // at 24.
    QTest::newRow("comparison without value") << QStringLiteral("{company_qry.phoneid} =") << 24 << "Ausdruck erwartet";
    // Selection1 has 26 characters and " or" ends at 29, so position 30 lies past the end.
    QTest::newRow("or at the end") << Selection1 + QStringLiteral(" or") << 30 << "Ausdruck erwartet";
    QTest::newRow("brace not closed") << QStringLiteral("{company_qry.phoneid = 17") << 1
                                      << "Nicht geschlossene geschweifte Klammer";
    // 26 + " or " puts the unclosed brace at 31.
    QTest::newRow("second brace not closed") << Selection1 + QStringLiteral(" or {company_qry.phoneid= 4") << 31
                                             << "Nicht geschlossene geschweifte Klammer";
    QTest::newRow("closing brace alone") << Selection1 + QStringLiteral("}") << 27
                                         << "Schließende geschweifte Klammer ohne öffnende";
    QTest::newRow("unknown field") << QStringLiteral("{company_qry.phonid} = 17") << 1
                                   << "Unbekanntes Feld {company_qry.phonid}";
    QTest::newRow("field of another table") << QStringLiteral("{entries.phoneid} = 17") << 1
                                            << "Unbekanntes Feld {entries.phoneid}";
    QTest::newRow("empty braces") << QStringLiteral("{} = 1") << 1 << "Feldname fehlt";
    QTest::newRow("unknown formula") << QStringLiteral("{@Phone}") << 1 << "Unbekannte Formel {@Phone}";
    // 'O' closes at 27, so the stray word Neil starts at 28.
    QTest::newRow("apostrophe inside a value") << QStringLiteral("{company_qry.Company} = 'O'Neil'") << 28
                                               << "Unbekanntes Wort 'Neil'";
    // The position named is that of the opening apostrophe, 25.
    QTest::newRow("text not closed") << QStringLiteral("{company_qry.Company} = 'O''Neil") << 25
                                     << "Nicht geschlossener Text";
    QTest::newRow("parenthesis not closed") << QStringLiteral("(") + Selection1 << 1 << "Nicht geschlossene Klammer";
    QTest::newRow("parenthesis not opened") << Selection1 + QStringLiteral(")") << 27
                                            << "Schließende Klammer ohne öffnende";
    QTest::newRow("less than") << QStringLiteral("{company_qry.phoneid} < 17") << 23 << "Unbekannter Operator '<'";
    QTest::newRow("minus") << QStringLiteral("{company_qry.phoneid} - 1 = 2") << 23 << "Unbekannter Operator '-'";
    // The first "=" is taken as the comparison, so the second "=" at 24 is where an expression was
    // expected.
    QTest::newRow("double equals") << QStringLiteral("{company_qry.phoneid} == 17") << 24 << "Ausdruck erwartet";
    QTest::newRow("trailing character") << Selection1 + QStringLiteral(" # x") << 28 << "Unerwartetes Zeichen '#'";
    QTest::newRow("trailing number") << Selection1 + QStringLiteral(" 18") << 28 << "Operator erwartet";
    // The second "=" at 27 would begin a second comparison, which is refused.
    QTest::newRow("chained comparison") << QStringLiteral("{company_qry.phoneid} = 1 = 2") << 27 << "Zweiter Vergleich";
    QTest::newRow("unknown word") << QStringLiteral("{company_qry.phoneid} = 1 xor {company_qry.phoneid} = 2") << 27
                                  << "Unbekanntes Wort 'xor'";
    QTest::newRow("double quotes") << QStringLiteral("{company_qry.Company} = \"Sixt\"") << 25
                                   << "Unerwartetes Zeichen '\"'";
    // 150 opening parentheses: the 101st is reported, so at most 100 levels are allowed.
    QTest::newRow("nested too deep") << QString(150, QLatin1Char('(')) + QStringLiteral("1") + QString(150, QLatin1Char(')'))
                                     << 101 << "zu tief verschachtelt";
    // 100001 blanks: the limit is 100000 characters, and the first character over it is named.
    QTest::newRow("too long") << QString(100001, QLatin1Char(' ')) << 100001 << "zu lang";
    // A long chain nests as deeply as brackets: the term that makes it too deep is named.
    QString chain = QStringLiteral("'x'");
    // Term k starts at 6k − 5, since the first term takes 3 characters and each later " + 'x'"
    // takes 6. Term 1001 therefore starts at 6001.
    for (int i = 0; i < 14000; ++i)
        chain += QStringLiteral(" + 'x'");
    // Term 1001 joins the thousandth level.
    QTest::newRow("chain of terms too long") << chain << 6 * 1000 + 1 << "Formel zu umfangreich";
    // Selection1 plus 998 added comparisons makes 999. The added one for key 998 is the
    // thousandth, and its field is named.
    QString selection = Selection1;
    for (int i = 0; i < 1200; ++i)
        selection += QStringLiteral(" or {company_qry.phoneid}= %1").arg(i);
    // The 999th entry added makes the thousandth level.
    QTest::newRow("selection of too many entries")
        << selection << int(selection.indexOf(QStringLiteral("{company_qry.phoneid}= 998 "))) + 1 << "Formel zu umfangreich";
}

// A failed parse has no tree. Its message contains the reason and ends with "an Stelle" plus the
// position.
void ReportCoreTest::malformed()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    const ParsedFormula parsed = Formula::parse(text, entryNames());
    QVERIFY(!parsed.ok());
    QVERIFY(!parsed.tree);
    QCOMPARE(parsed.error.position, position);
    QVERIFY2(parsed.error.message.contains(message), qPrintable(parsed.error.message));
    QVERIFY2(parsed.error.message.endsWith(QStringLiteral("an Stelle %1").arg(position)), qPrintable(parsed.error.message));
}

void ReportCoreTest::longSelectionStillReads()
{
    // Five hundred collected entries: the telephone list still prints them.
    QString selection = Selection1;
    // Selection1 plus 499 more makes 500 comparisons, well below the thousand-level limit. Each
    // distinct key becomes one bound parameter.
    for (int i = 0; i < 499; ++i)
        selection += QStringLiteral(" or {company_qry.phoneid}= %1").arg(1000 + i);
    const ParsedFormula parsed = Formula::parse(selection, entryNames());
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.message));
    const CompiledSelection compiled = ReportSql::condition(*parsed.tree);
    QVERIFY(compiled.ok());
    QCOMPARE(compiled.condition.parameters.size(), 500);
}

// errorPosition 0 means the definition must parse. Otherwise positions count from the start of the
// whole definition, name included.
void ReportCoreTest::definition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("errorPosition");
    QTest::newRow("company") << ProgramFormulas.at(0) << "Company" << "{company_qry.Company}" << 0;
    QTest::newRow("phone") << ProgramFormulas.at(1) << "Phone"
                           << "(+ (+ {company_qry.CityDialCode} ' ') {company_qry.Phoneno})" << 0;
    QTest::newRow("phone type") << ProgramFormulas.at(2) << "phonetype" << "{company_qry.PhoneType}" << 0;
    QTest::newRow("fax") << ProgramFormulas.at(3) << "faxno" << "{company_qry.fax}" << 0;
    QTest::newRow("no name") << "= {Company_qry.fax}" << "" << "" << 1;
    // Without "=", the error falls on the brace at 7, where the sign was expected.
    QTest::newRow("no equals sign") << "faxno {Company_qry.fax}" << "" << "" << 7;
    // "faxno = " is 8 characters, so the unknown field's brace sits at 9.
    QTest::newRow("unknown field counts from the start") << "faxno = {Company_qry.telefax}" << "" << "" << 9;
    QTest::newRow("empty expression") << "faxno = " << "" << "" << 8;
}

void ReportCoreTest::definition()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, tree);
    QFETCH(int, errorPosition);
    const ParsedDefinition parsed = Formula::parseDefinition(text, entryNames());
    QCOMPARE(parsed.error.position, errorPosition);
    if (errorPosition > 0) {
        QVERIFY(parsed.error.message.endsWith(QStringLiteral("an Stelle %1").arg(errorPosition)));
        return;
    }
    QCOMPARE(parsed.definition.name, name);
    QCOMPARE(Formula::describe(*parsed.definition.tree), tree);
}

// NULL fields join as empty text under "+", but a NULL field alone stays NULL. Numbers join as
// text, the text "17" equals the number 17, every comparison with NULL is false, and text
// comparisons ignore letter case.
void ReportCoreTest::evaluate_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QVariant>("value");
    const QString phone = QStringLiteral("{Company_qry.CityDialCode} + ' ' + {Company_qry.Phoneno}");
    const QVariantMap full{{"CityDialCode", "(0 89)"}, {"Phoneno", "7 44 44-0"}, {"phoneid", 17LL}, {"Company", "Sixt AG"}};
    QTest::newRow("phone") << phone << full << QVariant("(0 89) 7 44 44-0");
    // A NULL dial code adds nothing, so the result begins with the blank.
    QTest::newRow("phone without dial code") << phone << QVariantMap{{"CityDialCode", QVariant()}, {"Phoneno", "110"}}
                                             << QVariant(" 110");
    QTest::newRow("phone without anything") << phone << QVariantMap{{"CityDialCode", QVariant()}, {"Phoneno", QVariant()}}
                                            << QVariant(" ");
    QTest::newRow("a NULL field alone stays NULL") << "{company_qry.fax}" << QVariantMap{{"fax", QVariant()}} << QVariant();
    QTest::newRow("number joined as text") << "{company_qry.phoneid} + ''" << full << QVariant("17");
    QTest::newRow("key matches") << Selection2 << full << QVariant(true);
    QTest::newRow("key as text matches a number") << Selection1 << QVariantMap{{"phoneid", "17"}} << QVariant(true);
    QTest::newRow("other key") << Selection2 << QVariantMap{{"phoneid", 5LL}} << QVariant(false);
    QTest::newRow("NULL never equals") << Selection1 << QVariantMap{{"phoneid", QVariant()}} << QVariant(false);
    QTest::newRow("NULL never differs") << "{company_qry.fax} <> 'x'" << QVariantMap{{"fax", QVariant()}} << QVariant(false);
    QTest::newRow("text ignores letter case") << "{company_qry.Company} = 'SIXT ag'" << full << QVariant(true);
    QTest::newRow("and") << "{company_qry.phoneid} = 17 and {company_qry.Company} <> 'Sixt AG'" << full << QVariant(false);
}

void ReportCoreTest::evaluate()
{
    QFETCH(QString, formula);
    QFETCH(QVariantMap, row);
    QFETCH(QVariant, value);
    const ParsedFormula parsed = Formula::parse(formula, entryNames());
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.message));
    QStringList asked;
    // The callback records each field the evaluator asks for. The later loop checks that each one
    // comes in the entryNames spelling, even where the formula wrote "Company_qry".
    const QVariant result = Formula::evaluate(*parsed.tree, [&](const QString& table, const QString& column) {
        asked << table + QLatin1Char('.') + column;
        return row.value(column);   // the list's spelling, whatever the formula wrote
    });
    QCOMPARE(result, value);
    // QCOMPARE alone could let an empty string pass for a NULL, so nullness is compared as well.
    QCOMPARE(result.isNull(), value.isNull());
    for (const QString& field : asked)
        QVERIFY2(entryNames().fields.contains(field), qPrintable(field));
}

// Ors of equalities on one field become "in (...)", with repeated keys dropped and first-seen
// order kept. Every value becomes a ? parameter, the table prefix is dropped, and "+" becomes ||
// with ifnull around each field.
void ReportCoreTest::selectionSql_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("parameters");
    QTest::newRow("one entry") << Selection1 << "\"phoneid\" = ?" << QVariantList{17LL};
    QTest::newRow("two entries") << Selection2 << "\"phoneid\" in (?, ?)" << QVariantList{17LL, 4LL};
    QTest::newRow("three entries") << Selection3 << "\"phoneid\" in (?, ?, ?)" << QVariantList{17LL, 4LL, 5LL};
    QTest::newRow("same entry twice") << Selection2 + QStringLiteral(" or {company_qry.phoneid}= 17")
                                      << "\"phoneid\" in (?, ?)" << QVariantList{17LL, 4LL};
    QTest::newRow("apostrophe") << "{company_qry.Company} = 'O''Neil'" << "\"Company\" = ?" << QVariantList{"O'Neil"};
    // The whole SQL-looking text becomes one parameter value and never part of the statement.
    QTest::newRow("text that looks like SQL") << "{company_qry.Company} = 'x'' or 1=1 --'" << "\"Company\" = ?"
                                              << QVariantList{"x' or 1=1 --"};
    QTest::newRow("and, or and parentheses")
        << "({company_qry.phoneid} = 1 or {company_qry.fax} <> '') and {company_qry.Company} = 'x'"
        << "(\"phoneid\" = ? or \"fax\" <> ?) and \"Company\" = ?" << QVariantList{1LL, "", "x"};
    QTest::newRow("joined texts")
        << "{company_qry.CityDialCode} + ' ' + {company_qry.Phoneno} = '(0 89) 1'"
        << "(ifnull(\"CityDialCode\", '') || ? || ifnull(\"Phoneno\", '')) = ?" << QVariantList{" ", "(0 89) 1"};
}

void ReportCoreTest::selectionSql()
{
    QFETCH(QString, selection);
    QFETCH(QString, sql);
    QFETCH(QVariantList, parameters);
    const ParsedFormula parsed = Formula::parse(selection, entryNames());
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.message));
    const CompiledSelection compiled = ReportSql::condition(*parsed.tree);
    QVERIFY2(compiled.ok(), qPrintable(compiled.error.message));
    QCOMPARE(compiled.condition.text, sql);
    QCOMPARE(compiled.condition.parameters, parameters);
}

// Each selection parses, but it is not a true-or-false condition, so compiling it fails at the
// position named.
void ReportCoreTest::selectionNotACondition_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("position");
    QTest::newRow("a field alone") << "{company_qry.phoneid}" << 1;
    // 'x' at 30 is a value, not a condition, inside the "or".
    QTest::newRow("a value in an or") << "{company_qry.phoneid} = 1 or 'x'" << 30;
    // Position 2 is the inner comparison right after "(", which is compared again.
    QTest::newRow("a condition compared") << "({company_qry.phoneid} = 1) = 2" << 2;
}

void ReportCoreTest::selectionNotACondition()
{
    QFETCH(QString, selection);
    QFETCH(int, position);
    const ParsedFormula parsed = Formula::parse(selection, entryNames());
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.message));
    const CompiledSelection compiled = ReportSql::condition(*parsed.tree);
    QVERIFY(!compiled.ok());
    QCOMPARE(compiled.error.position, position);
    QVERIFY2(compiled.error.message.endsWith(QStringLiteral("an Stelle %1").arg(position)), qPrintable(compiled.error.message));
}

// keys lists the entries printed, in printed order. Rows are sorted by company name, so 4 comes
// before 17.
void ReportCoreTest::selectionRunsBound_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QList<qlonglong>>("keys");
    QTest::newRow("one entry") << Selection1 << QList<qlonglong>{17};
    QTest::newRow("two entries, by company") << Selection2 << QList<qlonglong>{4, 17};
    QTest::newRow("a key twice prints once") << Selection2 + QStringLiteral(" or {company_qry.phoneid}= 17")
                                             << QList<qlonglong>{4, 17};
    // The lowercase text finds its entry because Company collates nocase in the memory database.
    QTest::newRow("apostrophe finds its entry") << "{company_qry.Company} = 'o''neil reisen'" << QList<qlonglong>{5};
    QTest::newRow("SQL in a text finds nothing") << "{company_qry.Company} = 'x'' or 1=1 --'" << QList<qlonglong>{};
    // An empty selection adds no condition, so all four entries print, in order of their names.
    QTest::newRow("no selection: every entry") << QString() << QList<qlonglong>{6, 4, 5, 17};
}

void ReportCoreTest::selectionRunsBound()
{
    QFETCH(QString, selection);
    QFETCH(QList<qlonglong>, keys);
    MemoryDatabase db;
    const FilledReport filled = ReportContents::fill(shippedTemplate(QStringLiteral("mail.rpt")), telephoneList(selection),
                                                     db.source(), QDate(1997, 10, 1));
    QVERIFY2(filled.ok(), qPrintable(filled.error));
    // Filling asks the database once. The text value never appears in the SQL, so it must have
    // been bound.
    QCOMPARE(db.requests.size(), 1);
    QVERIFY(!db.requests.first().sql.contains(QLatin1String("Neil"), Qt::CaseInsensitive));
    // Reads every key and name without parameters, so the printed rows can be matched back to
    // their keys.
    const RowResult all = db.query({QStringLiteral("select phoneid, Company from company_qry"), {}, {}, {}, {}});
    QList<qlonglong> printed;
    // Works because the first column prints the company name and no two entries share one.
    for (const QStringList& row : filled.content.rows)
        for (const QVariantList& entry : all.rows)
            if (entry.at(1).toString() == row.first())
                printed << entry.at(0).toLongLong();
    QCOMPARE(printed, keys);
}

// The dialing-code template has 19 columns with empty headings and is laid out in landscape.
void ReportCoreTest::shippedTemplates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("telephone list") << "mail.rpt" << "company_qry"
                                    << QStringList{"Firma", "Telefon", "Anschluss", "Fax"} << false;
    QStringList none;
    for (int i = 0; i < 19; ++i)
        none << QString();
    QTest::newRow("dialing codes") << "dialcod.rpt" << "Area code Inter" << none << true;
}

void ReportCoreTest::shippedTemplates()
{
    QFETCH(QString, file);
    QFETCH(QString, source);
    QFETCH(QStringList, headings);
    QFETCH(bool, landscape);
    // The copies the build laid out into the program folder.
    const LoadedTemplate loaded = ReportTemplates::load(templatePath(file));
    // Reads the copies the build laid out under LUMENO_REPORTS_DIR, not the sources.
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.report.source, source);
    QStringList actual;
    for (const ReportColumn& c : loaded.report.columns)
        actual << c.heading;
    QCOMPARE(actual, headings);
    QCOMPARE(loaded.report.landscape, landscape);
    QCOMPARE(loaded.report.fontFamily, QStringLiteral("Liberation Sans"));
    QVERIFY(loaded.report.printDate);
    QVERIFY(loaded.report.pageNumbers);
}

void ReportCoreTest::badTemplates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString head = QStringLiteral("[Report]\ntitle = T\n");
    const QString data = QStringLiteral("[Data]\nsource = t\nfields = a, b\n");
    const QString columns = QStringLiteral("[Columns]\nA | 20 | {t.a}\n");
    QTest::newRow("line before a section") << "title = T\n" + data + columns << "Zeile 1: Die Zeile steht vor dem ersten Abschnitt";
    QTest::newRow("unknown section") << head + "[Footer]\n" + data + columns << "Zeile 3: Abschnitt [Footer] ist unbekannt";
    QTest::newRow("section twice") << head + "[Report]\n" + data + columns << "Zeile 3: Abschnitt [Report] steht doppelt";
    QTest::newRow("section without bracket") << head + "[Data\n" << "Zeile 3: Abschnittsname ohne";
    QTest::newRow("no equals sign") << head + "date yes\n" + data + columns << "Zeile 3: »Schlüssel = Wert« erwartet";
    QTest::newRow("unknown key") << head + "colour = red\n" + data + columns << "Zeile 3: Schlüssel »colour« ist in [report] unbekannt";
    QTest::newRow("key twice") << head + "title = U\n" + data + columns << "Zeile 3: Schlüssel »title« steht doppelt";
    QTest::newRow("no title") << "[Report]\ndate = yes\n" + data + columns << "braucht einen Titel";
    QTest::newRow("unknown page") << head + "page = B7\n" + data + columns << "Zeile 3: Seitenformat »B7« ist unbekannt";
    QTest::newRow("unknown orientation") << head + "page = A4 sideways\n" + data + columns << "Zeile 3: »portrait« oder »landscape«";
    QTest::newRow("yes or no") << head + "date = vielleicht\n" + data + columns << "Zeile 3: »yes« oder »no« erwartet";
    QTest::newRow("margins") << head + "margins = 1 2\n" + data + columns << "Zeile 3: Ränder";
    QTest::newRow("font") << head + "font = Liberation Sans\n" + data + columns << "Zeile 3: Schrift";
    QTest::newRow("no source") << head + "[Data]\nfields = a\n" + columns << "braucht eine Quelle";
    QTest::newRow("no fields") << head + "[Data]\nsource = t\n" + columns << "braucht die Felder";
    // Field names are compared regardless of case, so "A" repeats "a".
    QTest::newRow("field twice") << head + "[Data]\nsource = t\nfields = a, A\n" + columns << "Zeile 5: Feld »A« steht doppelt";
    QTest::newRow("sort by an unknown field") << head + data + "sort = c\n" + columns << "Zeile 6: Sortierfeld »c«";
    // Position 5 counts within the formula text after its line: "X = " puts the brace at 5.
    QTest::newRow("formula on an unknown field") << head + data + "[Formulas]\nX = {t.c}\n" + columns
                                                 << "Zeile 7: Unbekanntes Feld {t.c} an Stelle 5";
    // Formula names also ignore case, so "x" repeats "X".
    QTest::newRow("formula twice") << head + data + "[Formulas]\nX = {t.a}\nx = {t.b}\n" + columns
                                   << "Zeile 8: Formel »x« steht doppelt";
    QTest::newRow("no columns") << head + data << "keine Spalten";
    QTest::newRow("column without content") << head + data + "[Columns]\nA | 20\n" << "Zeile 7: Spalte als";
    QTest::newRow("column width") << head + data + "[Columns]\nA | zwanzig | {t.a}\n" << "Zeile 7: »zwanzig« ist kein Maß";
    // The column content is parsed on its own, so its brace stands at 1.
    QTest::newRow("column on an unknown field") << head + data + "[Columns]\nA | 20 | {t.c}\n"
                                                << "Zeile 7: Spalteninhalt: Unbekanntes Feld {t.c} an Stelle 1";
    QTest::newRow("column on an unknown formula") << head + data + "[Columns]\nA | 20 | {@X}\n"
                                                  << "Zeile 7: Spalteninhalt: Unbekannte Formel {@X}";
    QTest::newRow("alignment") << head + data + "[Columns]\nA | 20 | {t.a} | justify\n" << "Zeile 7: Ausrichtung »justify«";
    QTest::newRow("columns wider than the page") << head + data + "[Columns]\nA | 100 | {t.a}\nB | 100 | {t.b}\n"
                                                 << "200.0 mm breit, auf der Seite ist Platz für 170.0 mm";
    QTest::newRow("row label without width") << head + data + columns + "[Row labels]\n1 = X\n" << "braucht eine Breite";
    QTest::newRow("row label key") << head + data + columns + "[Row labels]\nwidth = 20\nzwei = X\n"
                                   << "Schlüssel »zwei« ist in [row labels] unbekannt";
}

// parse takes the text directly. The file name given appears only in the message prefix.
void ReportCoreTest::badTemplates()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const LoadedTemplate loaded = ReportTemplates::parse(text, QStringLiteral("test.rpt"));
    QVERIFY(!loaded.ok());
    QVERIFY2(loaded.error.startsWith(QStringLiteral("Berichtsvorlage »test.rpt«")), qPrintable(loaded.error));
    QVERIFY2(loaded.error.contains(message), qPrintable(loaded.error));
}

void ReportCoreTest::badTemplateFiles()
{
    QTemporaryDir dir;
    // A missing file, a directory and an empty path are all reported as not found.
    QVERIFY(ReportTemplates::load(dir.filePath(QStringLiteral("fehlt.rpt"))).error.contains(QLatin1String("nicht gefunden")));
    QVERIFY(ReportTemplates::load(dir.path()).error.contains(QLatin1String("nicht gefunden")));
    QVERIFY(ReportTemplates::load(QString()).error.contains(QLatin1String("nicht gefunden")));
    QFile latin1(dir.filePath(QStringLiteral("latin1.rpt")));
    QVERIFY(latin1.open(QIODevice::WriteOnly));
    // Writes bytes that are not valid UTF-8, which load must refuse.
    latin1.write("[Report]\ntitle = Gr\xf6\xdf" "e\n");
    latin1.close();
    QVERIFY(ReportTemplates::load(latin1.fileName()).error.contains(QLatin1String("keine UTF-8-Textdatei")));
}

void ReportCoreTest::telephoneListQuery()
{
    const ReportContents::Query q = ReportContents::query(shippedTemplate(QStringLiteral("mail.rpt")), telephoneList(Selection2));
    QVERIFY2(q.error.isEmpty(), qPrintable(q.error));
    // The select lists the template's fields in [Data] order, puts the compiled selection in the
    // where clause, and sorts by company, then by key.
    QCOMPARE(q.request.sql, QStringLiteral("select \"phoneid\", \"Company\", \"CityDialCode\", \"Phoneno\", \"PhoneType\", \"fax\""
                                           " from \"company_qry\" where \"phoneid\" in (?, ?) order by \"Company\", \"phoneid\""));
    QCOMPARE(q.request.parameters, (QVariantList{17LL, 4LL}));
}

void ReportCoreTest::engineRunsInOrder()
{
    MemoryDatabase db;
    QList<ReportContent> printed;
    QList<ReportDestination> destinations;
    // The output callback takes what run produces. An empty string returned means output
    // succeeded.
    ReportEngine engine(db.source(), [&](const ReportTemplate&, const ReportContent& c, ReportDestination d) {
        printed << c;
        destinations << d;
        return QString();
    });
    engine.setReportFileName(templatePath(QStringLiteral("mail.rpt")));
    engine.setSelectionFormula(Selection2);
    for (int i = 0; i < ProgramFormulas.size(); ++i)
        engine.setFormula(i, ProgramFormulas.at(i));
    // The data file, connect string and password pass unchanged into each row request.
    engine.setDataFile(0, QStringLiteral("c:\\trelvik\\database\\mandata.mdb"));
    engine.setConnect(QStringLiteral("ODBC;DSN=VALDO"));
    engine.setPassword(QStringLiteral("mopal"));
    const ReportError error = engine.run();
    engine.setDestination(ReportDestination::Printer);
    QVERIFY2(!error.failed(), qPrintable(error.message));
    QCOMPARE(printed.size(), 1);
    QCOMPARE(destinations, QList<ReportDestination>{ReportDestination::Printer});
    // Selection2 names keys 17 and 4, and both exist.
    QCOMPARE(printed.first().rows.size(), 2);
    QCOMPARE(db.requests.first().dataFile, QStringLiteral("c:\\trelvik\\database\\mandata.mdb"));
    QCOMPARE(db.requests.first().password, QStringLiteral("mopal"));
    QCOMPARE(db.requests.first().connectString, QStringLiteral("ODBC;DSN=VALDO"));
}

// Every row must make run fail. formula1 goes to slot 1, and dataFileIndex 1 names a second data
// file, which is refused.
void ReportCoreTest::engineFaults_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("formula1");
    QTest::addColumn<int>("dataFileIndex");
    QTest::addColumn<QString>("outputError");
    QTest::addColumn<QString>("message");
    const QString mail = templatePath(QStringLiteral("mail.rpt"));
    QTest::newRow("no template") << QString() << Selection1 << ProgramFormulas.at(1) << 0 << QString()
                                 << "Es ist keine Berichtsvorlage angegeben.";
    QTest::newRow("missing template") << templatePath(QStringLiteral("post.rpt")) << Selection1 << ProgramFormulas.at(1)
                                      << 0 << QString() << "wurde nicht gefunden";
    QTest::newRow("malformed selection") << mail << Selection1 + QStringLiteral(" or {company_qry.phoneid= 4")
                                         << ProgramFormulas.at(1) << 0 << QString()
                                         << "Auswahlformel: Nicht geschlossene geschweifte Klammer an Stelle 31";
    // A formula whose name the template does not define is refused.
    QTest::newRow("formula the template lacks") << mail << Selection1 << "Fon = {Company_qry.Phoneno}" << 0 << QString()
                                                << "Formel 1: Die Berichtsvorlage kennt keine Formel »Fon«";
    // Position 38 counts from the start of the definition, one past its end: "Phone = " is 8, the
    // field 26, " + " 3.
    QTest::newRow("malformed formula") << mail << Selection1 << "Phone = {Company_qry.CityDialCode} + " << 0 << QString()
                                       << "Formel 1: Ausdruck erwartet an Stelle 38";
    QTest::newRow("second data file") << mail << Selection1 << ProgramFormulas.at(1) << 1 << QString()
                                      << "Datendatei 1";
    // The empty message marks this row. engineFaults then swaps in a source that always fails.
    QTest::newRow("database fault") << mail << Selection1
                                    << ProgramFormulas.at(1) << 0 << QString() << QString();
    // Only this row reaches the output, whose error becomes the run's error.
    QTest::newRow("printer fault") << mail << Selection1 << ProgramFormulas.at(1) << 0 << "Drucker aus"
                                   << "Drucker aus";
}

void ReportCoreTest::engineFaults()
{
    QFETCH(QString, file);
    QFETCH(QString, selection);
    QFETCH(QString, formula1);
    QFETCH(int, dataFileIndex);
    QFETCH(QString, outputError);
    QFETCH(QString, message);
    MemoryDatabase db;
    const bool databaseFault = message.isEmpty();
    RowSource rows = db.source();
    if (databaseFault)
        rows = [](const RowRequest&) { return RowResult{{}, {}, QStringLiteral("Datenbank gesperrt")}; };
    int outputs = 0;
    ReportEngine engine(rows, [&](const ReportTemplate&, const ReportContent&, ReportDestination) {
        ++outputs;
        return outputError;
    });
    engine.setReportFileName(file);
    engine.setSelectionFormula(selection);
    engine.setFormula(1, formula1);
    engine.setDataFile(dataFileIndex, QStringLiteral("mandata.mdb"));
    const ReportError error = engine.run();
    QVERIFY(error.failed());
    QVERIFY2(error.message.contains(databaseFault ? QStringLiteral("Datenbank gesperrt") : message), qPrintable(error.message));
    // Output is called only when every earlier step succeeded, which in these rows happens only
    // with an output error.
    QCOMPARE(outputs, outputError.isEmpty() ? 0 : 1);
}

void ReportCoreTest::twoEntriesOnOnePage()
{
    MemoryDatabase db;
    const ReportTemplate mail = shippedTemplate(QStringLiteral("mail.rpt"));
    // Key 17 given twice still prints once. The date comes out as dd.MM.yyyy.
    const FilledReport filled = ReportContents::fill(mail, telephoneList(Selection2 + QStringLiteral(" or {company_qry.phoneid}= 17")),
                                                     db.source(), QDate(1997, 10, 24));
    QVERIFY2(filled.ok(), qPrintable(filled.error));
    const ReportLayout layout = ReportLayouts::layout(mail, filled.content);
    QCOMPARE(layout.pages.size(), 1);
    const LaidOutPage& page = layout.pages.first();
    QCOMPARE(page.linesOf(LaidOutLine::Role::Title).first().texts(), QStringList{"Telefonliste"});
    QCOMPARE(page.linesOf(LaidOutLine::Role::Date).first().texts(), QStringList{"Gedruckt am 24.10.1997"});
    QCOMPARE(page.linesOf(LaidOutLine::Role::Heading).first().texts(),
             (QStringList{"Firma", "Telefon", "Anschluss", "Fax"}));
    // The rows are sorted by name. A NULL fax prints as an empty cell.
    QCOMPARE(rowTexts(layout), (QList<QStringList>{
        {"Europcar Autovermietung GmbH", "(01 80 5) 22 11 22", "Service-Nummer", ""},
        {"Sixt AG, Zentrale Reservierung", "(01 80 5) 25 25 25", "Service-Nummer", "(0 89) 7 44 44-4 86"}}));
    QCOMPARE(pageNumberOf(page), QStringLiteral("Seite 1 von 1"));
    // A4 in points: 210 mm × 72 / 25.4 ≈ 595.3, and 297 mm gives ≈ 841.9.
    const QSizeF a4(595.3, 841.9);
    QVERIFY(qAbs(layout.pageSizePt().width() - a4.width()) < 1 && qAbs(layout.pageSizePt().height() - a4.height()) < 1);
    // No cell may reach outside the page.
    for (const LaidOutLine& line : page.lines)
        for (const LaidOutCell& cell : line.cells)
            QVERIFY(QRectF(QPointF(0, 0), layout.pageSizePt()).contains(cell.rect));
}

void ReportCoreTest::twoEntriesAsPdf()
{
    MemoryDatabase db;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("telefonliste.pdf"));
    // pdfOutput writes the laid-out report to the given file as run's output.
    ReportEngine engine(db.source(), ReportRenderer::pdfOutput(pdf));
    engine.setReportFileName(templatePath(QStringLiteral("mail.rpt")));
    engine.setSelectionFormula(Selection2);
    for (int i = 0; i < ProgramFormulas.size(); ++i)
        engine.setFormula(i, ProgramFormulas.at(i));
    const ReportError error = engine.run();
    QVERIFY2(!error.failed(), qPrintable(error.message));
    QCOMPARE(pdfPageCount(pdf), 1);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // pdftotext is optional. Without it, only the page count has been checked.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed; the page count was checked");
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& expected : {QStringLiteral("Telefonliste"), QStringLiteral("Europcar Autovermietung GmbH"),
                                    QStringLiteral("(01 80 5) 22 11 22"), QStringLiteral("Sixt AG, Zentrale Reservierung"),
                                    QStringLiteral("(01 80 5) 25 25 25"), QStringLiteral("(0 89) 7 44 44-4 86"),
                                    QStringLiteral("Seite 1 von 1")})
        QVERIFY2(text.count(expected) == 1, qPrintable(expected + QLatin1String(" in:\n") + text));
    // Both printed entries have the same connection type, so it appears twice. The unselected
    // entry must be absent.
    QCOMPARE(text.count(QStringLiteral("Service-Nummer")), 2);
    QVERIFY(!text.contains(QLatin1String("O'Neil")));
}

void ReportCoreTest::longListBreaksIntoPages()
{
    MemoryDatabase db;
    // Adds 150 entries with keys 1000 to 1149. The first comparison keeps its blank before "=",
    // the rest do not.
    db.addEntries(1000, 150);
    QString selection;
    for (int key = 1000; key < 1150; ++key)
        selection += (selection.isEmpty() ? QStringLiteral("{company_qry.phoneid} = %1") : QStringLiteral(" or {company_qry.phoneid}= %1")).arg(key);
    const ReportTemplate mail = shippedTemplate(QStringLiteral("mail.rpt"));
    const FilledReport filled = ReportContents::fill(mail, telephoneList(selection), db.source(), QDate(1997, 10, 24));
    QVERIFY2(filled.ok(), qPrintable(filled.error));
    const ReportLayout layout = ReportLayouts::layout(mail, filled.content);
    const int pages = int(layout.pages.size());
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    // The bottom margin converted from mm to points (× 72 / 25.4) gives the lowest point any text
    // may reach.
    const double bottom = layout.pageSizePt().height() - mail.marginsMm.bottom() * 72 / 25.4;
    for (int i = 0; i < pages; ++i) {
        const LaidOutPage& page = layout.pages.at(i);
        // Every page repeats the column headings once and is numbered as page i of n.
        QCOMPARE(page.linesOf(LaidOutLine::Role::Heading).size(), 1);
        QCOMPARE(pageNumberOf(page), QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages));
        const double footerTop = page.linesOf(LaidOutLine::Role::PageNumber).first().cells.first().rect.top();
        QVERIFY(footerTop < bottom);
        for (const LaidOutLine& row : page.linesOf(LaidOutLine::Role::Row))
            QVERIFY(row.cells.first().rect.bottom() <= footerTop);
        // No page may be left without rows.
        QVERIFY(!page.linesOf(LaidOutLine::Role::Row).isEmpty());
    }
    QStringList companies;
    for (const QStringList& row : rowTexts(layout))
        companies << row.first();
    QStringList expected;
    for (int key = 1000; key < 1150; ++key)
        expected << QStringLiteral("Firma %1").arg(key);
    // The names sort the same way as the keys, so every entry prints exactly once and in order.
    QCOMPARE(companies, expected);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
    // writePdf returns an empty string on success, and the PDF has as many pages as the layout.
    QCOMPARE(ReportRenderer::writePdf(layout, pdf), QString());
    QCOMPARE(pdfPageCount(pdf), pages);
}

void ReportCoreTest::dialingCodeTable()
{
    const ReportTemplate dialcod = shippedTemplate(QStringLiteral("dialcod.rpt"));
    // No output is given: prepare only loads and fills, and the test lays the result out itself.
    ReportEngine engine(areaCodeRows(), {});
    engine.setReportFileName(templatePath(QStringLiteral("dialcod.rpt")));
    const ReportEngine::Prepared prepared = engine.prepare(QDate(1997, 10, 24));
    QVERIFY2(prepared.ok(), qPrintable(prepared.error));
    const ReportLayout layout = ReportLayouts::layout(prepared.report, prepared.filled.content);
    QCOMPARE(layout.pages.size(), 1);
    QVERIFY(layout.pageSizePt().width() > layout.pageSizePt().height());
    const LaidOutPage& page = layout.pages.first();
    const QStringList headings = page.linesOf(LaidOutLine::Role::Heading).first().texts();
    QCOMPARE(headings.size(), 20);
    QCOMPARE(headings.first(), QStringLiteral("VON \\ NACH"));
    QCOMPARE(headings.at(1), QStringLiteral("A"));
    QCOMPARE(headings.last(), QStringLiteral("USA"));
    const QList<QStringList> rows = rowTexts(layout);
    QCOMPARE(rows.size(), 19);
    QCOMPARE(rows.first().mid(0, 3), (QStringList{"Österreich", "-", "00 32"}));
    QCOMPARE(rows.at(12).mid(0, 2), (QStringList{"Japan", "001 43"}));
    QCOMPARE(rows.last().first(), QStringLiteral("Amerika"));
    QCOMPARE(rows.last().last(), QStringLiteral("-"));
    // An ellipsis (U+2026) would mark text cut to fit. No code here may be cut.
    for (const QStringList& row : rows)
        for (const QString& cell : row)
            QVERIFY2(!cell.contains(QChar(0x2026)), qPrintable(cell));   // every code fits its column
    QCOMPARE(pageNumberOf(page), QStringLiteral("Seite 1 von 1"));
}

// A cell wraps to at most two lines, and anything longer is cut with an ellipsis.
void ReportCoreTest::longNamesWrapWithinTheirRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("fits its column") << QStringLiteral("Sixt AG, Zentrale Reservierung") << 1 << false;
    QTest::newRow("wider than its column")
        << QStringLiteral("Abteilung für Infektions- und Tropenmedizin der Universität München") << 2 << false;
    QTest::newRow("wider than two lines")
        << QStringLiteral("Deutsche Lufthansa AG, Zentrale Reservierung und Auskunft für alle Flüge im In- und Ausland, "
                          "rund um die Uhr und an allen Feiertagen")
        << 2 << true;
}

void ReportCoreTest::longNamesWrapWithinTheirRow()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(bool, shortened);
    const ReportTemplate mail = shippedTemplate(QStringLiteral("mail.rpt"));
    // The content is built by hand, so only the layout is tested. The widths 72 + 37 + 33 + 35 =
    // 177 mm.
    ReportContent content;
    content.title = QStringLiteral("Telefonliste");
    content.headings = QStringList{"Firma", "Telefon", "Anschluss", "Fax"};
    content.widthsMm = {72, 37, 33, 35};
    content.alignments = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
    content.rows << QStringList{name, "(0 89) 21 80-35 17", "Festnetz", ""}
                 << QStringList{"Zweite Zeile", "1", "2", "3"};
    const ReportLayout layout = ReportLayouts::layout(mail, content);
    const QList<LaidOutLine> rows = layout.pages.first().linesOf(LaidOutLine::Role::Row);
    QCOMPARE(rows.size(), 2);
    const LaidOutCell company = rows.first().cells.first();
    const QStringList shown = company.text.split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), lines);
    // The lines read as the name, each within the column.
    QString joined = shown.join(QLatin1Char(' ')).replace(QStringLiteral("- "), QStringLiteral("-"));
    QCOMPARE(joined.endsWith(QChar(0x2026)), shortened);
    if (shortened)
        joined.chop(1);
    QVERIFY2(QString(name).replace(QStringLiteral("- "), QStringLiteral("-")).startsWith(joined.trimmed()), qPrintable(joined));
    // A cut text still keeps more than 60 characters, so the cut comes late in the name.
    QVERIFY(!shortened || joined.size() > 60);
    // Measured in points, on a device of printer resolution.
    QImage paper(1, 1, QImage::Format_ARGB32);
    // 47244 dots per metre is 1200 dpi (1200 / 0.0254). At 72 / 1200 = 0.06 points per dot, widths
    // can be compared in points.
    paper.setDotsPerMeterX(47244);  // 1200 dpi
    paper.setDotsPerMeterY(47244);
    const QFontMetricsF metrics(layout.font(LaidOutLine::Role::Row), &paper);
    const double pointsPerDot = 72.0 / 1200;
    for (const QString& line : shown)
        QVERIFY2(metrics.horizontalAdvance(line) * pointsPerDot <= company.rect.width() + 0.5, qPrintable(line));
    // The cell is tall enough for all its lines.
    QVERIFY(company.rect.height() >= lines * metrics.lineSpacing() * pointsPerDot - 0.5);
    // The telephone number stands beside the first line, and the next row
    // starts below the whole name.
    const LaidOutCell phone = rows.first().cells.at(1);
    QCOMPARE(phone.text, QStringLiteral("(0 89) 21 80-35 17"));
    // The number stands beside the first line of the name, not centred in the taller row.
    QCOMPARE(phone.rect.top(), company.rect.top());
    // The next row starts below the whole name.
    QVERIFY(rows.last().cells.first().rect.top() >= company.rect.bottom());
    QCOMPARE(rows.last().texts().first(), QStringLiteral("Zweite Zeile"));
}

void ReportCoreTest::emptySelectionResult()
{
    MemoryDatabase db;
    const ReportTemplate mail = shippedTemplate(QStringLiteral("mail.rpt"));
    // Key 999 is not in the database, so filling succeeds with no rows.
    const FilledReport filled = ReportContents::fill(mail, telephoneList(QStringLiteral("{company_qry.phoneid} = 999")),
                                                     db.source(), QDate(1997, 10, 24));
    QVERIFY2(filled.ok(), qPrintable(filled.error));
    const ReportLayout layout = ReportLayouts::layout(mail, filled.content);
    QCOMPARE(layout.pages.size(), 1);
    // The single page carries one empty-report line with the layout's own text.
    QCOMPARE(layout.pages.first().linesOf(LaidOutLine::Role::Empty).first().texts(),
             QStringList{ReportLayouts::emptyText()});
    QVERIFY(rowTexts(layout).isEmpty());
}

QTEST_MAIN(ReportCoreTest)
#include "tst_reportcore.moc"
