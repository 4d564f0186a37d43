#include "app/application.h"

#include "app/names.h"
#include "data/database.h"
#include "toolkit/look.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

LumenoApplication::LumenoApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(Names::applicationTitle));
    setFont(Look::defaultFont());
}

bool LumenoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataAccessError& e) {
        MousePointer::set(MousePointer::Default);
        MessageBoxes::instance().own({QStringLiteral("Die Daten konnten nicht gelesen werden:\n") + e.error.message,
                                      Msg::OKOnly | Msg::Exclamation, QString::fromLatin1(Names::applicationTitle)});
    } catch (const std::exception& e) {
        MousePointer::set(MousePointer::Default);
        MessageBoxes::instance().own({QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:\n")
                                          + QString::fromLocal8Bit(e.what()),
                                      Msg::OKOnly | Msg::Critical, QString::fromLatin1(Names::applicationTitle)});
    }
    return false;
}
