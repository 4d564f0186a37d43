/*
 * Shows the German embassies table one record at a time. The constructor makes a record source
 * over the whole table and lays out a title, four caption labels, four fields bound to the
 * source's columns, a back button in a strip and a navigation bar on the same source. The caption
 * labels are kept in a list in a fixed order, and load gives each one its text by that same
 * position.
 */
#include "reference/frmgerem.h"

#include "base/state.h"
#include "data/recordsource.h"
#include "data/recordview.h"
#include "data/screentable.h"

#include <QLabel>

const WindowDescription frmGerem::window = {
    .name = "frmGerem", .title = "Deutsche Botschaften", .width = 6525, .height = 4395,
    .placement = WindowDescription::At, .left = 2520, .top = 2805, .picture = "\\graphics\\background.ppm"};

frmGerem::frmGerem()
    : Form(window)
{
    // Every Field and the navigation bar name datPrimaryRS as their source, so stepping the bar
    // moves all four fields to the same record.
    buildSources(this, {{.name = "datPrimaryRS", .sql = "select * from [German embassies]", .recordView = true}});

    const FontSpec captionFont{.points = 9.75, .bold = true};
    const FontSpec valueFont{.points = 9.75};
    constexpr quint32 valueBack = 0x8000000E;
    const ScreenControls c = buildControls(this, {
        {.kind = Control::Label, .name = "Label1", .at = {240, 120, 6015, 375}, .text = "Deutsche Botschaften",
         .font = {.points = 12, .bold = true}, .foreColor = 0x8000000D, .align = Qt::AlignHCenter},
        {.kind = Control::Label, .name = "lblLabels(5)", .at = {240, 720, 1575, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label6", .at = {2040, 720, 4215, 375}, .font = valueFont, .backColor = valueBack,
         .source = "datPrimaryRS", .column = "CountryCode"},
        {.kind = Control::Label, .name = "lblLabels(4)", .at = {240, 1320, 1575, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label5", .at = {2040, 1320, 4215, 375}, .font = valueFont, .backColor = valueBack,
         .source = "datPrimaryRS", .column = "cityname"},
        {.kind = Control::Label, .name = "lblLabels(3)", .at = {240, 1920, 1575, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label4", .at = {2040, 1920, 4215, 375}, .font = valueFont, .backColor = valueBack,
         .source = "datPrimaryRS", .column = "phoneno"},
        {.kind = Control::Label, .name = "lblLabels(1)", .at = {240, 2520, 1575, 375}, .font = captionFont},
        {.kind = Control::Field, .name = "Label2", .at = {2040, 2520, 4215, 975}, .font = valueFont, .backColor = valueBack,
         .source = "datPrimaryRS", .column = "Memo"},
        {.kind = Control::Strip, .name = "picButtons", .at = {0, 3630, 6525, 420}},
        {.kind = Control::BackButton, .name = "cmdClose", .at = {2580, 0, 1455, 400}, .text = "Zurück", .in = "picButtons"},
        {.kind = Control::NavigationBar, .name = "datPrimaryRS", .at = {0, 4050, 6525, 345}, .source = "datPrimaryRS"},
    });
    // The order of these names must match the order of the texts in load: the first label gets
    // Land, the second Stadt, the third Rufnummer and the last Memo.
    for (const char* name : {"lblLabels(5)", "lblLabels(4)", "lblLabels(3)", "lblLabels(1)"})
        captions_ << c.get<QLabel>(QString::fromLatin1(name));
}

void frmGerem::load()
{
    const char* const texts[] = {"Land", "Stadt", "Rufnummer", "Memo"};
    // The loop runs over captions_, so texts needs at least as many entries as the constructor
    // collects. A label added there without a text here would read past the end of texts.
    for (int i = 0; i < captions_.size(); ++i)
        captions_.at(i)->setText(QString::fromUtf8(texts[i]));
}
