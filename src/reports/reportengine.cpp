/*
 * Keeps what the printing screens set, one setter per value, and acts only in run(). prepare()
 * first reports any setting error, then a missing template name. It then loads the template
 * through the optional path resolver and fills it from the row source. run() prepares with today's
 * date and hands the template and the filled content to the output.
 */
#include "reports/reportengine.h"

ReportEngine::ReportEngine(RowSource rows, ReportOutput output, PathResolver resolvePath)
    : rows_(std::move(rows)), output_(std::move(output)), resolvePath_(std::move(resolvePath))
{
}

void ReportEngine::setReportFileName(const QString& path)
{
    reportFileName_ = path;
}

void ReportEngine::setSelectionFormula(const QString& formula)
{
    settings_.selectionFormula = formula;
}

void ReportEngine::setFormula(int index, const QString& text)
{
    settings_.formulas[index] = text;
}

void ReportEngine::setDataFile(int index, const QString& path)
{
    // A nonzero index is not applied. It records an error that prepare() reports. No setter clears
    // it, so every later run of this engine fails with it.
    if (index == 0)
        settings_.dataFile = path;
    else
        settingError_ = QStringLiteral("Datendatei %1: Ein Bericht liest nur aus Datendatei 0.").arg(index);
}

void ReportEngine::setConnect(const QString& connectString)
{
    settings_.connectString = connectString;
}

void ReportEngine::setPassword(const QString& password)
{
    settings_.password = password;
}

void ReportEngine::setDestination(ReportDestination destination)
{
    destination_ = destination;
}

ReportEngine::Prepared ReportEngine::prepare(const QDate& printDate) const
{
    Prepared p;
    if (!settingError_.isEmpty()) {
        p.error = settingError_;
        return p;
    }
    // A name of only whitespace counts as missing.
    if (reportFileName_.trimmed().isEmpty()) {
        p.error = QStringLiteral("Es ist keine Berichtsvorlage angegeben.");
        return p;
    }
    // Without a resolver, the name is loaded as given.
    const LoadedTemplate loaded = ReportTemplates::load(resolvePath_ ? resolvePath_(reportFileName_) : reportFileName_);
    if (!loaded.ok()) {
        p.error = loaded.error;
        return p;
    }
    p.report = loaded.report;
    p.filled = ReportContents::fill(loaded.report, settings_, rows_, printDate);
    p.error = p.filled.error;
    return p;
}

ReportError ReportEngine::run()
{
    // Every exception from loading, filling or the output becomes one German message, so run()
    // does not throw.
    try {
        const Prepared p = prepare(QDate::currentDate());
        if (!p.ok())
            return {p.error};
        if (!output_)
            return {QStringLiteral("Für den Bericht ist keine Ausgabe eingerichtet.")};
        // The output's text becomes the result as it is: empty means success.
        return {output_(p.report, p.filled.content, destination_)};
    } catch (...) {
        return {QStringLiteral("Der Bericht konnte wegen eines unerwarteten Fehlers nicht gedruckt werden.")};
    }
}
