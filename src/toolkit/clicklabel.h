#pragma once

#include <QLabel>

// A label that answers a click. One that somebody listens to is a control
// of its own for the keyboard: Tab stops on it and Space or Enter clicks it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void connectNotify(const QMetaMethod& signal) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
