#pragma once

#include "export/phonenumber.h"

#include <QList>
#include <QString>

// One entry as the exported files carry it: the columns of company_qry
// that a telephone book or a spreadsheet needs.
struct ExportEntry {
    QString company;
    QString address;
    QString cityCode;
    QString cityName;
    QString dialCode;
    QString number;
    QString fax;
    QString lineType;  // the column PhoneType: "Festnetz", "Mobil", ...

    // "82049 Pullach", or the city alone without a postcode.
    QString city() const;
    PhoneNumber phone() const { return PhoneNumbers::of(dialCode, number); }
    PhoneNumber faxNumber() const { return PhoneNumbers::written(fax); }
};

// The entries of a list by their keys (the column phoneid).
namespace EntryKeys {

// The keys the collected entries' selection names, in the order they were
// collected, each once: "{company_qry.phoneid} = 17 or {company_qry.phoneid}= 4".
QList<qint64> ofSelection(const QString& reportSelection);

// The select of the entries with `count` keys bound to its placeholders;
// its first column is the key, then the columns of ExportEntry in order.
QString select(int count);

}  // namespace EntryKeys
