/*
 * Parses and evaluates the report formula language. A formula holds fields in braces
 * ({Table.Field}, or {@Name} for another formula), quoted texts and numbers. '+' joins values as
 * text, '=' and '<>' compare, and 'and' and 'or' combine, with brackets for grouping. Parser reads
 * one token ahead and builds a FormulaTree by recursive descent: 'or' binds loosest, then 'and',
 * then a single comparison, then joins. The first fault is kept with its 1-based position, and
 * every later step gives up. parseDefinition reads a "Name =" head with one parser and the body
 * with a second one; describe writes a tree back and evaluate computes it.
 */
#include "reports/formula.h"

#include <algorithm>

namespace {

// Brackets open inside one another; the 101st nested bracket fails.
constexpr int MaxDepth = 100;
// Every walk over a formula goes as deep as its tree: a chain of terms
// nests as deeply as brackets do. A thousand keeps the walks' stack small
// and still reads a telephone list of several hundred collected entries.
constexpr int MaxHeight = 1000;
// A longer text is refused before any token is read, and the error points one past the limit.
constexpr int MaxLength = 100000;

QString at(int position)
{
    return QStringLiteral(" an Stelle %1").arg(position);
}

// Finds a name in a list without regard to letter case; the list's spelling.
QString findName(const QStringList& list, const QString& name)
{
    for (const QString& entry : list)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

struct Token {
    enum class Kind { End, Field, FormulaField, Text, Number, Word, Plus, Equal, NotEqual, And, Or, Open, Close };
    Kind kind = Kind::End;
    int position = 0;
    QString text;   // field or formula name, text value, word
    // A qlonglong, or a double for fractions and for integers too large for qlonglong.
    QVariant number;
};

// Reads and parses in one pass; the first fault stops it.
class Parser {
public:
    // Keeps references, so the text and names must outlive the parser. offset starts reading past
    // a definition head, and positions still count from the start of the whole text.
    Parser(const QString& text, const FormulaNames& names, int offset = 0)
        : text_(text), names_(names), pos_(offset) {}

    ParsedFormula parseAll()
    {
        ParsedFormula result;
        if (text_.size() > MaxLength) {
            fail(QStringLiteral("Formel zu lang (höchstens %1 Zeichen)").arg(MaxLength) + at(MaxLength + 1),
                 MaxLength + 1);
        } else if (QStringView(text_).mid(pos_).trimmed().isEmpty()) {
            fail(QStringLiteral("Leere Formel: Ausdruck erwartet") + at(pos_ + 1), pos_ + 1);
        } else {
            // Loads the first token; every parse method expects token_ to hold the next unread
            // token.
            advance();
            FormulaTree tree = parseOr();
            // A complete expression must be followed by the end, so "'a' 'b'" fails with "Operator
            // erwartet".
            if (tree && !error_.failed())
                expectEnd();
            // A failed parse returns no tree, not even a partial one.
            if (!error_.failed())
                result.tree = tree;
        }
        result.error = error_;
        return result;
    }

    // Reads the "Name =" in front of a definition; the place after it.
    bool readDefinitionName(QString* name)
    {
        skipBlanks();
        // A name is a run of letters, digits and underscores not starting with a digit. For "Total
        // = 'x'" it is "Total", and pos_ ends just past the '='.
        const int start = pos_;
        while (pos_ < text_.size() && isWordChar(text_.at(pos_)))
            ++pos_;
        // pos_ == start also covers the end of text, so text_.at(start) is read only when start
        // lies inside the text.
        if (pos_ == start || text_.at(start).isDigit()) {
            fail(QStringLiteral("Formelname erwartet") + at(start + 1), start + 1);
            return false;
        }
        *name = text_.mid(start, pos_ - start);
        skipBlanks();
        if (pos_ >= text_.size() || text_.at(pos_) != QLatin1Char('=')) {
            fail(QStringLiteral("Gleichheitszeichen nach dem Formelnamen erwartet") + at(pos_ + 1), pos_ + 1);
            return false;
        }
        ++pos_;
        return true;
    }

    const FormulaError& error() const { return error_; }
    int position() const { return pos_; }

private:
    static bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    // Only the first fault is kept; the faults raised while the parse unwinds are dropped.
    void fail(const QString& message, int position)
    {
        if (!error_.failed())
            error_ = {position, message};
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_.at(pos_).isSpace())
            ++pos_;
    }

    // Moves to the next token; on a fault the token is End.
    void advance()
    {
        // Reset first, so a fault or the end of text leaves an End token, on which every parse
        // loop stops.
        token_ = Token();
        skipBlanks();
        // Set before the end check, so at the end of text End carries one past the last character.
        token_.position = pos_ + 1;
        if (error_.failed() || pos_ >= text_.size())
            return;
        const QChar c = text_.at(pos_);
        if (c == QLatin1Char('{'))
            readBraces();
        else if (c == QLatin1Char('\''))
            readText();
        else if (c.isDigit())
            readNumber();
        else if (isWordChar(c))
            readWord();
        else
            readSymbol();
        if (error_.failed())
            token_ = Token();
    }

    void readBraces()
    {
        const int start = pos_;
        const int close = text_.indexOf(QLatin1Char('}'), start + 1);
        const int nextOpen = text_.indexOf(QLatin1Char('{'), start + 1);
        // A brace must close before another opens. "{a{b}" fails at the first brace, as does a
        // brace that never closes.
        if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
            fail(QStringLiteral("Nicht geschlossene geschweifte Klammer") + at(start + 1), start + 1);
            return;
        }
        // Blanks inside braces are ignored, so "{ Name }" names Name.
        const QString inside = text_.mid(start + 1, close - start - 1).trimmed();
        pos_ = close + 1;
        // The formula name is matched case-insensitively in names_.formulas and stored in the
        // list's spelling.
        if (inside.startsWith(QLatin1Char('@'))) {
            const QString name = findName(names_.formulas, inside.mid(1).trimmed());
            if (name.isEmpty()) {
                fail(QStringLiteral("Unbekannte Formel {%1}").arg(inside) + at(start + 1), start + 1);
                return;
            }
            token_.kind = Token::Kind::FormulaField;
            token_.text = name;
            return;
        }
        if (inside.isEmpty()) {
            fail(QStringLiteral("Feldname fehlt") + at(start + 1), start + 1);
            return;
        }
        // The name is matched whole, dot included, against names_.fields; parseOperand splits it
        // at its dot later.
        const QString name = findName(names_.fields, inside);
        if (name.isEmpty()) {
            fail(QStringLiteral("Unbekanntes Feld {%1}").arg(inside) + at(start + 1), start + 1);
            return;
        }
        token_.kind = Token::Kind::Field;
        token_.text = name;
    }

    // Two quotes inside stand for one, so "'it''s'" gives it's. Running out of text before the
    // closing quote fails at the opening quote.
    void readText()
    {
        const int start = pos_;
        QString value;
        ++pos_;
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_);
            if (c == QLatin1Char('\'')) {
                if (pos_ + 1 < text_.size() && text_.at(pos_ + 1) == QLatin1Char('\'')) {
                    value += c;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                token_.kind = Token::Kind::Text;
                token_.text = value;
                return;
            }
            value += c;
            ++pos_;
        }
        fail(QStringLiteral("Nicht geschlossener Text (Hochkomma fehlt)") + at(start + 1), start + 1);
    }

    void readNumber()
    {
        const int start = pos_;
        while (pos_ < text_.size() && text_.at(pos_).isDigit())
            ++pos_;
        bool fraction = false;
        // The dot counts only when a digit follows, so in "3." the dot stays behind and fails as
        // an unexpected character. A sign is not read, so "-3" fails as an unknown operator.
        if (pos_ + 1 < text_.size() && text_.at(pos_) == QLatin1Char('.') && text_.at(pos_ + 1).isDigit()) {
            fraction = true;
            ++pos_;
            while (pos_ < text_.size() && text_.at(pos_).isDigit())
                ++pos_;
        }
        const QString digits = text_.mid(start, pos_ - start);
        bool ok = false;
        token_.kind = Token::Kind::Number;
        if (fraction) {
            token_.number = digits.toDouble(&ok);
        } else {
            // Only digits are present, so this fails only on overflow; twenty nines, for example,
            // are read again as a double.
            token_.number = digits.toLongLong(&ok);
            if (!ok)
                token_.number = digits.toDouble(&ok);
        }
        if (!ok)
            fail(QStringLiteral("Ungültige Zahl") + at(start + 1), start + 1);
    }

    // "and" and "or" in any letter case are operators; every other word is reported as unknown
    // later.
    void readWord()
    {
        const int start = pos_;
        while (pos_ < text_.size() && isWordChar(text_.at(pos_)))
            ++pos_;
        token_.text = text_.mid(start, pos_ - start);
        if (token_.text.compare(QLatin1String("and"), Qt::CaseInsensitive) == 0)
            token_.kind = Token::Kind::And;
        else if (token_.text.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0)
            token_.kind = Token::Kind::Or;
        else
            token_.kind = Token::Kind::Word;
    }

    void readSymbol()
    {
        const int start = pos_;
        const QChar c = text_.at(pos_);
        const QChar next = pos_ + 1 < text_.size() ? text_.at(pos_ + 1) : QChar();
        ++pos_;
        switch (c.unicode()) {
        case '+': token_.kind = Token::Kind::Plus; return;
        case '=': token_.kind = Token::Kind::Equal; return;
        case '(': token_.kind = Token::Kind::Open; return;
        case ')': token_.kind = Token::Kind::Close; return;
        // Only "<>" is an operator; a lone '<' or '>' falls through to the unknown operators
        // below.
        case '<':
            if (next == QLatin1Char('>')) {
                ++pos_;
                token_.kind = Token::Kind::NotEqual;
                return;
            }
            break;
        case '}':
            fail(QStringLiteral("Schließende geschweifte Klammer ohne öffnende") + at(start + 1), start + 1);
            return;
        default:
            break;
        }
        static const QString operatorChars = QStringLiteral("-*/<>&|!^%:");
        if (operatorChars.contains(c)) {
            QString op(c);
            // "<=" is named as "<=" in the message, not as "<".
            if (operatorChars.contains(next) || next == QLatin1Char('='))
                op += next;
            fail(QStringLiteral("Unbekannter Operator '%1'").arg(op) + at(start + 1), start + 1);
            return;
        }
        fail(QStringLiteral("Unerwartetes Zeichen '%1'").arg(c) + at(start + 1), start + 1);
    }

    FormulaTree node(FormulaNode::Kind kind, int position, FormulaTree left, FormulaTree right)
    {
        // A node is one higher than its taller child; the fault is placed at the right operand,
        // where the tree grew too high.
        const int height = 1 + std::max(left->height, right->height);
        if (height > MaxHeight) {
            fail(QStringLiteral("Formel zu umfangreich") + at(right->position), right->position);
            return {};
        }
        auto n = std::make_shared<FormulaNode>();
        n->kind = kind;
        n->position = position;
        n->height = height;
        n->left = std::move(left);
        n->right = std::move(right);
        return n;
    }

    // 'or' groups to the left, so "a or b or c" becomes ((a or b) or c); each new node takes its
    // left operand's position.
    FormulaTree parseOr()
    {
        FormulaTree left = parseAnd();
        while (left && token_.kind == Token::Kind::Or) {
            advance();
            FormulaTree right = parseAnd();
            if (!right)
                return {};
            left = node(FormulaNode::Kind::Or, left->position, left, right);
        }
        return left;
    }

    FormulaTree parseAnd()
    {
        FormulaTree left = parseComparison();
        while (left && token_.kind == Token::Kind::And) {
            advance();
            FormulaTree right = parseComparison();
            if (!right)
                return {};
            left = node(FormulaNode::Kind::And, left->position, left, right);
        }
        return left;
    }

    FormulaTree parseComparison()
    {
        FormulaTree left = parseJoin();
        // One comparison per level. In "'a' = 'b' = 'c'" the second '=' is left over, and
        // expectEnd or the bracket check reports it.
        if (left && (token_.kind == Token::Kind::Equal || token_.kind == Token::Kind::NotEqual)) {
            const auto kind = token_.kind == Token::Kind::Equal ? FormulaNode::Kind::Equal
                                                                : FormulaNode::Kind::NotEqual;
            advance();
            FormulaTree right = parseJoin();
            if (!right)
                return {};
            return node(kind, left->position, left, right);
        }
        return left;
    }

    // '+' binds tightest: "'a' + 'b' = 'ab'" compares the joined text.
    FormulaTree parseJoin()
    {
        FormulaTree left = parseOperand();
        while (left && token_.kind == Token::Kind::Plus) {
            advance();
            FormulaTree right = parseOperand();
            if (!right)
                return {};
            left = node(FormulaNode::Kind::Join, left->position, left, right);
        }
        return left;
    }

    FormulaTree parseOperand()
    {
        // Stops at once after a fault, so no node is built on the End that stands for it.
        if (error_.failed())
            return {};
        // Copied because advance() overwrites token_ while t is still needed.
        const Token t = token_;
        switch (t.kind) {
        case Token::Kind::Field:
        case Token::Kind::FormulaField: {
            auto n = std::make_shared<FormulaNode>();
            n->position = t.position;
            if (t.kind == Token::Kind::FormulaField) {
                n->kind = FormulaNode::Kind::FormulaField;
                n->name = t.text;
            } else {
                n->kind = FormulaNode::Kind::Field;
                // Split at the first dot: "Kunden.Name" gives table Kunden and name Name; a name
                // without a dot gets an empty table.
                const int dot = t.text.indexOf(QLatin1Char('.'));
                n->table = dot < 0 ? QString() : t.text.left(dot);
                n->name = t.text.mid(dot + 1);
            }
            advance();
            return n;
        }
        case Token::Kind::Text:
        case Token::Kind::Number: {
            auto n = std::make_shared<FormulaNode>();
            n->kind = t.kind == Token::Kind::Text ? FormulaNode::Kind::Text : FormulaNode::Kind::Number;
            n->position = t.position;
            n->value = t.kind == Token::Kind::Text ? QVariant(t.text) : t.number;
            advance();
            return n;
        }
        case Token::Kind::Open: {
            // depth_ counts the brackets open on the current path and is lowered once the inner
            // expression is parsed.
            if (++depth_ > MaxDepth) {
                fail(QStringLiteral("Formel zu tief verschachtelt") + at(t.position), t.position);
                return {};
            }
            advance();
            FormulaTree inner = parseOr();
            --depth_;
            if (!inner)
                return {};
            // A missing ')' is named at its '(' when the text has ended; otherwise the token in
            // its place is reported.
            if (token_.kind != Token::Kind::Close) {
                if (token_.kind == Token::Kind::End)
                    fail(QStringLiteral("Nicht geschlossene Klammer") + at(t.position), t.position);
                else
                    unexpected();
                return {};
            }
            advance();
            return inner;
        }
        case Token::Kind::Word:
            unexpected();
            return {};
        default:
            // End, an operator or ')' where an operand must stand, as in "'a' +" or "()".
            fail(QStringLiteral("Ausdruck erwartet") + at(t.position), t.position);
            return {};
        }
    }

    void expectEnd()
    {
        if (token_.kind != Token::Kind::End)
            unexpected();
    }

    // A token that cannot stand where it stands.
    void unexpected()
    {
        // Any operand where an operator should stand, as in "'a' 'b'", falls to the default
        // message.
        const int p = token_.position;
        switch (token_.kind) {
        case Token::Kind::Word:
            fail(QStringLiteral("Unbekanntes Wort '%1'").arg(token_.text) + at(p), p);
            break;
        case Token::Kind::Close:
            fail(QStringLiteral("Schließende Klammer ohne öffnende") + at(p), p);
            break;
        case Token::Kind::Equal:
        case Token::Kind::NotEqual:
            fail(QStringLiteral("Zweiter Vergleich ohne 'and' oder 'or'") + at(p), p);
            break;
        default:
            fail(QStringLiteral("Operator erwartet") + at(p), p);
            break;
        }
    }

    const QString& text_;
    const FormulaNames& names_;
    int pos_ = 0;
    int depth_ = 0;
    Token token_;
    FormulaError error_;
};

// Null or invalid values read as empty text. Doubles print with up to 15 significant digits, so
// 2.5 gives "2.5".
QString asText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// When either side is numeric, both are read as numbers from their text, so 3 equals '3.0' and ' 3
// '. Otherwise both are compared as text ignoring case, so 'ABC' equals 'abc'.
bool equalValues(const QVariant& a, const QVariant& b)
{
    if (isNumberType(a) || isNumberType(b)) {
        bool okA = false, okB = false;
        const double x = a.toString().trimmed().toDouble(&okA);
        const double y = b.toString().trimmed().toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return asText(a).compare(asText(b), Qt::CaseInsensitive) == 0;
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace

namespace Formula {

ParsedFormula parse(const QString& text, const FormulaNames& names)
{
    Parser parser(text, names);
    return parser.parseAll();
}

ParsedDefinition parseDefinition(const QString& text, const FormulaNames& names)
{
    ParsedDefinition result;
    Parser head(text, names);
    QString name;
    if (!head.readDefinitionName(&name)) {
        result.error = head.error();
        return result;
    }
    // A fresh parser reads the body from where the head stopped, so its error positions count from
    // the text's start. The definition keeps the whole text, head included.
    Parser body(text, names, head.position());
    ParsedFormula parsed = body.parseAll();
    result.error = parsed.error;
    if (parsed.ok())
        result.definition = {name, text, parsed.tree};
    return result;
}

// Every binary node is bracketed, so "'a' + 'b' = 'ab'" reads back as "(('a' + 'b') = 'ab')".
QString describe(const FormulaNode& node)
{
    auto binary = [&node](const char* op) {
        return QStringLiteral("(%1 %2 %3)").arg(QLatin1String(op), describe(*node.left), describe(*node.right));
    };
    switch (node.kind) {
    case FormulaNode::Kind::Field:
        // A field without a table prints with a leading dot, as {.Name}.
        return QStringLiteral("{%1.%2}").arg(node.table, node.name);
    case FormulaNode::Kind::FormulaField:
        return QStringLiteral("{@%1}").arg(node.name);
    case FormulaNode::Kind::Text:
        // Quotes inside are doubled again, so the text parses back to the same value.
        return QLatin1Char('\'') + node.value.toString().replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    case FormulaNode::Kind::Number:
        return asText(node.value);
    case FormulaNode::Kind::Join: return binary("+");
    case FormulaNode::Kind::Equal: return binary("=");
    case FormulaNode::Kind::NotEqual: return binary("<>");
    case FormulaNode::Kind::And: return binary("and");
    case FormulaNode::Kind::Or: return binary("or");
    }
    return QString();
}

QVariant evaluate(const FormulaNode& node, const FieldLookup& field, const FormulaLookup& formula)
{
    switch (node.kind) {
    case FormulaNode::Kind::Field:
        // Without a lookup, fields and formulas give an invalid value, which joins treat as empty
        // text and comparisons as null.
        return field ? field(node.table, node.name) : QVariant();
    case FormulaNode::Kind::FormulaField:
        return formula ? formula(node.name) : QVariant();
    case FormulaNode::Kind::Text:
    case FormulaNode::Kind::Number:
        return node.value;
    case FormulaNode::Kind::Join:
        // Both sides join as text, so 1 + 2 gives "12", not 3.
        return QVariant(asText(evaluate(*node.left, field, formula)) + asText(evaluate(*node.right, field, formula)));
    case FormulaNode::Kind::Equal:
    case FormulaNode::Kind::NotEqual: {
        const QVariant a = evaluate(*node.left, field, formula);
        const QVariant b = evaluate(*node.right, field, formula);
        // A null side makes both '=' and '<>' false.
        if (isNull(a) || isNull(b))
            return false;
        return equalValues(a, b) == (node.kind == FormulaNode::Kind::Equal);
    }
    case FormulaNode::Kind::And:
        // The right side is evaluated only when needed. toBool takes non-zero numbers as true, and
        // texts as true unless they are empty, "0" or "false".
        return evaluate(*node.left, field, formula).toBool() && evaluate(*node.right, field, formula).toBool();
    case FormulaNode::Kind::Or:
        return evaluate(*node.left, field, formula).toBool() || evaluate(*node.right, field, formula).toBool();
    }
    return QVariant();
}

}  // namespace Formula
