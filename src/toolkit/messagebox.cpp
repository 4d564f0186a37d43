/*
 * Builds and shows classic-style message boxes. The low four bits of a style pick the buttons,
 * bits 0x70 pick the icon and bits 0xF00 pick the default button, and each dialog button carries
 * its answer in the property "answer". MessageBoxes is one program-wide service that hands every
 * box to a presenter, creating a dialog presenter on first use unless another was installed.
 * shared() first updates the stored text, style and title, while own() leaves them untouched.
 */
#include "toolkit/messagebox.h"

#include "base/names.h"
#include "toolkit/look.h"
#include "toolkit/pointer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace Msg {

QList<int> answersOf(int style)
{
    // Only the low four bits choose the button set; OKOnly and any unlisted value, such as 6, fall
    // to a lone OK.
    switch (style & 0x0F) {
    case OKCancel: return {OK, Cancel};
    case AbortRetryIgnore: return {Abort, Retry, Ignore};
    case YesNoCancel: return {Yes, No, Cancel};
    case YesNo: return {Yes, No};
    case RetryCancel: return {Retry, Cancel};
    default: return {OK};
    }
}

int defaultAnswer(int style)
{
    const QList<int> answers = answersOf(style);
    // Bits 8 to 11 give the default's position. YesNoCancel + DefaultButton2 (3 + 256) gives index
    // 1, which is No. An index past the buttons, such as DefaultButton3 on YesNo, falls back to
    // the first answer.
    const int index = (style & 0xF00) / 256;
    return answers.value(index, answers.first());
}

}  // namespace Msg

namespace {

QString buttonText(int answer)
{
    switch (answer) {
    case Msg::OK: return QStringLiteral("OK");
    // Cancel and Abort share this caption, and roleOf gives both the reject role.
    case Msg::Cancel: return QStringLiteral("Abbrechen");
    case Msg::Abort: return QStringLiteral("Abbrechen");
    case Msg::Retry: return QStringLiteral("Wiederholen");
    case Msg::Ignore: return QStringLiteral("Ignorieren");
    case Msg::Yes: return QStringLiteral("Ja");
    case Msg::No: return QStringLiteral("Nein");
    }
    return QString();
}

QMessageBox::ButtonRole roleOf(int answer)
{
    switch (answer) {
    case Msg::Yes: return QMessageBox::YesRole;
    case Msg::No: return QMessageBox::NoRole;
    case Msg::Cancel:
    case Msg::Abort: return QMessageBox::RejectRole;
    default: return QMessageBox::AcceptRole;
    }
}

class DialogPresenter : public MessagePresenter {
public:
    int present(const MessageBoxRequest& box) override
    {
        // The box is parented to whichever window is active; with none, it has no parent.
        const std::unique_ptr<QMessageBox> dialog = makeMessageDialog(box, QApplication::activeWindow());
        // A box always shows the arrow; the pointer state is restored after.
        const MousePointer::Shape before = MousePointer::current();
        MousePointer::set(MousePointer::Default);
        dialog->exec();
        MousePointer::set(before);
        const QAbstractButton* clicked = dialog->clickedButton();
        // A box closed without a button click answers with the style's default.
        return clicked ? clicked->property("answer").toInt() : Msg::defaultAnswer(box.style);
    }
};

QMessageBox::Icon iconOf(int style)
{
    // Only bits 0x70 choose the icon, so a combination such as 80 (16 + 64) shows no icon.
    switch (style & 0x70) {
    case Msg::Critical: return QMessageBox::Critical;
    case Msg::Question: return QMessageBox::Question;
    case Msg::Exclamation: return QMessageBox::Warning;
    case Msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The box sizes itself to its text; a row as wide as the title bar needs
// keeps the title whole.
void keepTitleWhole(QMessageBox& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    // The horizontal margins of the dialog and its grid are taken off, so the spacer plus margins
    // comes to exactly the width titleBarWidth asks for.
    const int frame = dialog.contentsMargins().left() + dialog.contentsMargins().right() + grid->contentsMargins().left()
                      + grid->contentsMargins().right();
    // The spacer goes in a new bottom row spanning every column, and its width acts as a minimum
    // the grid cannot shrink below.
    grid->addItem(new QSpacerItem(Look::titleBarWidth(dialog.windowTitle()) - frame, 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageDialog(const MessageBoxRequest& box, QWidget* parent)
{
    auto dialog = std::make_unique<QMessageBox>(parent);
    dialog->setWindowTitle(box.title);
    dialog->setText(box.text);
    dialog->setIcon(iconOf(box.style));
    const QList<int> answers = Msg::answersOf(box.style);
    QList<QAbstractButton*> buttons;
    for (int a : answers) {
        buttons << dialog->addButton(buttonText(a), roleOf(a));
        buttons.last()->setProperty("answer", a);
    }
    // defaultAnswer always yields one of answersOf's values, so this index points at a real
    // button.
    const int defaultIndex = answers.indexOf(Msg::defaultAnswer(box.style));
    dialog->setDefaultButton(qobject_cast<QPushButton*>(buttons.value(defaultIndex)));
    // Esc takes Cancel where offered and a lone OK otherwise; for sets such as YesNo, no escape
    // button is set here.
    if (answers.contains(Msg::Cancel))
        dialog->setEscapeButton(buttons.value(answers.indexOf(Msg::Cancel)));
    else if (answers.size() == 1)
        dialog->setEscapeButton(buttons.first());
    keepTitleWhole(*dialog);
    return dialog;
}

int ScriptedPresenter::present(const MessageBoxRequest& box)
{
    shown << box;
    // Scripted answers are consumed in order, one per box, then the default answer takes over.
    return answers.isEmpty() ? Msg::defaultAnswer(box.style) : answers.takeFirst();
}

MessageBoxes& MessageBoxes::instance()
{
    static MessageBoxes service;
    return service;
}

MessageBoxes::MessageBoxes()
    : title(QString::fromUtf8(Names::applicationTitle))
{
}

MessagePresenter& MessageBoxes::presenter()
{
    // Created lazily, this also restores real dialogs after setPresenter(nullptr).
    if (!presenter_)
        presenter_ = std::make_unique<DialogPresenter>();
    return *presenter_;
}

void MessageBoxes::setPresenter(std::unique_ptr<MessagePresenter> p)
{
    presenter_ = std::move(p);
}

int MessageBoxes::shared(const QString& newText, std::optional<int> newStyle,
                         std::optional<QString> newTitle)
{
    // Text is always replaced, style and title only when passed, and the answer is kept for later
    // readers.
    text = newText;
    if (newStyle)
        style = *newStyle;
    if (newTitle)
        title = *newTitle;
    answer = presenter().present({text, style, title});
    return answer;
}

int MessageBoxes::own(const MessageBoxRequest& box)
{
    return presenter().present(box);
}
