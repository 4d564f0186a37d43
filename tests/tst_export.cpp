// Numbers that travel, through the screens: "Exportieren…" beside "Report",
// the context menus of a list and of an entry ("Liste exportieren…",
// "Nummer kopieren", "Anrufen"), and what a file that cannot be written
// is told. The save dialog is answered by the test; a tel: handler is
// registered by the test where one is wanted.

#include "testsupport.h"

#include "app/frmmain.h"

#include "base/listrequest.h"
#include "base/navigation.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "export/numberexport.h"
#include "menus/frmcont.h"
#include "menus/frmsub.h"
#include "reference/frmvisa.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "results/resultsql.h"
#include "toolkit/form.h"
#include "toolkit/pointer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <unistd.h>

namespace {

// The select behind the list of every entry in the grown database: seven columns of company_qry,
// with phoneid last.
const QString allEntries =
    QStringLiteral("select  [company], [address],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]");

// Answers the save dialog: the file and the filter the user would choose,
// and how often it was asked.
struct DialogAnswer {
    // An empty choice stands for a cancelled dialog; the chooser set in init hands it back as it
    // is, so a test that never calls answerDialog cancels.
    std::optional<NumberExport::Choice> choice;
    // Counted on each call of the chooser, so a test can tell that no dialog came up (0) or that
    // exactly one did (1).
    int asked = 0;
};

// A telephone program of the test: the links it was handed.
class TelHandler : public QObject {
    Q_OBJECT
public slots:
    // Called through QDesktopServices, which looks up this slot by the name "open" given to
    // setUrlHandler; each link is kept as a string, in order.
    void open(const QUrl& url) { opened << url.toString(); }

public:
    QStringList opened;
};

// The state is set before Forms::show, so the entry screen comes up on the given phoneid: for 27
// the detail select head gets "27" appended.
frmCompany_qry* openEntry(int phoneid)
{
    state().gridKind = 1;
    state().selectedEntrySql = ResultSql::detailSelectHead(1) + QString::number(phoneid);
    return Forms::show<frmCompany_qry>();
}

// Collects entries as a user does: each on its entry screen, "Zum Drucken speichern".
void collect(const QList<int>& phoneids)
{
    // Each entry screen is unloaded before the next opens, so only one is ever loaded; the
    // collection builds up in state().reportSelection, e.g. 46 and 48 give two phoneid terms
    // joined by "or".
    for (const int id : phoneids) {
        frmCompany_qry* entry = openEntry(id);
        TestSupport::click(entry, QStringLiteral("cmbSaveRec"));
        Forms::unload(entry);
    }
}

// Looks only at the top-level actions of the main window's menu bar, by object name; callers
// dereference the result directly, so a missing name crashes the test.
QAction* menuItem(const QString& name)
{
    for (QAction* a : TestSupport::mainWindow()->menuBar()->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// The context menu a right click at `at` opens on the widget, or null.
QMenu* contextMenu(QWidget* target, const QPoint& at)
{
    // The event carries both the local point and its global form, as a real right click does, and
    // is delivered at once by sendEvent.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    // Only a visible menu named mnuNumbers counts, so a menu of that name that was already closed
    // is passed over.
    for (QMenu* menu : target->window()->findChildren<QMenu*>(QStringLiteral("mnuNumbers")))
        if (menu->isVisible())
            return menu;
    return nullptr;
}

// Null when the menu has no action of that object name; tests use this to check that an item is
// left out.
QAction* item(QMenu* menu, const char* name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// Chooses an item of an open menu with the mouse.
void choose(QMenu* menu, const char* name)
{
    QAction* action = item(menu, name);
    // A failed check here returns from this helper only; the calling test goes on and its later
    // checks may fail as well.
    QVERIFY2(action, name);
    QVERIFY2(action->isEnabled(), name);
    // Clicked at the middle of the item's own rectangle, as a user would, so the menu handles a
    // real mouse press and release.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // A chosen item closes its menu; a menu still open means the click missed or the item did
    // nothing.
    QVERIFY(!menu->isVisible());
}

frmDetails* results() { return Forms::instance<frmDetails>(); }
// The grid is found by its object name among the children of the results window.
RecordGrid* resultGrid() { return results()->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1")); }

// The point of a list's row whose first cell reads `company`.
QPoint rowOf(const QString& company)
{
    RecordGrid* grid = resultGrid();
    // Every row of the model is checked, not only the rows on screen; the point is in viewport
    // coordinates, and a null point means no row matched, which listRowCopiesAndCalls checks.
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->cellText(r, 0) == company)
            return grid->visualRect(grid->model()->index(r, 0)).center();
    return {};
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file simply fails the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList csvLines(const QString& path)
{
    QByteArray bytes = contentsOf(path);
    // Without the UTF-8 byte-order mark the whole result is one explanatory line, so the QCOMPARE
    // failure shows why.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {QStringLiteral("no byte-order mark")};
    // After the three mark bytes, lines are split on CRLF; a final CRLF leaves an empty last
    // piece, e.g. "a\r\nb\r\n" gives "a", "b", "" and then "a", "b".
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool runs(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // True only when the program finishes within ten seconds, exits normally and returns 0; a
    // program that cannot be started gives false.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A small file system of the test's own, mounted on a folder for one
// test: filled up, or made read-only.
class OwnFileSystem {
public:
    explicit OwnFileSystem(const QString& folder)
        : folder_(folder)
    {
        // A tmpfs of 8 KiB; mounting needs the administrator, and mounted_ keeps the outcome so
        // the destructor unmounts only what was mounted here.
        mounted_ = runs(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=8k", "tmpfs", folder});
    }
    ~OwnFileSystem()
    {
        if (mounted_)
            runs(QStringLiteral("umount"), {folder_});
    }
    bool mounted() const { return mounted_; }
    void fill()
    {
        QFile filler(folder_ + QStringLiteral("/filler"));
        // Writes 1 KiB blocks until a write comes up short or a flush fails, which on the 8 KiB
        // file system means it is full.
        if (filler.open(QIODevice::WriteOnly))
            while (filler.write(QByteArray(1024, 'x')) == 1024 && filler.flush()) {}
    }
    // Remounts the same folder read-only, so even the administrator cannot write there.
    bool makeReadOnly() { return runs(QStringLiteral("mount"), {"-o", "remount,ro", folder_}); }

private:
    QString folder_;
    bool mounted_ = false;
};

}  // namespace

class ExportTest : public ScreenTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuItemBesideReport();
    void nothingCollectedIsToldAsForPrinting();
    void collectedEntriesInEitherFormat_data();
    void collectedEntriesInEitherFormat();
    void cancelledDialogWritesNothing();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo_data();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo();
    void failedWritesAreToldAndChangeNothing_data();
    void failedWritesAreToldAndChangeNothing();

    void resultListExportsEveryRowNotJustThePageShown();
    void embassyListExportsFromItsWindow();
    void listRowCopiesAndCalls_data();
    void listRowCopiesAndCalls();
    void entryScreenCopiesAndCalls();
    void entryWithoutNumberOffersNothing();
    void callWithoutHandlerOffersToCopy_data();
    void callWithoutHandlerOffersToCopy();

    void filesForTheStrictReaders();

private:
    // The file the dialog answers with, in the given filter.
    void answerDialog(const QString& path, ExportFormat filter);
    // Empty when no message box has been shown yet.
    QString lastBoxText() const { return boxes->shown.isEmpty() ? QString() : boxes->shown.last().text; }

    // A folder of each test's own.
    std::unique_ptr<QTemporaryDir> dir_;
    DialogAnswer dialog_;
};

void ExportTest::init()
{
    ScreenTest::init();
    // A fresh temporary folder for each test, so files from one test never meet the next.
    dir_ = std::make_unique<QTemporaryDir>();
    dialog_ = {};
    // The lambda reads dialog_ at the time of the call, so answerDialog may be used any time
    // before the menu item is triggered.
    NumberExport::setChooser([this] {
        ++dialog_.asked;
        return dialog_.choice;
    });
    // A known clipboard text, so a test can tell that nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
}

void ExportTest::cleanup()
{
    NumberExport::setChooser({});
    // The TelHandler objects are locals of their tests, so the handler is removed here before it
    // is left pointing at a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
    Forms::unloadAllSilently();
}

void ExportTest::answerDialog(const QString& path, ExportFormat filter)
{
    dialog_.choice = NumberExport::Choice{path, filter};
}

// ------------------------------------------------------------ the collected entries

void ExportTest::menuItemBesideReport()
{
    // Only the first two top-level titles are compared; what follows is left open.
    QStringList texts;
    for (QAction* a : TestSupport::mainWindow()->menuBar()->actions())
        texts << a->text();
    // Beside "Report", before the quick search every screen has.
    QCOMPARE(texts.mid(0, 2), (QStringList{"Report", "Exportieren…"}));
    QVERIFY(menuItem(QStringLiteral("mnuExport"))->isEnabled());
}

void ExportTest::nothingCollectedIsToldAsForPrinting()
{
    menuItem(QStringLiteral("mnuExport"))->trigger();
    // With nothing collected the export asks no dialog and shows one box.
    QCOMPARE(dialog_.asked, 0);
    QCOMPARE(boxes->shown.size(), 1);
    const MessageBoxRequest exported = boxes->shown.first();
    // The report item is triggered next so its box can be compared field by field with the
    // export's.
    menuItem(QStringLiteral("mnureportmain"))->trigger();
    QCOMPARE(boxes->shown.size(), 2);
    const MessageBoxRequest printed = boxes->shown.last();
    QCOMPARE(exported.text, printed.text);
    QCOMPARE(exported.style, printed.style);
    QCOMPARE(exported.title, printed.title);
    QCOMPARE(exported.text, QStringLiteral("Bitte wählen Sie vor dem Drucken die gewünschten Nummern aus!"));
}

void ExportTest::collectedEntriesInEitherFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("kind");
    QTest::newRow("vCard") << "Telefonliste.vcf" << int(ExportFormat::VCard) << "Telefonliste.vcf" << "vCard-Datei";
    QTest::newRow("CSV") << "Telefonliste.csv" << int(ExportFormat::Csv) << "Telefonliste.csv" << "CSV-Datei";
    // A name without a suffix gets the chosen filter's suffix: "Reise" with CSV is saved as
    // "Reise.csv".
    QTest::newRow("a name without suffix, CSV chosen") << "Reise" << int(ExportFormat::Csv) << "Reise.csv" << "CSV-Datei";
}

void ExportTest::collectedEntriesInEitherFormat()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, saved);
    QFETCH(QString, kind);
    collect({27, 28});
    // Kept to show that exporting leaves the collection as it was.
    const QString selection = state().reportSelection;
    answerDialog(dir_->filePath(name), ExportFormat(filter));
    TestSupport::mainWindow()->showMainMenu();
    menuItem(QStringLiteral("mnuExport"))->trigger();
    QCOMPARE(dialog_.asked, 1);
    const QString path = dir_->filePath(saved);
    const QByteArray bytes = contentsOf(path);
    if (ExportFormat(filter) == ExportFormat::Csv) {
        // Semicolon-separated with a header row; Sixt's number has no international form, so that
        // column carries a text instead, and an empty fax leaves a trailing ';'.
        QCOMPARE(csvLines(path),
                 (QStringList{"Firma;Straße;Ort;Telefon;Telefon international;Anschluss;Fax",
                              "Hertz Autovermietung;Leopoldstr. 8;80802 München;(0 89) 33 20 66;+49 89 332066;Festnetz;",
                              "Sixt Autovermietung;Zugspitzstr. 1;82049 Pullach;(01 80 5) 25 25 25;"
                              "nur innerhalb Deutschlands erreichbar;Service-Nummer;"}));
    } else {
        // vCard 4.0 with CRLF line ends, one card per entry, the first entry first.
        QVERIFY(bytes.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Hertz Autovermietung\r\n"));
        QCOMPARE(bytes.count("BEGIN:VCARD\r\n"), 2);
        // A number with an international form becomes a tel: URI with dashes; one without it stays
        // text, as shown in the list.
        QVERIFY(bytes.contains("\r\nTEL;VALUE=uri;TYPE=voice:tel:+49-89-332066\r\n"));
        QVERIFY(bytes.contains("\r\nTEL;VALUE=text;TYPE=voice:(01 80 5) 25 25 25\r\n"));
    }
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(lastBoxText(), QStringLiteral("Die Liste mit 2 Einträgen wurde als %1 gespeichert:\n%2")
                                .arg(kind, QDir::toNativeSeparators(path)));
    QCOMPARE(boxes->shown.last().title, QStringLiteral("Liste exportieren"));
    // Exporting keeps the collection for printing.
    QCOMPARE(state().reportSelection, selection);
    // The busy pointer shown during the export must be reset afterwards.
    QCOMPARE(MousePointer::current(), MousePointer::Default);
}

void ExportTest::cancelledDialogWritesNothing()
{
    collect({27});
    menuItem(QStringLiteral("mnuExport"))->trigger();
    QCOMPARE(dialog_.asked, 1);
    QVERIFY(boxes->shown.isEmpty());
    // Nothing at all is written when the dialog is cancelled, and the collection stays as collect
    // left it.
    QVERIFY(QDir(dir_->path()).isEmpty());
    QCOMPARE(state().reportSelection, QStringLiteral("{company_qry.phoneid} = 27"));
}

void ExportTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Ja") << int(Msg::Yes);
    QTest::newRow("Nein") << int(Msg::No);
}

void ExportTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
{
    QFETCH(int, answer);
    const QString path = dir_->filePath(QStringLiteral("Liste.csv"));
    QFile old(path);
    // Three bytes of old content, so a replaced file can be told from a kept one.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    old.close();
    collect({27});
    // The name without suffix is the same file once the filter's is added.
    answerDialog(dir_->filePath(QStringLiteral("Liste")), ExportFormat::Csv);
    // The answer for the replace question, handed out by the box recorder.
    boxes->answers = {answer};
    menuItem(QStringLiteral("mnuExport"))->trigger();
    QCOMPARE(boxes->shown.first().text,
             QStringLiteral("Die Datei „%1“ gibt es schon.\n\nSoll sie ersetzt werden?").arg(QDir::toNativeSeparators(path)));
    // The second button, "Nein", is the default, so a plain Enter keeps the old file.
    QCOMPARE(boxes->shown.first().style, Msg::YesNo | Msg::Question | Msg::DefaultButton2);
    // The old content survives only when the answer is No.
    QCOMPARE(contentsOf(path) == "alt", answer == Msg::No);
    // After Yes the file is written and a second box reports the save.
    QCOMPARE(boxes->shown.size(), answer == Msg::Yes ? 2 : 1);
}

void ExportTest::failedWritesAreToldAndChangeNothing_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("the folder is gone") << "missing";
    QTest::newRow("a file where the folder should be") << "file";
    QTest::newRow("no permission") << "permission";
    QTest::newRow("a full disk") << "full";
}

void ExportTest::failedWritesAreToldAndChangeNothing()
{
    QFETCH(QString, place);
    // Each data row gets its own folder, named by its tag with spaces made underscores, e.g.
    // "a_full_disk".
    const QString base = dir_->filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(base));
    QString path = base + QStringLiteral("/Telefonliste.vcf");
    QString reason;
    // Only the administrator may mount; it may write anywhere else.
    const bool administrator = geteuid() == 0;
    std::optional<OwnFileSystem> own;
    if (administrator && (place == "permission" || place == "full")) {
        own.emplace(base);
        if (!own->mounted())
            QSKIP("No file system of the test's own could be mounted here");
    }
    QByteArray before;  // an earlier list of that name, kept
    if (place == "folder") {
        // A folder stands at the very path of the file to be saved.
        QVERIFY(QDir().mkpath(path));
        reason = QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    } else if (place == "missing") {
        // The base folder exists but "fehlt" below it does not.
        path = base + QStringLiteral("/fehlt/Telefonliste.vcf");
        reason = QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(base + "/fehlt"));
    } else if (place == "file") {
        // An empty file named "Reise" stands where the folder of the path should be.
        QFile file(base + QStringLiteral("/Reise"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = base + QStringLiteral("/Reise/Telefonliste.vcf");
        reason = QStringLiteral("„%1“ ist kein Ordner.").arg(QDir::toNativeSeparators(base + "/Reise"));
    } else if (place == "permission") {
        // An earlier file is written first, so the replace question comes up and the file can be
        // checked afterwards.
        before = "frühere Liste";
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(before) == before.size());
        earlier.close();
        if (administrator) {
            QVERIFY(own->makeReadOnly());
        } else {
            // The file becomes read-only and its folder loses write permission, so the file can be
            // neither replaced nor removed.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
            QVERIFY(QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        reason = QStringLiteral("Sie haben keine Berechtigung, dort eine Datei zu speichern.");
    } else {
        if (!administrator)
            QSKIP("Only the administrator may mount a small file system");
        // own is set here: it was emplaced above for the administrator and a full disk, and others
        // were skipped.
        own->fill();
        reason = QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    }
    collect({27, 28});
    const QString selection = state().reportSelection;
    answerDialog(path, ExportFormat::VCard);
    // Yes answers the replace question where there is one, so the failing write is actually tried.
    boxes->answers = {Msg::Yes};
    menuItem(QStringLiteral("mnuExport"))->trigger();
    // Where a file stood before, the question to replace it came first.
    QCOMPARE(boxes->shown.size(), before.isEmpty() ? 1 : 2);
    QCOMPARE(lastBoxText(), QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2")
                                .arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(boxes->shown.last().style, Msg::OKOnly | Msg::Exclamation);
    QCOMPARE(state().reportSelection, selection);
    QCOMPARE(MousePointer::current(), MousePointer::Default);
    if (!before.isEmpty()) {
        if (!administrator)
            QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(contentsOf(path), before);
    }
    if (place == "full")
        QCOMPARE(QDir(base).entryList(QDir::Files), QStringList{"filler"});
}

// ------------------------------------------------------------ shown lists

void ExportTest::resultListExportsEveryRowNotJustThePageShown()
{
    // A database of its own, with more entries than a grid shows at first.
    const QString grown = dir_->filePath(QStringLiteral("grown.mdb"));
    QProcess grow;
    // An outside program, named by LUMENO_GROWDB, builds the database from the schema and the
    // fixture tables with 180 entries.
    grow.start(qEnvironmentVariable("LUMENO_GROWDB"),
               {qEnvironmentVariable("LUMENO_SOURCE_DIR") + "/content/schema.sql",
                qEnvironmentVariable("LUMENO_SOURCE_DIR") + "/tests/fixtures/tables", "180", grown});
    QVERIFY(grow.waitForFinished(60000) && grow.exitCode() == 0);
    // Later lists read from the grown database.
    state().databaseFile = grown;
    Navigation::to().showList({.select = allEntries, .title = QStringLiteral("Alle"), .gridKind = 1, .queryKind = 1});
    RecordSource* rows = results()->findChild<RecordSource*>(QStringLiteral("EmergencyData"));
    // At first the grid holds only one page of rows, fewer than the 180 entries.
    QCOMPARE(rows->fetchedRowCount(), RecordSource::pageRows);

    answerDialog(dir_->filePath(QStringLiteral("Alle.csv")), ExportFormat::Csv);
    // Beside the grid, on the window itself.
    QMenu* menu = contextMenu(results(), QPoint(5, 5));
    QVERIFY(menu);
    QCOMPARE(item(menu, "mnuCopyNumber"), nullptr);
    choose(menu, "mnuExportList");
    const QStringList lines = csvLines(dir_->filePath(QStringLiteral("Alle.csv")));
    // A header line and all 180 entries, though only one page had been fetched.
    QCOMPARE(lines.size(), 1 + 180);
    // In the order of the list.
    QCOMPARE(lines.value(1).section(';', 0, 0), resultGrid()->cellText(0, 0));
    QCOMPARE(lines.value(2).section(';', 0, 0), resultGrid()->cellText(1, 0));
    QCOMPARE(lastBoxText().left(30), QStringLiteral("Die Liste mit 180 Einträgen wu"));
}

void ExportTest::embassyListExportsFromItsWindow()
{
    state().categoryCode = QStringLiteral("TV");
    state().categoryTitle = QStringLiteral("Urlaub");
    frmsub::showFor(QStringLiteral("TV"));
    // btn_20 on the holiday submenu opens frmVisa.
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_20"));
    frmVisa* visa = Forms::instance<frmVisa>();
    QVERIFY(visa);
    visa->findChild<BoundComboBox*>(QStringLiteral("cmbLand"))->setText(QStringLiteral("Nigeria"));
    // Nigeria's embassies open in the results window, marked as opened from frmEmb.
    TestSupport::click(visa, QStringLiteral("cmdEmbassies"));
    QVERIFY(results() && results()->isVisible());
    QCOMPARE(state().openedFrom, QStringLiteral("frmEmb"));

    answerDialog(dir_->filePath(QStringLiteral("Botschaften.vcf")), ExportFormat::VCard);
    // A right click on a row still exports the whole list, not that row alone.
    QMenu* menu = contextMenu(resultGrid()->viewport(), rowOf(QStringLiteral("Nigeria, Generalkonsulat")));
    QVERIFY(menu);
    choose(menu, "mnuExportList");
    const QByteArray card = contentsOf(dir_->filePath(QStringLiteral("Botschaften.vcf")));
    QCOMPARE(card.count("BEGIN:VCARD"), 2);
    // A comma in a vCard text value is escaped with a backslash.
    QVERIFY(card.contains("FN:Nigeria\\, Botschaft\r\n"));
    QVERIFY(card.contains("FN:Nigeria\\, Generalkonsulat\r\n"));
    // The address is split into its vCard fields: street, city and postal code.
    QVERIFY(card.contains("ADR:;;Neuer Wall 54;Hamburg;;20354;\r\n"));
    QVERIFY(card.contains("TEL;VALUE=uri;TYPE=voice:tel:+49-40-376840\r\n"));
}

void ExportTest::listRowCopiesAndCalls_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("link");
    QTest::newRow("a number with an international form")
        << "Hertz Autovermietung" << "+49 89 332066" << "tel:+49-89-332066";
    QTest::newRow("a service number, reachable within Germany only")
        << "Sixt Autovermietung" << "(01 80 5) 25 25 25" << "tel:01805252525;phone-context=+49";
}

void ExportTest::listRowCopiesAndCalls()
{
    QFETCH(QString, company);
    QFETCH(QString, copied);
    QFETCH(QString, link);
    TelHandler phone;
    // The handler is found by the slot name "open".
    QDesktopServices::setUrlHandler(QStringLiteral("tel"), &phone, "open");
    state().categoryCode = QStringLiteral("TR");
    state().categoryTitle = QStringLiteral("Reisen");
    frmsub::showFor(QStringLiteral("TR"));
    // btn_1 on the travel submenu shows a list with the rows looked for below.
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    QWidget* viewport = resultGrid()->viewport();
    const QPoint row = rowOf(company);
    QVERIFY(!row.isNull());

    QMenu* menu = contextMenu(viewport, row);
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Separators are written as "-" so the whole order of the menu can be compared.
    QCOMPARE(texts, (QStringList{"Nummer kopieren", "Anrufen", "-", "Liste exportieren…"}));
    choose(menu, "mnuCopyNumber");
    // The international form is copied where there is one; otherwise the number as it is shown.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    // Choosing an item closed the menu, so it is opened again for the call.
    choose(contextMenu(viewport, row), "mnuCallNumber");
    // Exactly one link, with no box shown, since a handler is registered.
    QCOMPARE(phone.opened, QStringList{link});
    QVERIFY(boxes->shown.isEmpty());
    // A right click opens no entry: the list stays in front.
    QVERIFY(results()->isVisible());
    QVERIFY(!Forms::isLoaded<frmCompany_qry>());
}

void ExportTest::entryScreenCopiesAndCalls()
{
    TelHandler phone;
    QDesktopServices::setUrlHandler(QStringLiteral("tel"), &phone, "open");
    frmCompany_qry* entry = openEntry(48);
    auto* lblPhone = entry->findChild<QLabel*>(QStringLiteral("lblPhone"));
    // The label shows the national form, with an extension after the dash.
    QCOMPARE(lblPhone->text(), QStringLiteral("(02 11) 12 34 56-20"));
    // On the number itself, and anywhere else on the window.
    choose(contextMenu(lblPhone, QPoint(4, 4)), "mnuCopyNumber");
    // The copy is the international form of the label's number.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("+49 211 12345620"));
    QMenu* menu = contextMenu(entry, QPoint(3, 3));
    QVERIFY(menu);
    // An entry screen offers no list export.
    QCOMPARE(item(menu, "mnuExportList"), nullptr);
    choose(menu, "mnuCallNumber");
    QCOMPARE(phone.opened, QStringList{"tel:+49-211-12345620"});
    QVERIFY(boxes->shown.isEmpty());
}

void ExportTest::entryWithoutNumberOffersNothing()
{
    frmCompany_qry* entry = openEntry(41);
    // Entry 41 has no number, so the label is empty.
    QCOMPARE(entry->findChild<QLabel*>(QStringLiteral("lblPhone"))->text(), QString());
    QMenu* menu = contextMenu(entry, QPoint(3, 3));
    QVERIFY(menu);
    // The items are still there, only disabled.
    QVERIFY(!item(menu, "mnuCopyNumber")->isEnabled());
    QVERIFY(!item(menu, "mnuCallNumber")->isEnabled());
    // Closed so the open menu does not affect what follows.
    menu->close();
    // Asked all the same (from a list row, say), it is told.
    Navigation::to().copyNumber(41);
    QCOMPARE(lastBoxText(), QStringLiteral("Für diesen Eintrag ist keine Rufnummer verzeichnet."));
    QCOMPARE(boxes->shown.last().title, QStringLiteral("Nummer kopieren"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
}

void ExportTest::callWithoutHandlerOffersToCopy_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Ja copies") << int(Msg::Yes) << "+49 89 332066";
    QTest::newRow("Nein leaves the clipboard") << int(Msg::No) << "vorher";
}

void ExportTest::callWithoutHandlerOffersToCopy()
{
    QFETCH(int, answer);
    QFETCH(QString, clipboard);
    frmCompany_qry* entry = openEntry(27);
    boxes->answers = {answer};
    // No tel handler is registered, so the platform's warning is expected; QTest fails the test if
    // it does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support QPlatformServices::openUrl"));
    choose(contextMenu(entry, QPoint(3, 3)), "mnuCallNumber");
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown.first().text,
             QStringLiteral("Auf diesem Rechner ist kein Telefonprogramm für „tel:“-Verweise eingerichtet."
                            "\n\nSoll die Nummer +49 89 332066 stattdessen in die Zwischenablage kopiert werden?"));
    // Unlike the replace question, no second default button is set here.
    QCOMPARE(boxes->shown.first().style, Msg::YesNo | Msg::Question);
    QCOMPARE(boxes->shown.first().title, QStringLiteral("Anrufen"));
    // Yes copies the international form; No leaves "vorher".
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// ------------------------------------------------------------ for the readers

// Two entries collected through the screens: umlauts, a comma and an empty
// fax in one, a ';' in the other's long name and a fax reachable only within
// Germany. Both files go where LUMENO_EXPORT_DIR says, for the strict
// readers of check_export_files.py, which CTest runs after this test.
void ExportTest::filesForTheStrictReaders()
{
    // Without LUMENO_EXPORT_DIR the files go to the test's own temporary folder.
    const QString folder = qEnvironmentVariableIsEmpty("LUMENO_EXPORT_DIR") ? dir_->path()
                                                                            : qEnvironmentVariable("LUMENO_EXPORT_DIR");
    QVERIFY(QDir().mkpath(folder));
    collect({46, 48});
    for (const ExportFormat format : ExportFormats::all) {
        const QString path = QDir(folder).filePath(ExportFormats::defaultFileName(format));
        // Removed first, so the existence check proves this run wrote the file, and no replace
        // question is asked.
        QFile::remove(path);
        answerDialog(path, format);
        menuItem(QStringLiteral("mnuExport"))->trigger();
        // On failure the last box's text is shown as the reason.
        QVERIFY2(QFile::exists(path), qPrintable(lastBoxText()));
    }
    // One box per format, each reporting its save.
    QCOMPARE(boxes->shown.size(), 2);
    // Both exports leave the collection of 46 and 48 as it was.
    QCOMPARE(state().reportSelection, QStringLiteral("{company_qry.phoneid} = 46 or {company_qry.phoneid}= 48"));
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
