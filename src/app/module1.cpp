#include "app/module1.h"

#include "app/frmmain.h"
#include "app/frmsplash2.h"
#include "app/navigator.h"
#include "base/settings.h"
#include "base/state.h"

#include <QCoreApplication>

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

}  // namespace Module1
