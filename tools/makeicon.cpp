// Renders the program icon into an icon theme folder:
//   makeicon OUTPUT_DIR
// writes OUTPUT_DIR/hicolor/<n>x<n>/apps/lumeno.png for every theme size.

#include "toolkit/programicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon OUTPUT_DIR\n");
        return 2;
    }
    for (const int size : ProgramIcon::themeSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString file = folder + QStringLiteral("/lumeno.png");
        if (!QDir().mkpath(folder) || !ProgramIcon::draw(size).save(file)) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
