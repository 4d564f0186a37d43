/*
 * Shows the Messegesellschaften table one record at a time. A record source reads the whole table,
 * eight fields bound to its columns show the current record, and a navigation bar on the same
 * source steps through the records. The captions table pairs each caption label's control name
 * with its text. The constructor collects the labels in that order and load sets their texts by
 * the same index, so labels and texts stay matched only while both walk the same table.
 */
#include "reference/frmmesseg.h"

#include "base/state.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"

#include <QLabel>

namespace {

// Links a caption label's control name to the text load gives it.
struct Caption {
    const char* name;
    const char* text;
};

// The order here decides both which label comes i-th and which text it gets. It need not follow
// the numbers in the names: 0, 4, 2, 5, 7, 6, 3, 8.
const Caption captions[] = {
    {"lblLabels(0)", "Firma"}, {"lblLabels(4)", "PLZ"},         {"lblLabels(2)", "Stadt"},
    {"lblLabels(5)", "Rufnummer"}, {"lblLabels(7)", "Faxnummer"}, {"lblLabels(6)", "Telexnummer"},
    {"lblLabels(3)", "Adresse"}, {"lblLabels(8)", "Memo"},
};

}  // namespace

const WindowDescription frmMesseg::window = {
    .name = "frmMesseg", .title = "Messegesellschaften", .width = 8475, .height = 4995,
    .placement = WindowDescription::At, .left = 1500, .top = 1785, .picture = "\\graphics\\background.ppm"};

frmMesseg::frmMesseg()
    : Form(window)
{
    // Every Field and the navigation bar below use this source by name, so they all show the same
    // current record.
    buildSources(this, {{.name = "datPrimaryRS", .sql = "select * from [Messegesellschaften]", .recordView = true}});

    const FontSpec captionFont{.points = 9.75, .bold = true};
    const FontSpec valueFont{.points = 9.75};
    constexpr quint32 valueBack = 0x8000000E;
    // One name shared by all eight fields and the navigation bar, so a change to it moves them
    // together.
    const char* const rs = "datPrimaryRS";
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "lblLabels(0)", .at = {120, 300, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label1", .at = {1920, 300, 6375, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "Company"},
        {.kind = Control::Label, .name = "lblLabels(4)", .at = {120, 720, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label5", .at = {1920, 720, 855, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "citycode"},
        {.kind = Control::Label, .name = "lblLabels(2)", .at = {2880, 720, 735, 375}, .font = captionFont, .align = Qt::AlignRight},
        {.kind = Control::Field, .name = "Label3", .at = {3720, 720, 4575, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "Cityname"},
        {.kind = Control::Label, .name = "lblLabels(5)", .at = {120, 1200, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label6", .at = {1920, 1200, 6375, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "Phone"},
        {.kind = Control::Label, .name = "lblLabels(7)", .at = {120, 1680, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label8", .at = {1920, 1680, 6375, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "Fax"},
        {.kind = Control::Label, .name = "lblLabels(6)", .at = {120, 2160, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label7", .at = {1920, 2160, 6375, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "telex"},
        {.kind = Control::Label, .name = "lblLabels(3)", .at = {120, 2640, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label4", .at = {1920, 2640, 6375, 375}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "Address"},
        {.kind = Control::Label, .name = "lblLabels(8)", .at = {120, 3120, 1695, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label9", .at = {1920, 3120, 6375, 855}, .font = valueFont, .backColor = valueBack, .source = rs, .column = "memo"},
        {.kind = Control::Strip, .name = "picButtons", .at = {0, 4110, 8475, 540}},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {3600, 0, 1455, 375}, .text = "Zurück", .in = "picButtons"},
        {.kind = Control::NavigationBar, .name = "datPrimaryRS", .at = {0, 4650, 8475, 345}, .source = rs},
    });
    // The labels are collected in captions order, so captions_[i] is the label whose name is
    // captions[i].name.
    for (const Caption& caption : captions)
        captions_ << c.get<QLabel>(QString::fromLatin1(caption.name));
}

void frmMesseg::load()
{
    // captions_ holds one label for each row of captions, so the index i is in range for both.
    // Each label gets the text paired with its own name.
    for (int i = 0; i < captions_.size(); ++i)
        captions_.at(i)->setText(QString::fromUtf8(captions[i].text));
}
