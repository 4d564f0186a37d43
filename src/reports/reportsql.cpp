/*
 * Compiles a parsed selection formula into a SQL condition with "?" placeholders and builds the
 * select around it. SqlWriter walks the formula tree. It flattens and/or chains, writes
 * comparisons as "=" or "<>", quotes field names, and binds literals as parameters in the order
 * their placeholders appear. Within an or chain, equalities of one field with literals merge into
 * a single "in" list. The first error is kept, and a failed compile carries no condition.
 */
#include "reports/reportsql.h"

#include <algorithm>
#include <vector>

namespace {

using Kind = FormulaNode::Kind;

// The operands of a chain of one operator, in the order of the text.
std::vector<const FormulaNode*> operands(const FormulaNode& node, Kind kind)
{
    // An explicit stack replaces recursion. Right is pushed before left, so left is popped first
    // and the text order holds: (a or b) or c gives a, b, c. Nodes of another kind stay whole.
    std::vector<const FormulaNode*> out;
    std::vector<const FormulaNode*> stack{&node};
    while (!stack.empty()) {
        const FormulaNode* n = stack.back();
        stack.pop_back();
        if (n->kind == kind) {
            stack.push_back(n->right.get());
            stack.push_back(n->left.get());
        } else {
            out.push_back(n);
        }
    }
    return out;
}

bool isLiteral(const FormulaNode& n) { return n.kind == Kind::Text || n.kind == Kind::Number; }

// "field = value" or "value = field": the field and the value; null otherwise.
const FormulaNode* fieldOfEquality(const FormulaNode& n, const FormulaNode** literal)
{
    // Only "=" qualifies for merging, not "<>".
    if (n.kind != Kind::Equal)
        return nullptr;
    if (n.left->kind == Kind::Field && isLiteral(*n.right)) {
        *literal = n.right.get();
        return n.left.get();
    }
    if (n.right->kind == Kind::Field && isLiteral(*n.left)) {
        *literal = n.left.get();
        return n.right.get();
    }
    return nullptr;
}

class SqlWriter {
public:
    QVariantList parameters;
    FormulaError error;

    QString condition(const FormulaNode& n)
    {
        // A condition must be an or, an and or a comparison. A bare field or literal fails at its
        // position.
        switch (n.kind) {
        case Kind::Or: return orList(n);
        case Kind::And: return andList(n);
        case Kind::Equal:
        case Kind::NotEqual: {
            // Both sides are compiled as values, left first, so its parameters come first.
            // Field-to-field and literal-to-literal comparisons pass too.
            const QString left = value(*n.left);
            const QString right = value(*n.right);
            return left + (n.kind == Kind::Equal ? QLatin1String(" = ") : QLatin1String(" <> ")) + right;
        }
        default:
            fail(QStringLiteral("Bedingung erwartet"), n.position);
            return QString();
        }
    }

private:
    void fail(const QString& what, int position)
    {
        // Only the first failure is kept. Compiling goes on, but its text is dropped by
        // ReportSql::condition.
        if (!error.failed())
            error = {position, what + QStringLiteral(" an Stelle %1").arg(position)};
    }

    QString placeholder(const QVariant& v)
    {
        parameters << v;
        return QStringLiteral("?");
    }

    QString value(const FormulaNode& n)
    {
        switch (n.kind) {
        case Kind::Field: return ReportSql::name(n.name);
        case Kind::Text:
        case Kind::Number: return placeholder(n.value);
        case Kind::Join: {
            QStringList parts;
            for (const FormulaNode* part : operands(n, Kind::Join)) {
                // Fields in a concatenation are wrapped in ifnull(…, ''), since SQL || with a null
                // yields null. {a} & "-" & {b} becomes (ifnull("a", '') || ? || ifnull("b", '')).
                if (part->kind == Kind::Field)
                    parts << QStringLiteral("ifnull(%1, '')").arg(ReportSql::name(part->name));
                else
                    parts << value(*part);
            }
            return QLatin1Char('(') + parts.join(QLatin1String(" || ")) + QLatin1Char(')');
        }
        case Kind::FormulaField:
            // Formula fields exist only in the report, not in the source, so the selection cannot
            // use them.
            fail(QStringLiteral("Formelfeld {@%1} ist in der Auswahl nicht möglich").arg(n.name), n.position);
            return QString();
        default:
            fail(QStringLiteral("Wert erwartet statt einer Bedingung"), n.position);
            return QString();
        }
    }

    QString andList(const FormulaNode& n)
    {
        QStringList parts;
        for (const FormulaNode* term : operands(n, Kind::And)) {
            const QString c = condition(*term);
            // Or chains inside an and are bracketed, because SQL binds and tighter than or.
            parts << (term->kind == Kind::Or ? QLatin1Char('(') + c + QLatin1Char(')') : c);
        }
        return parts.join(QLatin1String(" and "));
    }

    QString orList(const FormulaNode& n)
    {
        struct Group {
            QString column;
            QVariantList values;
        };
        struct Part {
            int group = -1;                    // a field compared with values
            const FormulaNode* term = nullptr; // any other condition
        };
        std::vector<Group> groups;
        std::vector<Part> parts;
        // Groups are keyed by field name ignoring case. A field's first equality creates its group
        // and its place in the output; later ones only add values, skipping duplicates. {Ort} =
        // "A" or {x} <> 1 or {ORT} = "B" or {Ort} = "A" becomes "Ort" in (?, ?) or "x" <> ?, with
        // parameters A, B, 1.
        for (const FormulaNode* term : operands(n, Kind::Or)) {
            const FormulaNode* literal = nullptr;
            const FormulaNode* field = fieldOfEquality(*term, &literal);
            if (!field) {
                parts.push_back({-1, term});
                continue;
            }
            auto same = std::find_if(groups.begin(), groups.end(), [field](const Group& g) {
                return g.column.compare(field->name, Qt::CaseInsensitive) == 0;
            });
            if (same == groups.end()) {
                groups.push_back({field->name, {literal->value}});
                parts.push_back({int(groups.size()) - 1, nullptr});
            } else if (!same->values.contains(literal->value)) {
                same->values << literal->value;
            }
        }
        QStringList out;
        for (const Part& part : parts) {
            if (part.term) {
                out << condition(*part.term);
                continue;
            }
            // Placeholders are added while writing, so parameters follow the text order even for
            // merged groups.
            const Group& g = groups[size_t(part.group)];
            QStringList marks;
            for (const QVariant& v : g.values)
                marks << placeholder(v);
            // A group with a single value stays a plain equality.
            out << (marks.size() == 1
                        ? ReportSql::name(g.column) + QLatin1String(" = ?")
                        : ReportSql::name(g.column) + QLatin1String(" in (") + marks.join(QLatin1String(", ")) + QLatin1Char(')'));
        }
        return out.join(QLatin1String(" or "));
    }
};

}  // namespace

namespace ReportSql {

QString name(const QString& identifier)
{
    QString quoted = identifier;
    // Inner double quotes are doubled and the whole is quoted: my"col becomes "my""col".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CompiledSelection condition(const FormulaNode& selection)
{
    SqlWriter writer;
    const QString text = writer.condition(selection);
    CompiledSelection result;
    result.error = writer.error;
    // On failure the condition keeps its default, and the written text is dropped.
    if (!writer.error.failed())
        result.condition = {text, writer.parameters};
    return result;
}

QString select(const QString& source, const QStringList& fields, const QString& condition,
               const QStringList& sortFields)
{
    QStringList columns;
    for (const QString& f : fields)
        columns << name(f);
    QString sql = QLatin1String("select ") + columns.join(QLatin1String(", ")) + QLatin1String(" from ") + name(source);
    // An empty condition means no where clause.
    if (!condition.isEmpty())
        sql += QLatin1String(" where ") + condition;
    // Sort fields are listed without a direction, so SQL sorts them ascending.
    if (!sortFields.isEmpty()) {
        QStringList order;
        for (const QString& f : sortFields)
            order << name(f);
        sql += QLatin1String(" order by ") + order.join(QLatin1String(", "));
    }
    return sql;
}

}  // namespace ReportSql
