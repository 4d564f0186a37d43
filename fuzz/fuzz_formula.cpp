// The formula parser of the report engine, which reads the selection the
// program collects and the formulas of the templates. Input: a formula
// (UTF-8). Besides not crashing: an error names a place inside the text,
// and a formula that reads turns into a condition whose placeholders match
// its parameters.

#include "reports/formula.h"
#include "reports/reportsql.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const FormulaNames names{{QStringLiteral("company_qry.phoneid"), QStringLiteral("company_qry.Company"),
                              QStringLiteral("company_qry.CityDialCode"), QStringLiteral("company_qry.Phoneno")},
                             {QStringLiteral("Phone")}};
    const ParsedFormula parsed = Formula::parse(text, names);
    if (!parsed.ok()) {
        if (parsed.error.position < 0 || parsed.error.position > text.size() + 1)
            std::abort();
        return 0;
    }
    if (!parsed.tree)
        std::abort();
    const CompiledSelection selection = ReportSql::condition(*parsed.tree);
    if (!selection.ok())
        return 0;
    if (selection.condition.text.count(QLatin1Char('?')) != selection.condition.parameters.size())
        std::abort();
    return 0;
}
