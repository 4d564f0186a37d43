#pragma once

#include <QString>

// Values placed between single quotes in a composed SQL text.
namespace SqlText {

// A text value: an apostrophe inside is doubled, so "Children's" stays one value.
QString value(const QString& text);

}  // namespace SqlText
