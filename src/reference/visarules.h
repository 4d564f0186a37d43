#pragma once

#include <QString>

// The passport, visa and health rules as the passport table stores them,
// and the selects of the passport and visa screen.
namespace VisaRules {

// The sentences of the stored codes; an unknown code gives the empty text.
// Codes compare exactly, letter case and blanks included.
QString passportText(const QString& code);
QString visaText(const QString& code);
QString healthText(const QString& code);

// The select of one country's row.
QString lookupSql(const QString& country);
// The select of one country's embassies and consulates.
QString embassySql(const QString& country);

}  // namespace VisaRules
