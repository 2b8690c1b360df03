/*
 * Drives the store's single operations, from creating a table through inserting, updating,
 * selecting and deleting to dropping it, and checks both what the caller gets and what lies in the
 * file. Single operations call back before they return, so an Outcome can be read straight after
 * the call without running the loop. What was written is inspected through the fixture's raw
 * connection, which also plants rows the store itself would not write. The batch fixture's rows
 * are absent here: a test creates its own table first, unless the missing table or file is the
 * point.
 */
#include "TableStoreFixture.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>

namespace {

// The counter tells a reported failure from a completion that never ran, since both would leave
// success at false. The completion points back at this object, which therefore has to outlive the
// operation.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::optional<std::string> error;
    KVBSqliteCompletion completion() {
        return [this](bool ok, const std::optional<std::string>& text) {
            ++calls;
            success = ok;
            error = text;
        };
    }
};

using Json = nlohmann::ordered_json;

} // namespace

TEST_F(TableStoreTest, TheFileAppearsWithTheFirstOperation) {
    auto& s = store();
    // Getting hold of the store and asking for its path leave the disk untouched; the file is made
    // when the first operation needs it.
    EXPECT_FALSE(std::filesystem::exists(filePath()));
    EXPECT_EQ(s.filePath(), filePath());
    EXPECT_TRUE(s.createTableWithtableName<StoredCommand>(kTable));
    EXPECT_TRUE(std::filesystem::exists(filePath()));
}

TEST_F(TableStoreTest, CreatingTwiceSucceedsWithTheFieldsAsColumnsInDeclarationOrder) {
    EXPECT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    // The row inserted between the two creations shows that the second one leaves an existing
    // table and its contents alone.
    store().insertDataBaseWithtableName(kTable, command("1", "kept"), {});
    EXPECT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    EXPECT_EQ(rawRow("SELECT group_concat(name, ',') FROM pragma_table_info('DBCommonCmdList')"),
              std::vector<std::string>{"idStr,title,count,enabled,ratio,note"});
    EXPECT_EQ(rows(), std::vector<StoredCommand>{command("1", "kept")});
}

TEST_F(TableStoreTest, TextsRoundTripUnchanged) {
    // Each text would be damaged or misread if it were pasted into the SQL or used as a format:
    // quotes, a whole statement, placeholders and format marks, besides multi-byte characters, a
    // backslash and a line break.
    const std::vector<std::string> texts = {
        "it's", "say \"hi\"",  "'; DROP TABLE DBCommonCmdList; --", "", "鼠标 \xF0\x9F\x90\xAD", "a\\b\nc",
        "?",    "%s %@ :name",
    };
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    for (const auto& text : texts) {
        Outcome outcome;
        store().insertDataBaseWithtableName(kTable, command(text, text), outcome.completion());
        EXPECT_TRUE(outcome.success) << text;
    }
    const auto stored = rows();
    ASSERT_EQ(stored.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The id is optional, so for the empty text this also checks that it comes back as a
        // present, empty value and not as unset.
        EXPECT_EQ(stored[i].idStr, texts[i]);
        EXPECT_EQ(stored[i].title, texts[i]);
    }
}

TEST_F(TableStoreTest, AValueHoldingNothingLeavesItsColumnNullAndTheFieldUnset) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    StoredCommand c = command("1", "no note");
    store().insertDataBaseWithtableName(kTable, c, {});
    // The storage type is asked for because an empty text and a NULL would otherwise be easy to
    // confuse.
    EXPECT_EQ(rawRow("SELECT typeof(note) FROM DBCommonCmdList"), std::vector<std::string>{"null"});
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].note.has_value());
    // The untyped select gives values as texts, false as "0" included, and leaves out the key of a
    // NULL column altogether, so "note" does not appear.
    const Json row = {{"idStr", "1"}, {"title", "no note"}, {"count", "0"}, {"enabled", "0"}, {"ratio", "0"}};
    EXPECT_EQ(store().selectAllDataBaseWithtableName(kTable), std::vector<Json>{row});
}

TEST_F(TableStoreTest, NumbersAreStoredAsTheirTextAndReadBackAsNumbers) {
    struct Case {
        StoredCommand record;
        std::vector<std::string> stored; // count, enabled, ratio
    };
    auto with = [](std::int64_t count, bool enabled, double ratio) {
        StoredCommand c = command("n", "numbers", count);
        c.enabled = enabled;
        c.ratio = ratio;
        return c;
    };
    // The first expected value is the storage type of count, ahead of the three numbers. INT64_MAX
    // is there because a detour through double would round it to 9223372036854775808, and 1e21
    // because its text takes an exponent.
    const std::vector<Case> cases = {
        {with(3, true, 0.5), {"text", "3", "1", "0.5"}},
        {with(-42, false, -2.25), {"text", "-42", "0", "-2.25"}},
        {with(INT64_MAX, true, 1e21), {"text", "9223372036854775807", "1", "1e+21"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
        store().insertDataBaseWithtableName(kTable, c.record, {});
        EXPECT_EQ(rawRow("SELECT typeof(count), count, enabled, ratio FROM DBCommonCmdList"), c.stored);
        EXPECT_EQ(rows(), std::vector<StoredCommand>{c.record});
        // Dropping the table after each case keeps one row in it, which matters because rawRow
        // looks at the first row only.
        ASSERT_TRUE(store().delectTableWithtableName(kTable));
    }
}

TEST_F(TableStoreTest, RowsBecomeRecordsByColumnNameTheLenientWay) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    // Planted through the raw connection, since the store writes numbers in their regular form.
    // Reading them back, ' 12abc' gives 12 (the leading space is skipped and reading stops at the
    // letters), 'YES' gives true, 'no' gives false, and a NULL id leaves the field unset.
    rawExecute("INSERT INTO DBCommonCmdList (note, count, idStr, enabled) VALUES ('n', '3', NULL, 'YES'), "
               "(NULL, ' 12abc', 'x', 'no')");
    const auto records = rows();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].note, "n");
    EXPECT_EQ(records[0].count, 3);
    EXPECT_FALSE(records[0].idStr);
    EXPECT_TRUE(records[0].enabled);
    EXPECT_FALSE(records[1].note);
    EXPECT_EQ(records[1].count, 12);
    EXPECT_EQ(records[1].idStr, "x");
    EXPECT_FALSE(records[1].enabled);
}

TEST_F(TableStoreTest, AMissingTableGivesAnEmptySelectAndFailedDeletesWithTheErrorText) {
    const std::string missing = "DBTransferAudioList";
    // A select has no completion to carry an error, so a missing table looks to the caller just
    // like an empty one.
    EXPECT_TRUE(store().selectAllDataBaseWithtableName<StoredCommand>(missing).empty());
    EXPECT_TRUE(store().selectAllDataBaseWithtableName(missing).empty());
    EXPECT_TRUE(store().selectAllDataBaseWithtableName(missing, {{"idStr", "1"}}, 0).empty());
    EXPECT_TRUE(store().selectAllDataBaseWithtableName(missing, "idStr = ?", {"1"}).empty());

    using Delete = std::function<void(const KVBSqliteCompletion&)>;
    // The condition form takes its completion before the values for the placeholders, unlike the
    // other forms, where it comes last. Adding a column is listed too because it fails with the
    // same text.
    const std::vector<std::pair<const char*, Delete>> deletes = {
        {"by field", [&](auto& c) { store().delectDataBaseWithtableName(missing, "idStr", "1", c); }},
        {"by parameter",
         [&](auto& c) {
             store().delectDataBaseWithtableName(missing, {{"idStr", "1"}}, 1, c);
         }},
        {"by condition",
         [&](auto& c) { store().delectDataBaseWithtableName(missing, "idStr = ?", c, {"1"}); }},
        {"all", [&](auto& c) { store().delectAllDataBaseWithtableName(missing, c); }},
        {"add column", [&](auto& c) { store().addNewPropertyWithtableName(missing, "extra", c); }},
    };
    for (const auto& [name, remove] : deletes) {
        Outcome outcome;
        remove(outcome.completion());
        EXPECT_EQ(outcome.calls, 1) << name;
        EXPECT_FALSE(outcome.success) << name;
        EXPECT_EQ(outcome.error, "no such table: " + missing) << name;
    }
    // These two report through their return value instead of a completion.
    EXPECT_FALSE(store().cleanTableWithtableName(missing));
    EXPECT_FALSE(store().delectTableWithtableName(missing));
}

TEST_F(TableStoreTest, UpdatesTheRowsWhoseKeyMatches) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    // Two rows share the key "a", so the update has to reach both of them and leave "b" alone.
    for (const auto& c : {command("a", "first", 1), command("b", "second", 2), command("a", "third", 3)})
        store().insertDataBaseWithtableName(kTable, c, {});

    Outcome updated;
    StoredCommand changed = command("a", "changed", 9);
    changed.note = "it's new";
    store().updataTableWithtableName(kTable, "idStr", changed, updated.completion());
    EXPECT_TRUE(updated.success);

    // A record whose key field is unset matches no row. That counts as success, and neither its
    // title nor its count of 7 turns up in the table afterwards.
    Outcome keyless;
    StoredCommand noKey = command("", "ignored", 7);
    noKey.idStr.reset();
    store().updataTableWithtableName(kTable, "idStr", noKey, keyless.completion());
    EXPECT_TRUE(keyless.success);

    EXPECT_EQ(rows(), (std::vector<StoredCommand>{changed, command("b", "second", 2), changed}));
}

TEST_F(TableStoreTest, AnUpdateByAFieldTheRecordDoesNotHaveIsRefused) {
    platform::LogCapture log;
    // The table has to exist, so that the refusal can only come from the unknown field name.
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    Outcome outcome;
    store().updataTableWithtableName(kTable, "customCmd", command("a", "x"), outcome.completion());
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error, "no field named 'customCmd' in the record type");
    EXPECT_TRUE(log.contains("no field named 'customCmd'"));
}

TEST_F(TableStoreTest, DeletesByFieldParametersAndCondition) {
    struct Case {
        const char* name;
        std::function<void(const KVBSqliteCompletion&)> remove;
        std::vector<std::string> left; // ids
    };
    auto& s = store();
    // Type 0 requires all parameters to match, and no row has both id "a" and title "it's b", so
    // nothing goes; type 1 is content with one, so a and b go and c stays. Counts are stored as
    // texts, so "count > ?" compares texts: the single digits used here sort like numbers, but
    // '10' would sort below '2'.
    const std::vector<Case> cases = {
        {"by field",
         [&](auto& c) { s.delectDataBaseWithtableName(kTable, "title", "it's b", c); },
         {"a", "c"}},
        {"all parameters",
         [&](auto& c) {
             s.delectDataBaseWithtableName(kTable, {{"idStr", "a"}, {"title", "it's b"}}, 0, c);
         },
         {"a", "b", "c"}},
        {"any parameter",
         [&](auto& c) {
             s.delectDataBaseWithtableName(kTable, {{"idStr", "a"}, {"title", "it's b"}}, 1, c);
         },
         {"c"}},
        {"condition", [&](auto& c) { s.delectDataBaseWithtableName(kTable, "count > ?", c, {"1"}); }, {"a"}},
        {"all", [&](auto& c) { s.delectAllDataBaseWithtableName(kTable, c); }, {}},
    };
    for (const auto& c : cases) {
        // Each case gets a newly filled table and drops it at the end, so the deletions of one
        // case cannot show up in the next.
        ASSERT_TRUE(s.createTableWithtableName<StoredCommand>(kTable));
        for (const auto& r :
             {command("a", "it's a", 1), command("b", "it's b", 2), command("c", "it's c", 3)})
            s.insertDataBaseWithtableName(kTable, r, {});
        Outcome outcome;
        c.remove(outcome.completion());
        EXPECT_TRUE(outcome.success) << c.name << ": " << outcome.error.value_or("");
        std::vector<std::string> left;
        for (const auto& r : rows())
            left.push_back(*r.idStr);
        EXPECT_EQ(left, c.left) << c.name;
        ASSERT_TRUE(s.delectTableWithtableName(kTable));
    }
}

TEST_F(TableStoreTest, SelectsByParametersAndCondition) {
    auto& s = store();
    ASSERT_TRUE(s.createTableWithtableName<StoredCommand>(kTable));
    for (const auto& r : {command("a", "x", 1), command("b", "y", 2), command("c", "x", 3)})
        s.insertDataBaseWithtableName(kTable, r, {});
    auto ids = [](const std::vector<Json>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row["idStr"]);
        return out;
    };
    using Ids = std::vector<std::string>;
    // With type 0 both parameters must match: a has the title x too, but its count is 1, so only c
    // is left.
    EXPECT_EQ(ids(s.selectAllDataBaseWithtableName(kTable, {{"title", "x"}, {"count", "3"}}, 0)), Ids{"c"});
    EXPECT_EQ(ids(s.selectAllDataBaseWithtableName(kTable, {{"title", "y"}, {"count", "3"}}, 1)),
              (Ids{"b", "c"}));
    // The values fill the placeholders in turn, "y" for the title and "a" for the id. The rows
    // come back in table order, a before b, not in the order of the values.
    EXPECT_EQ(ids(s.selectAllDataBaseWithtableName(kTable, "title = ? OR idStr = ?", {"y", "a"})),
              (Ids{"a", "b"}));
    // An empty condition selects every row, whereas a delete with an empty condition is refused.
    EXPECT_EQ(ids(s.selectAllDataBaseWithtableName(kTable, "", {})), (Ids{"a", "b", "c"}));
}

TEST_F(TableStoreTest, RefusesBadNamesTypesAndConditionsWithALogLine) {
    auto& s = store();
    ASSERT_TRUE(s.createTableWithtableName<StoredCommand>(kTable));
    s.insertDataBaseWithtableName(kTable, command("a", "x"), {});
    struct Case {
        const char* name;
        std::function<void(const KVBSqliteCompletion&)> run;
        const char* logged;
    };
    // Names cannot be bound as values, so anything but a plain identifier is turned down before it
    // reaches the SQL. A delete without parameters or condition is refused as well, so that it
    // cannot empty the table by accident; delectAllDataBaseWithtableName is the explicit way.
    const std::vector<Case> cases = {
        {"quoted table", [&](auto& c) { s.delectAllDataBaseWithtableName("t\"; DROP TABLE x; --", c); },
         "refused table name"},
        {"column with a space", [&](auto& c) { s.delectDataBaseWithtableName(kTable, "id Str", "a", c); },
         "refused column name 'id Str'"},
        {"parameter column",
         [&](auto& c) {
             s.delectDataBaseWithtableName(kTable, {{"1=1 OR idStr", "a"}}, 0, c);
         },
         "refused column name"},
        {"select type 2",
         [&](auto& c) {
             s.delectDataBaseWithtableName(kTable, {{"idStr", "a"}}, 2, c);
         },
         "refused select type 2"},
        {"no parameters", [&](auto& c) { s.delectDataBaseWithtableName(kTable, KVBSqliteFields{}, 0, c); },
         "without parameters"},
        {"no condition", [&](auto& c) { s.delectDataBaseWithtableName(kTable, "", c); },
         "without a condition"},
        {"new column", [&](auto& c) { s.addNewPropertyWithtableName(kTable, "x INTEGER; --", c); },
         "refused column name"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a line logged by an earlier case, such as "refused
        // column name", from satisfying a later check.
        platform::LogCapture log;
        Outcome outcome;
        c.run(outcome.completion());
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_FALSE(outcome.success) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
    // The row with id "a" exists, so the empty result comes from the unknown select type and not
    // from a lack of matches.
    EXPECT_TRUE(s.selectAllDataBaseWithtableName(kTable, {{"idStr", "a"}}, 5).empty());
    EXPECT_FALSE(s.createTableWithtableName<StoredCommand>("two words"));
    EXPECT_EQ(rows(), std::vector<StoredCommand>{command("a", "x")});
}

TEST_F(TableStoreTest, AnAddedColumnIsAnIntegerColumnThatRecordsSkip) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    Outcome added;
    store().addNewPropertyWithtableName(kTable, "extra", added.completion());
    EXPECT_TRUE(added.success);
    EXPECT_EQ(rawRow("SELECT type FROM pragma_table_info('DBCommonCmdList') WHERE name = 'extra'"),
              std::vector<std::string>{"INTEGER"});
    // Count, enabled and ratio are left out and hence NULL; they read back as the defaults, which
    // is why the row equals command("a", "x").
    rawExecute("INSERT INTO DBCommonCmdList (idStr, title, extra) VALUES ('a', 'x', 5)");
    platform::LogCapture log;
    EXPECT_EQ(rows(), std::vector<StoredCommand>{command("a", "x")});
    EXPECT_TRUE(log.contains("column 'extra' has no field"));
    // Only the typed select drops the column; the untyped one returns it, its integer turned into
    // text.
    EXPECT_EQ(store().selectAllDataBaseWithtableName(kTable)[0]["extra"], "5");
}

TEST_F(TableStoreTest, CleaningKeepsTheTableAndDroppingRemovesIt) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    store().insertDataBaseWithtableName(kTable, command("a", "x"), {});
    EXPECT_TRUE(store().cleanTableWithtableName(kTable));
    EXPECT_TRUE(rows().empty());
    // The schema is queried through the raw connection because an empty select would look the same
    // for a cleaned table and a dropped one: the count stays 1 after cleaning and becomes 0 after
    // dropping.
    EXPECT_EQ(rawRow("SELECT count(*) FROM sqlite_schema WHERE name = 'DBCommonCmdList'"),
              std::vector<std::string>{"1"});
    EXPECT_TRUE(store().delectTableWithtableName(kTable));
    EXPECT_EQ(rawRow("SELECT count(*) FROM sqlite_schema WHERE name = 'DBCommonCmdList'"),
              std::vector<std::string>{"0"});
}

TEST_F(TableStoreTest, TablesOutliveTheProcess) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    store().insertDataBaseWithtableName(kTable, command("a", "kept"), {});
    context.relaunch();
    // rows() asks for the shared store again after the relaunch instead of using a reference taken
    // before it.
    EXPECT_EQ(rows(), std::vector<StoredCommand>{command("a", "kept")});
}

TEST_F(TableStoreTest, AFileThatCannotBeOpenedFailsEveryOperationWithTheReason) {
    platform::LogCapture log;
    // A regular file where the folder should be.
    const std::string blocker = context.paths().temporary() + "/blocker";
    { std::ofstream(blocker) << "x"; }
    // A store of its own, beside the shared one, pointed at a path whose parent is a regular file,
    // so opening must fail. The stream above is closed by its own block, so the blocker is on disk
    // by now.
    KVBSqliteOperation s(blocker + "/SVSqliteDataBase.sqlite", context.loop);
    EXPECT_FALSE(s.createTableWithtableName<StoredCommand>(kTable));
    Outcome outcome;
    s.insertDataBaseWithtableName(kTable, command("a", "x"), outcome.completion());
    EXPECT_FALSE(outcome.success);
    // Stops the test here if no error was given, since the next line dereferences it.
    ASSERT_TRUE(outcome.error);
    EXPECT_NE(outcome.error->find("unable to open database file"), std::string::npos) << *outcome.error;
    EXPECT_TRUE(s.selectAllDataBaseWithtableName<StoredCommand>(kTable).empty());
    EXPECT_TRUE(log.contains("cannot open the database"));
}
