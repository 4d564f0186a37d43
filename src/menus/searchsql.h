#pragma once

#include "base/listrequest.h"

#include <optional>

// The lists the two searches ask for: a kind-2 list of the entries whose
// index terms (and, for the index search, city) match what was chosen,
// titled with it.
namespace SearchSql {

// The index search from the texts of its three boxes; none when no box
// restricts the list (the city "Alle" alone restricts nothing).
std::optional<ListRequest> indexSearch(const QString& main, const QString& second, const QString& city);
// The scenario search's list before its criteria are known.
ListRequest scenarioSearchBegun();
// The scenario search from its two boxes; none unless both hold a text.
std::optional<ListRequest> scenarioSearch(const QString& main, const QString& second);

// The list of one entry by its key (phoneid), titled as given, as the
// index search lists it; none when the key is not a number.
std::optional<ListRequest> oneEntry(const QString& key, const QString& title);

}  // namespace SearchSql
