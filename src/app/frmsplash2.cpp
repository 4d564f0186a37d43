#include "app/frmsplash2.h"

#include "base/paths.h"
#include "base/state.h"
#include "data/screentable.h"
#include "toolkit/form.h"
#include "toolkit/picturefile.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

frmSplash2::frmSplash2()
{
    setObjectName(QStringLiteral("frmSplash2"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(Twips::size(7455, 3645));
    Look::setBackColor(this, 0x00FFFFFF);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(rect());
    picture->setFrameShape(QFrame::Box);
    // Drawn at the size of the inside of its box, as the picture fills it.
    const QImage splash =
        Forms::readPicture(state().programFolder + QStringLiteral("\\graphics\\splash.ppm"));
    const qreal ratio = devicePixelRatioF();
    QImage fitted = PictureFile::scaled(splash, (QSizeF(picture->contentsRect().size()) * ratio).toSize());
    fitted.setDevicePixelRatio(ratio);
    picture->setPixmap(QPixmap::fromImage(fitted));

    buildControls(this, {
        {.kind = Control::Label, .name = "Label2", .at = {1200, 1920, 6855, 495},
         .text = "... darauf kann man sich verlassen!", .font = {.points = 18, .italic = true}},
        {.kind = Control::Label, .name = "Label1", .at = {5520, 2880, 1815, 375}, .text = "Stand 10/97",
         .font = {.points = 12, .bold = true}},
        {.kind = Control::Label, .name = "Label4", .at = {675, 3240, 3255, 255}, .text = "Alle Angaben ohne Gewähr.",
         .font = {.bold = true}},
    });
}

void frmSplash2::showAndPaint()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    show();
    // On a desktop the window reaches the screen once the window manager has
    // mapped it, and it is painted as it is exposed. Window events run until
    // then, for at most a second; no input is handled while the program
    // starts.
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!windowHandle() || windowHandle()->isExposed() || waiting.hasExpired(1000))
            break;
        QThread::msleep(1);
    }
}
