// Damaged copies of the shipped reference database, each opened as the
// program opens it: by its check and by the list of all emergency numbers
// on the main menu. Each either reads or is told in German, naming the
// file; none crashes or hangs, and nothing is written beside the file.

#include "testsupport.h"

#include "app/module1.h"
#include "base/paths.h"
#include "base/state.h"
#include "data/database.h"
#include "data/recordsource.h"
#include "menus/frmcont.h"
#include "results/frmdetails.h"
#include "toolkit/form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

namespace {

constexpr int pageSize = 4096;

// What becomes of the copy: its bytes, changed in place, or an action on the folder.
struct Damage {
    enum Kind { Bytes, Truncate, Directory, Leftover, Unreadable } kind = Bytes;
    qint64 at = 0;        // Bytes: where; Truncate: the new length
    QByteArray bytes;     // Bytes: what is written there; Leftover: the file's suffix
};

// A listing of a folder that shows any file added, removed or changed.
QStringList listing(const QString& folder)
{
    QStringList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        out << QStringLiteral("%1 %2 %3").arg(f.fileName()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class DamagedTest : public ScreenTest {
    Q_OBJECT
private slots:
    void damagedDatabase_data();
    void damagedDatabase();
};

void DamagedTest::damagedDatabase_data()
{
    QTest::addColumn<Damage>("damage");
    for (int pages = 0; pages <= 8; ++pages)
        QTest::addRow("cut after %d pages", pages) << Damage{Damage::Truncate, qint64(pages) * pageSize};
    QRandomGenerator random(1997);
    for (int i = 0; i < 5; ++i) {
        const qint64 at = random.bounded(1, 150 * pageSize);
        QTest::addRow("cut at byte %lld", at) << Damage{Damage::Truncate, at};
    }
    QTest::newRow("header: not the magic text") << Damage{Damage::Bytes, 0, QByteArray("Lumeno format 9")};
    QTest::newRow("header: page size") << Damage{Damage::Bytes, 16, QByteArray("\x03\x01", 2)};
    QTest::newRow("header: page count") << Damage{Damage::Bytes, 28, QByteArray("\xff\xff\xff\xff", 4)};
    QTest::newRow("header: free pages") << Damage{Damage::Bytes, 32, QByteArray("\x7f\xff\xff\xff\x7f\xff\xff\xff", 8)};
    QTest::newRow("header: schema format") << Damage{Damage::Bytes, 44, QByteArray("\x00\x00\x00\x09", 4)};
    QTest::newRow("the schema page zeroed") << Damage{Damage::Bytes, 100, QByteArray(pageSize - 100, '\0')};
    QTest::newRow("a table page zeroed") << Damage{Damage::Bytes, 2 * pageSize, QByteArray(pageSize, '\0')};
    QByteArray noise(pageSize, '\0');
    for (char& c : noise)
        c = char(random.bounded(256));
    QTest::newRow("a table page of noise") << Damage{Damage::Bytes, 5 * pageSize, noise};
    QTest::newRow("the last page of noise") << Damage{Damage::Bytes, 152 * pageSize, noise};
    QTest::newRow("a write-ahead log beside it") << Damage{Damage::Leftover, 0, QByteArray("-wal")};
    QTest::newRow("a rollback journal beside it") << Damage{Damage::Leftover, 0, QByteArray("-journal")};
    QTest::newRow("a folder in its place") << Damage{Damage::Directory};
    QTest::newRow("a picture in its place") << Damage{Damage::Truncate, 0, QByteArray("\x89PNG\r\n\x1a\n", 8)};
    QTest::newRow("unreadable") << Damage{Damage::Unreadable};
}

void DamagedTest::damagedDatabase()
{
    QFETCH(Damage, damage);
    if (damage.kind == Damage::Unreadable && ::geteuid() == 0)
        QSKIP("The administrator reads every file.");
    // A program folder of the test's own: the shipped one, its database damaged.
    QTemporaryDir root;
    const QString shipped = qEnvironmentVariable("LUMENO_SHIPPED_ROOT") + QStringLiteral("/drive_c/trelvik");
    const QString folder = root.filePath(QStringLiteral("drive_c/trelvik"));
    for (const char* part : {"database", "graphics", "Reports"}) {
        QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(part));
        const QDir from(shipped + QLatin1Char('/') + QLatin1String(part));
        for (const QString& name : from.entryList({QStringLiteral("*.mdb"), QStringLiteral("*.ppm"), QStringLiteral("*.png"),
                                                   QStringLiteral("*.bmp"), QStringLiteral("*.rpt")}, QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), folder + QLatin1Char('/') + QLatin1String(part) + QLatin1Char('/') + name));
    }
    const QString databaseFolder = folder + QStringLiteral("/database");
    const QString file = databaseFolder + QStringLiteral("/mandata.mdb");
    QFile database(file);
    switch (damage.kind) {
    case Damage::Bytes:
        QVERIFY(database.open(QIODevice::ReadWrite));
        QVERIFY(database.seek(damage.at));
        QCOMPARE(database.write(damage.bytes), qint64(damage.bytes.size()));
        database.close();
        break;
    case Damage::Truncate:
        QVERIFY(database.resize(damage.at));
        if (!damage.bytes.isEmpty()) {
            QVERIFY(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
            database.write(damage.bytes);
            database.close();
        }
        break;
    case Damage::Directory:
        QVERIFY(database.remove());
        QVERIFY(QDir().mkdir(file));
        break;
    case Damage::Leftover: {
        QFile leftover(file + QString::fromLatin1(damage.bytes));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write(QByteArray(3 * pageSize, 'x'));
        break;
    }
    case Damage::Unreadable:
        QVERIFY(database.setPermissions({}));
        break;
    }
    const QStringList before = listing(databaseFolder);
    const QString named = QDir::toNativeSeparators(file);

    // The program's check.
    const QByteArray driveRoot = qgetenv("LUMENO_DRIVE_ROOT");
    qputenv("LUMENO_DRIVE_ROOT", root.path().toUtf8());
    Database::closeAll();
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QElapsedTimer clock;
    clock.start();
    const int status = Module1::check(out, err);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    if (status != 0)
        QVERIFY2(errText.contains(file), qPrintable(errText));

    // The main menu's list of every emergency number, on the same file.
    state().databaseFile = file;
    clock.restart();
    boxes->answers = {Msg::OK, Msg::OK};
    TestSupport::click(menu, QStringLiteral("Command1"));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    frmDetails* list = Forms::instance<frmDetails>();
    QVERIFY(list && list->isVisible());
    const int rows = list->findChild<RecordSource*>(QStringLiteral("EmergencyData"))->fetchedRowCount();
    // Rows where the file reads, else one German box that names it.
    QVERIFY2(rows > 0 || boxes->shown.size() == 1,
             qPrintable(QStringLiteral("%1 rows, %2 boxes").arg(rows).arg(boxes->shown.size())));
    for (const MessageBoxRequest& box : std::as_const(boxes->shown)) {
        QVERIFY2(box.text.contains(named), qPrintable(box.text));
        const QString words = QString(box.text).remove(named).remove(QStringLiteral("Data error event hit err:"));
        for (const char* english : {"database", "file", "table", "such", "malformed", "error", "disk"})
            QVERIFY2(!words.contains(QLatin1String(english)), qPrintable(box.text));
    }
    Database::closeAll();
    qputenv("LUMENO_DRIVE_ROOT", driveRoot);
    // Nothing written beside the file, nothing changed in it.
    QCOMPARE(listing(databaseFolder), before);
}

QTEST_MAIN(DamagedTest)
#include "tst_damaged.moc"
