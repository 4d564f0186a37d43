#include "export/numberactions.h"

#include "export/entryrows.h"
#include "toolkit/messagebox.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

#include <optional>

namespace {

// The entry's number, or nothing after a box that says why.
std::optional<PhoneNumber> numberOf(qint64 key, const QString& boxTitle)
{
    const EntryRows::Read read = EntryRows::read({key});
    QString problem;
    if (!read.error.isEmpty())
        problem = QStringLiteral("Der Eintrag konnte nicht gelesen werden:\n") + read.error;
    else if (read.entries.isEmpty() || read.entries.first().phone().isEmpty())
        problem = QStringLiteral("Für diesen Eintrag ist keine Rufnummer verzeichnet.");
    if (!problem.isEmpty()) {
        MessageBoxes::instance().own({problem, Msg::OKOnly | Msg::Exclamation, boxTitle});
        return std::nullopt;
    }
    return read.entries.first().phone();
}

void copyToClipboard(const PhoneNumber& number)
{
    QGuiApplication::clipboard()->setText(number.forCopying());
}

// Whether the desktop would hand a tel: link to a program. On X11 and
// Wayland, Qt passes any link to xdg-open and calls that a success, so the
// desktop's default handler for tel: is asked first; elsewhere Qt's own
// answer tells.
bool desktopMayHandleTel()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return true;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/tel")});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

namespace NumberActions {

void copy(qint64 key)
{
    if (const auto number = numberOf(key, QStringLiteral("Nummer kopieren")))
        copyToClipboard(*number);
}

void call(qint64 key)
{
    const QString title = QStringLiteral("Anrufen");
    const auto number = numberOf(key, title);
    if (!number)
        return;
    if (desktopMayHandleTel() && QDesktopServices::openUrl(QUrl(number->telUri)))
        return;
    const int answer = MessageBoxes::instance().own(
        {QStringLiteral("Auf diesem Rechner ist kein Telefonprogramm für „tel:“-Verweise eingerichtet."
                        "\n\nSoll die Nummer %1 stattdessen in die Zwischenablage kopiert werden?")
             .arg(number->forCopying()),
         Msg::YesNo | Msg::Question, title});
    if (answer == Msg::Yes)
        copyToClipboard(*number);
}

}  // namespace NumberActions
