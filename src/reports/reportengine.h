#pragma once

#include "reports/reportcontent.h"
#include "reports/reporttemplate.h"
#include "reports/rowsource.h"

#include <QString>

#include <functional>

// Where a run sends the report, numbered as the program numbers them.
enum class ReportDestination { Window = 0, Printer = 1, File = 2 };

// A failed run: a German message for the user; empty when the run went well.
struct ReportError {
    QString message;
    bool failed() const { return !message.isEmpty(); }
};

// Puts a filled report out (on the printer, into a PDF, ...); returns a
// German error text, empty on success.
using ReportOutput = std::function<QString(const ReportTemplate& report, const ReportContent& content,
                                           ReportDestination destination)>;
// Turns a path as the program composes it into a local file path.
using PathResolver = std::function<QString(const QString& path)>;

// The report engine as the printing screens drive it. Each setter only
// keeps its value; run() loads the template, checks every formula, reads
// the rows and hands the result to the output. Nothing throws: every fault
// comes back from run() as a message, and a failed run changes nothing.
class ReportEngine {
public:
    ReportEngine(RowSource rows, ReportOutput output, PathResolver resolvePath = {});

    // The operations in the order the telephone list uses them.
    void setReportFileName(const QString& path);
    void setSelectionFormula(const QString& formula);
    void setFormula(int index, const QString& text);   // "Name = expression"; 0 to 3 in use
    void setDataFile(int index, const QString& path);  // only index 0 exists
    void setConnect(const QString& connectString);
    void setPassword(const QString& password);
    void setDestination(ReportDestination destination);
    ReportError run();

    QString reportFileName() const { return reportFileName_; }
    ReportDestination destination() const { return destination_; }
    const ReportSettings& settings() const { return settings_; }

    // What run() would put out today, without putting it out.
    struct Prepared {
        ReportTemplate report;
        FilledReport filled;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };
    Prepared prepare(const QDate& printDate) const;

private:
    RowSource rows_;
    ReportOutput output_;
    PathResolver resolvePath_;
    QString reportFileName_;
    ReportSettings settings_;
    QString settingError_;
    ReportDestination destination_ = ReportDestination::Printer;
};
