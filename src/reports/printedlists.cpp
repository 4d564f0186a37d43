#include "reports/printedlists.h"

#include "base/paths.h"
#include "base/state.h"
#include "data/database.h"
#include "reports/printqueue.h"
#include "reports/reportlayout.h"
#include "reports/reportrenderer.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

ReportOutput& overriddenOutput()
{
    static ReportOutput output;
    return output;
}

// Where the last run of the default output went: a PDF's path, or empty
// when it went to the printer.
QString& lastPdfPath()
{
    static QString path;
    return path;
}

// The reference database, or the file the program passed, through the
// program's engine with its collation and like().
RowResult readRows(const RowRequest& request)
{
    const QString file = request.dataFile.isEmpty() ? state().databaseFile : request.dataFile;
    const auto db = Database::open(Paths::resolve(file));
    if (!db.ok())
        return {{}, {}, db.error.message};
    const auto [rows, error] = db.value->query(request.sql, request.parameters);
    if (error.failed())
        return {{}, {}, error.message};
    RowResult result;
    result.columns = rows.columns();
    result.rows.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantList row;
        row.reserve(rows.columnCount());
        for (int c = 0; c < rows.columnCount(); ++c)
            row << rows.value(r, c);
        result.rows << row;
    }
    return result;
}

// The user's documents folder: $XDG_DOCUMENTS_DIR, else the desktop's own
// setting, else the home folder.
QString documentsFolder()
{
    QString folder = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString pdfFileFor(const QString& title)
{
    const QString folder = documentsFolder();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QDir(folder).filePath(QStringLiteral("%1 %2.pdf").arg(title, stamp));
}

// The program's output: the default printer, or a PDF in the user's
// documents folder where the machine has no printer.
PrintedLists::PrinterChooser& overriddenChooser()
{
    static PrintedLists::PrinterChooser chooser;
    return chooser;
}

// Without a default printer: the desktop's print dialog over the printers
// there are, the first chosen.
std::optional<QString> choosePrinter(const QStringList& printers)
{
    if (overriddenChooser())
        return overriddenChooser()(printers);
    QPrinter printer(QPrinterInfo::printerInfo(printers.first()));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    MousePointer::set(MousePointer::Default);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printer.printerName();
}

// The program's output: the default printer, or the printer the user
// chooses where there are printers but none is the default, or a PDF in
// the user's documents folder where the machine has no printer. A list for
// a printer goes to its queue as a PDF, so that a queue that does not take
// it is told.
QString printOrSave(const ReportTemplate& report, const ReportContent& content, ReportDestination)
{
    const ReportLayout layout = ReportLayouts::layout(report, content);
    QString printer = QPrinterInfo::defaultPrinterName();
    if (printer.isEmpty()) {
        const QStringList printers = QPrinterInfo::availablePrinterNames();
        if (printers.isEmpty()) {
            lastPdfPath() = pdfFileFor(content.title.isEmpty() ? QStringLiteral("Liste") : content.title);
            return ReportRenderer::writePdf(layout, lastPdfPath());
        }
        const std::optional<QString> chosen = choosePrinter(printers);
        if (!chosen)
            return QStringLiteral("Es wurde kein Drucker gewählt.");
        printer = *chosen;
    }
    const QTemporaryDir folder;
    const QString job = folder.filePath(QStringLiteral("liste.pdf"));
    if (const QString error = ReportRenderer::writePdf(layout, job); !error.isEmpty())
        return error;
    return PrintQueue::submit(printer, job, content.title);
}

ReportEngine engine()
{
    lastPdfPath().clear();
    return ReportEngine(readRows, overriddenOutput() ? overriddenOutput() : ReportOutput(printOrSave), Paths::resolve);
}

// After a run: where the list went, or why it could not be printed. True
// when the list is out.
bool tellOutcome(const ReportError& error, const QString& boxTitle)
{
    MousePointer::set(MousePointer::Default);
    if (error.failed()) {
        MessageBoxes::instance().own({QStringLiteral("Die Liste konnte nicht gedruckt werden:\n") + error.message,
                                      Msg::OKOnly | Msg::Exclamation, boxTitle});
        return false;
    }
    if (!lastPdfPath().isEmpty()) {
        MessageBoxes::instance().own({QStringLiteral("Es ist kein Drucker eingerichtet. Ihre Liste wurde als PDF-Datei gespeichert:\n")
                                          + QDir::toNativeSeparators(lastPdfPath()),
                                      Msg::OKOnly | Msg::Information, boxTitle});
        return true;
    }
    MessageBoxes::instance().shared(QStringLiteral("Ihre Liste wird gedruckt!"),
                                    Msg::OKCancel | Msg::Information | Msg::DefaultButton2, boxTitle);
    return true;
}

// A question or a notice in a message box: text, style, title.
struct Box {
    const char* text = nullptr;
    int style = 0;
    const char* title = nullptr;
};

// A printed list: its template under the program folder, the question
// asked before printing (its title also titles the closing box), and for a
// list of the collected entries the box shown when none are collected
// (no text: nothing is said) and the formula fields of its columns.
struct PrintedList {
    const char* name;
    const char* templateFile;
    Box question;
    bool ofCollectedEntries = false;
    Box nothingCollected = {};
    const char* formulas[4] = {};
};

const PrintedList lists[] = {
    {.name = "Telefonliste",
     .templateFile = "\\Reports\\mail.rpt",
     .question = {"Möchten Sie jetzt die ausgesuchten Telefonnummern ausdrucken?",
                  Msg::YesNo | Msg::Information | Msg::DefaultButton2, "Telefonliste"},
     .ofCollectedEntries = true,
     .nothingCollected = {"Bitte wählen Sie vor dem Drucken die gewünschten Nummern aus!", Msg::OKOnly | Msg::Information,
                          "Druckliste"},
     .formulas = {"Company = {Company_qry.Company}", "Phone = {Company_qry.CityDialCode} + ' ' + {Company_qry.Phoneno}",
                  "phonetype = {Company_qry.PhoneType}", "faxno = {Company_qry.fax}"}},
    {.name = "Telefonliste beim Beenden",
     .templateFile = "\\Reports\\mail.rpt",
     .question = {"Möchten Sie die ausgewählten Datensätze jetzt drucken ?",
                  Msg::YesNo | Msg::Information | Msg::DefaultButton2, "Ausgewählte Datensätze drucken"},
     .ofCollectedEntries = true,
     .formulas = {"Company = {Company_qry.Company}", "Phone = {Company_qry.CityDialCode} + ' ' + {Company_qry.Phoneno}",
                  "phonetype = {Company_qry.PhoneType}", "faxno = {Company_qry.fax}"}},
    {.name = "Vorwahlen",
     .templateFile = "\\Reports\\dialcod.rpt",
     .question = {"Möchten Sie die Tabelle ausdrucken?", Msg::YesNo | Msg::Exclamation | Msg::DefaultButton2,
                  "Vorwahl Druck"}},
};

const PrintedList* find(const QString& name)
{
    for (const PrintedList& list : lists)
        if (name == QString::fromUtf8(list.name))
            return &list;
    return nullptr;
}

int ask(const Box& box)
{
    return MessageBoxes::instance().shared(QString::fromUtf8(box.text), box.style, QString::fromUtf8(box.title));
}

void print(const PrintedList& list)
{
    SharedState& s = state();
    ReportEngine report = engine();
    report.setReportFileName(s.programFolder + QString::fromUtf8(list.templateFile));
    const HourglassGuard hourglass;
    if (list.ofCollectedEntries) {
        report.setSelectionFormula(s.reportSelection);
        for (int i = 0; i < int(std::size(list.formulas)) && list.formulas[i]; ++i)
            report.setFormula(i, QString::fromUtf8(list.formulas[i]));
        report.setDataFile(0, s.databaseFile);
        report.setConnect(s.connectString);
        report.setPassword(QStringLiteral("mopal"));
    }
    const ReportError error = report.run();
    report.setDestination(ReportDestination::Printer);
    // A list that could not be printed keeps its entries for another try.
    if (tellOutcome(error, QString::fromUtf8(list.question.title)) && list.ofCollectedEntries)
        s.reportSelection.clear();
}

}  // namespace

namespace PrintedLists {

void setOutput(ReportOutput output)
{
    overriddenOutput() = std::move(output);
}

void setPrinterChooser(PrinterChooser chooser)
{
    overriddenChooser() = std::move(chooser);
}

QStringList templateFiles()
{
    QStringList files;
    for (const PrintedList& list : lists)
        if (!files.contains(QString::fromUtf8(list.templateFile)))
            files << QString::fromUtf8(list.templateFile);
    return files;
}

bool tellNothingCollected(const QString& name)
{
    const PrintedList* list = find(name);
    if (!list || !list->ofCollectedEntries || !state().reportSelection.isEmpty())
        return false;
    if (list->nothingCollected.text)
        ask(list->nothingCollected);
    return true;
}

bool print(const QString& name)
{
    const PrintedList* list = find(name);
    if (!list)
        return false;
    if (tellNothingCollected(name))
        return true;
    if (ask(list->question) == Msg::Yes)
        print(*list);
    return true;
}

}  // namespace PrintedLists

