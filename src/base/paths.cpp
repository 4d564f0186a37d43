#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace Paths {

QString driveRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("LUMENO_DRIVE_ROOT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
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
        path = driveRoot() + QStringLiteral("/drive_") + m.captured(1).toLower() + rest;
    }
    return QDir::cleanPath(path);
}

}  // namespace Paths
