// The engine on a damaged reference database. Input: patches, three bytes
// each (where, high byte first, and the new byte), applied to a small
// database of the program's schema with a few rows; the program's selects
// then run on it. Besides not crashing: every failure comes with a message.

#include "data/database.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

const char* const selects[] = {
    "select  [company], [memo],[CityName], [CityDialCode], [Phoneno],[PhoneClass],[phoneid] from [company_qry]where "
    " ([index1] = 'Auto'  and [cityname] like 'B*') order by [company]",
    "select distinct [cityname] from indexes where [cityname] <> '' order by [cityname]",
    "select * from [Paß_Gesundheit_Visum_Strom] Order by [Land]",
    "select * from [German embassies]",
    "select distinct jahr from [Messetermine] ",
};

// The database every input damages: the schema and a few rows, made once.
const QByteArray& pristine()
{
    static const QByteArray bytes = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("lumeno-fuzz-seed-%1.mdb").arg(::getpid()));
        QFile::remove(file);
        QFile schema(QStringLiteral(LUMENO_SCHEMA));
        if (!schema.open(QIODevice::ReadOnly))
            std::abort();
        {
            auto db = Database::create(file);
            if (!db.ok() || db.value->execute(QString::fromUtf8(schema.readAll())).failed())
                std::abort();
            db.value->execute(QStringLiteral(
                "insert into entries (phoneid, company, CityName, Phoneno, index1, cat, type) values "
                "(1, 'Autovermietung Berlin', 'Berlin', '1001', 'Auto', 'TR', 'A'), "
                "(2, 'Bahnhof Bonn', 'Bonn', '1002', 'Auto', 'TR', 'B');"
                "insert into indexes (index1, index2, cityname) values ('Auto', 'Taxi', 'Berlin')"));
        }
        Database::closeAll();
        QFile made(file);
        if (!made.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray out = made.readAll();
        made.remove();
        return out;
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray damaged = pristine();
    for (size_t i = 0; i + 2 < size; i += 3) {
        const int at = (data[i] << 8 | data[i + 1]) % int(damaged.size());
        damaged[at] = char(data[i + 2]);
    }
    static const QString file = QDir::temp().filePath(QStringLiteral("lumeno-fuzz-%1.mdb").arg(::getpid()));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(damaged) != damaged.size())
        std::abort();
    out.close();
    Database::closeAll();
    {
        const auto db = Database::open(file);
        if (!db.ok() && db.error.message.isEmpty())
            std::abort();
        for (const char* sql : selects) {
            if (!db.ok())
                break;
            const auto rows = db.value->query(QString::fromUtf8(sql));
            if (rows.error.failed() && rows.error.message.isEmpty())
                std::abort();
        }
    }
    Database::closeAll();
    QFile::remove(file);
    return 0;
}
