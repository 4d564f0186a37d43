#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class RecordSource;

// One column of a source's current row, kept as text (empty for NULL or no
// row) and shown in a label or a text box, or in no widget at all (a hidden
// field). valueChanged fires when the value differs from the one held before.
class FieldBinding : public QObject {
    Q_OBJECT
public:
    // The binding lives as long as its widget, or as its source without one.
    static FieldBinding* bind(RecordSource* source, const QString& column, QWidget* display = nullptr);
    // The binding a widget shows, or none.
    static FieldBinding* of(const QWidget* display);

    QString column() const { return column_; }
    QString value() const { return value_; }

signals:
    void valueChanged(const QString& value);

private:
    FieldBinding(RecordSource* source, const QString& column, QWidget* display);
    void pull();

    QPointer<RecordSource> source_;
    QString column_;
    QPointer<QWidget> display_;
    QString value_;
};
