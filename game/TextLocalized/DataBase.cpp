/*
 * Loads the localisation table from spreadsheet XML and answers text lookups in it. FromFile reads
 * the bytes under a size limit and hands them to FromXml, which walks down by element position and
 * keeps each row as a list of strings. Either one reports failure as a null pointer with the
 * reason in `error`. Lookup scans the rows in order, and the static getLocalizedText passes the
 * call on to whichever table Bind set last.
 */
#include "TextLocalized/DataBase.h"

#include "platform/util/RegularFile.h"

#include <pugixml.hpp>

#include <iterator>

const DataBase* DataBase::s_bound = nullptr;

namespace {

// The table is read by position among element children: text, comments and processing
// instructions between elements never count.
pugi::xml_node ElementChild(pugi::xml_node parent, int position) {
    int seen = 0;
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (seen == position) {
            return child;
        }
        ++seen;
    }
    // A null node: it tests false, has no children, and its text reads as an empty string, so
    // callers may test it or simply read on.
    return {};
}

std::vector<std::string> CellTexts(pugi::xml_node row) {
    std::vector<std::string> cells;
    for (pugi::xml_node cell : row.children()) {
        if (cell.type() != pugi::node_element) {
            continue;
        }
        // A cell's value is the text of its first child element (its data element).
        cells.emplace_back(ElementChild(cell, 0).text().get());
    }
    return cells;
}

} // namespace

std::unique_ptr<DataBase> DataBase::FromXml(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        error = std::string("not a well-formed XML document (") + parsed.description() +
                " at byte " + std::to_string(parsed.offset) + ")";
        return nullptr;
    }
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node worksheet = ElementChild(root, 3);
    if (!worksheet) {
        error = "the document has no fourth element under its root (the worksheet)";
        return nullptr;
    }
    const pugi::xml_node table = ElementChild(worksheet, 0);
    if (!table) {
        error = "the worksheet has no table";
        return nullptr;
    }
    std::vector<Row> rows;
    int position = 0;
    for (pugi::xml_node child : table.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Every element is counted, kept or not. With an offset of 10, positions 0 to 9 are passed
        // over and position 10, the header, becomes row 0.
        if (position++ >= offset) {
            rows.push_back(CellTexts(child));
        }
    }
    if (rows.empty()) {
        error =
            "the table has no header row after its " + std::to_string(offset) + " column entries";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<DataBase>(new DataBase(std::move(rows)));
}

std::unique_ptr<DataBase> DataBase::FromFile(const std::filesystem::path& file,
                                             std::string& error) {
    auto read = platform::RegularFile::read(file, MAX_FILE_BYTES);
    if (read.status != platform::RegularFile::Status::Ok) {
        error = "cannot read the localisation table: " + read.error;
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<DataBase> table = FromXml(read.bytes, reason);
    if (!table) {
        error = "the localisation table " + file.string() + " is malformed: " + reason;
    }
    return table;
}

std::string DataBase::Lookup(std::string_view key, int languageId) const {
    // Column 0 holds the key and column 1 the source text, so language id 2 reads column 3.
    const long column = static_cast<long>(languageId) + 1;
    for (const Row& row : m_rows) {
        if (row.empty() || row.front() != key) {
            continue;
        }
        // The first row with the key decides, even when it is too short; a later duplicate is not
        // tried. The sign is tested before the cast, which would turn a negative column into a
        // huge index.
        if (column < 0 || static_cast<std::size_t>(column) >= row.size()) {
            return std::string(NO_TEXT);
        }
        return row[static_cast<std::size_t>(column)];
    }
    return std::string(NO_TEXT);
}

std::vector<std::string> DataBase::Keys() const {
    std::vector<std::string> keys;
    // Starts at 1 to pass over the header. A row without cells gives an empty key, so entry i
    // still belongs to row i + 1.
    for (std::size_t i = 1; i < m_rows.size(); ++i) {
        keys.push_back(m_rows[i].empty() ? std::string() : m_rows[i].front());
    }
    return keys;
}

void DataBase::Bind(const DataBase* table) {
    s_bound = table;
}

std::string DataBase::getLocalizedText(std::string_view key, int languageId) {
    return s_bound ? s_bound->Lookup(key, languageId) : std::string(NO_TEXT);
}
