/*
 * Turns the folder settings into the shared state's paths, then drives both start-up and the check
 * run from them. composePaths fills the database and program folders, the database file, the
 * connect string and the picture path in the shared state; startup and check each call it first,
 * so everything after reads those fields. startup installs the navigator, paints the splash,
 * builds and loads the main window, and only then removes the splash. check resolves the composed
 * paths and reads the database, each listed picture and each report template, writing what it
 * finds to two streams.
 */
#include "app/module1.h"

#include "app/frmmain.h"
#include "app/frmsplash2.h"
#include "app/navigator.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/state.h"
#include "data/database.h"
#include "reports/printedlists.h"
#include "reports/reporttemplate.h"
#include "toolkit/picturefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace Module1 {

void composePaths()
{
    SharedState& s = state();
    // The defaults apply when the key is absent; the folders keep their backslash form here, and
    // check passes them through Paths::resolve before any file is read.
    s.databaseFolder = Settings::read(QStringLiteral("VALDO"), QStringLiteral("Options"),
                                      QStringLiteral("DBLocation"), QStringLiteral("c:\\trelvik\\database"));
    s.programFolder = Settings::read(QStringLiteral("VALDO"), QStringLiteral("Options"),
                                     QStringLiteral("ProgLocation"), QStringLiteral("c:\\trelvik"));
    s.databaseFile = s.databaseFolder + QStringLiteral("\\mandata.mdb");
    s.connectString = QStringLiteral("MS Access;DATABASE=") + s.databaseFile
                      + QStringLiteral(";UID=admin;PWD=mopal;exclusive = true;readonly = true");
    s.testedPicturePath = s.programFolder + QStringLiteral("\\graphics\\tested2.bmp");
}

void startup()
{
    composePaths();
    // Installed before any screen is built, so the main menu that load shows already moves through
    // this navigator.
    Navigation::install(&ProgramNavigator::instance());

    auto* splash = new frmSplash2;
    splash->showAndPaint();

    // The splash stays as painted for a fixed amount of counting work.
    volatile long counter = 0;
    // The volatile store keeps the loop from being dropped, so the splash stays up for counting
    // work rather than a set time, and how long that is depends on the machine.
    for (long i = 1; i <= 1000000; ++i)
        counter = i;

    auto* main = new frmMain;
    // The main menu is loaded here while the splash is still on the screen; the splash goes only
    // once the main window is ready.
    main->load();

    splash->close();
    // The splash was made with new and no parent, so it is deleted here after closing.
    delete splash;
    main->showMaximized();
}

namespace {

// The pictures the screens read from the program folder.
const char* const pictures[] = {
    "\\graphics\\background.ppm", "\\graphics\\splash.ppm",   "\\graphics\\tested2.bmp",
    "\\graphics\\scenario.png",   "\\graphics\\waehrungen.png", "\\graphics\\telefongebuehren.png",
    "\\graphics\\kleidung.png",   "\\graphics\\schuhe.png",
};

// Why a picture cannot be shown, in German; empty when it can.
QString pictureFault(const QString& path)
{
    // A folder at the path counts as missing, since isFile is false for it.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("fehlt");
    return PictureFile::read(path).isNull() ? QStringLiteral("lässt sich nicht lesen (beschädigt?)") : QString();
}

}  // namespace

int check(QTextStream& out, QTextStream& err)
{
    composePaths();
    // The composed path is in backslash form, so it is resolved to a local path before it is
    // opened.
    const QString databaseFile = Paths::resolve(state().databaseFile);
    const auto db = Database::open(databaseFile);
    if (!db.ok()) {
        // A failed open stops the check at once with exit code 1, before any picture or template
        // is tried.
        err << db.error.message << Qt::endl;
        return 1;
    }
    const auto entries = db.value->query(QStringLiteral("select count(*) from [company_qry]"));
    if (!entries.ok()) {
        err << databaseFile << ": " << entries.error.message << Qt::endl;
        return 1;
    }
    // The count query gives one row with one column, so the cell at 0, 0 is the number of entries.
    out << "Datenbank: " << databaseFile << " (" << entries.value.text(0, 0) << " Einträge)" << Qt::endl;
    bool complete = true;
    for (const char* picture : pictures) {
        const QString path = Paths::resolve(state().programFolder + QString::fromLatin1(picture));
        if (const QString fault = pictureFault(path); !fault.isEmpty()) {
            err << "Bild: " << path << " " << fault << Qt::endl;
            complete = false;
        }
    }
    // The picture folder is named on standard output only when every listed picture could be read.
    if (complete)
        out << "Bilder: " << Paths::resolve(state().programFolder + QStringLiteral("\\graphics")) << Qt::endl;
    // A failing template marks the check incomplete but the loop goes on, so one run lists every
    // faulty picture and template.
    for (const QString& file : PrintedLists::templateFiles()) {
        const LoadedTemplate loaded = ReportTemplates::load(Paths::resolve(state().programFolder + file));
        if (!loaded.ok()) {
            err << "Berichtsvorlage: " << loaded.error << Qt::endl;
            complete = false;
        } else {
            out << "Berichtsvorlage: " << loaded.report.fileName << Qt::endl;
        }
    }
    return complete ? 0 : 1;
}

int check()
{
    // This overload ties the check to the process's standard streams; the other one lets a caller
    // collect the output.
    QTextStream out(stdout);
    QTextStream err(stderr);
    return check(out, err);
}

}  // namespace Module1
