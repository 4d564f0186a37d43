// Start-up: settings, composed paths, path resolution, the main window.

#include "testsupport.h"

#include "app/frmmain.h"
#include "app/frmsplash2.h"
#include "app/module1.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/state.h"
#include "data/database.h"
#include "menus/frmcont.h"
#include "menus/frmsub.h"
#include "results/frmdetails.h"
#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTest>
#include <QWindow>

namespace {

// Writes INI files into a fresh settings folder for one test.
class SettingsFolder {
public:
    // Points LUMENO_SETTINGS_DIR at a fresh temporary folder, so settings read during one test
    // come only from files written here. The earlier value is kept for the destructor.
    SettingsFolder()
    {
        previous_ = qgetenv("LUMENO_SETTINGS_DIR");
        qputenv("LUMENO_SETTINGS_DIR", dir_.path().toUtf8());
    }
    // Puts the saved value back when the object goes out of scope, so the temporary folder is no
    // longer consulted once its test ends.
    ~SettingsFolder() { qputenv("LUMENO_SETTINGS_DIR", previous_); }
    // The application name becomes the file's base name: "VALDO" writes VALDO.ini, replacing any
    // file of that name already in the folder.
    void write(const QString& application, const QByteArray& text)
    {
        QFile f(dir_.filePath(application + QStringLiteral(".ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Lists only regular files, so a test can count them and check that loading the program
    // created no settings file of its own.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files); }
    // Returns empty bytes when the file cannot be opened, so an absent file reads the same as an
    // empty one.
    QByteArray read(const QString& application) const
    {
        QFile f(dir_.filePath(application + QStringLiteral(".ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
private:
    // QTemporaryDir removes the folder and its contents when destroyed, so every SettingsFolder
    // starts empty.
    QTemporaryDir dir_;
    QByteArray previous_;
};

// The menu bar's items; the quick search's item follows every screen's own.
QStringList menuTexts()
{
    // Collects the top-level action texts in menu-bar order, e.g. {"Report", "Exportieren…",
    // "&Suchen…"} while the main menu is active.
    QStringList out;
    for (QAction* a : TestSupport::mainWindow()->menuBar()->actions())
        out << a->text();
    return out;
}

}  // namespace

// Each test starts from TestSupport::freshProgram(), and boxes records the message boxes that
// program shows.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so boxes always belongs to the current fresh program and
    // not to one left by an earlier test.
    void init() { boxes = TestSupport::freshProgram(); }

    void composedPaths_data();
    void composedPaths();
    void resolvedPaths_data();
    void resolvedPaths();
    void windowGeometryFromSettings_data();
    void windowGeometryFromSettings();
    void windowGeometryStaysOnTheScreen_data();
    void windowGeometryStaysOnTheScreen();
    void splashLabels();
    void splashIsPaintedBeforeTheCount();
    void menuBarFollowsTheActiveScreen();
    void reportWithNothingCollected();
    void checkReadsWhatTheProgramReads_data();
    void checkReadsWhatTheProgramReads();

private:
    // Message boxes the program has shown, with text, style and title, plus the answers queued for
    // the next ones.
    ScriptedPresenter* boxes = nullptr;
};

void StartupTest::composedPaths_data()
{
    // Each row gives VALDO.ini's contents and the two paths composePaths must derive from them.
    // Values are appended without normalising: DBLocation "c:\trelvik\database\" plus
    // "\mandata.mdb" gives a doubled backslash, and an empty value gives just "\mandata.mdb".
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<QString>("programFolder");
    QTest::newRow("no settings") << QByteArray() << "c:\\trelvik\\database\\mandata.mdb" << "c:\\trelvik";
    QTest::newRow("custom folders")
        << QByteArray("[Options]\nDBLocation=d:\\daten\\valdo\nProgLocation=d:\\programme\\valdo\n")
        << "d:\\daten\\valdo\\mandata.mdb" << "d:\\programme\\valdo";
    QTest::newRow("trailing backslash doubles")
        << QByteArray("[Options]\nDBLocation=c:\\trelvik\\database\\\nProgLocation=c:\\trelvik\\\n")
        << "c:\\trelvik\\database\\\\mandata.mdb" << "c:\\trelvik\\";
    QTest::newRow("empty values are used")
        << QByteArray("[Options]\nDBLocation=\nProgLocation=\n") << "\\mandata.mdb" << "";
    // Keys outside [Options] are ignored, so both paths fall back to their defaults.
    QTest::newRow("other section is not read")
        << QByteArray("[Other]\nDBLocation=x:\\\n") << "c:\\trelvik\\database\\mandata.mdb" << "c:\\trelvik";
    // Section and key are matched in any case, and spaces around '=' are dropped. ProgLocation is
    // missing here, so it keeps its default while DBLocation is taken.
    QTest::newRow("key in any case") << QByteArray("[options]\ndblocation = e:\\db\n") << "e:\\db\\mandata.mdb"
                                     << "c:\\trelvik";
}

// The INI file is written only for non-empty rows, so "no settings" runs with no file at all
// rather than with an empty one.
void StartupTest::composedPaths()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, databaseFile);
    QFETCH(QString, programFolder);
    SettingsFolder settings;
    if (!ini.isEmpty())
        settings.write(QStringLiteral("VALDO"), ini);
    // Clears the shared state first, so values left by init or an earlier row cannot hide a path
    // that composePaths failed to set.
    resetState();
    Module1::composePaths();
    const SharedState& s = state();
    QCOMPARE(s.databaseFile, databaseFile);
    QCOMPARE(s.programFolder, programFolder);
    // The connect string embeds the database file verbatim between a fixed prefix and suffix, so a
    // doubled backslash in the path reappears here.
    QCOMPARE(s.connectString, QStringLiteral("MS Access;DATABASE=") + databaseFile
                                  + QStringLiteral(";UID=admin;PWD=mopal;exclusive = true;readonly = true"));
    // Plain concatenation: "c:\trelvik" gives "c:\trelvik\graphics\tested2.bmp", and the
    // empty-folder row gives "\graphics\tested2.bmp".
    QCOMPARE(s.testedPicturePath, programFolder + QStringLiteral("\\graphics\\tested2.bmp"));
    QCOMPARE(s.programFolder + QStringLiteral("\\Reports\\mail.rpt"),
             programFolder + QStringLiteral("\\Reports\\mail.rpt"));
    // Nothing is ever written to the settings.
    QCOMPARE(settings.files().size(), ini.isEmpty() ? 0 : 1);
    // The file is read back byte for byte to show that composing the paths left it untouched.
    if (!ini.isEmpty())
        QCOMPARE(settings.read(QStringLiteral("VALDO")), ini);
}

void StartupTest::resolvedPaths_data()
{
    // Each row maps a composed Windows-style path to a local one. The drive letter is lowercased
    // into "drive_<letter>" under Paths::driveRoot(), backslashes become slashes and a doubled
    // backslash collapses. For example, "D:\x\y.rpt" becomes root + "/drive_d/x/y.rpt".
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QString>("local");
    const QString root = Paths::driveRoot();
    QTest::newRow("drive letter") << "c:\\trelvik\\database\\mandata.mdb" << root + "/drive_c/trelvik/database/mandata.mdb";
    QTest::newRow("upper-case drive") << "D:\\x\\y.rpt" << root + "/drive_d/x/y.rpt";
    QTest::newRow("doubled backslash") << "c:\\trelvik\\\\Reports\\mail.rpt" << root + "/drive_c/trelvik/Reports/mail.rpt";
    // A composed path that already starts with '/' is kept as a local path, with only its
    // backslashes converted.
    QTest::newRow("local folder") << "/srv/trelvik\\graphics\\tested2.bmp" << "/srv/trelvik/graphics/tested2.bmp";
    QTest::newRow("empty folder") << "\\mandata.mdb" << "/mandata.mdb";
}

void StartupTest::resolvedPaths()
{
    QFETCH(QString, composed);
    QFETCH(QString, local);
    QCOMPARE(Paths::resolve(composed), local);
}

void StartupTest::windowGeometryFromSettings_data()
{
    // Geometry is given in twips and converted to pixels by Twips::rect. The defaults are left
    // 1000, top 1000, width 6500 and height 6500.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("defaults") << QByteArray() << Twips::rect(1000, 1000, 6500, 6500);
    QTest::newRow("stored") << QByteArray("[Settings]\nMainLeft=1500\nMainTop=300\nMainWidth=9000\nMainHeight=7500\n")
                            << Twips::rect(1500, 300, 9000, 7500);
    // Each key that does not parse as a whole number falls back to its own default on its own.
    // "links", "" and "7x" give 1000, 1000 and 6500, while the valid width 9000 is kept.
    QTest::newRow("not a number falls back")
        << QByteArray("[Settings]\nMainLeft=links\nMainTop=\nMainWidth=9000\nMainHeight=7x\n")
        << Twips::rect(1000, 1000, 9000, 6500);
}

void StartupTest::windowGeometryFromSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QRect, bounds);
    // The window reads "VALDO '97 TRELVIK.ini", a different file from the VALDO.ini that supplies
    // the paths.
    SettingsFolder settings;
    if (!ini.isEmpty())
        settings.write(QStringLiteral("VALDO '97 TRELVIK"), ini);
    {
        // A separate main window, in its own scope, is loaded maximised. normalGeometry() is the
        // restore size, which is where the stored bounds must land. Its forms are unloaded before
        // the scope ends, so none stays tied to this window once it is destroyed.
        frmMain fresh;
        fresh.load();
        QVERIFY(fresh.windowState() & Qt::WindowMaximized);
        QCOMPARE(fresh.normalGeometry(), bounds);
        Forms::unloadAllSilently();
    }
    // Hands the forms back the test program's MDI area before loading the real main window, so
    // frmCont opens inside it.
    Forms::setMdiArea(TestSupport::mainWindow()->mdiArea());
    frmMain* main = TestSupport::mainWindow();
    main->load();
    // A maximised child adds its caption to the frame's in brackets.
    QVERIFY(main->windowTitle().startsWith(QStringLiteral("VALDO'98 Trelvik's Lumeno")));
    QVERIFY(Forms::isLoaded<frmCont>());
    QVERIFY(Forms::instance<frmCont>()->isVisible());
    // Loading the window reads the settings but writes nothing, so the file count stays at 0 or 1.
    QCOMPARE(settings.files().size(), ini.isEmpty() ? 0 : 1);
}

void StartupTest::windowGeometryStaysOnTheScreen_data()
{
    // Extreme stored values: the int maximum as a size, the int minimum as a place, a far-off
    // corner, and a negative or zero size.
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("largest number") << QByteArray("[Settings]\nMainWidth=2147483647\nMainHeight=2147483647\n");
    QTest::newRow("negative place") << QByteArray("[Settings]\nMainLeft=-30000\nMainTop=-2147483648\n");
    QTest::newRow("far right and down") << QByteArray("[Settings]\nMainLeft=2147483647\nMainTop=900000\n");
    QTest::newRow("negative size") << QByteArray("[Settings]\nMainWidth=-6500\nMainHeight=0\n");
}

// Whatever the settings say, the restored window lies on the screen and
// is no larger than it.
void StartupTest::windowGeometryStaysOnTheScreen()
{
    QFETCH(QByteArray, ini);
    SettingsFolder settings;
    settings.write(QStringLiteral("VALDO '97 TRELVIK"), ini);
    frmMain fresh;
    // The guard runs on every exit, including the early return of a failed QVERIFY. It unloads the
    // temporary window's forms and restores the MDI area. It is declared after fresh, so it runs
    // before fresh is destroyed.
    const auto backToTheTestWindow = qScopeGuard([] {
        Forms::unloadAllSilently();
        Forms::setMdiArea(TestSupport::mainWindow()->mdiArea());
    });
    fresh.load();
    // availableGeometry excludes the areas the platform reserves, such as task bars.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect bounds = fresh.normalGeometry();
    QVERIFY2(screen.contains(bounds), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(bounds.x()).arg(bounds.y())
                                                     .arg(bounds.width()).arg(bounds.height())));
    // Each side is kept at 1000 twips or more, so the "negative size" row (width -6500, height 0)
    // is raised at least that far.
    QVERIFY(bounds.width() >= Twips::toPixels(1000) && bounds.height() >= Twips::toPixels(1000));
}

void StartupTest::splashLabels()
{
    frmSplash2 splash;
    // The splash is 7455 × 3645 twips and has no frame.
    QCOMPARE(splash.size(), Twips::size(7455, 3645));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    const struct { const char* name; const char* text; QRect place; } labels[] = {
        {"Label2", "... darauf kann man sich verlassen!", Twips::rect(1200, 1920, 6855, 495)},
        {"Label1", "Stand 10/97", Twips::rect(5520, 2880, 1815, 375)},
        {"Label4", "Alle Angaben ohne Gewähr.", Twips::rect(675, 3240, 3255, 255)},
    };
    // Each label is found by object name and must show its text at its twips place, on one line
    // with nothing clipped at its own font.
    for (const auto& l : labels) {
        auto* label = splash.findChild<QLabel*>(QString::fromLatin1(l.name));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8(l.text));
        QCOMPARE(label->geometry(), l.place);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), l.name);
    }
}

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    // Paint counts keyed by the watched object's name, so objects sharing a name would be counted
    // together.
    QHash<QString, int> painted;
    // Returning false lets every event through unchanged; the filter only observes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted[watched->objectName()];
        return false;
    }
};

}  // namespace

// The start-up counts right after showing the splash and handles no window
// events meanwhile: the splash must be on the screen, painted, by then.
void StartupTest::splashIsPaintedBeforeTheCount()
{
    // The filter is installed on every QLabel child before showing. No events are processed
    // between showAndPaint() and the checks, so any paint counted happened inside showAndPaint()
    // itself.
    frmSplash2 splash;
    PaintCounter counter;
    for (QLabel* label : splash.findChildren<QLabel*>())
        label->installEventFilter(&counter);
    splash.showAndPaint();
    // Requires a native window that is actually exposed, not just a widget marked visible.
    QVERIFY(splash.windowHandle() && splash.windowHandle()->isExposed());
    for (const char* name : {"Image1", "Label1", "Label2", "Label4"})
        QVERIFY2(counter.painted.value(QString::fromLatin1(name)) >= 1, name);
}

// The main menu shows its two items plus the search item. After btn_Cont1 a disabled " " item
// replaces them. frmsub's btn_1 opens frmDetails with "&VALDO'98", and triggering that item brings
// frmCont back with the main menu's items.
void StartupTest::menuBarFollowsTheActiveScreen()
{
    TestSupport::mainWindow()->showMainMenu();
    QCOMPARE(menuTexts(), (QStringList{"Report", "Exportieren…", "&Suchen…"}));
    TestSupport::click(Forms::instance<frmCont>(), QStringLiteral("btn_Cont1"));
    QCOMPARE(menuTexts(), (QStringList{" ", "&Suchen…"}));
    QVERIFY(!TestSupport::mainWindow()->menuBar()->actions().first()->isEnabled());
    TestSupport::click(Forms::instance<frmsub>(), QStringLiteral("btn_1"));
    QVERIFY(Forms::isLoaded<frmDetails>());
    QCOMPARE(menuTexts(), (QStringList{"&VALDO'98", "&Suchen…"}));
    // The frame's own item brings the main menu back to the front.
    TestSupport::mainWindow()->menuBar()->actions().first()->trigger();
    QCOMPARE(TestSupport::mainWindow()->mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmCont"));
    QCOMPARE(menuTexts(), (QStringList{"Report", "Exportieren…", "&Suchen…"}));
}

// A fresh program has nothing selected, so Report shows exactly one information box and prints
// nothing.
void StartupTest::reportWithNothingCollected()
{
    TestSupport::mainWindow()->showMainMenu();
    QAction* report = TestSupport::mainWindow()->menuBar()->actions().first();
    report->trigger();
    QCOMPARE(boxes->shown.size(), 1);
    QCOMPARE(boxes->shown.first().text, QStringLiteral("Bitte wählen Sie vor dem Drucken die gewünschten Nummern aus!"));
    QCOMPARE(boxes->shown.first().style, Msg::OKOnly | Msg::Information);
    QCOMPARE(boxes->shown.first().title, QStringLiteral("Druckliste"));
}

void StartupTest::checkReadsWhatTheProgramReads_data()
{
    QTest::addColumn<QString>("file");    // under the program folder; empty: all as shipped
    QTest::addColumn<QByteArray>("bytes");  // what the file becomes; "-" removes it
    QTest::addColumn<QString>("told");     // on the error stream
    // An empty "told" expects status 0, no error text and a "Berichtsvorlage: " line. Otherwise
    // status 1 and an error text containing "told" are expected.
    QTest::newRow("as shipped") << "" << QByteArray() << "";
    QTest::newRow("a broken template") << "Reports/mail.rpt" << QByteArray("[Report]\ntitle\n[Columns]\n| x |\n")
                                       << "mail.rpt";
    // A PPM header that promises 800 × 600 pixels but is followed by too few bytes.
    QTest::newRow("a broken picture") << "graphics/background.ppm" << QByteArray("P6\n800 600\n255\nkaputt")
                                      << "background.ppm lässt sich nicht lesen";
    QTest::newRow("a picture missing") << "graphics/schuhe.png" << QByteArray("-") << "schuhe.png fehlt";
    // A file with the expected name whose 4096 bytes are not a database.
    QTest::newRow("a broken database") << "database/mandata.mdb" << QByteArray(4096, 'x') << "mandata.mdb";
}

// Copies the files of the three shipped folders, not their subfolders, into a temporary
// drive_c/trelvik, then breaks at most one file there. The shipped files themselves are never
// changed.
void StartupTest::checkReadsWhatTheProgramReads()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    // A copy of the shipped program folder, one file broken.
    QTemporaryDir root;
    const QString shipped = qEnvironmentVariable("LUMENO_SHIPPED_ROOT") + QStringLiteral("/drive_c/trelvik");
    const QString copy = root.filePath(QStringLiteral("drive_c/trelvik"));
    for (const char* folder : {"database", "graphics", "Reports"}) {
        QDir().mkpath(copy + QLatin1Char('/') + QLatin1String(folder));
        const QDir from(shipped + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& name : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), copy + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + name));
    }
    if (!file.isEmpty()) {
        QFile broken(copy + QLatin1Char('/') + file);
        // The "-" marker removes the file instead of writing to it.
        if (bytes == "-") {
            QVERIFY(broken.remove());
        } else {
            // Truncate makes the bytes replace the whole file rather than overwrite only its
            // start.
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write(bytes);
        }
    }
    // The drive root is swapped so resolved paths land in the copy. It is restored right after the
    // check, before any compare can return early and leave it pointing at a folder about to be
    // removed.
    const QByteArray driveRoot = qgetenv("LUMENO_DRIVE_ROOT");
    qputenv("LUMENO_DRIVE_ROOT", root.path().toUtf8());
    // Closes open databases before the check so it opens the copy's database itself, and again
    // afterwards so none still refers to the temporary copy.
    Database::closeAll();
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // The check writes its report to out and its complaints to err.
    const int status = Module1::check(out, err);
    qputenv("LUMENO_DRIVE_ROOT", driveRoot);
    Database::closeAll();
    if (told.isEmpty()) {
        QCOMPARE(status, 0);
        QCOMPARE(errText, QString());
        QVERIFY2(outText.contains(QStringLiteral("Berichtsvorlage: ")), qPrintable(outText));
    } else {
        QCOMPARE(status, 1);
        QVERIFY2(errText.contains(told), qPrintable(errText));
    }
}

// Creates the application object and runs each private slot, with its _data rows, in declaration
// order. The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
