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
#include <QTest>

class PrintTest : public ScreenTest {
    Q_OBJECT
private slots:
    void defaultPrinterIsThere();
    void telephoneList();
    void dialingCodes();
};

void PrintTest::defaultPrinterIsThere()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QVERIFY2(!printer.isNull(), "no default printer: run this test through run_print_test.sh");
    QCOMPARE(printer.printerName(), qEnvironmentVariable("LUMENO_TEST_PRINTER"));
}

void PrintTest::telephoneList()
{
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

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
