/*
 * Runs CSV imports and exports against the store and reports in a notice: always after an import,
 * only on failure after an export.
 */
#include "csv_documents.h"

#include <Catalog.h>

#include "BookChange.h"
#include "alerts.h"
#include "csv_book.h"
#include "data.h"
#include "documents.h"
#include "path_text.h"

int ImportCsvDocument(const std::string& path) {
    CsvImport import;
    std::string why;
    std::string text;
    if (!ImportCsvFile(*database, path.c_str(), import, why)) {
        text = BTranslateFormat("%file% could not be read: %why%.", {{"file", NameOf(path)}, {"why", why}});
    } else if (!import.isTable) {
        text = BTranslateFormat(
            "%file% is not a list of contacts: its first row names no column such as Name or Phone.",
            {{"file", NameOf(path)}});
    } else {
        // The contacts are already in the store here; the change is given their serial numbers so
        // that one Undo takes back the whole import and the window rebuilds its rows.
        BookChange change;
        change.Added(import.ids);
        change.Done();
        text = BTranslateFormat("CSV import of %file%:", {{"file", NameOf(path)}}) + "\n" +
               CsvImportSummary(import);
    }
    ShowInfoAlert(text.c_str());
    return import.added;
}

bool ExportCsvDocument(const std::string& path, const std::vector<int32>& indexes) {
    // Copied because int32 and int32_t need not be the same type.
    std::vector<int32_t> chosen(indexes.begin(), indexes.end());
    if (ExportCsv(*database, chosen, path.c_str())) return true;
    ShowInfoAlert(BTranslateFormat("The contacts could not be exported to\n%path%", {{"path", path}}).c_str());
    return false;
}
