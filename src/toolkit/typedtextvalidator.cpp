#include "toolkit/typedtextvalidator.h"

#include "base/typedtext.h"

#include <QComboBox>
#include <QLineEdit>

QValidator::State TypedTextValidator::validate(QString& input, int& position) const
{
    const QString cleaned = TypedText::clean(input);
    if (cleaned != input) {
        // The cursor stays behind what was before it; a letter after it
        // keeps a break before the cursor from counting as one at the end.
        const qsizetype before = TypedText::clean(input.left(position) + QLatin1Char('x')).size() - 1;
        position = int(qBound(qsizetype(0), before, cleaned.size()));
        input = cleaned;
    }
    return Acceptable;
}

void TypedTextValidator::attach(QLineEdit* box)
{
    box->setValidator(new TypedTextValidator(box));
}

void TypedTextValidator::attach(QComboBox* box)
{
    box->setValidator(new TypedTextValidator(box));
}
