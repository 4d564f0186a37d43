// Numbers that travel, without widgets: the international form of a
// number, the vCard and CSV files, the choice of file and format, and the
// keys of the collected entries. Links Qt Core and the export formats only.

#include "export/csvlist.h"
#include "export/exportentry.h"
#include "export/exportformat.h"
#include "export/phonenumber.h"
#include "export/vcard.h"

#include <QTest>

// Covers turning phone numbers into the forms that leave the program, without widgets.
// PhoneNumbers yields national, international, tel URI and copying forms along with a reach. VCard
// escapes, folds and builds cards from ExportEntry values, and CsvList quotes fields and builds a
// semicolon list. ExportFormats maps a chosen file name and dialog filter to a path and a format,
// and EntryKeys reads record keys out of a report selection string. Two helpers split the produced
// bytes into CRLF lines and unfold vCard continuation lines, so that cards and lists are compared
// as logical lines.
class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void internationalForm_data();
    void internationalForm();
    void writtenWithItsDialCode_data();
    void writtenWithItsDialCode();
    void vCardEscapes_data();
    void vCardEscapes();
    void vCardFolds_data();
    void vCardFolds();
    void vCardOfOneEntry_data();
    void vCardOfOneEntry();
    void csvFields_data();
    void csvFields();
    void csvOfTwoEntries();
    void fileAndFormat_data();
    void fileAndFormat();
    void collectedKeys_data();
    void collectedKeys();
};

namespace {

using Reach = PhoneNumber::Reach;

// A file's physical lines, without their CRLF ends.
QList<QByteArray> linesOf(const QByteArray& file)
{
    // A file ending in CRLF splits into one empty element more: "A\r\nB\r\n" gives "A\r", "B\r"
    // and "", so that last element is dropped before the CRs are checked.
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        // A line without CR makes the result a single line naming it, so the comparison that
        // follows fails and shows the line.
        if (!line.endsWith('\r'))
            return {"line without CR: " + line};
        line.chop(1);
    }
    return lines;
}

// A vCard's content lines, the folded ones unfolded.
QStringList contentLinesOf(const QByteArray& card)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : linesOf(card)) {
        // A line starting with a blank continues the previous one, and that blank is removed. A
        // leading blank on the very first line is kept, because there is nothing to join it to.
        if (line.startsWith(' ') && !lines.isEmpty())
            lines.last() += line.mid(1);
        else
            lines << line;
    }
    QStringList out;
    // Decoding happens only after joining, so a character whose bytes were split by a fold would
    // still be read whole here.
    for (const QByteArray& line : lines)
        out << QString::fromUtf8(line);
    return out;
}

}  // namespace

// Each row gives the dial code and number as typed, the expected reach as an int, and the four
// forms built from them. The copy form is the international one where that exists, and the
// national one otherwise.
void NumbersTest::internationalForm_data()
{
    QTest::addColumn<QString>("dialCode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QString>("national");
    QTest::addColumn<QString>("international");
    QTest::addColumn<QString>("telUri");
    QTest::addColumn<QString>("copied");

    const int worldwide = int(Reach::Worldwide), germany = int(Reach::WithinGermany), none = int(Reach::None);
    // The trunk 0 is dropped from the dial code and +49 is put in front. Digits of the number lose
    // their blanks and hyphens: "(0 89)" and "36 10 93-0" give "+49 89 3610930", and the tel URI
    // joins the same groups with hyphens.
    QTest::newRow("area code of 2 digits, extension -0")
        << "(0 89)" << "36 10 93-0" << worldwide << "(0 89) 36 10 93-0" << "+49 89 3610930" << "tel:+49-89-3610930"
        << "+49 89 3610930";
    QTest::newRow("area code of 3 digits, extension -20")
        << "(02 28)" << "17-20" << worldwide << "(02 28) 17-20" << "+49 228 1720" << "tel:+49-228-1720" << "+49 228 1720";
    QTest::newRow("area code of 4 digits")
        << "(0 61 31)" << "2 34 56" << worldwide << "(0 61 31) 2 34 56" << "+49 6131 23456" << "tel:+49-6131-23456"
        << "+49 6131 23456";
    QTest::newRow("area code of 5 digits")
        << "(03 44 21)" << "7 12" << worldwide << "(03 44 21) 7 12" << "+49 34421 712" << "tel:+49-34421-712"
        << "+49 34421 712";
    QTest::newRow("a mobile number travels")
        << "(01 71)" << "1 18 33" << worldwide << "(01 71) 1 18 33" << "+49 171 11833" << "tel:+49-171-11833"
        << "+49 171 11833";
    QTest::newRow("blanks around the texts")
        << " (0 30) " << " 20 63 90 00 " << worldwide << "(0 30) 20 63 90 00" << "+49 30 20639000"
        << "tel:+49-30-20639000" << "+49 30 20639000";
    // Numbers that can be reached only within Germany have no international form. Their tel URI
    // keeps the dialled digits, with the leading 0, under phone-context=+49.
    QTest::newRow("0130 free number")
        << "(01 30)" << "81 40 00" << germany << "(01 30) 81 40 00" << "" << "tel:0130814000;phone-context=+49"
        << "(01 30) 81 40 00";
    QTest::newRow("0180 shared-cost number")
        << "(01 80 5)" << "25 25 25" << germany << "(01 80 5) 25 25 25" << "" << "tel:01805252525;phone-context=+49"
        << "(01 80 5) 25 25 25";
    QTest::newRow("0190 premium-rate number")
        << "(01 90 8)" << "11 64" << germany << "(01 90 8) 11 64" << "" << "tel:019081164;phone-context=+49"
        << "(01 90 8) 11 64";
    QTest::newRow("short number without dial code")
        << "" << "110" << germany << "110" << "" << "tel:110;phone-context=+49" << "110";
    QTest::newRow("network service number without dial code")
        << "" << "0 11 88" << germany << "0 11 88" << "" << "tel:01188;phone-context=+49" << "0 11 88";
    // A dial code without its trunk 0 is not taken as a German area code, so the number stays
    // within Germany.
    QTest::newRow("dial code without trunk 0")
        << "(89)" << "12 34" << germany << "(89) 12 34" << "" << "tel:891234;phone-context=+49" << "(89) 12 34";
    // A dial code beginning with 00 is read as a country code followed by the area. The rows cover
    // country codes of one, two and three digits and a country without an area code.
    QTest::newRow("abroad: country code of 2 digits")
        << "(00 32 2)" << "5 13 28 06" << worldwide << "(00 32 2) 5 13 28 06" << "+32 2 5132806" << "tel:+32-2-5132806"
        << "+32 2 5132806";
    QTest::newRow("abroad: area of 3 digits")
        << "(00 44 171)" << "4 08 44 88" << worldwide << "(00 44 171) 4 08 44 88" << "+44 171 4084488"
        << "tel:+44-171-4084488" << "+44 171 4084488";
    QTest::newRow("abroad: no area code")
        << "(00 33)" << "479 06 00" << worldwide << "(00 33) 479 06 00" << "+33 4790600" << "tel:+33-4790600"
        << "+33 4790600";
    QTest::newRow("abroad: country code of 1 digit")
        << "(00 1 212)" << "5 55 12 12" << worldwide << "(00 1 212) 5 55 12 12" << "+1 212 5551212"
        << "tel:+1-212-5551212" << "+1 212 5551212";
    QTest::newRow("abroad: country code of 3 digits")
        << "(00 3 52)" << "47 96-1" << worldwide << "(00 3 52) 47 96-1" << "+352 47961" << "tel:+352-47961"
        << "+352 47961";
    // 00 49 is taken as Germany, so a service prefix dialled that way gets its trunk 0 back in the
    // URI ("01301234") and stays within Germany.
    QTest::newRow("Germany dialled as from abroad")
        << "(00 49 89)" << "12 34" << worldwide << "(00 49 89) 12 34" << "+49 89 1234" << "tel:+49-89-1234" << "+49 89 1234";
    QTest::newRow("a service number dialled as from abroad stays at home")
        << "(00 49 1 30)" << "12 34" << germany << "(00 49 1 30) 12 34" << "" << "tel:01301234;phone-context=+49"
        << "(00 49 1 30) 12 34";
    QTest::newRow("00 without a whole country code")
        << "(00 3)" << "12" << germany << "(00 3) 12" << "" << "tel:00312;phone-context=+49" << "(00 3) 12";
    // With no digits in the number, every form is empty and the reach is None, even when a dial
    // code is given.
    QTest::newRow("empty number") << "(0 89)" << "" << none << "" << "" << "" << "";
    QTest::newRow("empty number and dial code") << "" << "" << none << "" << "" << "" << "";
    QTest::newRow("a number of blanks and hyphens only") << "(0 89)" << " - " << none << "" << "" << "" << "";
}

// withinGermanyOnly is checked against the reach for every row, so the two cannot disagree.
void NumbersTest::internationalForm()
{
    QFETCH(QString, dialCode);
    QFETCH(QString, number);
    QFETCH(int, reach);
    QFETCH(QString, national);
    QFETCH(QString, international);
    QFETCH(QString, telUri);
    QFETCH(QString, copied);
    const PhoneNumber n = PhoneNumbers::of(dialCode, number);
    QCOMPARE(int(n.reach), reach);
    QCOMPARE(n.national, national);
    QCOMPARE(n.international, international);
    QCOMPARE(n.telUri, telUri);
    QCOMPARE(n.forCopying(), copied);
    QCOMPARE(n.withinGermanyOnly(), reach == int(Reach::WithinGermany));
}

// One written string carries the dial code in brackets. The national form is the input as written.
// "(0 89) 7 44 44-4 86" gives "+49 89 74444486", while a service number, a missing dial code or an
// unclosed bracket gives no international form.
void NumbersTest::writtenWithItsDialCode_data()
{
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("national");
    QTest::addColumn<QString>("international");
    QTest::newRow("fax with extension") << "(0 89) 7 44 44-4 86" << "(0 89) 7 44 44-4 86" << "+49 89 74444486";
    QTest::newRow("service fax") << "(01 90 5) 11 64 00" << "(01 90 5) 11 64 00" << "";
    QTest::newRow("fax abroad") << "(00 33 4 79) 06 04 56" << "(00 33 4 79) 06 04 56" << "+33 479 060456";
    QTest::newRow("without dial code") << "2 30 93 71" << "2 30 93 71" << "";
    QTest::newRow("unclosed bracket") << "(0 89 12 34" << "(0 89 12 34" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void NumbersTest::writtenWithItsDialCode()
{
    QFETCH(QString, fax);
    QFETCH(QString, national);
    QFETCH(QString, international);
    const PhoneNumber n = PhoneNumbers::written(fax);
    QCOMPARE(n.national, national);
    QCOMPARE(n.international, international);
}

// Backslashes must be escaped before commas and semicolons. Otherwise the backslashes added in
// front of them would be doubled again, whereas "a\b,c;d" must become "a\\b\,c\;d". Both CRLF and
// LF turn into the two characters \n, and colons are not escaped.
void NumbersTest::vCardEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "Hertz Autovermietung" << "Hertz Autovermietung";
    QTest::newRow("comma") << "Frankreich, Botschaft" << "Frankreich\\, Botschaft";
    QTest::newRow("semicolon") << "Müller; Söhne" << "Müller\\; Söhne";
    QTest::newRow("backslash first, then the others") << "a\\b,c;d" << "a\\\\b\\,c\\;d";
    QTest::newRow("line breaks") << "eins\r\nzwei\nDrei" << "eins\\nzwei\\nDrei";
    QTest::newRow("colon stays") << "Zeit: 9-17" << "Zeit: 9-17";
}

void NumbersTest::vCardEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(VCard::escaped(text), escaped);
}

// Lines are limited to 75 octets. "NOTE:" plus 70 x's is exactly 75 and stays whole, and one x
// more forces a fold. "NOTE:x" is 6 octets and ü takes 2, so the 35th ü would end at octet 76 and
// the fold must come after 74 octets. The last rows use characters of 3 and 4 octets.
void NumbersTest::vCardFolds_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("short") << "FN:Sixt";
    QTest::newRow("exactly 75 octets") << "NOTE:" + QString(70, QLatin1Char('x'));
    QTest::newRow("76 octets") << "NOTE:" + QString(71, QLatin1Char('x'));
    QTest::newRow("long ASCII") << "NOTE:" + QString(400, QLatin1Char('y'));
    QTest::newRow("umlauts across the fold") << "NOTE:x" + QString(200, QChar(0x00FC));
    QTest::newRow("three-octet characters") << "NOTE:" + QString(100, QChar(0x2013));
    QTest::newRow("four-octet characters") << "NOTE:" + QString::fromUcs4(U"\U0001F4DE").repeated(60);
}

// Each physical line, its leading blank included, must fit into 75 octets. Each continuation line
// must start with a blank and add at least one octet. Unfolding must give the input back, and a
// fold must happen exactly when the UTF-8 form is longer than 75 octets.
void NumbersTest::vCardFolds()
{
    QFETCH(QString, line);
    const QByteArray folded = VCard::folded(line);
    QVERIFY(folded.endsWith("\r\n"));
    const QList<QByteArray> physical = linesOf(folded);
    QVERIFY(!physical.isEmpty());
    QByteArray unfolded = physical.first();
    for (qsizetype i = 0; i < physical.size(); ++i) {
        QVERIFY2(physical[i].size() <= 75, physical[i].constData());
        // Each physical line is whole UTF-8: no character split by the fold.
        QVERIFY(QString::fromUtf8(physical[i]).toUtf8() == physical[i]);
        if (i > 0) {
            QVERIFY(physical[i].startsWith(' '));
            QVERIFY(physical[i].size() > 1);
            unfolded += physical[i].mid(1);
        }
    }
    QCOMPARE(QString::fromUtf8(unfolded), line);
    QCOMPARE(physical.size() == 1, line.toUtf8().size() <= 75);
}

// From the rows: FN and ORG carry the escaped company name. A number reachable from abroad is
// written as a tel URI, and any other number as text followed by a note that it works only within
// Germany. Without a company, FN is the number and there is no ORG line. ADR appears only when an
// address, postal code or city is given.
void NumbersTest::vCardOfOneEntry_data()
{
    QTest::addColumn<QStringList>("entry");  // company, address, code, city, dial code, number, fax, line type
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("everything given")
        << QStringList{"Frankreich, Botschaft", "Kapellen 1a", "53179", "Bonn", "(02 28)", "9 55 60 00", "(02 28) 9 55 60 55", "Festnetz"}
        << QStringList{"BEGIN:VCARD", "VERSION:4.0", "FN:Frankreich\\, Botschaft", "ORG:Frankreich\\, Botschaft",
                       "TEL;VALUE=uri;TYPE=voice:tel:+49-228-9556000", "TEL;VALUE=uri;TYPE=fax:tel:+49-228-9556055",
                       "ADR:;;Kapellen 1a;Bonn;;53179;", "NOTE:Anschluss: Festnetz", "END:VCARD"};
    QTest::newRow("a service number as text with a note, no fax")
        << QStringList{"Sixt; Reservierung", "", "", "", "(01 80 5)", "25 25 25", "", "Service-Nummer"}
        << QStringList{"BEGIN:VCARD", "VERSION:4.0", "FN:Sixt\\; Reservierung", "ORG:Sixt\\; Reservierung",
                       "TEL;VALUE=text;TYPE=voice:(01 80 5) 25 25 25",
                       "NOTE:Anschluss: Service-Nummer\\nTelefon nur innerhalb Deutschlands erreichbar", "END:VCARD"};
    QTest::newRow("fax only, a service fax")
        << QStringList{"Reisewetter per Fax", "", "", "", "", "", "(01 90 5) 11 64 10", ""}
        << QStringList{"BEGIN:VCARD", "VERSION:4.0", "FN:Reisewetter per Fax", "ORG:Reisewetter per Fax",
                       "TEL;VALUE=text;TYPE=fax:(01 90 5) 11 64 10", "NOTE:Fax nur innerhalb Deutschlands erreichbar",
                       "END:VCARD"};
    QTest::newRow("no company: the number names the card")
        << QStringList{"", "", "", "Berlin", "", "112", "", "Notruf"}
        << QStringList{"BEGIN:VCARD", "VERSION:4.0", "FN:112", "TEL;VALUE=text;TYPE=voice:112", "ADR:;;;Berlin;;;",
                       "NOTE:Anschluss: Notruf\\nTelefon nur innerhalb Deutschlands erreichbar", "END:VCARD"};
}

// The eight strings fill ExportEntry in the column order noted above. Both sides are joined with |
// so that a mismatch shows the whole card in one message.
void NumbersTest::vCardOfOneEntry()
{
    QFETCH(QStringList, entry);
    QFETCH(QStringList, lines);
    const ExportEntry e{entry[0], entry[1], entry[2], entry[3], entry[4], entry[5], entry[6], entry[7]};
    QCOMPARE(contentLinesOf(VCard::of({e})).join(u'|'), lines.join(u'|'));
}

// The separator is a semicolon, so commas stay unquoted. A semicolon, a quote, a line break or a
// leading blank makes the field quoted, and quotes inside are doubled.
void NumbersTest::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Bonn" << "Bonn";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma needs no quotes") << "Frankreich, Botschaft" << "Frankreich, Botschaft";
    QTest::newRow("separator") << "Müller; Söhne" << "\"Müller; Söhne\"";
    QTest::newRow("quotes doubled") << "Das \"Reisebüro\"" << "\"Das \"\"Reisebüro\"\"\"";
    QTest::newRow("line break") << "eins\r\nzwei" << "\"eins\r\nzwei\"";
    QTest::newRow("blank at the start") << " 12" << "\" 12\"";
}

void NumbersTest::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvList::field(text), field);
}

// A three-byte prefix is stripped with mid(3) before the lines are split, and linesOf also checks
// the CRLF ends. Postal code and city share one column, joined by a blank, and a number reachable
// only within Germany puts a text in the international column. An empty fax leaves the line ending
// with a separator.
void NumbersTest::csvOfTwoEntries()
{
    const QList<ExportEntry> entries{
        {"Côte d'Ivoire, Botschaft", "Königstr. 93", "53115", "Bonn", "(02 28)", "21 20 98", "", "Festnetz"},
        {"Müller; Söhne", "", "", "Köln", "(01 30)", "11 88", "(02 21) 12 34-99", "Service-Nummer"},
    };
    const QByteArray csv = CsvList::of(entries);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = linesOf(csv.mid(3));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(QString::fromUtf8(lines[0]), QStringLiteral("Firma;Straße;Ort;Telefon;Telefon international;Anschluss;Fax"));
    QCOMPARE(QString::fromUtf8(lines[1]),
             QStringLiteral("Côte d'Ivoire, Botschaft;Königstr. 93;53115 Bonn;(02 28) 21 20 98;+49 228 212098;Festnetz;"));
    QCOMPARE(QString::fromUtf8(lines[2]),
             QStringLiteral("\"Müller; Söhne\";;Köln;(01 30) 11 88;nur innerhalb Deutschlands erreichbar;Service-Nummer;"
                            "(02 21) 12 34-99"));
}

// A known suffix, in any case, decides the format whatever the filter says. Without a suffix the
// filter's suffix is appended, and any other suffix is kept with the filter's suffix added after
// it.
void NumbersTest::fileAndFormat_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    const int vcard = int(ExportFormat::VCard), csv = int(ExportFormat::Csv);
    QTest::newRow("default vCard") << "/d/Telefonliste.vcf" << vcard << "/d/Telefonliste.vcf" << vcard;
    QTest::newRow("default CSV") << "/d/Telefonliste.csv" << csv << "/d/Telefonliste.csv" << csv;
    QTest::newRow("no suffix gets the filter's") << "/d/Liste" << csv << "/d/Liste.csv" << csv;
    QTest::newRow("another suffix is kept, the filter's added") << "/d/Liste.txt" << vcard << "/d/Liste.txt.vcf" << vcard;
    QTest::newRow("a typed suffix wins over the filter") << "/d/Liste.csv" << vcard << "/d/Liste.csv" << csv;
    QTest::newRow("suffix in capitals") << "/d/LISTE.VCF" << csv << "/d/LISTE.VCF" << vcard;
}

// Going from the filter's name back to a format must give the same format, and the default file
// name carries that format's suffix.
void NumbersTest::fileAndFormat()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(QString, path);
    QFETCH(int, format);
    const ExportFormats::Target target = ExportFormats::target(chosen, ExportFormat(filter));
    QCOMPARE(target.path, path);
    QCOMPARE(int(target.format), format);
    // The dialog's filters name their formats back.
    QCOMPARE(ExportFormats::ofNameFilter(ExportFormats::nameFilter(ExportFormat(filter))), ExportFormat(filter));
    QCOMPARE(ExportFormats::defaultFileName(ExportFormat(filter)),
             "Telefonliste." + QString(ExportFormat(filter) == ExportFormat::Csv ? "csv" : "vcf"));
}

// The selection is a chain of "{company_qry.phoneid} = N" terms joined by "or", with varying
// blanks before "=". Keys keep the order of their first appearance, and repeats are dropped: 4, 9,
// 4 gives 4, 9.
void NumbersTest::collectedKeys_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QList<qint64>>("keys");
    QTest::newRow("nothing collected") << "" << QList<qint64>{};
    QTest::newRow("one") << "{company_qry.phoneid} = 17" << QList<qint64>{17};
    QTest::newRow("two, in the order collected") << "{company_qry.phoneid} = 17 or {company_qry.phoneid}= 4"
                                                 << QList<qint64>{17, 4};
    QTest::newRow("collected twice, exported once")
        << "{company_qry.phoneid} = 4 or {company_qry.phoneid}= 9 or {company_qry.phoneid}= 4" << QList<qint64>{4, 9};
}

void NumbersTest::collectedKeys()
{
    QFETCH(QString, selection);
    QFETCH(QList<qint64>, keys);
    QCOMPARE(EntryKeys::ofSelection(selection), keys);
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
