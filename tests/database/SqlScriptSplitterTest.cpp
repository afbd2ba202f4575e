/*
 * Runs the script splitter over a table of named cases, each giving a script and the exact
 * statements expected from it. The cases pin down that pieces are trimmed, that each one ends in a
 * semicolon even if the script's last one did not, and that a piece of zero length is dropped
 * while one made of blanks becomes a lone semicolon.
 */
#include "data/SqlScriptSplitter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using QuindleStudios::Vellum2d::Client::SqlScriptSplitter;

namespace {

struct SplitCase {
    const char* name;
    std::string script;
    std::vector<std::string> statements;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SplitCase& splitCase, std::ostream* out)
{
    *out << splitCase.name;
}

class SqlScriptSplitterCases : public testing::TestWithParam<SplitCase> {
};

} // namespace

TEST_P(SqlScriptSplitterCases, SplitsAsTheScriptsNeed)
{
    EXPECT_EQ(SqlScriptSplitter::Split(GetParam().script), GetParam().statements);
}

// The lambda turns each case name into part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Scripts, SqlScriptSplitterCases,
    testing::Values(
        SplitCase {"Empty", "", {}},
        SplitCase {"NoSemicolon", "CREATE TABLE A (Id INTEGER)", {"CREATE TABLE A (Id INTEGER);"}},
        SplitCase {"TwoStatements", "CREATE TABLE A (Id INTEGER);CREATE TABLE B (Id INTEGER);",
            {"CREATE TABLE A (Id INTEGER);", "CREATE TABLE B (Id INTEGER);"}},
        SplitCase {"LeadingAndDoubledSemicolonsGiveNothing", ";;CREATE TABLE A (Id INTEGER);;;DROP TABLE A;",
            {"CREATE TABLE A (Id INTEGER);", "DROP TABLE A;"}},
        // The usual end of a script file: its last line break becomes one empty statement.
        SplitCase {"TrailingLineBreakIsALoneSemicolon", "DROP TABLE A;\n", {"DROP TABLE A;", ";"}},
        SplitCase {"EveryKindOfBlankIsTrimmed", " \t\r\n\v\fDROP TABLE A \t\r\n\v\f;", {"DROP TABLE A;"}},
        SplitCase {"InnerLineBreaksStay", "CREATE TABLE A (\n  Id INTEGER\n);\n",
            {"CREATE TABLE A (\n  Id INTEGER\n);", ";"}},
        SplitCase {"BlankBetweenSemicolons", "DROP TABLE A;   ;DROP TABLE B", {"DROP TABLE A;", ";", "DROP TABLE B;"}},
        // The split knows no SQL: a ";" inside a literal still cuts, which is why our scripts
        // have none.
        SplitCase {"SemicolonInALiteralCuts", "INSERT INTO A VALUES ('x;y');",
            {"INSERT INTO A VALUES ('x;", "y');"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });
