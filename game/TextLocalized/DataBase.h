#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The localisation table: one row per text key, with the key, the source text and the
/// texts in eight languages. The table is read from a spreadsheet document by position
/// only (see `FromXml`); element names, namespaces and attributes are never tested.
///
/// Lookups go through the table bound with `Bind` (the one `TextManager` owns), so that
/// every part of the game reaches the same table through the class-wide
/// `getLocalizedText`.
class DataBase {
public:
    /// What a lookup gives for a key that no row holds, or a row without the language.
    static constexpr std::string_view NO_TEXT = "<no text>";
    /// Position, among the table's children, of the header row: the ten column entries
    /// come before it.
    static constexpr int offset = 10;
    /// A table file larger than this is not one we made; it is refused unread.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    /// Reads a table from the text of a spreadsheet document: the fourth child of the
    /// root is the worksheet, its first child the table, whose children from `offset` on
    /// are the rows, each a list of cells holding one data element. Null, with `error`
    /// set, when the document cannot be parsed or lacks that shape. Never throws.
    static std::unique_ptr<DataBase> FromXml(std::string_view xml, std::string& error);
    /// Reads the table file; null, with `error` naming the file, when it is missing,
    /// unreadable, not a plain file, larger than `MAX_FILE_BYTES` or malformed.
    static std::unique_ptr<DataBase> FromFile(const std::filesystem::path& file,
                                              std::string& error);

    /// The text of `key` in the language with this id, read from column id + 1 (so -1
    /// gives the key and 0 the source text). The first row with that key wins; a missing
    /// key, or a row with too few cells, gives "<no text>".
    std::string Lookup(std::string_view key, int languageId) const;
    /// The keys of the rows after the header row, in table order.
    std::vector<std::string> Keys() const;
    /// The number of rows read, the header row included.
    std::size_t RowCount() const { return m_rows.size(); }

    /// Makes `table` the one the class-wide lookup reads; null unbinds. The caller keeps
    /// the table alive while it is bound.
    static void Bind(const DataBase* table);
    /// The bound table, or null.
    static const DataBase* Bound() { return s_bound; }
    /// `Lookup` in the bound table; "<no text>" while none is bound.
    static std::string getLocalizedText(std::string_view key, int languageId);

private:
    using Row = std::vector<std::string>;
    explicit DataBase(std::vector<Row> rows) : m_rows(std::move(rows)) {}

    // Every row from the header row on, as the texts of its cells in order.
    std::vector<Row> m_rows;

    static const DataBase* s_bound;
};
