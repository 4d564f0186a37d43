#include "app/frmsplash2.h"

#include "base/paths.h"
#include "base/state.h"
#include "data/screentable.h"
#include "toolkit/picturefile.h"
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
    picture->setFrameShape(QFrame::Box);
    const QImage splash =
        PictureFile::read(Paths::resolve(state().programFolder + QStringLiteral("\\graphics\\splash.ppm")));
    picture->setPixmap(QPixmap::fromImage(PictureFile::scaled(splash, picture->contentsRect().size())));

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
    // Paint at once; no input is handled while the program starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}
