#pragma once

#include <QPushButton>

// A command button whose caption wraps onto more lines at word boundaries
// when it is wider than the button, as classic command buttons do.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // Whether the caption, wrapped, fits inside the button.
    bool captionFits() const;
protected:
    void paintEvent(QPaintEvent* event) override;
private:
    QRect captionRect() const;
};
