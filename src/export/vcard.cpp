/*
 * Turns export entries into one vCard byte stream. of() asks cardLines for each entry's content
 * lines, from BEGIN to END, and passes every line through folded(). folded() encodes the line as
 * UTF-8, splits it where it is too long and ends it with CRLF. cardLines escapes text values with
 * escaped() and writes each number through telLine, where the number's reach chooses between a
 * tel: link and plain text.
 */
#include "export/vcard.h"

#include <QStringList>

namespace {

constexpr int maxLineOctets = 75;

// UTF-8 continuation bytes have 10 as their top two bits. For example, 0xA4, the second byte of ä
// (0xC3 0xA4), gives 0x80 after the mask, while a lead byte or an ASCII byte never does.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The TEL line of a number: a tel: link where it can be dialled from
// anywhere, else the number as text (the card's note says why).
QString telLine(const PhoneNumber& number, const char* type)
{
    if (number.reach == PhoneNumber::Reach::Worldwide)
        return QStringLiteral("TEL;VALUE=uri;TYPE=%1:%2").arg(QLatin1String(type), number.telUri);
    return QStringLiteral("TEL;VALUE=text;TYPE=%1:%2").arg(QLatin1String(type), VCard::escaped(number.national));
}

QStringList cardLines(const ExportEntry& entry)
{
    const PhoneNumber phone = entry.phone();
    const PhoneNumber fax = entry.faxNumber();
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:4.0")};
    // Without a company, the national phone form serves as the name. With neither a company nor a
    // phone number, the line is "FN:" with nothing after it.
    lines << QStringLiteral("FN:") + VCard::escaped(entry.company.isEmpty() ? phone.national : entry.company);
    if (!entry.company.isEmpty())
        lines << QStringLiteral("ORG:") + VCard::escaped(entry.company);
    if (!phone.isEmpty())
        lines << telLine(phone, "voice");
    if (!fax.isEmpty())
        lines << telLine(fax, "fax");
    // The seven ADR components are fixed by position: address is the street, cityName the locality
    // and cityCode the postal code. Escaping keeps a semicolon inside a value from shifting the
    // fields.
    if (!entry.address.isEmpty() || !entry.cityName.isEmpty() || !entry.cityCode.isEmpty()) {
        // post office box; extended address; street; locality; region; postal code; country
        lines << QStringLiteral("ADR:;;%1;%2;;%3;")
                     .arg(VCard::escaped(entry.address), VCard::escaped(entry.cityName), VCard::escaped(entry.cityCode));
    }
    QStringList notes;
    if (!entry.lineType.isEmpty())
        notes << QStringLiteral("Anschluss: ") + entry.lineType;
    if (phone.withinGermanyOnly())
        notes << QStringLiteral("Telefon ") + PhoneNumbers::withinGermanyNote();
    if (fax.withinGermanyOnly())
        notes << QStringLiteral("Fax ") + PhoneNumbers::withinGermanyNote();
    if (!notes.isEmpty())
        lines << QStringLiteral("NOTE:") + VCard::escaped(notes.join(QLatin1Char('\n')));
    lines << QStringLiteral("END:VCARD");
    return lines;
}

}  // namespace

namespace VCard {

QByteArray of(const QList<ExportEntry>& entries)
{
    QByteArray out;
    for (const ExportEntry& entry : entries)
        for (const QString& line : cardLines(entry))
            out += folded(line);
    return out;
}

// A carriage return is dropped and a line feed is written as \n, so a CRLF pair yields a single
// \n. For example, "a;b,c" becomes "a\;b\,c".
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

QByteArray folded(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    int room = maxLineOctets;
    // The first physical line holds 75 octets and each continuation holds 74 after its blank. A
    // 200-octet ASCII line therefore becomes 75 octets, then a blank and 74, then a blank and 51.
    while (utf8.size() - start > room) {
        qsizetype end = start + room;
        // end is still below the size here, so at() stays in range. Stepping back to a lead byte
        // moves a multi-byte character whole onto the next physical line.
        while (end > start && isContinuationByte(utf8.at(end)))
            --end;
        out += utf8.mid(start, end - start) + "\r\n ";
        start = end;
        room = maxLineOctets - 1;  // after the leading blank
    }
    out += utf8.mid(start) + "\r\n";
    return out;
}

}  // namespace VCard
