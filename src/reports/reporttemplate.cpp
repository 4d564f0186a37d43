/*
 * Loads a report template from a text file and turns it into a ReportTemplate, or into a German
 * error message that names the file and, where known, the line. load checks the path, size and
 * UTF-8 encoding, then hands the text to parse, which runs one TemplateReader. The reader first
 * sorts lines into known sections and then reads them in a fixed order: report, data, formulas,
 * columns, row labels. That order matters because later sections are checked against names that
 * earlier ones filled in. A last pass checks that the columns fit the printable width, and the
 * first failure stops the chain, returning whatever was filled so far along with the error.
 */
#include "reports/reporttemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <map>
#include <optional>

namespace {

// load refuses templates over 1 MiB (1,048,576 bytes) before reading them.
constexpr qint64 MaxFileSize = 1024 * 1024;

// One non-blank, non-comment line of a section, trimmed, with its 1-based number in the file for
// messages.
struct Line {
    int number = 0;
    QString text;
};

// The value of one key = value line together with the line it came from, so later checks can point
// at it.
struct Entry {
    int line = 0;
    QString value;
};

struct PageFormat {
    const char* name;
    double width;
    double height;
};

// Sizes in millimetres, width before height (portrait); landscape swaps them in readReport. Names
// are matched without letter case.
constexpr PageFormat PageFormats[] = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210},
    {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
};

// Reads one template; the first fault ends it with a message.
class TemplateReader {
public:
    // The file name is stored before anything is read so that every fail message can name it, even
    // for a fault in the first line.
    explicit TemplateReader(const QString& fileName) { result_.report.fileName = fileName; }

    LoadedTemplate read(const QString& text)
    {
        // The && chain stops at the first step that returns false; checkWidths runs only when
        // every section read cleanly. Each step sets its own message through fail, so
        // result_.error holds one message on failure.
        if (split(text) && readReport() && readData() && readFormulas() && readColumns() && readRowLabels())
            checkWidths();
        return result_;
    }

private:
    // Sets the error and returns false, so callers can write return fail(...). A line of 0 marks a
    // fault that belongs to no single line, such as a missing required key, and then only the file
    // is named.
    bool fail(const QString& message, int line = 0)
    {
        QString where = QStringLiteral("Berichtsvorlage »%1«").arg(result_.report.fileName);
        if (line > 0)
            where += QStringLiteral(", Zeile %1").arg(line);
        result_.error = where + QStringLiteral(": ") + message;
        return false;
    }

    // Section names compare after collapsing whitespace and lowering case: "[ Row   Labels ]"
    // gives "row labels".
    static QString sectionKey(const QString& name) { return name.simplified().toLower(); }

    // Files each line under the last [Section] header. Blank lines and lines starting with # are
    // skipped. A header must end in ], be one of the five known names and appear only once.
    // Numbers are index + 1 so they match what an editor shows. Lines are split at \n only;
    // trimmed() removes a \r left over from CRLF endings.
    bool split(const QString& text)
    {
        static const QStringList known = {QStringLiteral("report"), QStringLiteral("data"),
                                          QStringLiteral("formulas"), QStringLiteral("columns"),
                                          QStringLiteral("row labels")};
        QString section;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString t = lines.at(i).trimmed();
            const int number = i + 1;
            if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
                continue;
            if (t.startsWith(QLatin1Char('['))) {
                if (!t.endsWith(QLatin1Char(']')))
                    return fail(QStringLiteral("Abschnittsname ohne »]«."), number);
                section = sectionKey(t.mid(1, t.size() - 2));
                if (!known.contains(section))
                    return fail(QStringLiteral("Abschnitt %1 ist unbekannt.").arg(t), number);
                if (sections_.count(section))
                    return fail(QStringLiteral("Abschnitt %1 steht doppelt.").arg(t), number);
                // Creates the section's entry even when it stays empty, so a second header with
                // the same name is caught as a duplicate and readRowLabels can tell an empty [Row
                // labels] from a missing one.
                sections_[section];
                continue;
            }
            if (section.isEmpty())
                return fail(QStringLiteral("Die Zeile steht vor dem ersten Abschnitt."), number);
            sections_[section].push_back({number, t});
        }
        return true;
    }

    // The "key = value" lines of a section; keys compare without letter case.
    bool keyValues(const QString& section, const QStringList& allowed, std::map<QString, Entry>* out,
                   bool numberedKeys = false)
    {
        for (const Line& line : sections_[section]) {
            // Only the first = separates key from value, so a value may itself contain =.
            const int eq = line.text.indexOf(QLatin1Char('='));
            if (eq < 0)
                return fail(QStringLiteral("»Schlüssel = Wert« erwartet."), line.number);
            // The key is lowered and its inner whitespace collapsed, so "Page  Numbers" matches
            // "page numbers"; messages show the key as written.
            const QString key = line.text.left(eq).simplified().toLower();
            bool isNumber = false;
            const int n = key.toInt(&isNumber);
            // With numberedKeys, any key that parses as a positive integer is also allowed, such
            // as "3" in [Row labels]; "0" and "-1" are refused.
            if (!allowed.contains(key) && !(numberedKeys && isNumber && n > 0))
                return fail(QStringLiteral("Schlüssel »%1« ist in [%2] unbekannt.")
                                .arg(line.text.left(eq).trimmed(), section), line.number);
            if (out->count(key))
                return fail(QStringLiteral("Schlüssel »%1« steht doppelt.").arg(key), line.number);
            (*out)[key] = {line.number, line.text.mid(eq + 1).trimmed()};
        }
        return true;
    }

    // Accepts only yes or no, in any letter case. Anything else fails and leaves *value untouched.
    bool yesNo(const Entry& e, bool* value)
    {
        const QString v = e.value.toLower();
        if (v == QLatin1String("yes") || v == QLatin1String("no")) {
            *value = v == QLatin1String("yes");
            return true;
        }
        return fail(QStringLiteral("»yes« oder »no« erwartet, nicht »%1«.").arg(e.value), e.line);
    }

    std::optional<double> millimetres(const QString& text, int line)
    {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok || v < 0 || v > 1000) {
            fail(QStringLiteral("»%1« ist kein Maß in Millimetern.").arg(text.trimmed()), line);
            return std::nullopt;
        }
        return v;
    }

    // title is required and must not be empty. page defaults to A4 portrait and margins to
    // 20/15/20/15 mm (left top right bottom). font, date and page numbers keep the ReportTemplate
    // defaults when they are absent.
    bool readReport()
    {
        std::map<QString, Entry> e;
        if (!keyValues(QStringLiteral("report"),
                       {QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("page"),
                        QStringLiteral("margins"), QStringLiteral("font"), QStringLiteral("date"),
                        QStringLiteral("page numbers")}, &e))
            return false;
        ReportTemplate& r = result_.report;
        if (!e.count(QStringLiteral("title")) || e[QStringLiteral("title")].value.isEmpty())
            return fail(QStringLiteral("[Report] braucht einen Titel (title = ...)."));
        r.title = e[QStringLiteral("title")].value;
        if (e.count(QStringLiteral("subtitle")))
            r.subtitle = e[QStringLiteral("subtitle")].value;

        const Entry page = e.count(QStringLiteral("page")) ? e[QStringLiteral("page")] : Entry{0, QStringLiteral("A4")};
        const QStringList words = page.value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const PageFormat* format = nullptr;
        // The first word picks the format, and more than two words fail. For example, "letter
        // Landscape" gives Letter with pageSizeMm 279.4 x 215.9.
        for (const PageFormat& f : PageFormats)
            if (!words.isEmpty() && words.first().compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
                format = &f;
        if (!format || words.size() > 2)
            return fail(QStringLiteral("Seitenformat »%1« ist unbekannt (A3, A4, A5, Letter, Legal, "
                                       "dahinter portrait oder landscape).").arg(page.value), page.line);
        if (words.size() == 2) {
            const QString o = words.at(1).toLower();
            if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
                return fail(QStringLiteral("»portrait« oder »landscape« erwartet, nicht »%1«.").arg(words.at(1)), page.line);
            r.landscape = o == QLatin1String("landscape");
        }
        r.pageName = QLatin1String(format->name);
        r.pageSizeMm = r.landscape ? QSizeF(format->height, format->width) : QSizeF(format->width, format->height);

        r.marginsMm = QMarginsF(20, 15, 20, 15);
        if (e.count(QStringLiteral("margins"))) {
            const Entry& m = e[QStringLiteral("margins")];
            // One number sets all four sides; four numbers are read as left top right bottom, the
            // order QMarginsF takes them.
            const QStringList parts = m.value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() != 1 && parts.size() != 4)
                return fail(QStringLiteral("Ränder: eine Zahl oder vier (links oben rechts unten) in mm erwartet."), m.line);
            QList<double> v;
            for (const QString& p : parts) {
                const auto mm = millimetres(p, m.line);
                if (!mm)
                    return false;
                v << *mm;
            }
            r.marginsMm = parts.size() == 1 ? QMarginsF(v[0], v[0], v[0], v[0]) : QMarginsF(v[0], v[1], v[2], v[3]);
            // At least 20 mm of width and 40 mm of height must remain inside the margins. For
            // example, on A4 portrait (210 mm wide), side margins of 95 mm each sum to 190, which
            // reaches 210 − 20 and fails. The check runs only for given margins; the defaults
            // leave room on every listed format.
            if (r.marginsMm.left() + r.marginsMm.right() >= r.pageSizeMm.width() - 20
                || r.marginsMm.top() + r.marginsMm.bottom() >= r.pageSizeMm.height() - 40)
                return fail(QStringLiteral("Die Ränder lassen auf der Seite keinen Platz."), m.line);
        }

        if (e.count(QStringLiteral("font"))) {
            const Entry& f = e[QStringLiteral("font")];
            // The size follows the last comma, so a family name may contain commas: "Sans Serif,
            // 10.5" gives family "Sans Serif" at 10.5 pt. Without a comma, ok stays false and the
            // line fails.
            const int comma = f.value.lastIndexOf(QLatin1Char(','));
            bool ok = false;
            const double size = comma < 0 ? 0 : f.value.mid(comma + 1).trimmed().toDouble(&ok);
            const QString family = comma < 0 ? QString() : f.value.left(comma).trimmed();
            if (!ok || family.isEmpty() || size < 4 || size > 72)
                return fail(QStringLiteral("Schrift als »Familie, Größe« erwartet (Größe 4 bis 72 Punkt)."), f.line);
            r.fontFamily = family;
            r.fontPointSize = size;
        }
        if (e.count(QStringLiteral("date")) && !yesNo(e[QStringLiteral("date")], &r.printDate))
            return false;
        if (e.count(QStringLiteral("page numbers")) && !yesNo(e[QStringLiteral("page numbers")], &r.pageNumbers))
            return false;
        return true;
    }

    // Splits at commas and trims each part. Empty parts are kept, so "a,,b" yields an empty middle
    // entry, which readData rejects as a field name and which matches no field as a sort name.
    static QStringList list(const QString& value)
    {
        QStringList out;
        for (const QString& part : value.split(QLatin1Char(',')))
            out << part.trimmed();
        return out;
    }

    // source and fields are required, and field names must be unique ignoring case. Sort names
    // must match a field ignoring case and are stored as spelled under fields.
    bool readData()
    {
        std::map<QString, Entry> e;
        if (!keyValues(QStringLiteral("data"),
                       {QStringLiteral("source"), QStringLiteral("fields"), QStringLiteral("sort"),
                        QStringLiteral("first row is heading")}, &e))
            return false;
        ReportTemplate& r = result_.report;
        if (!e.count(QStringLiteral("source")) || e[QStringLiteral("source")].value.isEmpty())
            return fail(QStringLiteral("[Data] braucht eine Quelle (source = ...)."));
        r.source = e[QStringLiteral("source")].value;
        if (!e.count(QStringLiteral("fields")))
            return fail(QStringLiteral("[Data] braucht die Felder der Quelle (fields = ...)."));
        const Entry& fields = e[QStringLiteral("fields")];
        for (const QString& f : list(fields.value)) {
            if (f.isEmpty())
                return fail(QStringLiteral("Leerer Feldname in »fields«."), fields.line);
            for (const QString& known : std::as_const(r.fields))
                if (known.compare(f, Qt::CaseInsensitive) == 0)
                    return fail(QStringLiteral("Feld »%1« steht doppelt.").arg(f), fields.line);
            r.fields << f;
        }
        if (e.count(QStringLiteral("sort"))) {
            const Entry& sort = e[QStringLiteral("sort")];
            for (const QString& s : list(sort.value)) {
                const auto known = std::find_if(r.fields.cbegin(), r.fields.cend(), [&s](const QString& f) {
                    return f.compare(s, Qt::CaseInsensitive) == 0;
                });
                if (known == r.fields.cend())
                    return fail(QStringLiteral("Sortierfeld »%1« steht nicht unter »fields«.").arg(s), sort.line);
                r.sortFields << *known;
            }
        }
        if (e.count(QStringLiteral("first row is heading"))
            && !yesNo(e[QStringLiteral("first row is heading")], &r.firstRowIsHeading))
            return false;
        return true;
    }

    // Each line goes whole to Formula::parseDefinition, which separates name and expression. Only
    // the qualified field names are passed, with an empty formula list. This runs after readData
    // because fieldNames depends on source and fields. Duplicate formula names are compared
    // without case.
    bool readFormulas()
    {
        ReportTemplate& r = result_.report;
        const FormulaNames names{r.fieldNames().fields, {}};
        for (const Line& line : sections_[QStringLiteral("formulas")]) {
            const ParsedDefinition parsed = Formula::parseDefinition(line.text, names);
            if (!parsed.ok())
                return fail(parsed.error.message + QLatin1Char('.'), line.number);
            if (r.formulaNames().contains(parsed.definition.name, Qt::CaseInsensitive))
                return fail(QStringLiteral("Formel »%1« steht doppelt.").arg(parsed.definition.name), line.number);
            r.formulas << parsed.definition;
        }
        return true;
    }

    // Content is parsed against both field and formula names, which is why this runs after
    // readFormulas. A | inside a heading or content adds a part and changes how the line is read.
    // Headings may be empty. Widths must be 1 to 1000 mm, alignment defaults to left, and at least
    // one column is required.
    bool readColumns()
    {
        ReportTemplate& r = result_.report;
        const FormulaNames names{r.fieldNames().fields, r.formulaNames()};
        for (const Line& line : sections_[QStringLiteral("columns")]) {
            const QStringList parts = line.text.split(QLatin1Char('|'));
            if (parts.size() < 3 || parts.size() > 4)
                return fail(QStringLiteral("Spalte als »Überschrift | Breite in mm | Inhalt [| left/right/center]« erwartet."),
                            line.number);
            ReportColumn column;
            column.heading = parts.at(0).trimmed();
            const auto width = millimetres(parts.at(1), line.number);
            if (!width)
                return false;
            if (*width < 1)
                return fail(QStringLiteral("Eine Spalte braucht mindestens 1 mm Breite."), line.number);
            column.widthMm = *width;
            column.contentText = parts.at(2).trimmed();
            const ParsedFormula content = Formula::parse(column.contentText, names);
            if (!content.ok())
                return fail(QStringLiteral("Spalteninhalt: ") + content.error.message + QLatin1Char('.'), line.number);
            column.content = content.tree;
            if (parts.size() == 4) {
                const QString a = parts.at(3).trimmed().toLower();
                if (a == QLatin1String("left"))
                    column.alignment = Qt::AlignLeft;
                else if (a == QLatin1String("right"))
                    column.alignment = Qt::AlignRight;
                else if (a == QLatin1String("center"))
                    column.alignment = Qt::AlignHCenter;
                else
                    return fail(QStringLiteral("Ausrichtung »%1« ist unbekannt (left, right, center).").arg(parts.at(3).trimmed()),
                                line.number);
            }
            r.columns << column;
        }
        if (r.columns.isEmpty())
            return fail(QStringLiteral("Die Vorlage hat keine Spalten ([Columns])."));
        return true;
    }

    // Without the section, rowLabelWidthMm stays 0. With it, width is required and must be at
    // least 1 mm, and numbered keys place texts by row. For example, "3 = Total" alone gives
    // rowLabels ["", "", "Total"]. The map visits "10" before "2", which the padding makes
    // harmless. Numbers above 10000 fail, which bounds the padding.
    bool readRowLabels()
    {
        if (!sections_.count(QStringLiteral("row labels")))
            return true;
        std::map<QString, Entry> e;
        if (!keyValues(QStringLiteral("row labels"), {QStringLiteral("heading"), QStringLiteral("width")}, &e, true))
            return false;
        ReportTemplate& r = result_.report;
        if (!e.count(QStringLiteral("width")))
            return fail(QStringLiteral("[Row labels] braucht eine Breite (width = ...)."));
        const auto width = millimetres(e[QStringLiteral("width")].value, e[QStringLiteral("width")].line);
        if (!width)
            return false;
        if (*width < 1)
            return fail(QStringLiteral("Die Zeilenbeschriftung braucht mindestens 1 mm Breite."), e[QStringLiteral("width")].line);
        r.rowLabelWidthMm = *width;
        if (e.count(QStringLiteral("heading")))
            r.rowLabelHeading = e[QStringLiteral("heading")].value;
        for (const auto& [key, entry] : e) {
            bool isNumber = false;
            const int n = key.toInt(&isNumber);
            if (!isNumber)
                continue;
            if (n > 10000)
                return fail(QStringLiteral("Zeilennummer %1 ist zu groß.").arg(n), entry.line);
            while (r.rowLabels.size() < n)
                r.rowLabels << QString();
            r.rowLabels[n - 1] = entry.value;
        }
        return true;
    }

    // Row label width plus all column widths must fit printableWidthMm, with 0.01 mm slack for
    // rounding in sums of decimals. For example, A4 portrait with default margins leaves 210 − 20
    // − 20 = 170 mm, so columns of 60, 60 and 55 mm (175) fail.
    void checkWidths()
    {
        const ReportTemplate& r = result_.report;
        double total = r.rowLabelWidthMm;
        for (const ReportColumn& c : r.columns)
            total += c.widthMm;
        if (total > r.printableWidthMm() + 0.01)
            fail(QStringLiteral("Die Spalten sind zusammen %1 mm breit, auf der Seite ist Platz für %2 mm.")
                     .arg(total, 0, 'f', 1).arg(r.printableWidthMm(), 0, 'f', 1));
    }

    // Filled step by step and returned by read whether or not an error was set.
    LoadedTemplate result_;
    // Lines per lowered section name. operator[] on an absent section creates an empty list, so
    // the readers simply loop over nothing.
    std::map<QString, std::vector<Line>> sections_;
};

}  // namespace

// Qualifies each field with the source: source "company_qry" and field "phoneid" give
// "company_qry.phoneid", the form used in a selection such as {company_qry.phoneid} = 7. Formula
// names are added as well.
FormulaNames ReportTemplate::fieldNames() const
{
    FormulaNames names;
    for (const QString& f : fields)
        names.fields << source + QLatin1Char('.') + f;
    names.formulas = formulaNames();
    return names;
}

// Names in definition order. readFormulas checks each new name against this list, which at that
// point holds only formulas read so far.
QStringList ReportTemplate::formulaNames() const
{
    QStringList names;
    for (const FormulaDefinition& f : formulas)
        names << f.name;
    return names;
}

namespace ReportTemplates {

// Reads text already in memory. fileName serves only to label messages and fill report.fileName.
LoadedTemplate parse(const QString& text, const QString& fileName)
{
    return TemplateReader(fileName).read(text);
}

// Checks, in order, that the path names an existing regular file, that its size is at most
// MaxFileSize, that it opens, and that it is valid UTF-8. Each failure returns at once with an
// error naming the path; parse runs only after all pass.
LoadedTemplate load(const QString& path)
{
    LoadedTemplate result;
    result.report.fileName = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile()) {
        result.error = QStringLiteral("Die Berichtsvorlage »%1« wurde nicht gefunden.").arg(path);
        return result;
    }
    if (info.size() > MaxFileSize) {
        result.error = QStringLiteral("Die Berichtsvorlage »%1« ist zu groß.").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Die Berichtsvorlage »%1« lässt sich nicht lesen: %2").arg(path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // hasError reports any invalid byte sequence, so a file in another encoding is refused instead
    // of being read with replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        result.error = QStringLiteral("Die Berichtsvorlage »%1« ist keine UTF-8-Textdatei.").arg(path);
        return result;
    }
    return parse(text, path);
}

}  // namespace ReportTemplates
