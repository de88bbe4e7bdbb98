#include "TextLocalized/DataBase.h"

#include "support/FifoGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A spreadsheet document in the table's shape: three settings elements, the worksheet
// with its table of ten column entries, then the given rows (each a list of cell texts).
std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<?mso-application progid=\"Excel.Sheet\"?>\n"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                      " <OfficeDocumentSettings/><ExcelWorkbook/><Styles/>\n"
                      " <Worksheet ss:Name=\"Texts\"><Table>\n";
    for (int i = 0; i < 10; ++i) {
        xml += "  <Column ss:Width=\"100\"/>\n";
    }
    for (const auto& row : rows) {
        xml += "  <Row ss:AutoFitHeight=\"0\">";
        for (const auto& cell : row) {
            xml += "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
        }
        xml += "</Row>\n";
    }
    xml += " </Table><WorksheetOptions/></Worksheet>\n"
           " <Worksheet><Table><Row><Cell/></Row></Table></Worksheet>\n"
           "</Workbook>\n";
    return xml;
}

const std::vector<std::string> kHeader = {"Text id", "src", "EN", "ES", "RU",
                                          "AR",      "PT",  "FR", "DE", "UA"};

std::unique_ptr<DataBase> Table(const std::vector<std::vector<std::string>>& rows) {
    std::string error;
    auto table = DataBase::FromXml(Sheet(rows), error);
    EXPECT_TRUE(table) << error;
    return table;
}

TEST(DataBase, LooksUpTheColumnOfEachLanguageId) {
    auto table = Table({kHeader,
                        {"yes", "da", "YES", "SI", "DA", "NAAM", "SIM", "OUI", "JA", "TAK"},
                        {"yes", "x", "SECOND", "x", "x", "x", "x", "x", "x", "x"},
                        {"amp", "s", "A &amp; B &lt;br&gt;C", "", "", "", "", "", "", ""}});
    ASSERT_TRUE(table);
    struct Case {
        std::string key;
        int id;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"yes", -1, "yes"},          // no language: the key itself
        {"yes", 0, "da"},            // the source text
        {"yes", 1, "YES"},           // EN; the first row with the key wins
        {"yes", 3, "DA"},            // RU
        {"yes", 8, "TAK"},           // UA
        {"Text id", 1, "EN"},        // the header row reads like any row
        {"amp", 1, "A & B <br>C"},   // entities are decoded
        {"YES", 1, "<no text>"},     // keys compare exactly
        {"missing", 1, "<no text>"}, // no row holds the key
        {"yes", 9, "<no text>"},     // past the last column
        {"yes", -2, "<no text>"},    // before the first column
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table->Lookup(c.key, c.id), c.text) << c.key << " in " << c.id;
    }
}

TEST(DataBase, AShortRowGivesNoTextForTheColumnsItLacks) {
    auto table = Table({kHeader, {"short", "src", "EN", "ES"}, {}});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Lookup("short", 2), "ES");
    EXPECT_EQ(table->Lookup("short", 3), "<no text>");
    EXPECT_EQ(table->Lookup("short", 8), "<no text>");
    EXPECT_EQ(table->Lookup("", 1), "<no text>"); // an empty row has no key
}

TEST(DataBase, ReadsRowsByPositionOnly) {
    // Comments, processing instructions and text between elements do not count; other
    // element names serve as well as the spreadsheet's.
    const std::string xml = "<r><a/><!-- c --><b/>text<?pi x?><c/><w><t>"
                            "<k/><k/><k/><k/><k/><k/><k/><k/><k/><k/>"
                            "<h><c><d>Text id</d></c></h>"
                            "<row><c><d>key</d></c><c><d>s</d></c><c><d>hello</d></c></row>"
                            "</t></w></r>";
    std::string error;
    auto table = DataBase::FromXml(xml, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Lookup("key", 1), "hello");
    EXPECT_EQ(table->Keys(), std::vector<std::string>{"key"});
}

TEST(DataBase, RefusesDocumentsWithoutTheTableShape) {
    const std::vector<std::string> bad = {
        "",
        "not xml",
        "<Workbook><a/><b/><c/></Workbook>",                       // no worksheet
        "<Workbook><a/><b/><c/><Worksheet/></Workbook>",           // no table
        "<Workbook><a/><b/><c/><w><t><k/><k/></t></w></Workbook>", // no header row
        "<Workbook><a/><b/><c/><w><t>",                            // cut short
    };
    for (const std::string& xml : bad) {
        std::string error;
        EXPECT_EQ(DataBase::FromXml(xml, error), nullptr) << xml;
        EXPECT_FALSE(error.empty()) << xml;
    }
}

TEST(DataBase, AMissingMalformedOrOddFileIsAnErrorNamingIt) {
    std::random_device seed;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fletchwyn_database_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    const auto missing = dir / "missing.xml";
    const auto broken = dir / "broken.xml";
    std::ofstream(broken) << "<Workbook><unclosed>";
    const auto fifo = dir / "fifo.xml";
    ASSERT_TRUE(makeFifo(fifo));
    const auto folder = dir / "folder.xml";
    std::filesystem::create_directory(folder);

    const std::pair<std::filesystem::path, const char*> cases[] = {
        {missing, "No such file"},
        {broken, "malformed"},
        {fifo, "is a FIFO"},
        {folder, "is a folder"},
    };
    for (const auto& [path, mentions] : cases) {
        const std::filesystem::path file = path; // a lambda cannot capture a structured binding
        std::string error;
        std::unique_ptr<DataBase> table;
        ASSERT_TRUE(returnsWithoutBlocking(file, [&] { table = DataBase::FromFile(file, error); }))
            << file;
        EXPECT_EQ(table, nullptr);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(mentions), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

TEST(DataBase, TheClassWideLookupReadsTheBoundTable) {
    auto table = Table({kHeader, {"k", "s", "en", "es", "ru", "ar", "pt", "fr", "de", "ua"}});
    ASSERT_TRUE(table);
    DataBase::Bind(nullptr);
    EXPECT_EQ(DataBase::getLocalizedText("k", 3), "<no text>");
    DataBase::Bind(table.get());
    EXPECT_EQ(DataBase::getLocalizedText("k", 3), "ru");
    DataBase::Bind(nullptr);
}

// The table the game ships: every key in the list of keys, in its order, each with a
// text in every language, and the markup of the two HTML texts in every language.
TEST(DataBase, TheShippedTableHoldsEveryKeyInEveryLanguage) {
    std::string error;
    auto table = DataBase::FromFile(
        std::filesystem::path(FLETCHWYN_APP_DIR) / "texts" / "localization.xml", error);
    if (!table) {
        // The content tool may not have copied the table yet; the source serves as well.
        table = DataBase::FromFile(std::filesystem::path(FLETCHWYN_TEST_DATA) / ".." / ".." /
                                       "content" / "texts" / "localization.xml",
                                   error);
    }
    ASSERT_TRUE(table) << error;

    std::vector<std::string> listed;
    std::ifstream keys(std::filesystem::path(FLETCHWYN_TEST_DATA) / ".." / ".." / "content" /
                       "texts" / "keys.txt");
    for (std::string key; std::getline(keys, key);) {
        listed.push_back(key);
    }
    ASSERT_EQ(listed.size(), 104u);
    EXPECT_EQ(table->Keys(), listed);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());

    EXPECT_EQ(table->Lookup("Text id", 1), "EN");
    for (const std::string& key : listed) {
        for (int id = 1; id <= 8; ++id) {
            const std::string text = table->Lookup(key, id);
            EXPECT_FALSE(text.empty()) << key << " in " << id;
            EXPECT_NE(text, "<no text>") << key << " in " << id;
        }
    }
    // Russian and Ukrainian are offered: their texts are translations, not English.
    for (const char* key : {"language", "yes", "searching", "zombie", "pet_dog"}) {
        EXPECT_NE(table->Lookup(key, 3), table->Lookup(key, 1)) << key;
        EXPECT_NE(table->Lookup(key, 8), table->Lookup(key, 1)) << key;
        EXPECT_NE(table->Lookup(key, 8), table->Lookup(key, 3)) << key;
    }
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    for (int id = 1; id <= 8; ++id) {
        EXPECT_EQ(count(table->Lookup("save_char_msg", id), "<br>"), 3u) << id;
        EXPECT_EQ(count(table->Lookup("login_to_play_online", id), "<br>"), 1u) << id;
    }
    const std::vector<std::pair<std::string, std::string>> english = {
        {"24_hours_back", "You don't whant a present? : ("},
        {"get_your_present", "Your present is ready!"},
        {"en", "ENGLISH"},
        {"ru", "РУССКИЙ"},
        {"ua", "УКРАЇНСЬКА"},
        {"es", "es"},
        {"horse", "DUDE"},
        {"pingvin", "LOL & KEK"},
        {"pet_night", "NIGHT DODGER"},
        {"players_online", "ONLINE"},
    };
    for (const auto& [key, text] : english) {
        EXPECT_EQ(table->Lookup(key, 1), text) << key;
    }
}

} // namespace
