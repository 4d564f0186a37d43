#include "reference/referencescreens.h"

#include "reference/frmarea.h"
#include "reference/frmconv.h"
#include "reference/frmgerem.h"
#include "reference/frmholiday.h"
#include "reference/frmmesseg.h"
#include "reference/frmmessetermine.h"
#include "reference/frmschool.h"
#include "reference/frmsheet.h"
#include "reference/frmvisa.h"
#include "reference/frmvor.h"
#include "reference/picturescreens.h"
#include "toolkit/form.h"

namespace {

struct Opener {
    const char* name;
    void (*open)();
};

template <class Screen>
void show()
{
    Forms::show<Screen>();
}

const QList<Opener>& openers()
{
    static const QList<Opener> table = {
        {"frmVisa", &show<frmVisa>},
        {"frmGerem", &show<frmGerem>},
        {"frmMessetermine", &show<frmMessetermine>},
        {"frmMesseg", &show<frmMesseg>},
        {"frmConv", &frmConv::showForRequest},
        {"frmHoliday", &show<frmHoliday>},
        {"frmSheet", &show<frmSheet>},
        {"frmSchool", &show<frmSchool>},
        {"frmArea", &show<frmArea>},
        {"frmVor", &frmVor::showForRequest},
        {"frmCurr", &show<frmCurr>},
        {"frmDialCost", &show<frmDialCost>},
        {"frmCloth", &show<frmCloth>},
        {"frmShoes", &show<frmShoes>},
    };
    return table;
}

}  // namespace

namespace ReferenceScreens {

bool open(const QString& name)
{
    for (const Opener& o : openers()) {
        if (name == QLatin1String(o.name)) {
            o.open();
            return true;
        }
    }
    return false;
}

QStringList names()
{
    QStringList out;
    for (const Opener& o : openers())
        out << QString::fromLatin1(o.name);
    return out;
}

}  // namespace ReferenceScreens
