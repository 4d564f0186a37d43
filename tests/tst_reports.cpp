// The printed lists as the program drives them: the "Report" item, the
// offer on closing, the print procedure's order and what it leaves behind,
// and the telephone list as it comes out of a PDF.

#include "testsupport.h"

#include "base/navigation.h"
#include "base/state.h"
#include "menus/frmcont.h"
#include "reports/printedlists.h"
#include "reports/reportrenderer.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPrinterInfo>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// One run of the engine as the output saw it.
struct Printed {
    QString title;
    QList<QStringList> rows;
    // The only place a run is sent to; reportItem checks that the print procedure sends to
    // ReportDestination::Printer.
    ReportDestination destination;
};

}  // namespace

// Each private slot is one Qt Test case; boxes, inherited from ScreenTest, takes its replies from
// the answers list in order and records each box it shows in shown.
class ReportsTest : public ScreenTest {
    Q_OBJECT
private slots:
    void init()
    {
        ScreenTest::init();
        // printed is a member that outlives each test function and data row, so it is cleared
        // here; otherwise counts like printed.size() would include earlier runs.
        printed.clear();
        // Each engine run now becomes one Printed entry. The recorder returns an empty QString,
        // and the Yes rows show the selection then emptied, as after a run that went through.
        PrintedLists::setOutput([this](const ReportTemplate&, const ReportContent& c, ReportDestination d) {
            printed << Printed{c.title, c.rows, d};
            return QString();
        });
    }
    // Drops the recorder after every test so that the PDF output set by telephoneListInPdf does
    // not reach the next test; the next init installs the recorder again.
    void cleanup() { PrintedLists::setOutput({}); }

    void reportItem_data();
    void reportItem();
    void secondReportAfterPrintAsksForNumbers();
    void offerOnClosing_data();
    void offerOnClosing();
    void failedRunKeepsTheEntries();
    void telephoneListInPdf();
    void dialingCodes_data();
    void dialingCodes();
    void pdfWithoutPrinter_data();
    void pdfWithoutPrinter();

private:
    // Fires the first action of the menu screen, the Report item; the checks that follow rely on
    // every box and run being done once trigger returns.
    void report() { menu->menuActions().first()->trigger(); }
    QList<Printed> printed;
};

void ReportsTest::reportItem_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("prints");
    QTest::addColumn<QString>("selectionAfter");

    // One collected entry in the filter form the state keeps; entry 26 is the one printed as Avis
    // Autovermietung.
    const QString one = QStringLiteral("{company_qry.phoneid} = 26");
    const QString question = QStringLiteral("Möchten Sie jetzt die ausgesuchten Telefonnummern ausdrucken?");
    const QString going = QStringLiteral("Ihre Liste wird gedruckt!");
    // With nothing collected, only the Druckliste hint appears, nothing prints and the selection
    // stays empty.
    QTest::newRow("nothing collected") << QString() << QList<int>{}
        << QStringList{"Bitte wählen Sie vor dem Drucken die gewünschten Nummern aus!"} << false << QString();
    QTest::newRow("No keeps the entries") << one << QList<int>{Msg::No} << QStringList{question} << false << one;
    QTest::newRow("Yes prints and empties") << one << QList<int>{Msg::Yes, Msg::OK}
        << QStringList{question, going} << true << QString();
    // The answer to the announcement does not matter: Cancel prints and empties the selection just
    // like OK.
    QTest::newRow("Cancel does not stop the print") << one << QList<int>{Msg::Yes, Msg::Cancel}
        << QStringList{question, going} << true << QString();
}

void ReportsTest::reportItem()
{
    QFETCH(QString, selection);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, texts);
    QFETCH(bool, prints);
    QFETCH(QString, selectionAfter);
    state().reportSelection = selection;
    boxes->answers = answers;
    report();
    QStringList shown;
    for (const MessageBoxRequest& b : boxes->shown)
        shown << b.text;
    QCOMPARE(shown, texts);
    QCOMPARE(printed.size(), prints ? 1 : 0);
    QCOMPARE(state().reportSelection, selectionAfter);
    // Checked on every row, so any pointer the procedure sets while it works must be restored on
    // each path, including the hint-only one.
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    // Two texts means the question was answered Yes: both boxes are titled Telefonliste, and the
    // one row printed is entry 26, sent to the printer.
    if (texts.size() == 2) {
        QCOMPARE(boxes->shown.at(0).style, 4 + 64 + 256);
        QCOMPARE(boxes->shown.at(0).title, QStringLiteral("Telefonliste"));
        QCOMPARE(boxes->shown.at(1).style, 1 + 64 + 256);
        QCOMPARE(boxes->shown.at(1).title, QStringLiteral("Telefonliste"));
        QCOMPARE(printed.first().rows.size(), 1);
        QCOMPARE(printed.first().rows.first().first(), QStringLiteral("Avis Autovermietung"));
        QCOMPARE(printed.first().destination, ReportDestination::Printer);
    }
    if (texts.size() == 1 && selection.isEmpty()) {
        QCOMPARE(boxes->shown.first().style, 0 + 64);
        QCOMPARE(boxes->shown.first().title, QStringLiteral("Druckliste"));
    }
}

// A successful print empties the selection, so a second Report finds nothing to print. Entries 26
// and 37 give two rows the first time.
void ReportsTest::secondReportAfterPrintAsksForNumbers()
{
    state().reportSelection = QStringLiteral("{company_qry.phoneid} = 26 or {company_qry.phoneid}= 37");
    boxes->answers = {Msg::Yes, Msg::OK};
    report();
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed.first().rows.size(), 2);
    // Forgets the first run's boxes so that the count covers only the second Report.
    boxes->shown.clear();
    report();
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown.first().title, QStringLiteral("Druckliste"));
    QCOMPARE(printed.size(), 1);
}

void ReportsTest::offerOnClosing_data()
{
    QTest::addColumn<int>("printAnswer");
    QTest::addColumn<int>("boxCount");
    QTest::addColumn<int>("printCount");
    // The answers are Yes to quitting, then printAnswer to the print offer, then OK to the
    // announcement; with No the queued OK is never used, so only two boxes appear.
    QTest::newRow("Yes prints before the end") << int(Msg::Yes) << 3 << 1;
    QTest::newRow("No ends without printing") << int(Msg::No) << 2 << 0;
}

void ReportsTest::offerOnClosing()
{
    QFETCH(int, printAnswer);
    QFETCH(int, boxCount);
    QFETCH(int, printCount);
    state().reportSelection = QStringLiteral("{company_qry.phoneid} = 39");
    boxes->answers = {Msg::Yes, printAnswer, Msg::OK};
    TestSupport::click(menu, QStringLiteral("btnQuit"));
    QCOMPARE(boxes->shown.size(), boxCount);
    QCOMPARE(boxes->shown.at(0).text, QStringLiteral("Möchten Sie VALDO'98 wirklich beenden ?"));
    QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Möchten Sie die ausgewählten Datensätze jetzt drucken ?"));
    QCOMPARE(boxes->shown.at(1).style, 4 + 64 + 256);
    QCOMPARE(boxes->shown.at(1).title, QStringLiteral("Ausgewählte Datensätze drucken"));
    if (boxCount == 3) {
        QCOMPARE(boxes->shown.at(2).text, QStringLiteral("Ihre Liste wird gedruckt!"));
        QCOMPARE(boxes->shown.at(2).title, QStringLiteral("Ausgewählte Datensätze drucken"));
    }
    QCOMPARE(printed.size(), printCount);
    // Whether or not the list printed, the program goes on to end.
    QVERIFY(Forms::isEnding());
}

void ReportsTest::failedRunKeepsTheEntries()
{
    // Points the program folder at a place without report files, so the run fails before reaching
    // the recorder.
    state().programFolder = QStringLiteral("c:\\nirgends");
    const QString selection = QStringLiteral("{company_qry.phoneid} = 26");
    state().reportSelection = selection;
    // Only Yes is queued: the second box is the error message, which must name mail.rpt, the
    // template the procedure looked for.
    boxes->answers = {Msg::Yes};
    report();
    QCOMPARE(printed.size(), 0);
    QCOMPARE(boxes->shown.size(), 2);
    QVERIFY(boxes->shown.at(1).text.startsWith(QStringLiteral("Die Liste konnte nicht gedruckt werden:\n")));
    QVERIFY2(boxes->shown.at(1).text.contains(QStringLiteral("mail.rpt")), qPrintable(boxes->shown.at(1).text));
    // A failed run keeps the collected entries and still restores the pointer.
    QCOMPARE(state().reportSelection, selection);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void ReportsTest::telephoneListInPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    // The real PDF output replaces the recorder, writing into the temporary folder that is removed
    // when dir goes out of scope.
    PrintedLists::setOutput(ReportRenderer::pdfOutput(pdf));
    // Entry 26 collected twice: it prints once.
    state().reportSelection = QStringLiteral("{company_qry.phoneid} = 26 or {company_qry.phoneid}= 37 or {company_qry.phoneid}= 26");
    boxes->answers = {Msg::Yes, Msg::OK};
    report();
    QVERIFY(QFile::exists(pdf));
    QProcess text;
    // -layout keeps the columns on one line; "-" sends the text to standard output.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(10000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // Entries 26, 37 and 26 again: each name is counted exactly once, so duplicates in the
    // selection are printed once.
    QCOMPARE(out.count(QStringLiteral("Avis Autovermietung")), 1);
    QCOMPARE(out.count(QStringLiteral("Dino's Party Service")), 1);
    QVERIFY2(out.contains(QStringLiteral("(0 30) 2 30 93 70")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("(00 33) 479 06 00")));
    // Numbers without the bracketed code appear too, and Festnetz appears twice across the two
    // entries.
    QVERIFY(out.contains(QStringLiteral("2 30 93 71")));
    QVERIFY(out.contains(QStringLiteral("479 06 01")));
    QCOMPARE(out.count(QStringLiteral("Festnetz")), 2);
    // Writing the PDF counts as a print, so the selection is emptied.
    QVERIFY(state().reportSelection.isEmpty());
}

void ReportsTest::dialingCodes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("printCount");
    QTest::newRow("Yes prints the table") << int(Msg::Yes) << 1;
    QTest::newRow("No prints nothing") << int(Msg::No) << 0;
}

void ReportsTest::dialingCodes()
{
    QFETCH(int, answer);
    QFETCH(int, printCount);
    const QString selection = QStringLiteral("{company_qry.phoneid} = 26");
    state().reportSelection = selection;
    boxes->answers = {answer, Msg::OK};
    // Printing the dialing-code table goes through Navigation rather than the Report item;
    // printList must report success whether the answer is Yes or No.
    QVERIFY(Navigation::to().printList(QStringLiteral("Vorwahlen")));
    QCOMPARE(boxes->shown.first().text, QStringLiteral("Möchten Sie die Tabelle ausdrucken?"));
    QCOMPARE(boxes->shown.first().style, 4 + 48 + 256);
    QCOMPARE(boxes->shown.first().title, QStringLiteral("Vorwahl Druck"));
    QCOMPARE(printed.size(), printCount);
    if (printCount) {
        QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Ihre Liste wird gedruckt!"));
        QCOMPARE(boxes->shown.at(1).title, QStringLiteral("Vorwahl Druck"));
    }
    // The collected phone entries are left alone in both rows, even after the table prints.
    QCOMPARE(state().reportSelection, selection);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void ReportsTest::pdfWithoutPrinter_data()
{
    QTest::addColumn<QString>("documents");  // under a fresh folder; "plain" is a file there
    QTest::addColumn<QString>("reason");     // empty: the PDF is written
    QTest::newRow("the documents folder of the variable") << "Dokumente" << "";
    QTest::newRow("a documents folder still to make") << "neu/Dokumente" << "";
    // Here Dokumente would have to be made inside plain, a file, so no PDF can be written; reason
    // is the end of the error message.
    QTest::newRow("a file where the folder should be") << "plain/Dokumente" << "plain« ist eine Datei, kein Ordner.";
}

void ReportsTest::pdfWithoutPrinter()
{
    QFETCH(QString, documents);
    QFETCH(QString, reason);
    // With a default printer the list goes to the printer instead, and no PDF is written.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("This machine has a default printer: the list would go there.");
    QTemporaryDir root;
    // The empty file plain is created for every row, but only the third row's path runs through
    // it.
    QFile plain(root.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString folder = root.filePath(documents);
    qputenv("XDG_DOCUMENTS_DIR", folder.toUtf8());
    // An empty output leaves the choice of destination to the print procedure itself, which is
    // what this test observes.
    PrintedLists::setOutput({});
    const QString selection = QStringLiteral("{company_qry.phoneid} = 26");
    state().reportSelection = selection;
    boxes->answers = {Msg::Yes, Msg::OK};
    report();
    qunsetenv("XDG_DOCUMENTS_DIR");
    QCOMPARE(boxes->shown.size(), 2);
    const QString told = boxes->shown.at(1).text;
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("Telefonliste *.pdf")}, QDir::Files);
    if (reason.isEmpty()) {
        QCOMPARE(pdfs.size(), 1);
        // On success the message ends with the written file's full path in native separators, and
        // the selection is emptied.
        QVERIFY2(told.endsWith(QDir::toNativeSeparators(QDir(folder).filePath(pdfs.first()))), qPrintable(told));
        QVERIFY(state().reportSelection.isEmpty());
    } else {
        QVERIFY(pdfs.isEmpty());
        // The message names the file it could not write and why.
        QVERIFY2(told.startsWith(QStringLiteral("Die Liste konnte nicht gedruckt werden:\nDie PDF-Datei »") + folder),
                 qPrintable(told));
        QVERIFY2(told.endsWith(reason), qPrintable(told));
        // When writing fails, the collected entries are kept, as in failedRunKeepsTheEntries.
        QCOMPARE(state().reportSelection, selection);
    }
}

// Builds main, which creates the application and runs every private slot with each of its data
// rows.
QTEST_MAIN(ReportsTest)
#include "tst_reports.moc"
