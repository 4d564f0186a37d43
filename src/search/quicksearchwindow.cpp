/*
 * Runs the Schnellsuche window. Each change of the text field bumps a generation counter shared
 * with the worker, interrupts the running find and queues a new one on searcher_, which lives in
 * thread_. The worker drops stale work before and after find, and posts a current answer back to
 * the window's thread. There showAnswer rebuilds the list from disabled headings and hit items,
 * which HitDelegate paints from the markup stored in each item. openHit closes the window and
 * navigates by the hit's kind and target, and key presses move focus between the field and the
 * list.
 */
#include "search/quicksearchwindow.h"

#include "base/navigation.h"
#include "base/paths.h"
#include "base/state.h"
#include "search/quicksearch.h"
#include "toolkit/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>

namespace {

using HitKind = SearchIndex::Kind;

// Item data roles; an empty MarkedRole is what the delegate takes for a heading.
enum Role { KindRole = Qt::UserRole, TargetRole, MarkedRole };

// What a hit is, as a screen reader says it before its text.
QString kindName(HitKind kind)
{
    switch (kind) {
    case HitKind::Entry: return QStringLiteral("Eintrag");
    case HitKind::Term: return QStringLiteral("Begriff");
    case HitKind::City: return QStringLiteral("Stadt");
    case HitKind::Country: return QStringLiteral("Land");
    case HitKind::Scenario: return QStringLiteral("Szenario");
    case HitKind::Fair: return QStringLiteral("Messe");
    case HitKind::Organiser: return QStringLiteral("Messegesellschaft");
    }
    return QString();
}

// The label as rich text with its matched parts in bold.
QString marked(const QString& label, const QStringList& matched)
{
    QString html;
    int done = 0;
    // Parts come sorted by start but may overlap, so each one is clipped to begin where the last
    // bold run ended.
    for (const auto& [start, length] : QuickSearch::matchedParts(label, matched)) {
        const int from = std::max(start, done);
        const int to = start + length;
        // A part lying wholly inside earlier bold text is skipped. Example: parts (0,4) and (2,3)
        // give bold 0 to 4, then bold 4 to 5.
        if (to <= from)
            continue;
        html += label.mid(done, from - done).toHtmlEscaped() + QStringLiteral("<b>")
                + label.mid(from, to - from).toHtmlEscaped() + QStringLiteral("</b>");
        done = to;
    }
    return html + label.mid(done).toHtmlEscaped();
}

// Paints a hit's rich text (the matched parts in bold) and a heading in
// bold on its own.
class HitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString html = index.data(MarkedRole).toString();
        const bool heading = html.isEmpty();
        // The style draws the background, selection and focus with the text cleared; the rich text
        // is drawn over it below.
        item.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        QTextDocument document;
        document.setDefaultFont(option.font);
        document.setDocumentMargin(1);
        // Heading text is escaped here; a hit's markup was already escaped when marked() built it.
        document.setHtml(heading ? QStringLiteral("<b>") + index.data(Qt::DisplayRole).toString().toHtmlEscaped()
                                       + QStringLiteral("</b>")
                                 : html);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        QAbstractTextDocumentLayout::PaintContext context;
        const bool selected = option.state & QStyle::State_Selected;
        // Headings are not selectable (disabled items), yet read in full colour.
        context.palette.setColor(QPalette::Text, option.palette.color(
                                                     QPalette::Active, selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
        painter->save();
        // Hits are indented 12 pixels under their heading. Painting is translated to the text
        // rectangle, so the clip uses that rectangle's local coordinates.
        painter->translate(area.topLeft() + QPoint(heading ? 0 : 12, 0));
        painter->setClipRect(area.translated(-area.topLeft()));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
};

}  // namespace

const WindowDescription QuickSearchWindow::window = {
    .name = "QuickSearchWindow", .title = "Schnellsuche", .width = 9000, .height = 7200,
    .placement = WindowDescription::Centred};

QuickSearchWindow::QuickSearchWindow()
    : Form(window)
    , searcher_(new QObject)
    , latest_(std::make_shared<std::atomic<quint64>>(0))
{
    txtSearch_ = new QLineEdit(this);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setAccessibleName(QStringLiteral("Suchen"));
    txtSearch_->setPlaceholderText(QStringLiteral("Firma, Begriff, Stadt, Land, Szenario oder Messe"));
    txtSearch_->setGeometry(Twips::rect(120, 120, 8760, 390));

    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setWordWrap(true);
    lblStatus_->setGeometry(Twips::rect(120, 600, 8760, 600));
    lblStatus_->hide();

    lstHits_ = new QListWidget(this);
    lstHits_->setObjectName(QStringLiteral("lstHits"));
    lstHits_->setAccessibleName(QStringLiteral("Treffer"));
    lstHits_->setItemDelegate(new HitDelegate(lstHits_));
    lstHits_->setGeometry(Twips::rect(120, 600, 8760, 6480));

    txtSearch_->installEventFilter(this);
    lstHits_->installEventFilter(this);
    connect(txtSearch_, &QLineEdit::textChanged, this, &QuickSearchWindow::search);
    connect(lstHits_, &QListWidget::itemActivated, this, &QuickSearchWindow::openHit);
    connect(lstHits_, &QListWidget::itemDoubleClicked, this, &QuickSearchWindow::openHit);

    // searcher_ was created without a parent, which moveToThread requires. Once it is moved,
    // lambdas queued on it run in thread_, and deleteLater on finished destroys it there.
    searcher_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, searcher_, &QObject::deleteLater);
    thread_.start();
}

QuickSearchWindow::~QuickSearchWindow()
{
    // Bumping the generation makes any queued or running lambda skip find or drop its answer; the
    // interrupt ends a running find early, so wait() does not wait for it to complete.
    ++*latest_;
    if (search_)
        search_->interrupt();
    thread_.quit();
    thread_.wait();
}

void QuickSearchWindow::load()
{
    // Held by shared_ptr, so a lambda still running in thread_ keeps the searcher alive.
    search_ = std::make_shared<QuickSearch>(Paths::resolve(state().databaseFile));
    if (!search_->ready()) {
        lblStatus_->setText(QStringLiteral(
            "Diese Datenbank hat keinen Suchindex; die Schnellsuche findet darin nichts. Ein Suchindex entsteht, "
            "wenn die Datenbank mit dem Programm makedb (oder growdb) neu erstellt wird."));
        lblStatus_->show();
        lstHits_->hide();
    }
    focusSearchField();
}

void QuickSearchWindow::focusSearchField()
{
    txtSearch_->setFocus();
    txtSearch_->selectAll();
}

void QuickSearchWindow::search(const QString& text)
{
    // The generation is bumped even without a usable searcher, so answers to earlier keystrokes
    // never show.
    const quint64 generation = ++*latest_;
    if (!search_ || !search_->ready())
        return;
    // An earlier keystroke's search still running stops now.
    search_->interrupt();
    // The lambda runs in thread_; queued lambdas that a newer keystroke overtook return at once
    // without searching.
    QMetaObject::invokeMethod(searcher_, [this, search = search_, latest = latest_, generation, text] {
        if (*latest != generation)
            return;
        const SearchAnswer answer = search->find(text, hitsPerKind);
        // An interrupted find returns partial groups, so it is discarded like a stale one.
        if (answer.stopped || *latest != generation)
            return;
        // The answer is posted back to the window's thread. A keystroke may arrive in between, so
        // the generation is checked again there.
        QMetaObject::invokeMethod(this, [this, latest, generation, answer] {
            if (*latest == generation)
                showAnswer(answer);
        });
    });
}

void QuickSearchWindow::showAnswer(const SearchAnswer& answer)
{
    // Updates stay off while the list is rebuilt item by item.
    lstHits_->setUpdatesEnabled(false);
    lstHits_->clear();
    for (const SearchGroup& group : answer.groups) {
        // The heading shows the group's hit count, followed by + when there are more, e.g.
        // "(50+)".
        auto* heading = new QListWidgetItem(
            QStringLiteral("%1 (%2%3)").arg(group.heading).arg(group.hits.size()).arg(group.more ? "+" : ""),
            lstHits_);
        // With no flags, headings can be neither selected nor opened, and moveIntoHits and openHit
        // skip them.
        heading->setFlags(Qt::NoItemFlags);
        heading->setData(Qt::AccessibleTextRole, heading->text());
        for (const SearchHit& hit : group.hits) {
            auto* item = new QListWidgetItem(hit.label, lstHits_);
            item->setData(KindRole, int(hit.kind));
            item->setData(TargetRole, hit.target);
            // The bold markup is computed once here; the delegate reads it from MarkedRole.
            item->setData(MarkedRole, marked(hit.label, answer.matched));
            item->setData(Qt::AccessibleTextRole, kindName(hit.kind) + QStringLiteral(": ") + hit.label);
            item->setToolTip(hit.label);
        }
    }
    lstHits_->setUpdatesEnabled(true);
    // Shown or hidden only while the list paints: a list hidden while it
    // does not would leave its old hits on the screen.
    const bool none = !txtSearch_->text().isEmpty() && answer.empty();
    // "Keine Treffer" shows only for non-empty text with no groups; an empty field shows an empty
    // list.
    lblStatus_->setText(QStringLiteral("Keine Treffer"));
    lblStatus_->setVisible(none);
    lstHits_->setVisible(!none);
    // repaint paints at once, so the screen holds the new hits when hitsShown is emitted.
    repaint();
    emit hitsShown();
}

bool QuickSearchWindow::moveIntoHits()
{
    for (int row = 0; row < lstHits_->count(); ++row) {
        // Each group starts with a heading, so the first selectable row is the first hit of the
        // first group.
        if (lstHits_->item(row)->flags() & Qt::ItemIsSelectable) {
            lstHits_->setFocus();
            lstHits_->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

bool QuickSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // Returns false when there is no hit, so the field still gets the key.
    if (watched == txtSearch_ && key == Qt::Key_Down)
        return moveIntoHits();
    if (watched == txtSearch_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Enter opens the first hit and is always consumed, even when there are no hits.
        if (moveIntoHits())
            openHit(lstHits_->currentItem());
        return true;
    }
    // Row 0 is always a heading, so Up from the first hit at row 1 returns to the field.
    if (watched == lstHits_ && key == Qt::Key_Up && lstHits_->currentRow() <= 1) {
        txtSearch_->setFocus();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void QuickSearchWindow::openHit(QListWidgetItem* item)
{
    // Null items and headings open nothing.
    if (!item || !(item->flags() & Qt::ItemIsSelectable))
        return;
    const auto kind = HitKind(item->data(KindRole).toInt());
    const QString target = item->data(TargetRole).toString();
    const QString label = item->text();
    // The fields of a target are split at the separator; only the first two are read, and missing
    // ones become empty strings.
    const QStringList parts = target.split(SearchIndex::targetSeparator);
    const QString first = parts.value(0), second = parts.value(1);
    // The window goes first: the screen the hit opens comes to the front.
    Forms::unload(this);
    Navigator& to = Navigation::to();
    switch (kind) {
    case HitKind::Entry: to.showEntry(target, label); break;
    case HitKind::Term:
        // For a term, a first field of "1" puts the second field into the first argument; anything
        // else puts it into the second.
        if (first == QLatin1String("1"))
            to.showIndexSearchList(second, QString(), QString());
        else
            to.showIndexSearchList(QString(), second, QString());
        break;
    case HitKind::City: to.showIndexSearchList(QString(), QString(), target); break;
    case HitKind::Country: to.openReferenceScreen(QStringLiteral("frmVisa"), target); break;
    case HitKind::Scenario: to.showScenarioSearchList(first, second); break;
    case HitKind::Fair: to.openReferenceScreen(QStringLiteral("frmMessetermine"), first); break;
    case HitKind::Organiser: to.openReferenceScreen(QStringLiteral("frmMesseg"), target); break;
    }
}
