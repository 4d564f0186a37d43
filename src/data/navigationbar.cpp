/*
 * Builds a row of four arrow buttons around a sunken caption label, each button calling one move
 * of the record source it was given. The label follows the source's captionChanged, and the whole
 * bar follows its visibilityChanged, starting from the source's current state.
 */
#include "data/navigationbar.h"

#include "data/recordsource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

NavigationBar::NavigationBar(RecordSource* source, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(source->objectName());
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // First and last buttons show a "|" beside the arrow; previous and next show the arrow alone.
    // Each button is parented to the bar and appended to the row in call order, so the order of
    // the calls below fixes the left-to-right order.
    auto arrow = [this, row](const char* name, const char* spoken, Qt::ArrowType type, bool edge, auto slot) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(QString::fromUtf8(spoken));
        b->setArrowType(type);
        b->setText(edge ? QStringLiteral("|") : QString());
        b->setToolButtonStyle(edge ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        b->setAutoRaise(false);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    arrow("moveFirst", "Erster Datensatz", Qt::LeftArrow, true, [source] { source->moveFirst(); });
    arrow("movePrevious", "Vorheriger Datensatz", Qt::LeftArrow, false, [source] { source->movePrevious(); });
    caption_ = new QLabel(source->caption(), this);
    caption_->setObjectName(QStringLiteral("caption"));
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    caption_->setIndent(4);
    // Stretch factor 1: the caption takes all the width the four buttons leave.
    row->addWidget(caption_, 1);
    arrow("moveNext", "Nächster Datensatz", Qt::RightArrow, false, [source] { source->moveNext(); });
    arrow("moveLast", "Letzter Datensatz", Qt::RightArrow, true, [source] { source->moveLast(); });

    connect(source, &RecordSource::captionChanged, caption_, &QLabel::setText);
    connect(source, &RecordSource::visibilityChanged, this, &QWidget::setVisible);
    // visibilityChanged fires only on a change, so the bar takes the source's present visibility
    // here.
    setVisible(source->isVisible());
}

QString NavigationBar::caption() const
{
    return caption_->text();
}
