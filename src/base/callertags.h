#pragma once

#include <QLatin1String>

// The tags a screen leaves in openedFrom when it hands a list to the
// results screen, and the type code of a search list. The results screen
// and the entry screen read them to know where a list came from.
namespace CallerTag {

// The passport and visa screen's embassy list; closing it brings that screen back.
inline constexpr QLatin1String embassyList("frmEmb");
// The passport and visa screen, while it composes a list.
inline constexpr QLatin1String visaScreen("frmVisa");
// The scenario search; closing its list brings the scenario window back.
inline constexpr QLatin1String scenarioSearch("frmprobm");
// The emergency list of one category.
inline constexpr QLatin1String categoryEmergencies("frmsubEM");
// The list of all emergency numbers from the main menu.
inline constexpr QLatin1String allEmergencies("Emergency");
// The index search of the main menu.
inline constexpr QLatin1String indexSearch("frmsearch");

}  // namespace CallerTag

namespace TypeCode {

// The type code of a list made by a search rather than a subject.
inline constexpr QLatin1String search("Search");

}  // namespace TypeCode
