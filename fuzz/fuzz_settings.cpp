// The settings reader and the path resolver. Input: the contents of an INI
// file. The folders it names are composed into the program's paths and
// resolved as the program resolves them; besides not crashing, a resolved
// path holds no backslash and is already clean.

#include "base/paths.h"
#include "base/settings.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

void checkResolved(const QString& composed)
{
    const QString local = Paths::resolve(composed);
    if (local.contains(QLatin1Char('\\')) || QDir::cleanPath(local) != local)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool rooted = qputenv("LUMENO_DRIVE_ROOT", "/fuzz/root");
    Q_UNUSED(rooted);
    const QByteArray ini(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString database = Settings::valueIn(ini, QStringLiteral("Options"), QStringLiteral("DBLocation"),
                                               QStringLiteral("c:\\trelvik\\database"));
    const QString program = Settings::valueIn(ini, QStringLiteral("Options"), QStringLiteral("ProgLocation"),
                                              QStringLiteral("c:\\trelvik"));
    checkResolved(database + QStringLiteral("\\mandata.mdb"));
    checkResolved(program + QStringLiteral("\\graphics\\tested2.bmp"));
    for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        Settings::valueIn(ini, QStringLiteral("Settings"), QString::fromLatin1(key), QStringLiteral("1000")).toInt();
    return 0;
}
