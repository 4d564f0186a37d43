// Measures the program against its references in the same run:
//   lumeno_bench --root DIR [--iterations N] [--benchmark_... flags]
// DIR is a drive root (DIR/drive_c/trelvik/database/mandata.mdb, graphics/).
//
// Every list, re-sort, narrowing list and entry is timed twice: through the
// engine the screens use (a record source with its grid or drop-down list
// bound), and as raw SQLite stepping the same select on the same file with
// the program's collation and like() registered. Start-up is timed against
// a bare Qt program with an MDI area and 30 buttons, started in turn with
// the program, each in a process of its own; the memory of the list of every
// entry against the idle program.

#include "app/application.h"
#include "app/module1.h"
#include "base/state.h"
#include "base/listrequest.h"
#include "base/navigation.h"
#include "data/boundcontrols.h"
#include "data/collation.h"
#include "data/database.h"
#include "data/recordsource.h"
#include "menus/indexsearchsql.h"
#include "results/resultsql.h"
#include "results/sortsql.h"
#include "search/quicksearchwindow.h"
#include "toolkit/clicklabel.h"
#include "toolkit/form.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Drive root, set once in main as an absolute path before any case runs; every database path and
// each child's arguments and environment are built from it.
QString root;
QString databasePath() { return root + QStringLiteral("/drive_c/trelvik/database/mandata.mdb"); }

// --- the SQL texts, composed as the screens compose them ---------------------

const QString orderByCompany = QStringLiteral(" order by [company]");
const QString emergencyList = QStringLiteral(
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry] where [phoneclass]= 'Notfall' and [cat] <>'sc' ");
const QString searchSelect = QStringLiteral(
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where ");
const QString termAndCity = QStringLiteral(" ([index1] = 'Auto'  and [cityname] like 'Ber*')");
const QString cityOnly = QStringLiteral("  ([cityname] like 'Ber*')");
const QString rareCityOnly = QStringLiteral("  ([cityname] like 'Wolf*')");
const QString scenario = QStringLiteral(" ([index1] = 'Notfall' and [index2] = 'Polizei')");

// Builds a results list's select the way the results screen does: fills a fresh SharedState with
// the query kind, category, type and caller, then lets ResultSql::compose produce the text. For
// example, subjectList(1, "TR", "A") gives the select for "Fachliste Art 1 (TR/A)", and the caller
// appends the order by.
QString subjectList(int kind, const char* cat, const char* type, const char* openedFrom = "")
{
    SharedState s;
    s.queryKind = kind;
    s.categoryCode = QString::fromLatin1(cat);
    s.typeCode = QString::fromLatin1(type);
    s.openedFrom = QString::fromLatin1(openedFrom);
    return ResultSql::compose(s);
}

// One list to time. The same sql text goes unchanged to the engine and to the raw connection, so
// both read the same select.
struct ListCase {
    const char* name;
    QString sql;
};

std::vector<ListCase> lists()
{
    // Every case except the last gets " order by [company]" appended. The embassy list keeps its
    // select without an order by.
    return {
        {"Alle Einträge (Art 1)", ResultSql::head(1) + orderByCompany},
        {"Alle Notfall Nummern", emergencyList + orderByCompany},
        {"Fachliste Art 1 (TR/A)", subjectList(1, "TR", "A") + orderByCompany},
        {"Fachliste Art 2 (TV/V)", subjectList(2, "TV", "V") + orderByCompany},
        {"Notfälle Art 3 (TR)", subjectList(3, "TR", "", "frmsubEM") + orderByCompany},
        {"Fachliste Art 4 (CM/J)", subjectList(4, "CM", "J") + orderByCompany},
        {"Internetliste Art 5", subjectList(5, "", "") + orderByCompany},
        {"Indexsuche Auto, Ber", searchSelect + termAndCity + orderByCompany},
        {"Indexsuche Stadt Ber", searchSelect + cityOnly + orderByCompany},
        {"Indexsuche Stadt Wolf (selten)", searchSelect + rareCityOnly + orderByCompany},
        {"Szenario Notfall/Polizei", searchSelect + scenario + orderByCompany},
        {"Botschaften Frankreich",
         QStringLiteral("select  [company],[address],[CityName],[citydialcode], [Phoneno],[phoneclass],[phoneid] from "
                        "[company_qry] where ([company] like 'Frankreich*'and (([index1] = 'Botschaften') or "
                        "([index1] = 'Konsulate')))")},
    };
}

// The re-sorts of three lists, as the headings compose them.
struct SortCase {
    // before is the select of the list as first shown, and after is the select a heading click
    // produces from it. engineSort shows before untimed and times only after.
    std::string name;
    QString before, after;
};

// Pairs three lists with the five headings, so there are at most 15 cases. Headings whose plan is
// Keep produce no case.
std::vector<SortCase> sorts()
{
    std::vector<SortCase> out;
    // headings[h] and captions[layout][h] are read with the same index, so the two rows must stay
    // in the same order. Row 0 of captions is empty because the kinds use only layouts 1 and 2.
    const char* headings[] = {"Label2", "Label7", "Label6", "Label5", "Label3"};
    // The headings' captions in layouts 1 and 2.
    const char* captions[3][5] = {{}, {"Firma", "Straße", "Stadt", "Telefon", "Typ"},
                                  {"Firma", "Memo", "Stadt", "Telefon", "Typ"}};
    struct Kind {
        const char* name;
        SharedState state;
        QString shown;
        int layout;
    };
    SharedState emergency;
    emergency.openedFrom = QStringLiteral("Emergency");
    emergency.queryKind = 2;
    SharedState search;
    search.typeCode = QStringLiteral("Search");
    search.queryKind = 2;
    search.searchFilter = termAndCity;
    SharedState subject;
    subject.queryKind = 1;
    subject.categoryCode = QStringLiteral("TR");
    subject.typeCode = QStringLiteral("A");
    // shown must be the select the list has before the click, and state must describe that list,
    // because forHeading derives the re-sort from the state.
    const Kind kinds[] = {{"Alle Notfall Nummern", emergency, emergencyList + orderByCompany, 2},
                          {"Indexsuche Auto, Ber", search, searchSelect + termAndCity + orderByCompany, 2},
                          {"Fachliste Art 1 (TR/A)", subject, subjectList(1, "TR", "A") + orderByCompany, 1}};
    for (const Kind& k : kinds) {
        for (int h = 0; h < 5; ++h) {
            const char* caption = captions[k.layout][h];
            const SortSql::Plan plan = SortSql::forHeading(QString::fromLatin1(headings[h]),
                                                           QString::fromUtf8(caption), k.state);
            // A Keep plan means the click changes nothing, so there is nothing to time.
            if (plan.action == SortSql::Plan::Keep)
                continue;
            // A Rebuild plan's text is only a tail, such as an order by, appended to the list's
            // freshly composed select. Any other plan's text is already the whole select.
            const QString sql = plan.action == SortSql::Plan::Rebuild ? ResultSql::compose(k.state) + plan.text
                                                                      : plan.text;
            // The name reads like "Alle Notfall Nummern nach Stadt": the list's name, then " nach
            // " and the heading's caption.
            out.push_back({std::string(k.name) + " nach " + caption, k.shown, sql});
        }
    }
    return out;
}

struct NarrowCase {
    std::string name;
    QString sql;
    QString column;  // the column the box lists
};

// Yields 14 cases: each of the three boxes with the four combinations of its two other boxes, plus
// a rare city beginning for the first two boxes.
std::vector<NarrowCase> narrowings()
{
    std::vector<NarrowCase> out;
    // boxes and columns are indexed by the same number that is cast to IndexSearchSql::Box and
    // compared with its MainBox, SecondBox and CityBox, so their order must follow that enum's
    // values.
    const char* boxes[] = {"1. Begriff", "2. Begriff", "Stadt"};
    const char* columns[] = {"index1", "index2", "cityname"};
    const QString m = QStringLiteral("Auto"), s = QStringLiteral("Autovermietung"), c = QStringLiteral("Ber");
    for (int box = 0; box < 3; ++box) {
        for (int variant = 0; variant < 4; ++variant) {
            // The two other boxes, empty or with text.
            const bool firstOther = variant & 1, secondOther = variant & 2;
            QString main, second, city;
            std::string typed;
            // The box being narrowed always stays empty. Only the two other boxes carry text into
            // the narrowing select.
            if (box == IndexSearchSql::MainBox) {
                second = firstOther ? s : QString();
                city = secondOther ? c : QString();
            } else if (box == IndexSearchSql::SecondBox) {
                main = firstOther ? m : QString();
                city = secondOther ? c : QString();
            } else {
                main = firstOther ? m : QString();
                second = secondOther ? s : QString();
            }
            // Joins the non-empty texts with ", " in the order main, second, city, only to build
            // the case's name.
            for (const QString& t : {main, second, city})
                if (!t.isEmpty())
                    typed += (typed.empty() ? "" : ", ") + t.toStdString();
            out.push_back({std::string(boxes[box]) + (typed.empty() ? " ohne Text" : " bei " + typed),
                           IndexSearchSql::narrowing(IndexSearchSql::Box(box), main, second, city),
                           QString::fromLatin1(columns[box])});
        }
        // A rare beginning of a city.
        if (box != IndexSearchSql::CityBox)
            out.push_back({std::string(boxes[box]) + " bei Wolf (selten)",
                           IndexSearchSql::narrowing(IndexSearchSql::Box(box), QString(), QString(), QStringLiteral("Wolf")),
                           QString::fromLatin1(columns[box])});
    }
    return out;
}

// --- the quick search ------------------------------------------------------
// Figures: the median of the single keystrokes (scans), in milliseconds; rows:
// the hits painted (of every kind, up to 50 each), the entries the scan read.

double median(std::vector<double> values);

// What is typed into the quick search: a frequent word, a city spelled out,
// a piece inside words, a typo, and a single letter.
const char* const quickSearchTexts[] = {"Berlin", "Muenchen", "vermiet", "Apoteke", "k"};

// A keystroke in the "Schnellsuche" window until its hits are painted: the
// field's text changes (each time by a trailing blank, so every keystroke
// searches anew) and the clock stops when the window has painted them.
void quickSearchTyped(benchmark::State& state, QString typed)
{
    ::state().databaseFile = databasePath();
    // The window reads its data from state().databaseFile, so that must be set before load().
    QuickSearchWindow window;
    window.load();
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    int n = 0;
    std::vector<double> keystrokes;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        QEventLoop painted;
        // Both the connection and the timeout are tied to the per-keystroke event loop, so they
        // end when it goes out of scope. They cannot fire into a later keystroke.
        QObject::connect(&window, &QuickSearchWindow::hitsShown, &painted, &QEventLoop::quit);
        // If hitsShown never comes, the case is marked as failed and the loop still ends after 10
        // s. The iteration's time is recorded anyway.
        QTimer::singleShot(10000, &painted, [&] {
            state.SkipWithError("no hits painted within 10 s");
            painted.quit();
        });
        // Adds no blank or one blank in turn, so "Berlin" and "Berlin " alternate. Setting the
        // same text again would change nothing, and this way every iteration is a real change of
        // the field.
        field->setText(typed + QString(n++ % 2, QLatin1Char(' ')));
        painted.exec();
        // Each keystroke's time in milliseconds, kept so the median can be reported beside the
        // library's mean.
        keystrokes.push_back(clock.nsecsElapsed() / 1e6);
    }
    state.counters["median_ms"] = median(keystrokes);
    int hits = 0;
    // Only items flagged selectable are counted as hits. Items in the list without that flag are
    // left out of rows.
    const auto* list = window.findChild<QListWidget*>(QStringLiteral("lstHits"));
    for (int row = 0; row < list->count(); ++row)
        hits += (list->item(row)->flags() & Qt::ItemIsSelectable) ? 1 : 0;
    state.counters["rows"] = hits;
}

// The plain way to the same: SQLite's own like '%...%' over the entries'
// companies and cities, to the first 50 rows.
void quickSearchLikeScan(benchmark::State& state, QString typed)
{
    sqlite3* db = nullptr;
    // immutable=1 with mode=ro opens the file read-only and lets SQLite skip locking and change
    // detection, as in RawConnection.
    const QByteArray uri = (QStringLiteral("file:") + databasePath() + QStringLiteral("?mode=ro&immutable=1")).toUtf8();
    sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT company, CityName FROM entries WHERE company LIKE ?1 OR CityName LIKE ?1 LIMIT 50",
                       -1, &s, nullptr);
    // The typed text is wrapped as %text%, so SQLite's LIKE matches it anywhere in the company or
    // the city. For example, "vermiet" becomes "%vermiet%".
    const QByteArray pattern = (QLatin1Char('%') + typed + QLatin1Char('%')).toUtf8();
    // Both ?1 placeholders take this one binding. SQLITE_TRANSIENT makes SQLite copy the bytes. A
    // binding survives sqlite3_reset, so it is done once, outside the loop.
    sqlite3_bind_text(s, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
    int rows = 0;
    std::vector<double> scans;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        rows = 0;
        // The LIMIT stops the scan after 50 matches, so rows is at most 50. Reading column 0 makes
        // each row be fetched as text.
        while (sqlite3_step(s) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
            ++rows;
        }
        // Resetting rewinds the statement so the next iteration scans from the start again.
        sqlite3_reset(s);
        scans.push_back(clock.nsecsElapsed() / 1e6);
    }
    state.counters["rows"] = rows;
    state.counters["median_ms"] = median(scans);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// --- raw SQLite --------------------------------------------------------------

class RawConnection {
public:
    // Opens the same file read-only and registers the program's text rules on this handle. The raw
    // selects can then use the same collation and like() as the engine.
    RawConnection()
    {
        const QByteArray uri = (QStringLiteral("file:") + databasePath() + QStringLiteral("?mode=ro&immutable=1")).toUtf8();
        sqlite3_open_v2(uri.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        TextRules::install(db_, nullptr);
    }
    ~RawConnection()
    {
        // Finalizes every prepared statement before closing; sqlite3_close refuses a handle with
        // unfinalized statements.
        for (auto& [sql, s] : statements_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    // Steps up to `rows` rows of the select, reading every cell as text.
    int step(const QString& sql, int rows)
    {
        // Statements are cached by SQL text. The reference into the map makes an unseen text start
        // as a null slot, which is then filled by the prepare, so each text is prepared only once
        // across iterations.
        sqlite3_stmt*& s = statements_[sql];
        if (!s) {
            const QByteArray text = sql.toUtf8();
            // On failure the function returns -1 and the slot stays null, so the next call tries
            // to prepare again. SQLITE_PREPARE_PERSISTENT hints that the statement will be reused
            // many times.
            if (sqlite3_prepare_v3(db_, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
                return -1;
        }
        const int columns = sqlite3_column_count(s);
        int n = 0;
        size_t bytes = 0;
        // n < rows is tested before stepping, so no row beyond the limit is read. allRows
        // (INT_MAX) reads until SQLITE_DONE.
        while (n < rows && sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // Asking for every cell as text forces SQLite to convert it, roughly as a grid
                // showing the row would. The byte sum is kept alive so none of this work can be
                // optimised away.
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
                bytes += size_t(sqlite3_column_bytes(s, c));
            }
            ++n;
        }
        benchmark::DoNotOptimize(bytes);
        // Rewinds the statement even when it stopped early at the row limit, so the next call
        // starts from the first row.
        sqlite3_reset(s);
        return n;
    }

private:
    sqlite3* db_ = nullptr;
    std::map<QString, sqlite3_stmt*> statements_;
};

// The connection is created on the first raw case, after main has set root, and it is shared by
// all reference cases. Its statement cache therefore carries over from case to case.
RawConnection& raw()
{
    static RawConnection connection;
    return connection;
}

// The reference reads as many rows as the engine's first page, so "bis 50 Zeilen" compares like
// with like.
constexpr int firstRows = RecordSource::pageRows;
constexpr int allRows = std::numeric_limits<int>::max();

// --- the engine ----------------------------------------------------------------

// A record source with a grid bound to it, as on the results screen.
struct GridFixture {
    // The grid is bound once and sized like the results screen, so each refresh fills a grid of
    // that size.
    RecordSource source{QStringLiteral("EmergencyData")};
    RecordGrid grid;
    GridFixture()
    {
        source.setDatabaseName(databasePath());
        grid.resize(713, 265);
        grid.bind(&source, RecordGrid::NoHeading);
    }
    void show(const QString& sql, benchmark::State& state)
    {
        source.setRecordSource(sql);
        // A failing refresh marks the case as failed with the engine's message. The loop still
        // runs its remaining iterations.
        if (const EngineError e = source.refresh(); e.failed())
            state.SkipWithError(qPrintable(e.message));
    }
};

void engineList(benchmark::State& state, QString sql)
{
    GridFixture f;
    for (auto _ : state)
        f.show(sql, state);
    // The row count is taken from the grid's model after the last refresh, so it shows what the
    // engine actually loaded.
    state.counters["rows"] = f.grid.model()->rowCount();
}

void rawList(benchmark::State& state, QString sql)
{
    int rows = 0;
    for (auto _ : state)
        rows = raw().step(sql, firstRows);
    state.counters["rows"] = rows;
}

// Each iteration first shows the unsorted list with the clock paused and then times only the
// switch to the re-sorted select. This is the cost of one heading click on a list already on
// screen.
void engineSort(benchmark::State& state, QString before, QString after)
{
    GridFixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.show(before, state);
        state.ResumeTiming();
        f.show(after, state);
    }
    state.counters["rows"] = f.grid.model()->rowCount();
}

// A list source with its drop-down box, as in the index search.
void engineNarrowing(benchmark::State& state, QString sql, QString column)
{
    // Each narrowing case gets its own source and box, so the box's list starts empty. Every
    // iteration refreshes the same select into it.
    RecordSource source(QStringLiteral("DataMainSrch"));
    source.setDatabaseName(databasePath());
    BoundComboBox box;
    box.bindList(&source, column);
    for (auto _ : state) {
        source.setRecordSource(sql);
        if (const EngineError e = source.refresh(); e.failed())
            state.SkipWithError(qPrintable(e.message));
    }
    state.counters["rows"] = box.count();
}

// The reference steps every row, because a drop-down list holds the whole result and not one page.
void rawAll(benchmark::State& state, QString sql)
{
    int rows = 0;
    for (auto _ : state)
        rows = raw().step(sql, allRows);
    state.counters["rows"] = rows;
}

// A box whose list changes with every narrowing: two texts in turn.
void engineNarrowingInTurn(benchmark::State& state, QString first, QString second, QString column)
{
    RecordSource source(QStringLiteral("DataMainSrch"));
    source.setDatabaseName(databasePath());
    BoundComboBox box;
    box.bindList(&source, column);
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const QString& sql : {first, second}) {
            source.setRecordSource(sql);
            if (const EngineError e = source.refresh(); e.failed())
                state.SkipWithError(qPrintable(e.message));
            // rows is the sum of both lists' counts from the last iteration. For example, lists of
            // 12 and 40 entries give 52.
            rows += box.count();
        }
    }
    state.counters["rows"] = rows;
}

void rawAllInTurn(benchmark::State& state, QString first, QString second)
{
    int rows = 0;
    // Mirrors the engine case: both selects in turn, with the counts summed.
    for (auto _ : state)
        rows = raw().step(first, allRows) + raw().step(second, allRows);
    state.counters["rows"] = rows;
}

// --- processes of their own ----------------------------------------------------

QString self;

// Each child draws offscreen, gets the drive root, and points its settings at the empty directory
// main creates. Saved settings from elsewhere therefore cannot change what the child shows.
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LUMENO_DRIVE_ROOT"), root);
    env.insert(QStringLiteral("LUMENO_SETTINGS_DIR"), root + QStringLiteral("/no-settings"));
    return env;
}

// The processor time of the children waited for so far, in seconds.
double childrenCpuSeconds()
{
    // RUSAGE_CHILDREN only counts children that have ended and been waited for. That is why
    // runChild reads it again only after waitForFinished.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct ChildRun {
    double wallSeconds = 0;  // until its first line
    double cpuSeconds = 0;   // its processor time, start to end
    QByteArray line;
};

// Runs this program in a child mode.
ChildRun runChild(const QString& mode)
{
    // The children's total processor time is read before and after, and the difference is this
    // child's share. This assumes no other child ends in between.
    ChildRun run;
    const double cpuBefore = childrenCpuSeconds();
    QProcess child;
    child.setProcessEnvironment(childEnvironment());
    QElapsedTimer timer;
    timer.start();
    // The child is this same program, given the root and the mode. main dispatches on --child
    // before anything else.
    child.start(self, {QStringLiteral("--root"), root, QStringLiteral("--child"), mode});
    // Waits until a whole line has arrived or 60 s pass without output. The clock is read right
    // after, so wallSeconds is the time to the first line. On a timeout, line is empty, and the
    // callers treat that as a failure.
    while (!child.canReadLine() && child.waitForReadyRead(60000))
        ;
    run.wallSeconds = double(timer.nsecsElapsed()) / 1e9;
    run.line = child.readLine().trimmed();
    child.waitForFinished(60000);
    run.cpuSeconds = childrenCpuSeconds() - cpuBefore;
    return run;
}

// Takes its argument by value because it sorts the copy. Three values give the middle one, four
// give the mean of the 2nd and 3rd, and none gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program and the bare Qt program start in turn, each in a process of
// its own, so that the machine's other work weighs on both alike: the
// medians of their times until the main menu (or the bare window) is
// painted, by the clock and in processor time.
void startup(benchmark::State& state)
{
    // 15 pairs give 30 starts per run. i even starts the program first and i odd starts the bare
    // program first, so neither always profits from warm caches.
    const int pairs = 15;
    std::vector<double> programWall, bareWall, programCpu, bareCpu;
    for (auto _ : state) {
        for (int i = 0; i < pairs; ++i) {
            const bool programFirst = i % 2 == 0;
            const ChildRun first = runChild(programFirst ? QStringLiteral("program") : QStringLiteral("bare"));
            const ChildRun second = runChild(programFirst ? QStringLiteral("bare") : QStringLiteral("program"));
            const ChildRun& program = programFirst ? first : second;
            const ChildRun& bare = programFirst ? second : first;
            // A child that did not answer "painted" ends the whole case. The pairs measured so far
            // are then not reported.
            if (program.line != "painted" || bare.line != "painted") {
                state.SkipWithError("a child did not paint");
                return;
            }
            programWall.push_back(program.wallSeconds);
            bareWall.push_back(bare.wallSeconds);
            programCpu.push_back(program.cpuSeconds);
            bareCpu.push_back(bare.cpuSeconds);
        }
        // The iteration time is the median wall time of the program's starts. The bare program's
        // figures appear only in the counters.
        state.SetIterationTime(median(programWall));
    }
    state.counters["program_ms"] = median(programWall) * 1e3;
    state.counters["bare_ms"] = median(bareWall) * 1e3;
    state.counters["program_cpu_ms"] = median(programCpu) * 1e3;
    state.counters["bare_cpu_ms"] = median(bareCpu) * 1e3;
}

void memory(benchmark::State& state)
{
    QByteArray line;
    for (auto _ : state) {
        line = runChild(QStringLiteral("memory")).line;
        // A nominal time for the library. The figures of this case are the four counters read from
        // the child's line.
        state.SetIterationTime(0.001);
    }
    // idle rows shownPeak sortedPeak, in kB
    const QList<QByteArray> kb = line.split(' ');
    // The child prints four numbers in kB. If anything else arrives, including an empty line from
    // a child that never answered, the case fails and no counters are set.
    if (kb.size() != 4) {
        state.SkipWithError("the child did not report its memory");
        return;
    }
    // kB divided by 1024 gives MB. For example, 51200 kB becomes 50 MB. rows stays a plain count.
    state.counters["idle_MB"] = kb[0].toDouble() / 1024;
    state.counters["rows"] = kb[1].toDouble();
    state.counters["shown_MB"] = kb[2].toDouble() / 1024;
    state.counters["sorted_MB"] = kb[3].toDouble() / 1024;
}

// --- child modes -------------------------------------------------------------------

long statusKb(const char* key)
{
    // Reads a line such as "VmRSS:   12345 kB" from this process's status file. Everything after
    // the key is trimmed, and the first word is parsed, giving 12345. A missing file or key gives
    // -1.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(key))
            return l.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetPeak()
{
    // Writing "5" to clear_refs resets the peak resident size, VmHWM, to the current size. Each
    // measured step then reports only its own peak.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Calls done() once after the first paint of the widget named `name`.
class PaintWatch : public QObject {
public:
    // Installed on the whole application, so it sees the events of every object and picks out the
    // watched widget by its objectName.
    PaintWatch(QString name, std::function<void()> done) : name_(std::move(name)), done_(std::move(done)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // fired_ makes done run once even though the widget keeps being painted.
        if (!fired_ && event->type() == QEvent::Paint && watched->objectName() == name_) {
            fired_ = true;
            // done is deferred to the event loop, so the paint that triggered it completes first.
            QTimer::singleShot(0, this, done_);
        }
        // Returning false lets every event through unchanged, so the watch only observes.
        return false;
    }
private:
    QString name_;
    std::function<void()> done_;
    bool fired_ = false;
};

// Prints the child's single answer and ends the process at once. stdout is flushed first because
// _Exit does not flush stdio buffers, and destructors and atexit handlers are skipped.
[[noreturn]] void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// The reference start: a maximised main window with an MDI area and one maximised sub-window
// holding 30 buttons. It answers "painted" when that sub-window is first painted.
int bareChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* menu = new QWidget;
    menu->setObjectName(QStringLiteral("menu"));
    for (int i = 0; i < 30; ++i) {
        auto* b = new QPushButton(QStringLiteral("Knopf %1").arg(i + 1), menu);
        // Five columns and six rows of 140×40 buttons. Button i = 29 sits at x = 20 + 4·150 = 620
        // and y = 20 + 5·50 = 270.
        b->setGeometry(20 + (i % 5) * 150, 20 + (i / 5) * 50, 140, 40);
    }
    PaintWatch watch(QStringLiteral("menu"), [] { say("painted"); });
    // The filter is installed before any window is shown, so the first paint of "menu" cannot be
    // missed.
    app.installEventFilter(&watch);
    area->addSubWindow(menu)->showMaximized();
    window.showMaximized();
    return app.exec();
}

int programChild(int argc, char** argv, bool measureMemory)
{
    LumenoApplication app(argc, argv);
    // In program mode the process answers and ends at the first paint of "frmCont". In memory mode
    // that paint marks the idle state, and the list measurements start from there.
    PaintWatch watch(QStringLiteral("frmCont"), [measureMemory] {
        if (!measureMemory)
            say("painted");
        // The resident size at the first paint of the main menu is the baseline. Each peak below
        // is reported as a difference from it.
        const long idle = statusKb("VmRSS:");
        // A list as the results screen shows it; its rows and the peak beyond idle.
        const auto show = [idle](int kind) {
            resetPeak();
            ListRequest request;
            // gridKind and queryKind take the same value.
            request.gridKind = request.queryKind = qint16(kind);
            // Kind 1 without a condition: every entry.
            if (kind == 1)
                request.select = ResultSql::head(1);
            Navigation::to().showList(request);
            // Lets the queued work of opening the list run before the peak is read.
            QCoreApplication::processEvents();
            return statusKb("VmHWM:") - idle;
        };
        const auto rows = [] {
            // Finds the list's grid, or gives -1 when the list form or its grid is not there.
            Form* list = Forms::find(QStringLiteral("frmDetails"));
            auto* grid = list ? list->findChild<RecordGrid*>(QStringLiteral("MSFlexGrid1")) : nullptr;
            return grid ? long(grid->model()->rowCount()) : -1L;
        };
        // Every entry (kind 1, no condition).
        const long everyEntry = show(1);
        // The rows are counted right after the every-entry list, before the kind 5 list replaces
        // it.
        const long everyEntryRows = rows();
        // The entries with an Internet address (kind 5), re-sorted by dial code.
        show(5);
        // The peak is reset after kind 5 is shown, so sorted measures only the re-sort caused by
        // the heading click.
        resetPeak();
        Form* list = Forms::find(QStringLiteral("frmDetails"));
        if (auto* heading = list ? list->findChild<ClickLabel*>(QStringLiteral("Label5")) : nullptr)
            emit heading->clicked();
        QCoreApplication::processEvents();
        const long sorted = statusKb("VmHWM:") - idle;
        // The order is idle, rows, shown peak and sorted peak, which is the order memory() parses.
        say(QByteArray::number(qlonglong(idle)) + ' ' + QByteArray::number(qlonglong(everyEntryRows)) + ' '
            + QByteArray::number(qlonglong(everyEntry)) + ' ' + QByteArray::number(qlonglong(sorted)));
    });
    app.installEventFilter(&watch);
    // Starts the program's own start-up with the watch already installed. app.exec only returns if
    // say is never called.
    Module1::startup();
    return app.exec();
}

// --- the table -------------------------------------------------------------------

class PairedReporter : public benchmark::BenchmarkReporter {
public:
    // Prints the database path, the CPU count and the 1, 5 and 15 minute load averages before the
    // runs. If the load file cannot be parsed, the first load is -1, and if it cannot be opened,
    // all three are 0.
    bool ReportContext(const Context& context) override
    {
        double load[3] = {};
        if (FILE* f = std::fopen("/proc/loadavg", "r")) {
            if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3)
                load[0] = -1;
            std::fclose(f);
        }
        std::printf("Datenbank: %s\n%d CPUs, Last %.2f %.2f %.2f\n", qPrintable(databasePath()),
                    context.cpu_info.num_cpus, load[0], load[1], load[2]);
        return true;
    }
    // Runs that reported an error. main turns any count above zero into exit code 1.
    int errors = 0;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            // Cases repeated for steadiness report their median.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median)
                continue;
            if (r.run_type == Run::RT_Iteration && r.repetitions > 1)
                continue;
            if (r.error_occurred) {
                std::printf("FEHLER %s: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
                ++errors;
                continue;
            }
            // Figures are keyed by the full registered name, such as "Liste bis 50 Zeilen/Alle
            // Notfall Nummern/engine". order_ keeps them in report order for the table.
            Figure& f = figures_[r.run_name.function_name];
            // Times in milliseconds are taken as they are, and any other unit is treated as
            // nanoseconds and scaled to milliseconds.
            f.ms = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6);
            f.counters = r.counters;
            order_.push_back(r.run_name.function_name);
        }
    }
    void Finalize() override
    {
        std::printf("\n%-58s %11s %11s %7s %9s\n", "Fall", "Programm", "Referenz", "Faktor", "Zeilen");
        // The start case is printed first, from its four counters, with the factor of program to
        // bare. A bare time of 0 gives a factor of 0.
        const auto start = figures_.find("Start/Hauptmenü gezeichnet/pairs");
        if (start != figures_.end()) {
            auto c = start->second.counters;
            std::printf("-- Start (Median aus 15 Starts im Wechsel mit dem bloßen Qt-Programm)\n");
            const auto row = [](const char* what, double program, double bare) {
                std::printf("%-58s %8.3f ms %8.3f ms %6.2fx\n", what, program, bare, bare > 0 ? program / bare : 0.0);
            };
            row("Hauptmenü gezeichnet (Uhr)", c["program_ms"], c["bare_ms"]);
            row("Hauptmenü gezeichnet (Rechenzeit)", c["program_cpu_ms"], c["bare_cpu_ms"]);
        }
        std::string group;
        for (const std::string& name : order_) {
            // Only "/engine" names make rows, and each row's reference is found by replacing that
            // last part with "/reference". For example, "Eintrag/Eintrag öffnen/engine" has the
            // group "Eintrag" and the label "Eintrag öffnen".
            const size_t slash = name.rfind('/');
            if (name.substr(slash + 1) != "engine")
                continue;
            const std::string base = name.substr(0, slash);
            const std::string thisGroup = base.substr(0, base.find('/'));
            // A group heading is printed each time the first part of the name changes. This relies
            // on the cases of one group being registered one after another.
            if (thisGroup != group)
                std::printf("-- %s\n", (group = thisGroup).c_str());
            const Figure& e = figures_[name];
            const auto ref = figures_.find(base + "/reference");
            // A missing reference gives 0 ms and a factor of 0, so the row is still printed.
            const double refMs = ref == figures_.end() ? 0 : ref->second.typicalMs();
            const auto rows = e.counters.find("rows");
            std::printf("%-58s %8.3f ms %8.3f ms %6.2fx %9.0f\n", base.substr(base.find('/') + 1).c_str(),
                        e.typicalMs(), refMs, refMs > 0 ? e.typicalMs() / refMs : 0.0, rows == e.counters.end() ? 0.0 : double(rows->second));
        }
        // The memory case is printed last, from the counters memory() set.
        const auto m = figures_.find("Speicher/Liste aller Einträge gezeigt/memory");
        if (m != figures_.end()) {
            auto c = m->second.counters;
            std::printf("-- Speicher (Spitze über dem Programm im Leerlauf, %.1f MB)\n"
                        "Liste aller Einträge gezeigt (%.0f Zeilen gelesen): +%.1f MB\n"
                        "Internetliste (Art 5) nach Telefon neu sortiert: +%.1f MB\n",
                        double(c["idle_MB"]), double(c["rows"]), double(c["shown_MB"]), double(c["sorted_MB"]));
        }
    }

private:
    struct Figure {
        double ms = 0;
        benchmark::UserCounters counters;
        // The median of the single runs where a case measured them (each
        // keystroke of the quick search), else the mean.
        double typicalMs() const
        {
            const auto median = counters.find("median_ms");
            return median == counters.end() ? ms : double(median->second);
        }
    };
    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Our own flags; the rest go to the benchmark library.
    QString child;
    int iterations = 0;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        // --root takes the next argument, and --iterations needs the form with "=". 13 is the
        // length of "--iterations=". Unknown arguments are passed on to the benchmark library.
        if (a == "--root" && i + 1 < argc)
            root = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
        else if (a == "--child" && i + 1 < argc)
            child = QString::fromLatin1(argv[++i]);
        else if (a.startsWith("--iterations="))
            iterations = a.mid(13).toInt();
        else
            rest.push_back(argv[i]);
    }
    // Child modes are dispatched before the usage check. They are given the root on their command
    // line by runChild.
    if (child == QLatin1String("bare"))
        return bareChild(argc, argv);
    if (child == QLatin1String("program") || child == QLatin1String("memory"))
        return programChild(argc, argv, child == QLatin1String("memory"));
    if (root.isEmpty() || !QFile::exists(databasePath())) {
        std::fprintf(stderr, "usage: lumeno_bench --root DRIVE_ROOT [--iterations=N] [benchmark flags]\n"
                             "(DRIVE_ROOT/drive_c/trelvik/database/mandata.mdb must exist)\n");
        return 2;
    }
    // Set before the QApplication exists, so the engine cases draw offscreen like the children.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // runChild starts this same executable in its child modes.
    self = QCoreApplication::applicationFilePath();
    // The empty settings directory that childEnvironment points the children to.
    QDir().mkpath(root + QStringLiteral("/no-settings"));

    std::vector<benchmark::internal::Benchmark*> all;
    // Registers a case with millisecond units and keeps it in all, so --iterations can later be
    // applied to every case added this way.
    const auto add = [&all](const std::string& name, auto&& fn) {
        all.push_back(benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond));
        return all.back();
    };
    // Registered outside all, so --iterations leaves the start case at one iteration of 15 pairs.
    benchmark::RegisterBenchmark("Start/Hauptmenü gezeichnet/pairs", startup)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    for (const ListCase& c : lists()) {
        // Each engine case has a reference with the same name except for the last part, which
        // PairedReporter relies on to pair them.
        add(std::string("Liste bis 50 Zeilen/") + c.name + "/engine", [sql = c.sql](benchmark::State& s) { engineList(s, sql); });
        add(std::string("Liste bis 50 Zeilen/") + c.name + "/reference", [sql = c.sql](benchmark::State& s) { rawList(s, sql); });
    }
    for (const SortCase& c : sorts()) {
        add("Neu sortiert bis 50 Zeilen/" + c.name + "/engine",
            [c](benchmark::State& s) { engineSort(s, c.before, c.after); });
        // The reference for a re-sort steps only the re-sorted select, matching the part
        // engineSort times.
        add("Neu sortiert bis 50 Zeilen/" + c.name + "/reference", [sql = c.after](benchmark::State& s) { rawList(s, sql); });
    }
    for (const NarrowCase& c : narrowings()) {
        add("Suchliste ganz/" + c.name + "/engine", [c](benchmark::State& s) { engineNarrowing(s, c.sql, c.column); });
        add("Suchliste ganz/" + c.name + "/reference", [sql = c.sql](benchmark::State& s) { rawAll(s, sql); });
    }
    // Narrowing lists that differ each time: the box's list changes too.
    const struct {
        const char* name;
        IndexSearchSql::Box box;
        const char* column;
        const char *main, *second, *city;  // the other boxes' texts, second time
    } inTurn[] = {
        {"2. Begriff: ohne Text, dann bei Auto", IndexSearchSql::SecondBox, "index2", "Auto", "", ""},
        {"Stadt: bei Auto, dann bei Autovermietung", IndexSearchSql::CityBox, "cityname", "", "Autovermietung", ""},
    };
    for (const auto& c : inTurn) {
        // The first list narrows the box with the other boxes empty, except that the city box gets
        // "Auto" as its first term. The second list uses the texts of the table row. For the
        // "Stadt" row, this goes from main "Auto" to second "Autovermietung".
        const QString first = IndexSearchSql::narrowing(
            c.box, c.box == IndexSearchSql::CityBox ? QStringLiteral("Auto") : QString(), QString(), QString());
        const QString second = IndexSearchSql::narrowing(c.box, QString::fromLatin1(c.main),
                                                         QString::fromLatin1(c.second), QString::fromLatin1(c.city));
        const QString column = QString::fromLatin1(c.column);
        add(std::string("Suchliste im Wechsel/") + c.name + "/engine",
            [=](benchmark::State& s) { engineNarrowingInTurn(s, first, second, column); });
        add(std::string("Suchliste im Wechsel/") + c.name + "/reference",
            [=](benchmark::State& s) { rawAllInTurn(s, first, second); });
    }
    // The select that opens a single entry, for phoneid 400. The reference steps every row of it.
    const QString entry = QStringLiteral(
        "select[phoneid],[CityDialCode],[CityCode],[phonetype],[fax],[internet],[comment], [memo], [company], "
        "[comment],[Quality], [PriceQuality], [type], [cityname],[address], [Phoneno],[PhoneClass], [comment], "
        "[quality], [pricequality], [phoneclass] from [company_qry] where [phoneid] = 400");
    add("Eintrag/Eintrag öffnen/engine", [entry](benchmark::State& s) { engineList(s, entry); });
    add("Eintrag/Eintrag öffnen/reference", [entry](benchmark::State& s) { rawAll(s, entry); });
    for (const char* typed : quickSearchTexts) {
        const QString text = QString::fromUtf8(typed);
        add(std::string("Schnellsuche bis 50 Treffer gezeichnet/") + typed + "/engine",
            [text](benchmark::State& s) { quickSearchTyped(s, text); });
        add(std::string("Schnellsuche bis 50 Treffer gezeichnet/") + typed + "/reference",
            [text](benchmark::State& s) { quickSearchLikeScan(s, text); });
    }
    // The memory case runs its child once. Its figures come only from its counters.
    add("Speicher/Liste aller Einträge gezeigt/memory", memory)->UseManualTime()->Iterations(1);
    if (iterations > 0)
        for (auto* b : all)
            b->Iterations(iterations);

    // Only argv[0] and the unrecognised arguments reach the benchmark library, so it never sees
    // --root, --child or --iterations.
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    PairedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The exit code is 1 if any case failed and 0 otherwise.
    return reporter.errors == 0 ? 0 : 1;
}
