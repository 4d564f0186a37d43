#pragma once

#include <QString>

// What a call to a service number costs, by its dial code.
namespace CallCosts {

// The cost line of a dial code ("(01 80 3)"); empty when the code has none.
QString line(const QString& dialCode);

}  // namespace CallCosts
