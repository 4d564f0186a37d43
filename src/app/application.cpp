#include "app/application.h"

#include "app/names.h"
#include "data/database.h"
#include "toolkit/look.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

#include <QIcon>
#include <QPainter>

LumenoApplication::LumenoApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(Names::applicationTitle));
    setFont(Look::defaultFont());
    setWindowIcon(programIcon());
}

QIcon LumenoApplication::programIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 51, 153));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("V"));
    return QIcon(pixmap);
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
