/*
 * Reads single values from per-user INI files. read opens the application's file in the settings
 * folder and hands its bytes to valueIn, which scans it line by line for the key inside the named
 * section and returns the first match.
 */
#include "base/settings.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace Settings {

QString folder()
{
    const QString fromEnvironment = qEnvironmentVariable("LUMENO_SETTINGS_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Trelvik");
}

QString read(const QString& application, const QString& section, const QString& key,
             const QString& fallback)
{
    QFile file(folder() + QLatin1Char('/') + application + QStringLiteral(".ini"));
    // A missing or unreadable file gives the fallback, just as an absent key does.
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    return valueIn(file.readAll(), section, key, fallback);
}

QString valueIn(const QByteArray& ini, const QString& section, const QString& key, const QString& fallback)
{
    QTextStream in(ini);
    in.setEncoding(QStringConverter::Utf8);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Each section header switches matching on or off, so a key under another section is
            // skipped, and a section that appears twice is searched both times.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0)
            continue;
        // For a line "Path = c:\x", the key compared is "Path" and the value returned is "c:\x".
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return fallback;
}

}  // namespace Settings
