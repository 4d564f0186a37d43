#pragma once

#include <QPushButton>

class QPainter;
class QStyleOptionButton;

// A command button whose caption wraps onto more lines at word boundaries
// when it is wider than the button, as classic command buttons do. A word
// wider than the button is drawn in a slightly smaller size, not cut off.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // Whether the caption, wrapped, fits inside the button in its own font
    // or in another.
    bool captionFits() const { return captionFitsIn(font()); }
    bool captionFitsIn(const QFont& font) const;
    // The font the caption is drawn in: the button's own, or as much
    // smaller as it takes to fit, down to three quarters of its size.
    QFont captionFont() const;
protected:
    void paintEvent(QPaintEvent* event) override;
private:
    QRect captionRect() const;
    void paintFace(QPainter& painter, const QStyleOptionButton& option) const;
};
