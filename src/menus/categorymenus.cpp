/*
 * Holds the category menus as constant data: their layouts, headings, subject buttons and the
 * routes those buttons lead to. table() builds the list once, on the first call of all(), and
 * find() and route() look categories up in that copy. wide() and wideHeading() compute the places
 * for the three-column communication and services menus from a button's number. parse() turns a
 * button's route text into a SubjectRoute.
 */
#include "menus/categorymenus.h"

#include <QStringList>

namespace {

// The three wide columns of the communication and services menus, and the
// services' taller rows.
constexpr int wideLefts[3] = {1200, 4440, 7680};
// The communication rows are 600 apart. The services rows are 840 apart, which fits their 735-high
// buttons.
constexpr int smallTops[4] = {2040, 2640, 3240, 3840};
constexpr int servicesTops[4] = {2040, 2880, 3720, 4560};

// number runs 1 .. 12. (number-1)/4 picks the column and (number-1)%4 the row. For example, button
// 6 with smallTops gets column 1 (left 4440) and row 1 (top 2640), with width 2775.
Place wide(int number, const int* tops, int height)
{
    return {wideLefts[(number - 1) / 4], tops[(number - 1) % 4], 2775, height};
}

// column is 0 .. 2. The heading sits at 1680, above the first row, and is as wide as the buttons
// below it.
CategoryHeading wideHeading(int column, const char* caption)
{
    return {caption, {wideLefts[column], 1680, 2775, 300}};
}

std::vector<CategoryMenu> table()
{
    using M = CategoryMenu;
    // Each row gives the code, layout, headingsShown, four headings, emergencyButton,
    // emergencyListComposed and the subjects. Unset headings and places keep width 0, meaning the
    // design place. CC lists only buttons 1, 3, 9 and 11, each with its own place. CV's button 25
    // has no caption or route and is disabled. Some EM routes carry a title suffix after the "|".
    return {
        {"TR", M::SmallButtons, true, {{"Auto"}, {"Flug"}, {"Zug"}, {"Andere"}}, true, true,
         {{1, "Autovermietung", "1"}, {2, "Automobilclub", "2"}, {3, "Pannendienste", "2"}, {4, "Weitere", "2"},
          {5, "Reservierung", "2"}, {6, "Gepäck", "2"}, {7, "Information", "2"}, {8, "Weitere", "2"},
          {9, "Reservierung", "2"}, {10, "Gepäck", "2"}, {11, "Information", "2"}, {12, "Weitere", "2"},
          {13, "Fähren", "2"}, {14, "Taxi", "1"}, {15, "Limousinen", "2"}, {16, "Weitere", "2"}}},
        {"CM", M::SmallButtons, true, {wideHeading(0, "Mobil"), wideHeading(1, "Festnetz"), wideHeading(2, "Andere"), {}},
         true, true,
         {{1, "D1", "3", wide(1, smallTops, 495)}, {2, "D2", "3", wide(2, smallTops, 495)},
          {3, "E-Plus", "3", wide(3, smallTops, 495)}, {4, "Weitere", "3", wide(4, smallTops, 495)},
          {5, "Telekom-Dienste", "3", wide(5, smallTops, 495)},
          {6, "Internationale Vorwahlen", "frmArea", wide(6, smallTops, 495)},
          {7, "Vorwahlen Deutschland-Ausland", "frmVor", wide(7, smallTops, 495)},
          {8, "Vorwahlen Ausland-Deutschland", "frmVor", wide(8, smallTops, 495)},
          {9, "Auskunft", "3", wide(9, smallTops, 495)}, {10, "Fax-Service", "4", wide(10, smallTops, 495)},
          {11, "Internet/E-Mail", "5", wide(11, smallTops, 495)},
          {12, "Telefongebühren", "frmDialCost", wide(12, smallTops, 495)}}},
        {"CC", M::ChosenButtons, true, {}, true, true,
         {{1, "EUROCARD", "3", {1200, 2040, 4000, 900}}, {3, "VISA", "3", {1200, 3440, 4000, 900}},
          {9, "AMERICAN EXPRESS", "3", {6400, 2040, 4000, 900}}, {11, "Weitere", "3", {6400, 3440, 4000, 900}}}},
        {"CV", M::LargeButtons, true, {}, false, false,
         {{17, "Kilometer/Meilen", "frmConv"}, {18, "Temperaturen", "frmConv"}, {19, "Schuhe", "frmShoes"},
          {20, "Währungen", "frmCurr"}, {21, "Meter/Feet (intern.)", "frmConv"},
          {22, "Kilogramm/Pounds (intern.)", "frmConv"}, {23, "Liter/Gallon", "frmConv"}, {24, "Kleidung", "frmCloth"},
          {25, "", "", {}, false}}},
        {"WR", M::LargeButtons, true, {}, false, true,
         {{17, "City-Wetter", "3"}, {18, "Reisewetter", "3"}, {19, "Wochenwetter", "3"}, {20, "Flugwetter", "3"},
          {21, "Wettervorhersage für Wetterfühlige", "3"}, {22, "Wetter-Fax-Service", "4"}, {23, "Schneehöhen", "3"},
          {24, "Bundesländer-Wetter", "3"}, {25, "Weitere", "3"}}},
        {"TV", M::LargeButtons, false, {}, false, false,
         {{17, "Hotel", "3"}, {18, "Reisebüros/-agenturen", "1"}, {19, "Last Minute Agenturen", "3"},
          {20, "Visa/Passbestimmungen", "frmVisa"}, {21, "Deutsche Botschaften im Ausland", "frmGerem"},
          {22, "Botschaften/Konsulate in Deutschland", "2"}, {23, "Nationale Feiertage", "frmHoliday"},
          {24, "Internationale Feiertage", "frmSheet"}, {25, "Nationale Schulferien", "frmSchool"}}},
        {"EV", M::LargeButtons, false, {}, false, true,
         {{17, "Messetermine", "frmMessetermine"}, {18, "Messegesellschaften", "frmMesseg"},
          {19, "Veranstaltungshinweise", "2"}, {20, "Theaterprogrammansagen", "2"}, {21, "Theateranschriften", "1"},
          {22, "Kartenvorverkauf", "1"}, {23, "Kinoprogrammansagen", "2"}, {24, "Kinoanschriften", "1"},
          {25, "Sportinformationen", "2"}}},
        {"SV", M::SmallButtons, true, {wideHeading(0, "Wohnung"), wideHeading(1, "Büro"), wideHeading(2, "Andere"), {}},
         false, true,
         {{1, "Rohbruch", "1", wide(1, servicesTops, 735)}, {2, "Schlüsseldienste", "1", wide(2, servicesTops, 735)},
          {3, "Schädlings-Bekämpfung", "1", wide(3, servicesTops, 735)}, {4, "Umzüge", "1", wide(4, servicesTops, 735)},
          {5, "Kurierdienste", "1", wide(5, servicesTops, 735)},
          {6, "Arbeitsamt/Zeitarbeit", "1", wide(6, servicesTops, 735)},
          {7, "Computer-Hardware", "3", wide(7, servicesTops, 735)},
          {8, "Computer-Software", "3", wide(8, servicesTops, 735)},
          {9, "Begleitservice", "1", wide(9, servicesTops, 735)}, {10, "Party Service", "1", wide(10, servicesTops, 735)},
          {11, "Blumen Service", "3", wide(11, servicesTops, 735)}, {12, "Fundbüro", "1", wide(12, servicesTops, 735)}}},
        {"EM", M::LargeButtons, false, {}, false, false,
         {{17, "Polizei", "2|  (Notfall 110)"}, {18, "Feuer", "2|  (Notfall 112)"}, {19, "Vergiftung", "2"},
          {20, "Apotheke", "2"}, {21, "Arzt", "2"}, {22, "Krankenhaus", "1"}, {23, "Rettungsdienste", "1|  (Notfall 110)"},
          {24, "Tropische Krankheiten", "2|  (Notfall 110)"}, {25, "Weitere", "1|  (Notfall 110)"}}},
    };
}

// "2|  (Notfall 110)" gives queryKind 2 with the suffix "  (Notfall 110)". "frmConv" does not
// parse as a number, so it becomes the screen with an empty suffix, because value(1) returns an
// empty string. An empty cell leaves every field at its default, so isList() is false.
SubjectRoute parse(const char* cell)
{
    SubjectRoute r;
    const QString text = QString::fromUtf8(cell);
    if (text.isEmpty())
        return r;
    const QStringList parts = text.split(QLatin1Char('|'));
    bool isNumber = false;
    const int kind = parts.first().toInt(&isNumber);
    if (isNumber)
        r.queryKind = kind;
    else
        r.screen = parts.first();
    r.titleSuffix = parts.value(1);
    return r;
}

}  // namespace

// This is a linear search over the listed buttons only. The returned pointer points into subjects,
// so it stays valid as long as this menu does.
const SubjectButton* CategoryMenu::subject(int number) const
{
    for (const SubjectButton& s : subjects)
        if (s.number == number)
            return &s;
    return nullptr;
}

namespace CategoryMenus {

const std::vector<CategoryMenu>& all()
{
    // The function-local static is initialised once, on first use, so the pointers that find() and
    // subject() hand out stay valid until the program ends.
    static const std::vector<CategoryMenu> menus = table();
    return menus;
}

// The comparison is exact and case-sensitive, so "em" finds nothing while "EM" finds the emergency
// category.
const CategoryMenu* find(const QString& code)
{
    for (const CategoryMenu& menu : all())
        if (code == QLatin1String(menu.code))
            return &menu;
    return nullptr;
}

// 'A' + number - 1 maps 1 to "A" and 25 to "Y". The number is not range-checked.
QString typeLetter(int number)
{
    return QString(QChar('A' + number - 1));
}

// An unknown category, or a button the category does not list, yields a default SubjectRoute: kind
// 0 and no screen, so it leads nowhere.
SubjectRoute route(const QString& categoryCode, int number)
{
    const CategoryMenu* menu = find(categoryCode);
    const SubjectButton* subject = menu ? menu->subject(number) : nullptr;
    return subject ? parse(subject->route) : SubjectRoute{};
}

}  // namespace CategoryMenus
