/*
 * Turns a report template and the program's settings into a select with bound parameters, and then
 * into printable text. query() copies the template, puts the program's formula texts in place of
 * the template's, compiles the selection formula into a SQL condition and builds the select.
 * fill() runs that select through the row source and checks that every template field came back.
 * It then evaluates each column's content formula per row into cell text. Every failure ends the
 * work at once and comes back as a German message in the error field.
 */
#include "reports/reportcontent.h"

#include "reports/reportsql.h"

#include <QHash>

namespace {

QString cellText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// Puts the program's formula texts in place of the template's, by name.
QString applyFormulas(ReportTemplate* report, const QMap<int, QString>& formulas)
{
    // Definitions are parsed against the template's field names alone.
    const FormulaNames names{report->fieldNames().fields, {}};
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it) {
        const QString where = QStringLiteral("Formel %1: ").arg(it.key());
        // QMap iterates keys in ascending order, so a negative index is met before any formula has
        // been replaced.
        if (it.key() < 0)
            return where + QStringLiteral("Die Nummer muss 0 oder größer sein.");
        // A blank text leaves the template's formula as it is.
        if (it.value().trimmed().isEmpty())
            continue;
        const ParsedDefinition parsed = Formula::parseDefinition(it.value(), names);
        if (!parsed.ok())
            return where + parsed.error.message + QLatin1Char('.');
        // Names match ignoring case. A program formula can only replace one the template already
        // defines; it cannot add a new one.
        auto known = std::find_if(report->formulas.begin(), report->formulas.end(), [&parsed](const FormulaDefinition& f) {
            return f.name.compare(parsed.definition.name, Qt::CaseInsensitive) == 0;
        });
        if (known == report->formulas.end())
            return where + QStringLiteral("Die Berichtsvorlage kennt keine Formel »%1«.").arg(parsed.definition.name);
        // The whole definition is replaced, but the template's spelling of the name is kept.
        const QString templateName = known->name;
        *known = parsed.definition;
        known->name = templateName;
    }
    return QString();
}

}  // namespace

namespace ReportContents {

Query query(const ReportTemplate& report, const ReportSettings& settings)
{
    // q.report is a copy, so the caller's template stays untouched even when a formula is rejected
    // halfway.
    Query q;
    q.report = report;
    q.error = applyFormulas(&q.report, settings.formulas);
    if (!q.error.isEmpty())
        return q;

    SqlCondition condition;
    if (!settings.selectionFormula.trimmed().isEmpty()) {
        // The selection is parsed against the template's field names, like the formulas.
        const ParsedFormula selection = Formula::parse(settings.selectionFormula, {report.fieldNames().fields, {}});
        if (!selection.ok()) {
            q.error = QStringLiteral("Auswahlformel: ") + selection.error.message + QLatin1Char('.');
            return q;
        }
        // Yields condition text with "?" placeholders and the values for them, in the order the
        // placeholders appear.
        const CompiledSelection compiled = ReportSql::condition(*selection.tree);
        if (!compiled.ok()) {
            q.error = QStringLiteral("Auswahlformel: ") + compiled.error.message + QLatin1Char('.');
            return q;
        }
        condition = compiled.condition;
    }
    // An empty condition text leaves out the where clause, so every row of the source is read.
    q.request.sql = ReportSql::select(report.source, report.fields, condition.text, report.sortFields);
    q.request.parameters = condition.parameters;
    q.request.dataFile = settings.dataFile;
    q.request.connectString = settings.connectString;
    q.request.password = settings.password;
    return q;
}

FilledReport fill(const ReportTemplate& report, const ReportSettings& settings,
                  const RowSource& rows, const QDate& printDate)
{
    FilledReport filled;
    const Query q = query(report, settings);
    // The request is copied before the error check, so a failed run still shows what was, or would
    // have been, selected.
    filled.request = q.request;
    if (!q.error.isEmpty()) {
        filled.error = q.error;
        return filled;
    }
    // An empty row source callable is reported instead of being called.
    if (!rows) {
        filled.error = QStringLiteral("Für den Bericht ist keine Datenquelle eingerichtet.");
        return filled;
    }
    RowResult result;
    // Any exception from the row source becomes an ordinary read error, so nothing escapes fill().
    try {
        result = rows(q.request);
    } catch (...) {
        result.error = QStringLiteral("unerwarteter Fehler beim Lesen");
    }
    if (!result.error.isEmpty()) {
        filled.error = QStringLiteral("Die Daten des Berichts lassen sich nicht lesen: ") + result.error;
        return filled;
    }

    // Result columns are keyed in lower case, so template fields match them ignoring case. With
    // duplicate column names, the last index wins.
    QHash<QString, int> columnOf;
    for (int i = 0; i < result.columns.size(); ++i)
        columnOf.insert(result.columns.at(i).toLower(), i);
    for (const QString& f : report.fields) {
        if (!columnOf.contains(f.toLower())) {
            filled.error = QStringLiteral("Die Quelle »%1« liefert das Feld »%2« nicht.").arg(report.source, f);
            return filled;
        }
    }

    // From here on, the copy carrying the program's formulas is used.
    const ReportTemplate& r = q.report;
    ReportContent& c = filled.content;
    c.title = r.title;
    c.subtitle = r.subtitle;
    if (r.printDate)
        c.dateText = QStringLiteral("Gedruckt am ") + printDate.toString(QStringLiteral("dd.MM.yyyy"));
    // A positive label width adds a leading column with its own heading, width and left alignment.
    // headings, widthsMm and alignments then run one longer than r.columns.
    const bool labels = r.rowLabelWidthMm > 0;
    if (labels) {
        c.headings << r.rowLabelHeading;
        c.widthsMm << r.rowLabelWidthMm;
        c.alignments << Qt::AlignLeft;
    }
    for (const ReportColumn& column : r.columns) {
        c.headings << column.heading;
        c.widthsMm << column.widthMm;
        c.alignments << column.alignment;
    }

    // Both lookups read the row through this pointer. It is set before any cell of that row is
    // evaluated.
    const QVariantList* row = nullptr;
    const Formula::FieldLookup field = [&](const QString&, const QString& column) {
        const int i = columnOf.value(column.toLower(), -1);
        // A column index beyond the row's values gives an invalid QVariant, which prints as an
        // empty cell.
        return i >= 0 && i < row->size() ? row->at(i) : QVariant();
    };
    // Evaluates the first formula whose name matches ignoring case, against the current row. An
    // unknown name gives an invalid value.
    const Formula::FormulaLookup formula = [&](const QString& name) {
        for (const FormulaDefinition& f : r.formulas)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return Formula::evaluate(*f.tree, field);
        return QVariant();
    };

    int labelIndex = 0;
    for (int i = 0; i < result.rows.size(); ++i) {
        row = &result.rows.at(i);
        QStringList cells;
        for (const ReportColumn& column : r.columns)
            cells << cellText(Formula::evaluate(*column.content, field, formula));
        // With firstRowIsHeading, the first fetched row supplies the column headings and is not
        // printed. The +1 skips the label heading. Labels count only the printed rows.
        if (i == 0 && r.firstRowIsHeading) {
            for (int k = 0; k < cells.size(); ++k)
                c.headings[k + (labels ? 1 : 0)] = cells.at(k);
            continue;
        }
        if (labels)
            cells.prepend(r.rowLabels.value(labelIndex++));
        c.rows << cells;
    }
    return filled;
}

}  // namespace ReportContents
