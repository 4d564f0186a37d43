#pragma once

#include <QString>

// A telephone number as the reference data writes it: a dial code in
// brackets ("(0 89)", "(01 30)", "(00 32 2)") and a number grouped in pairs,
// an extension after a hyphen ("36 10 93-0").
struct PhoneNumber {
    enum class Reach {
        None,           // no number at all
        Worldwide,      // has an international form
        WithinGermany,  // a service or short number: no international form
    };

    Reach reach = Reach::None;
    // As the program shows it: the dial code, one blank, the number ("(0 89) 36 10 93-0").
    QString national;
    // "+49 89 3610930": the country code, the area code without its trunk 0,
    // the number with its extension; empty unless the reach is worldwide.
    QString international;
    // The link a telephone program dials (RFC 3966): "tel:+49-89-3610930",
    // or a number reachable only within Germany as a local one
    // ("tel:0130814000;phone-context=+49"); empty without a number.
    QString telUri;

    bool isEmpty() const { return reach == Reach::None; }
    bool withinGermanyOnly() const { return reach == Reach::WithinGermany; }
    // What "Nummer kopieren" copies: the international form, or the national
    // one where there is none.
    QString forCopying() const { return international.isEmpty() ? national : international; }
};

namespace PhoneNumbers {

// The number of an entry: its dial code and its number as two texts.
PhoneNumber of(const QString& dialCode, const QString& number);
// A number written with its dial code in one text, as the fax column holds
// it: "(0 89) 7 44 44-4 86". A text without a dial code in brackets is taken
// as a number without one.
PhoneNumber written(const QString& text);

// What a number reachable only within Germany is marked with.
QString withinGermanyNote();

}  // namespace PhoneNumbers
