#pragma once

#include <QValidator>

class QComboBox;
class QLineEdit;

// Keeps a box's text cleaned as TypedText::clean() cleans it, whether the
// text was typed, pasted or set: what the box shows is what the program uses.
class TypedTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

    static void attach(QLineEdit* box);
    static void attach(QComboBox* box);
};
