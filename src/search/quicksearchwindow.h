#pragma once

#include "toolkit/form.h"

#include <QThread>

#include <atomic>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QuickSearch;
struct SearchAnswer;

// "Schnellsuche": one text field, and below it the hits of what is typed,
// grouped by kind under a heading with their count. Each keystroke's search
// runs in a thread of its own: typing never waits for it, and a search that
// a newer keystroke overtook is stopped and its hits never shown.
class QuickSearchWindow : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    // The hits read of each kind.
    static constexpr int hitsPerKind = 50;

    QuickSearchWindow();
    ~QuickSearchWindow() override;
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Takes the typed text anew (the window was asked for again).
    void focusSearchField();

signals:
    // The hits of the latest keystroke are on the screen.
    void hitsShown();

private:
    void search(const QString& text);
    void showAnswer(const SearchAnswer& answer);
    void openHit(QListWidgetItem* item);
    bool moveIntoHits();

    QLineEdit* txtSearch_;
    QListWidget* lstHits_;
    QLabel* lblStatus_;
    QThread thread_;
    QObject* searcher_;  // lives in thread_: the searches run there
    std::shared_ptr<QuickSearch> search_;
    std::shared_ptr<std::atomic<quint64>> latest_;
};
