// Prints the telephone list and the dialing-code table through the
// program's own print path onto the system's default printer. Run by
// run_print_test.sh, which starts a CUPS of its own with a PDF queue as the
// default printer and checks the jobs and their files afterwards.

#include "testsupport.h"

#include "base/navigation.h"
#include "base/state.h"
#include "menus/frmcont.h"
#include "reports/printedlists.h"

#include <QAction>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

// Prints through the program's own print path onto the queue named by LUMENO_TEST_PRINTER. The
// telephone list is printed from the main menu's first action, and the dialing codes through
// Navigation::to().printList. Each print waits for a Yes to its question, and answers are queued
// in boxes before the trigger. A successful print confirms with a message and empties
// state().reportSelection. A refusing queue or a cancelled printer choice reports the reason and
// keeps the selection.
class PrintTest : public ScreenTest {
    Q_OBJECT
private slots:
    void defaultPrinterIsThere();
    void telephoneList();
    void dialingCodes();
    void refusingQueueKeepsTheEntries();
    // Run on a system with printers but no default one.
    void withoutDefaultThePrintersAreOffered_data();
    void withoutDefaultThePrintersAreOffered();
};

void PrintTest::defaultPrinterIsThere()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // Without a default printer this fails with a hint instead of letting the other slots run
    // against no printer.
    QVERIFY2(!printer.isNull(), "no default printer: run this test through run_print_test.sh");
    QCOMPARE(printer.printerName(), qEnvironmentVariable("LUMENO_TEST_PRINTER"));
}

void PrintTest::telephoneList()
{
    // The selection names entry 26 twice. Once the print succeeds, the selection is emptied.
    state().reportSelection = QStringLiteral("{company_qry.phoneid} = 26 or {company_qry.phoneid}= 37 or {company_qry.phoneid}= 26");
    boxes->answers = {Msg::Yes, Msg::OK};
    menu->menuActions().first()->trigger();
    QCOMPARE(boxes->shown.size(), 2);
    QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Ihre Liste wird gedruckt!"));
    QVERIFY(state().reportSelection.isEmpty());
}

void PrintTest::dialingCodes()
{
    boxes->answers = {Msg::Yes, Msg::OK};
    QVERIFY(Navigation::to().printList(QStringLiteral("Vorwahlen")));
    QCOMPARE(boxes->shown.size(), 2);
    QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Ihre Liste wird gedruckt!"));
}

void PrintTest::refusingQueueKeepsTheEntries()
{
    const QString queue = qEnvironmentVariable("LUMENO_TEST_PRINTER");
    // cupsreject makes the queue refuse jobs. cupsaccept runs straight after the trigger, before
    // any check, so that a failing comparison cannot leave the queue refusing for later slots.
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {queue}), 0);
    const QString selection = QStringLiteral("{company_qry.phoneid} = 26");
    state().reportSelection = selection;
    boxes->answers = {Msg::Yes, Msg::OK};
    menu->menuActions().first()->trigger();
    QCOMPARE(QProcess::execute(QStringLiteral("cupsaccept"), {queue}), 0);
    QCOMPARE(boxes->shown.size(), 2);
    QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Die Liste konnte nicht gedruckt werden:\nDer Drucker „%1“ nimmt "
                                                     "zurzeit keine Aufträge an.").arg(queue));
    QCOMPARE(state().reportSelection, selection);
}

void PrintTest::withoutDefaultThePrintersAreOffered_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("the first printer chosen") << true;
    QTest::newRow("the dialog cancelled") << false;
}

void PrintTest::withoutDefaultThePrintersAreOffered()
{
    QFETCH(bool, chosen);
    // The slot runs only where no default printer name is set, and skips anywhere else.
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        QSKIP("This system has a default printer.");
    QStringList offered;
    // The chooser lambda captures offered and chosen by reference. It is removed again right after
    // the trigger and before any check, so that nothing later calls it after this slot's locals
    // are gone.
    PrintedLists::setPrinterChooser([&](const QStringList& printers) -> std::optional<QString> {
        offered = printers;
        return chosen ? std::optional<QString>(printers.first()) : std::nullopt;
    });
    const QString selection = QStringLiteral("{company_qry.phoneid} = 26");
    state().reportSelection = selection;
    boxes->answers = {Msg::Yes, Msg::OK};
    menu->menuActions().first()->trigger();
    PrintedLists::setPrinterChooser({});
    // The only printer offered is the test queue. Without a choice, the error names the missing
    // printer and the selection stays.
    QCOMPARE(offered, QStringList{qEnvironmentVariable("LUMENO_TEST_PRINTER")});
    QCOMPARE(boxes->shown.size(), 2);
    if (chosen) {
        QCOMPARE(boxes->shown.at(1).text, QStringLiteral("Ihre Liste wird gedruckt!"));
        QVERIFY(state().reportSelection.isEmpty());
    } else {
        QCOMPARE(boxes->shown.at(1).text,
                 QStringLiteral("Die Liste konnte nicht gedruckt werden:\nEs wurde kein Drucker gewählt."));
        QCOMPARE(state().reportSelection, selection);
    }
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
