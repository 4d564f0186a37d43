#pragma once

#include <QWidget>

class QLabel;
class RecordSource;

// The record-stepping bar of a source: first, previous, caption, next, last.
// It shows and hides with the source's visibility.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    NavigationBar(RecordSource* source, QWidget* parent);
    QString caption() const;
private:
    QLabel* caption_;
};
