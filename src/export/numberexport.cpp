#include "export/numberexport.h"

#include "export/entryrows.h"
#include "toolkit/messagebox.h"
#include "toolkit/pointer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>

namespace {

const QString boxTitle = QStringLiteral("Liste exportieren");

NumberExport::Chooser& overriddenChooser()
{
    static NumberExport::Chooser chooser;
    return chooser;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool isDefaultFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    for (const ExportFormat format : ExportFormats::all)
        if (name == ExportFormats::defaultFileName(format))
            return true;
    return name.isEmpty();
}

// Qt's own texts in German while it lives, where Qt's translations are
// installed: the save dialog that Qt draws where the desktop has none, and
// the reasons Qt gives for a file it cannot write.
class QtTextsInGerman {
public:
    QtTextsInGerman()
    {
        installed_ = translator_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                     && QCoreApplication::installTranslator(&translator_);
    }
    ~QtTextsInGerman()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
    }
    QtTextsInGerman(const QtTextsInGerman&) = delete;
    QtTextsInGerman& operator=(const QtTextsInGerman&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

// Names a file's type in Qt's dialog by its name alone: told by its
// contents, a file whose reading waits for data (in /proc) would stop the
// program.
class TypeByName : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

// The desktop's own save dialog, or Qt's where the desktop has none.
std::optional<NumberExport::Choice> askDesktop()
{
    TypeByName types;
    QFileDialog dialog(QApplication::activeWindow(), boxTitle, documentsFolder());
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks itself, in German, also for the name with its suffix added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const ExportFormat format : ExportFormats::all)
        filters << ExportFormats::nameFilter(format);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(ExportFormats::nameFilter(ExportFormat::VCard));
    dialog.selectFile(ExportFormats::defaultFileName(ExportFormat::VCard));
    // The suggested name follows the format chosen, until the user names the file.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        if (isDefaultFileName(dialog.selectedFiles().value(0)))
            dialog.selectFile(ExportFormats::defaultFileName(ExportFormats::ofNameFilter(filter)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return NumberExport::Choice{dialog.selectedFiles().first(), ExportFormats::ofNameFilter(dialog.selectedNameFilter())};
}

std::optional<NumberExport::Choice> choose()
{
    return overriddenChooser() ? overriddenChooser()() : askDesktop();
}

void tell(const QString& text, int icon)
{
    MousePointer::set(MousePointer::Default);
    MessageBoxes::instance().own({text, Msg::OKOnly | icon, boxTitle});
}

bool mayReplace(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return true;
    return MessageBoxes::instance().own(
               {QStringLiteral("Die Datei „%1“ gibt es schon.\n\nSoll sie ersetzt werden?").arg(QDir::toNativeSeparators(path)),
                Msg::YesNo | Msg::Question | Msg::DefaultButton2, boxTitle})
           == Msg::Yes;
}

// Why a file could not be written, in German.
QString reasonOf(const QSaveFile& file, const QFileInfo& target)
{
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return QStringLiteral("Sie haben keine Berechtigung, dort eine Datei zu speichern.");
    return QStringLiteral("Das System meldet: %1.").arg(file.errorString());
}

}  // namespace

namespace NumberExport {

void setChooser(Chooser chooser)
{
    overriddenChooser() = std::move(chooser);
}

QString write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("„%1“ ist kein Ordner.").arg(QDir::toNativeSeparators(folder.filePath()));
    QSaveFile file(path);
    // Flushed before the commit: a commit that flushes only on closing
    // reports a full disk as success and leaves an empty file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return reasonOf(file, target);
    return {};
}

void exportEntries(const QList<qint64>& keys)
{
    const QtTextsInGerman german;
    const std::optional<Choice> choice = choose();
    if (!choice || choice->path.isEmpty())
        return;
    const ExportFormats::Target target = ExportFormats::target(choice->path, choice->filter);
    if (!mayReplace(target.path))
        return;
    MousePointer::set(MousePointer::Hourglass);
    const EntryRows::Read read = EntryRows::read(keys);
    if (!read.error.isEmpty()) {
        tell(QStringLiteral("Die Einträge konnten nicht gelesen werden:\n") + read.error, Msg::Exclamation);
        return;
    }
    const QString reason = write(target.path, ExportFormats::contents(target.format, read.entries));
    const QString file = QDir::toNativeSeparators(target.path);
    if (!reason.isEmpty()) {
        tell(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2").arg(file, reason), Msg::Exclamation);
        return;
    }
    tell(QStringLiteral("Die Liste mit %1 %2 wurde als %3 gespeichert:\n%4")
             .arg(read.entries.size())
             .arg(read.entries.size() == 1 ? QStringLiteral("Eintrag") : QStringLiteral("Einträgen"))
             .arg(ExportFormats::fileKind(target.format), file),
         Msg::Information);
}

}  // namespace NumberExport
