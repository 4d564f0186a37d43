/*
 * Builds a screen's widgets from a table of ControlRow entries. buildControls takes the rows in
 * order and finds each row's record source among the screen's direct children. It then lets create
 * make the bare widget for the row's kind, and parents, names, places, styles, binds and hides
 * that widget before recording it in ScreenControls under its name. A row is placed inside an
 * earlier row's widget through its `in` name, so a strip must come before the controls it holds.
 * Places are in twips and become pixels through Twips; Line rows get their geometry from line()
 * instead.
 */
#include "data/screentable.h"

#include "base/paths.h"
#include "base/state.h"
#include "data/boundcontrols.h"
#include "data/fieldbinding.h"
#include "data/navigationbar.h"
#include "data/recordsource.h"
#include "toolkit/button.h"
#include "toolkit/clicklabel.h"
#include "toolkit/form.h"
#include "toolkit/picturefile.h"
#include "toolkit/pointer.h"
#include "toolkit/typedtextvalidator.h"
#include "toolkit/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// A null pointer gives an empty QString, so the optional row fields can be passed straight
// through.
QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

QFrame* line(const Place& p)
{
    auto* f = new QFrame;
    // The Place holds two end points, and equal y values make the line horizontal. Example: (700,
    // 200, 100, 200) starts at x = 100 twips and is 600 twips long, because min and abs accept the
    // ends in either order.
    const bool horizontal = p.top == p.height;
    f->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    const int left = std::min(p.left, p.width), top = std::min(p.top, p.height);
    const int length = Twips::toPixels(horizontal ? std::abs(p.width - p.left) : std::abs(p.height - p.top));
    // The thickness is a fixed single pixel; only the length is converted from twips.
    f->setGeometry(Twips::toPixels(left), Twips::toPixels(top), horizontal ? length : 1, horizontal ? 1 : length);
    return f;
}

// Makes only the widget for the row's kind, and buildControls sets the rest. `source` may be null,
// and DropDown and grid rows are then left unbound.
QWidget* create(QWidget* screen, const ControlRow& row, RecordSource* source)
{
    switch (row.kind) {
    case Control::Label: {
        auto* l = new QLabel(text(row.text));
        // The text starts at the top unless the row places it otherwise;
        // a label taller than one line wraps its text within its width.
        l->setAlignment(row.align & Qt::AlignVertical_Mask ? row.align : row.align | Qt::AlignTop);
        l->setWordWrap(row.at.height > 375);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    }
    case Control::Field: {
        auto* l = new ClickLabel(text(row.text));
        l->setFrameShape(QFrame::Box);
        l->setIndent(3);
        // A tall field wraps and starts at the top, while a short one is centred vertically. The
        // horizontal alignment always comes from the row.
        const bool tall = row.at.height > 375;
        l->setAlignment(row.align | (tall ? Qt::AlignTop : Qt::AlignVCenter));
        l->setWordWrap(tall);
        return l;
    }
    case Control::Heading: {
        // A heading ignores row.align and is always centred.
        auto* l = new ClickLabel(text(row.text));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        return l;
    }
    case Control::Button:
    case Control::BackButton: {
        auto* b = new Button(text(row.text));
        b->setAutoDefault(false);
        if (row.kind == Control::BackButton)
            QObject::connect(b, &QPushButton::clicked, screen, [screen] {
                MousePointer::set(MousePointer::Default);
                if (auto* form = qobject_cast<Form*>(screen))
                    Forms::unload(form);
                else
                    screen->close();
            });
        return b;
    }
    case Control::TextBox: {
        auto* box = new QLineEdit(text(row.text));
        TypedTextValidator::attach(box);
        return box;
    }
    case Control::HiddenField: {
        // The box starts empty and read-only, and buildControls later hides it and binds it to its
        // column.
        auto* box = new QLineEdit;
        box->setReadOnly(true);
        return box;
    }
    case Control::DropDown: {
        auto* box = new BoundComboBox;
        if (source && row.column)
            box->bindList(source, text(row.column));
        return box;
    }
    case Control::Grid:
    case Control::HeadedGrid: {
        auto* grid = new RecordGrid;
        // HeadedGrid shows the column names as a heading row, and Grid shows none.
        if (source)
            grid->bind(source, row.kind == Control::HeadedGrid ? RecordGrid::ColumnNames : RecordGrid::NoHeading);
        return grid;
    }
    case Control::NavigationBar:
        return new NavigationBar(source, nullptr);
    case Control::Picture: {
        auto* l = new QLabel;
        l->setScaledContents(true);
        // The path is the program folder followed by the row's text, resolved through Paths. A
        // picture row without text stays an empty label.
        if (row.text)
            l->setPixmap(QPixmap::fromImage(PictureFile::readForScreens(Paths::resolve(state().programFolder + text(row.text)))));
        return l;
    }
    case Control::Strip:
        // A plain widget that other rows name in `in` to be placed inside it.
        return new QWidget;
    case Control::Line:
        return line(row.at);
    }
    return nullptr;
}

// Only these kinds are bound through FieldBinding; DropDown and grids bind themselves in create.
bool bindsField(Control kind)
{
    return kind == Control::Label || kind == Control::Field || kind == Control::TextBox
           || kind == Control::HiddenField;
}

}  // namespace

ScreenControls buildControls(QWidget* screen, std::span<const ControlRow> rows)
{
    ScreenControls controls;
    for (const ControlRow& row : rows) {
        const QString name = text(row.name);
        RecordSource* source =
            row.source ? screen->findChild<RecordSource*>(text(row.source), Qt::FindDirectChildrenOnly) : nullptr;
        Q_ASSERT_X(!row.source || source, "buildControls", row.source);
        QWidget* w = create(screen, row, source);
        // Only controls from earlier rows can be found. An unknown name is recorded as a miss, and
        // the control is then placed on the screen.
        QWidget* parent = row.in ? controls.get(text(row.in)) : nullptr;
        w->setParent(parent ? parent : screen);
        w->setObjectName(name);
        // Line widgets already have their geometry from line(); every other control is converted
        // from twips here.
        if (row.kind != Control::Line)
            w->setGeometry(Twips::rect(row.at.left, row.at.top, row.at.width, row.at.height));
        if (row.kind != Control::Line && row.kind != Control::Picture) {
            // A font the control has from its screen stays inherited: setting
            // it again would travel through every part of the control.
            const QFont font = Look::font(row.font);
            if (w->font() != font)
                w->setFont(font);
        }
        // Colours are set only where the row gives one, so the others keep what they inherit.
        if (row.foreColor != Look::noColor)
            Look::setForeColor(w, row.foreColor);
        if (row.backColor != Look::noColor)
            Look::setBackColor(w, row.backColor);
        if (row.toolTip)
            w->setToolTip(text(row.toolTip));
        if (source && row.column && bindsField(row.kind))
            FieldBinding::bind(source, text(row.column), w);
        // Hiding comes after binding, so a hidden control is still filled from its column.
        if (row.hidden || row.kind == Control::HiddenField)
            w->hide();
        // The hash keeps one widget per name, so a later row with the same name replaces the
        // earlier one in lookups.
        controls.add(name, w);
    }
    return controls;
}
