/*
 * Decides whether a typed word could be a mistyped word of the reference, or the start of one.
 * `near` always requires the same first letter. It then compares the rest of the typed word with
 * the rest of each prefix of `word` that is close enough in length, using `slips`. `slips`
 * computes a restricted edit distance with neighbour swaps, row by row, and gives up once the
 * limit is certain to be exceeded.
 */
#include "search/typos.h"

#include <algorithm>
#include <vector>

namespace {

// The slips between a and b (optimal string alignment: insertion,
// deletion, substitution, swap of neighbours), counted up to limit + 1.
int slips(const QString& a, const QString& b, int limit)
{
    const int n = int(a.size()), m = int(b.size());
    // A length gap bigger than the limit alone needs more edits than allowed.
    if (std::abs(n - m) > limit)
        return limit + 1;
    // `before` holds row i-2, which the swap case needs; only three rows are ever kept.
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowBest = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // A swap of neighbours costs one: "ab" against "ba" gives 1, where plain substitutions
            // would give 2.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            rowBest = std::min(rowBest, d);
        }
        // The values in the next row can never drop below this row's smallest value, so the limit
        // is already exceeded.
        if (rowBest > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

}  // namespace

namespace Typos {

int allowedFor(const QString& typed)
{
    // For example, "bonn" (4 letters) gets 0, "berlin" (6) gets 1 and "frankfurt" (9) gets 2.
    return typed.size() >= 9 ? 2 : (typed.size() >= 5 ? 1 : 0);
}

bool near(const QString& typed, const QString& word)
{
    const int allowed = allowedFor(typed);
    if (allowed == 0 || word.isEmpty() || typed.at(0) != word.at(0))
        return false;
    // For example, "muenchn" (7 letters, allowance 1) is compared with the prefixes of `word` of 6
    // to 8 letters, as far as `word` is long.
    const int shortest = std::max(1, int(typed.size()) - allowed);
    const int longest = std::min(int(word.size()), int(typed.size()) + allowed);
    for (int length = shortest; length <= longest; ++length)
        if (slips(typed.mid(1), word.mid(1, length - 1), allowed) <= allowed)
            return true;
    return false;
}

}  // namespace Typos
