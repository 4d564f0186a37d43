#include "app/module1.h"

#include "app/frmmain.h"
#include "app/frmsplash2.h"
#include "app/navigator.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/state.h"
#include "data/database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace Module1 {

void composePaths()
{
    SharedState& s = state();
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
    Navigation::install(&ProgramNavigator::instance());

    auto* splash = new frmSplash2;
    splash->showAndPaint();

    // The splash stays as painted for a fixed amount of counting work.
    volatile long counter = 0;
    for (long i = 1; i <= 1000000; ++i)
        counter = i;

    auto* main = new frmMain;
    main->load();

    splash->close();
    delete splash;
    main->showMaximized();
}

int check()
{
    composePaths();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString databaseFile = Paths::resolve(state().databaseFile);
    const auto db = Database::open(databaseFile);
    if (!db.ok()) {
        err << db.error.message << Qt::endl;
        return 1;
    }
    const auto entries = db.value->query(QStringLiteral("select count(*) from [company_qry]"));
    if (!entries.ok()) {
        err << databaseFile << ": " << entries.error.message << Qt::endl;
        return 1;
    }
    out << "Datenbank: " << databaseFile << " (" << entries.value.text(0, 0) << " Einträge)" << Qt::endl;
    bool complete = true;
    const struct { const char* what; const char* path; bool folder; } parts[] = {
        {"Bilder", "\\graphics\\background.ppm", false},
        {"Berichtsvorlagen", "\\Reports", true},
    };
    for (const auto& part : parts) {
        const QString path = Paths::resolve(state().programFolder + QString::fromLatin1(part.path));
        const QFileInfo info(path);
        const bool there = part.folder ? info.isDir() : info.isFile();
        (there ? out : err) << part.what << ": " << path << (there ? "" : " fehlt") << Qt::endl;
        complete = complete && there;
    }
    return complete ? 0 : 1;
}

}  // namespace Module1
