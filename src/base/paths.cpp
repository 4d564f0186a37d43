/*
 * Maps the Windows-style paths the settings compose onto local folders. driveRoot picks the folder
 * that holds the drive_<letter> folders; resolve turns backslashes into slashes, replaces a
 * leading drive letter with that folder, and cleans the result.
 */
#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Paths {

#ifndef LUMENO_DRIVE_ROOT_FROM_PROGRAM
#define LUMENO_DRIVE_ROOT_FROM_PROGRAM "../share/lumeno"
#endif

QString driveRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("LUMENO_DRIVE_ROOT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString programFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // Built, the drive folders lie beside the program; installed, in the
    // data folder of the installation.
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(LUMENO_DRIVE_ROOT_FROM_PROGRAM));
    // The installed folder is used only when no drive_c folder lies beside the program and the
    // installed folder exists.
    if (!QFileInfo(programFolder + QStringLiteral("/drive_c")).isDir() && QFileInfo(installed).isDir())
        return installed;
    return programFolder;
}

QString resolve(const QString& composed)
{
    QString path = composed;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):"));
    const QRegularExpressionMatch m = drive.match(path);
    if (m.hasMatch()) {
        QString rest = path.mid(2);
        if (!rest.startsWith(QLatin1Char('/')))
            rest.prepend(QLatin1Char('/'));
        // For example, "c:\trelvik\database" becomes <root>/drive_c/trelvik/database, and "C:x"
        // becomes <root>/drive_c/x.
        path = driveRoot() + QStringLiteral("/drive_") + m.captured(1).toLower() + rest;
    }
    return QDir::cleanPath(path);
}

}  // namespace Paths
