/*
 * Builds the four picture screens from one table. Each row gives a screen's window description and
 * up to four controls: a heading label, the picture, the back button and a note label. The
 * constructor finds its row by window name twice: first to hand the window description to Form,
 * then to collect the row's controls. Controls whose name is null are left out. So frmCurr gets
 * all four, frmDialCost and frmShoes get three, and frmCloth gets only its picture and button.
 */
#include "reference/picturescreens.h"

#include "data/screentable.h"

#include <cstring>

namespace {

// Background picture of every window row.
const char* const background = "\\graphics\\background.ppm";
// Text colour of every heading row that is shown.
const quint32 headingColor = 0x8000000D;

// One picture screen: its window, heading, picture, "Zurück" and note; a
// control without a name is not on the screen.
struct PictureScreenRow {
    // Handed to the Form base unchanged.
    WindowDescription window;
    ControlRow heading;
    // In a Picture row, text holds the path of the image shown.
    ControlRow picture;
    ControlRow close;
    ControlRow note;
};

// One row per subclass in picturescreens.h. A row's window name must equal the name its subclass
// passes, because rowOf finds rows by that name.
const PictureScreenRow pictureScreens[] = {
    {.window = {.name = "frmCurr", .title = "Umrechnungskurse", .width = 11880, .height = 8535,
                .placement = WindowDescription::At, .left = 45, .top = 330, .picture = background},
     .heading = {.kind = Control::Label, .name = "Label2", .at = {120, 120, 11655, 495}, .text = "Umrechnungskurse",
                 .font = {.points = 18, .bold = true}, .foreColor = headingColor, .align = Qt::AlignHCenter},
     .picture = {.kind = Control::Picture, .name = "Image1", .at = {0, 720, 11925, 6480},
                 .text = "\\graphics\\waehrungen.png"},
     .close = {.kind = Control::BackButton, .name = "Command1", .at = {4800, 8040, 1455, 375}, .text = "Zurück"},
     .note = {.kind = Control::Label, .name = "Label1", .at = {120, 7320, 11535, 615},
              .text = "Bitte beachten Sie: Bei den Währungskursen handelt es sich um die Verkaufs-Kurse zum Zeitpunkt "
                      "Ende August 1997. Diese Kurse unterliegen ständigen Schwankungen und sind daher nicht "
                      "verbindlich. Sie sollen vielmehr nur Anhaltspunkte für den ungefähren Kurs darstellen."}},
    {.window = {.name = "frmDialCost", .title = "Telefongebühren Deutsche Telekom", .width = 9495, .height = 7125,
                .placement = WindowDescription::At, .left = 1425, .top = 1350, .picture = background},
     .heading = {.kind = Control::Label, .name = "Label1", .at = {120, 120, 9135, 495},
                 .text = "Telefongebühren Deutsche Telekom", .font = {.points = 18, .bold = true},
                 .foreColor = headingColor, .align = Qt::AlignHCenter},
     .picture = {.kind = Control::Picture, .name = "Image1", .at = {120, 600, 9240, 5880},
                 .text = "\\graphics\\telefongebuehren.png"},
     .close = {.kind = Control::BackButton, .name = "Command1", .at = {3960, 6600, 1455, 375}, .text = "Zurück"},
     .note = {.kind = Control::Label, .name = nullptr, .at = {}}},
    {.window = {.name = "frmCloth", .title = "Kleidung", .width = 7905, .height = 8595,
                .placement = WindowDescription::Centred, .picture = background},
     .heading = {.kind = Control::Label, .name = nullptr, .at = {}},
     .picture = {.kind = Control::Picture, .name = "Image1", .at = {480, 240, 6975, 7410},
                 .text = "\\graphics\\kleidung.png"},
     .close = {.kind = Control::BackButton, .name = "Command1", .at = {3262, 7920, 1455, 495}, .text = "Zurück"},
     .note = {.kind = Control::Label, .name = nullptr, .at = {}}},
    {.window = {.name = "frmShoes", .title = "Schuhe", .width = 10980, .height = 7005, .placement = WindowDescription::At,
                .left = 630, .top = 915, .picture = background},
     .heading = {.kind = Control::Label, .name = "Schuhe", .at = {3360, 120, 3135, 375}, .text = "Schuhe",
                 .font = {.points = 13.5, .bold = true}, .foreColor = headingColor, .align = Qt::AlignHCenter},
     .picture = {.kind = Control::Picture, .name = "Image1", .at = {240, 600, 10575, 5700},
                 .text = "\\graphics\\schuhe.png"},
     .close = {.kind = Control::BackButton, .name = "cmdClose", .at = {4807, 6480, 1455, 375}, .text = "Zurück",
               .font = {.points = 9.75}},
     .note = {.kind = Control::Label, .name = nullptr, .at = {}}},
};

// Linear search by exact, case-sensitive strcmp on the window name; the first matching row is
// returned.
const PictureScreenRow& rowOf(const char* name)
{
    for (const PictureScreenRow& row : pictureScreens)
        if (std::strcmp(row.window.name, name) == 0)
            return row;
    // A name outside the table reaches Q_UNREACHABLE, which is undefined behaviour, so callers may
    // pass only names in the table.
    Q_UNREACHABLE();
}

}  // namespace

PictureScreen::PictureScreen(const char* name)
    : Form(rowOf(name).window)
{
    // Looked up again, since the base was built from the first lookup before this body runs. The
    // reference stays valid because the table is static.
    const PictureScreenRow& row = rowOf(name);
    std::vector<ControlRow> controls;
    // The braced list copies the four rows in a fixed order (heading, picture, close, note), and
    // that is the order in which they reach buildControls.
    for (const ControlRow& control : {row.heading, row.picture, row.close, row.note})
        if (control.name)
            controls.push_back(control);
    // The returned handles are not kept; these screens have no code that reaches their controls
    // afterwards.
    buildControls(this, controls);
}
