#include "app/frmsplash2.h"

#include "app/paths.h"
#include "app/state.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmSplash2::frmSplash2()
{
    setObjectName(QStringLiteral("frmSplash2"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(Twips::size(7455, 3645));
    Look::setBackColor(this, 0x00FFFFFF);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(rect());
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(Paths::resolve(state().programFolder + QStringLiteral("\\graphics\\splash.png"))));
    picture->setFrameShape(QFrame::Box);

    ScreenBuilder b(this);
    b.label(QStringLiteral("Label2"), QStringLiteral("... darauf kann man sich verlassen!"),
            1200, 1920, 6855, 495, {.points = 18, .italic = true});
    b.label(QStringLiteral("Label1"), QStringLiteral("Stand 10/97"), 5520, 2880, 1815, 375,
            {.points = 12, .bold = true});
    b.label(QStringLiteral("Label4"), QStringLiteral("Alle Angaben ohne Gewähr."), 675, 3240, 3255, 255,
            {.bold = true});
}

void frmSplash2::showAndPaint()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    show();
    // Paint at once; no input is handled while the program starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}
