/*
 * Sets up the application object: the program's name from Names, the default font of Look, and the
 * program icon.
 */
#include "app/application.h"

#include "base/names.h"
#include "toolkit/look.h"
#include "toolkit/programicon.h"

LumenoApplication::LumenoApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(Names::applicationTitle));
    setFont(Look::defaultFont());
    setWindowIcon(ProgramIcon::icon());
}
