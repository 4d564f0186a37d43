/*
 * Maps screen names to the functions that show them, and for three screens, to the way one of
 * their records is picked. open(name) scans the opener table and calls the first entry with that
 * name. open(name, showing) first opens the screen through open(name), then finds its controls by
 * object name. It either sets the text into a combo box and presses a button, or steps a record
 * source to the matching row. names lists the table in its own order.
 */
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
#include "data/boundcontrols.h"
#include "data/recordsource.h"
#include "toolkit/form.h"

#include <QPushButton>

namespace {

struct Opener {
    const char* name;
    void (*open)();
};

// Adapts Forms::show to the plain function pointer the table holds.
template <class Screen>
void show()
{
    Forms::show<Screen>();
}

const QList<Opener>& openers()
{
    // Built once on first use. frmConv and frmVor go through their own showForRequest, which for
    // frmVor switches an open screen's direction first.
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

// How a screen is shown one of its records: a text put into its picking
// box, then its confirming button pressed (if it has one); or else its
// record source stepped to the record whose column holds the text.
struct Pick {
    const char* screen;
    const char* box;
    const char* button;
    const char* source;
    const char* column;
    // The texts the screen takes; null: any.
    bool (*accepts)(const QString& text) = nullptr;
};

// frmVisa is picked by its country box, frmMesseg by the Company column of datPrimaryRS, and
// frmMessetermine by its year box and button, once isAcceptedYear allows the text.
const Pick picks[] = {
    {"frmVisa", "cmbLand", nullptr, nullptr, nullptr},
    {"frmMessetermine", "cmbMainSrch", "Command1", nullptr, nullptr, &frmMessetermine::isAcceptedYear},
    {"frmMesseg", nullptr, nullptr, "datPrimaryRS", "Company"},
};

// Steps from the first record until the column's text equals the text exactly; true leaves the
// source on the first match. rowCount is read before moving, so the loop runs once per row.
bool stepTo(RecordSource* source, const QString& column, const QString& text)
{
    const int rows = source->rowCount();
    source->moveFirst();
    for (int row = 0; row < rows; ++row, source->moveNext())
        if (source->fieldText(column) == text)
            return true;
    return false;
}

}  // namespace

namespace ReferenceScreens {

bool open(const QString& name, const QString& showing)
{
    for (const Pick& pick : picks) {
        // A name missing from picks is not opened at all and gives false.
        if (name != QLatin1String(pick.screen))
            continue;
        // A text the screen would refuse: the screen as it opens, nothing picked.
        if (!open(name) || (pick.accepts && !pick.accepts(showing)))
            return false;
        // Looked up after open, so the screen is loaded and its controls can be found by object
        // name.
        Form* screen = Forms::find(name);
        if (!screen)
            return false;
        if (pick.box) {
            auto* box = screen->findChild<BoundComboBox*>(QLatin1String(pick.box));
            if (!box)
                return false;
            box->setText(showing);
            if (pick.button)
                if (auto* button = screen->findChild<QPushButton*>(QLatin1String(pick.button)))
                    button->click();
            // Success once the text is set; a missing button does not make the pick fail.
            return true;
        }
        // Picks without a box step their record source; a missing source gives false.
        auto* source = screen->findChild<RecordSource*>(QLatin1String(pick.source));
        return source && stepTo(source, QLatin1String(pick.column), showing);
    }
    return false;
}

// Names compare exactly, letter case included; the first matching entry is called.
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
