#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// The formula language of report templates and of the texts the program
// passes to the report engine:
//   {table.column}   a field of the report's source
//   {@name}          a formula field of the template
//   'text'           a text; '' inside stands for one apostrophe
//   12, 2.5          numbers
//   a + b            joins texts (NULL counts as empty text)
//   a = b, a <> b    comparisons
//   c and d, c or d  conditions; "and" binds closer than "or"
//   ( ... )          grouping
// Names compare without regard to letter case.

// A formula that could not be read: the place (1-based character position,
// 0 when no place applies) and a German message that names it.
struct FormulaError {
    int position = 0;
    QString message;
    bool failed() const { return !message.isEmpty(); }
};

struct FormulaNode;
using FormulaTree = std::shared_ptr<const FormulaNode>;

struct FormulaNode {
    enum class Kind { Field, FormulaField, Text, Number, Join, Equal, NotEqual, And, Or };
    Kind kind = Kind::Text;
    int position = 0;      // where the node starts in the formula text, 1-based
    QString table;         // Field: the table as the caller's list spells it
    QString name;          // Field: the column; FormulaField: the formula's name
    QVariant value;        // Text (QString) and Number (qlonglong or double)
    FormulaTree left, right;
    int height = 1;        // the longest way down to a leaf, this node counted
};

// The names a formula may use.
struct FormulaNames {
    QStringList fields;    // "table.column"
    QStringList formulas;  // names usable as {@name}
};

struct ParsedFormula {
    FormulaTree tree;
    FormulaError error;
    bool ok() const { return !error.failed(); }
};

// A named formula field: the text "Name = expression".
struct FormulaDefinition {
    QString name;
    QString text;          // the whole definition as given
    FormulaTree tree;
};

struct ParsedDefinition {
    FormulaDefinition definition;
    FormulaError error;
    bool ok() const { return !error.failed(); }
};

namespace Formula {

// Reads an expression; never throws.
ParsedFormula parse(const QString& text, const FormulaNames& names);
// Reads "Name = expression"; positions in errors count from the start of text.
ParsedDefinition parseDefinition(const QString& text, const FormulaNames& names);

// A tree written out with full parentheses, e.g.
// (or (= {company_qry.phoneid} 17) (= {company_qry.phoneid} 4)).
QString describe(const FormulaNode& node);

using FieldLookup = std::function<QVariant(const QString& table, const QString& column)>;
using FormulaLookup = std::function<QVariant(const QString& name)>;

// The value of a tree for one row. NULL fields join as empty text; a
// comparison with NULL is false, as in the database. Texts compare without
// regard to letter case, numbers by value.
QVariant evaluate(const FormulaNode& node, const FieldLookup& field,
                  const FormulaLookup& formula = {});

}  // namespace Formula
