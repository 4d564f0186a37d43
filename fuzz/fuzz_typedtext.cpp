// The cleaning of text typed or pasted into a box. Input: UTF-8 text.
// Besides not crashing: the cleaned text holds no control character, is
// composed (NFC), and cleaning it again changes nothing.

#include "base/typedtext.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString cleaned = TypedText::clean(typed);
    for (const QChar c : cleaned)
        if (c.category() == QChar::Other_Control)
            std::abort();
    if (cleaned.normalized(QString::NormalizationForm_C) != cleaned || TypedText::clean(cleaned) != cleaned)
        std::abort();
    return 0;
}
