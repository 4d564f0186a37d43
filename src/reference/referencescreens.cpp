#include "reference/referencescreens.h"

#include <QHash>

namespace ReferenceScreens {

namespace {
QHash<QString, Opener>& openers()
{
    static QHash<QString, Opener> map;
    return map;
}
}  // namespace

void add(const QString& name, Opener opener)
{
    openers().insert(name, std::move(opener));
}

bool open(const QString& name)
{
    const auto it = openers().constFind(name);
    if (it == openers().cend())
        return false;
    (*it)();
    return true;
}

}  // namespace ReferenceScreens
