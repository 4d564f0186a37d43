#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Classic message-box styles (buttons + icon + default button) and answers.
namespace Msg {
enum Style {
    OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton2 = 256, DefaultButton3 = 512,
};
enum Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The answers a style offers, in button order.
QList<int> answersOf(int style);
// The answer of the style's default button.
int defaultAnswer(int style);
}  // namespace Msg

struct MessageBoxRequest {
    QString text;
    int style = Msg::OKOnly;
    QString title;
};

class QMessageBox;
class QWidget;

// The dialog that shows a box: the style's German buttons, icon and default
// button, each button's answer in its property "answer", and wide enough
// for its whole title under a window manager.
std::unique_ptr<QMessageBox> makeMessageDialog(const MessageBoxRequest& box, QWidget* parent = nullptr);

// Shows a box and returns the answer. The program shows real dialogs;
// tests install a scripted presenter.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual int present(const MessageBoxRequest& box) = 0;
};

// A presenter that never blocks: records every box and answers from a
// script, or with the box's default button when the script has run out.
class ScriptedPresenter : public MessagePresenter {
public:
    int present(const MessageBoxRequest& box) override;
    QList<MessageBoxRequest> shown;
    QList<int> answers;
};

// The message-box service. The boxes that share values keep text, style,
// title and answer here: a box shows what its own path sets, and the last
// box's values for what it leaves unset.
class MessageBoxes {
public:
    static MessageBoxes& instance();

    // A box on the shared values; unset values stay as the last box left them.
    int shared(const QString& text, std::optional<int> style = std::nullopt,
               std::optional<QString> title = std::nullopt);
    // A box with values of its own; the shared values are not touched.
    int own(const MessageBoxRequest& box);

    // Installs a presenter (the service takes ownership); nullptr restores dialogs.
    void setPresenter(std::unique_ptr<MessagePresenter> presenter);

    QString text;
    int style = Msg::OKOnly;
    QString title;
    int answer = 0;

private:
    MessageBoxes();
    MessagePresenter& presenter();
    std::unique_ptr<MessagePresenter> presenter_;
};
