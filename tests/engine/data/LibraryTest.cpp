/*
 * Checks the data language from source text to filled structs. Definitions go into a Library,
 * Expand works out their parameters, expressions and uses, and the result is compared as JSON or
 * read into a struct through its Fields method. An asset read with As throws on a mistake, while a
 * record read with FromJson is refused as a whole or has its numbers clamped. The expected
 * messages hold line numbers, so the line breaks inside the raw strings are part of the test data.
 */
#include "engine/data/Library.h"

#include <gmock/gmock.h>

#include "engine/data/Fields.h"

namespace velliora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Expand(const std::string& definition) {
    Library library;
    library.Add(Data::Parse(R"({
        "Lamp": {"params": {"height": 3, "colour": "!"}, "Look": {"colour": "$colour", "lit": true},
                 "children": [{"name": "Bulb", "y": "=height + 0.5"}]},
        "It": )" + definition + "}",
                            "kit.json"));
    return library.Expand("It").ToJson();
}

TEST(Library, WorksOutTheLanguage) {
    // The false condition keeps 1 / 0 from being worked out, and [1, 2][1] + 'b' joins to "2b".
    // "$0.99" stays as it is because no name follows the dollar sign. The repeat runs i from 0 to
    // 3 and leaves out 1, which gives 0, 4 and 9. In the last case the user's "lit" replaces the
    // Lamp's, its children follow the Lamp's own, and "into" adds to the child named Bulb, whose y
    // is 3 + 0.5.
    const std::pair<const char*, const char*> cases[] = {
        {R"("=1 + 2 * 3 - -1")", "8"},
        {R"("=false && 1 / 0 ? 'a' : [1, 2][1] + 'b'")", R"("2b")"},
        {R"x(["=pick([4, 5], 9)", "=max(1, 7, 3)", "$0.99", "Lv${1 + 1}"])x", R"([5,7,"$0.99","Lv2"])"},
        {R"([{"repeat": 4, "if": "i != 1", "value": "=i * i"}])", "[0,4,9]"},
        {R"({"let": {"row": {"n": 2}}, "parts": [[{"each": ["a"], "x": "=item + row.n"}]]})",
         R"({"parts":[{"x":"a2"}]})"},
        {R"({"use": "Lamp", "colour": "red", "Look": {"lit": false}, "children": [1], "into": {"Bulb": {"on": 1}}})",
         R"({"Look":{"colour":"red","lit":false},"children":[{"name":"Bulb","y":3.5,"on":1},1]})"},
    };
    for (const auto& [definition, expanded] : cases) EXPECT_EQ(Expand(definition), expanded);
}

TEST(Library, AMistakeNamesItsFilePathAndReason) {
    // A mistake inside a used piece names both places, the piece and its user. A definition that
    // uses itself has to be caught, or its expansion would not end.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": [0, {"b": "=hieght"}]})", R"(kit.json:4: It/a/1/b: there is no value "hieght")"},
        {R"({"a": {"use": "Lamp"}})", R"(kit.json:2: Lamp, used by kit.json:4: It/a: "colour" must be given)"},
        {R"({"use": "Lump"})", R"(there is nothing named "Lump")"},
        {R"({"use": "It"})", "uses itself"},
    };
    for (const auto& it : cases) EXPECT_THAT([&] { Expand(it.first); }, ThrowsMessage<DataError>(HasSubstr(it.second)));
}

struct Look {
    std::string name;
    std::string colour;
    bool lit = false;

    void Fields(auto& field) {
        field("name", name);
        field("colour", colour);
        field("lit", lit);
    }
};

// Since children is a list of Look, a child can be reached by its name through "into", and a wrong
// field put there is still found when the Room is read.
struct Room {
    std::vector<Look> looks;
    std::vector<Look> children;

    void Fields(auto& field) {
        field("looks", looks);
        field("children", children);
    }
};

// A mistake is told where it is written, which for a piece is not the file that uses it.
TEST(Library, AMistakeAfterExpansionNamesTheLineWhereItIsWritten) {
    // The pieces and the room are parsed under different file names, so a message shows which of
    // the two it blames. Expansion alone lets an unknown field pass; As is the step that finds it.
    const auto read = [](std::string_view piece, std::string_view room) {
        Library library;
        library.Add(Data::Parse(piece, "pieces.json"));
        library.Add(Data::Parse(room, "room.json"));
        library.Expand("Room").As<Room>();
    };
    constexpr std::string_view kPiece = R"({
        "Lamp": {"params": {"colour": "red"},
                 "looks": [{"colour": "$colour",
                            "lit": true}]}
    })";
    constexpr std::string_view kRoom = R"({"Room": {
        "use": "Lamp",
        "looks": [{"colour": "teal"}]
    }})";
    const std::tuple<std::string_view, std::string_view, const char*> cases[] = {
        {R"({"Lamp": {"looks": [{"colour": "red",
                                 "lt": true}]}})",
         R"({"Room": {"use": "Lamp"}})",
         "pieces.json:2: Lamp/looks/0/lt, used by room.json: Room/looks/0/lt: there is no such field"},
        {kPiece, kRoom, ""},
        {R"({"Lamp": {"params": {"lit": true},
                 "looks": [{"colour": "red",
                            "lt": "$lit"}]}})",
         R"({"Room": {"use": "Lamp"}})",
         "pieces.json:3: Lamp/looks/0/lt, used by room.json: Room/looks/0/lt: there is no such field"},
        {kPiece, R"({"Room": {"use": "Lamp",
                  "colour": 5}})",
         "room.json:2: Room/colour: expected a text"},
        {kPiece, R"({"Room": {"use": "Lamp",
                  "looks": [{"colour": "teal"}, {"lit": "yes"}]}})",
         "room.json:2: Room/looks/1/lit: expected true or false"},
        {R"({"Lamp": {"children": [{"name": "Base", "colour": "red"}]}})",
         R"({"Room": {"use": "Lamp",
                  "into": {"Base": {"colr": 1}}}})",
         "room.json:2: Room/into/Base/colr: there is no such field"},
    };
    for (const auto& [piece, room, message] : cases) {
        if (*message == '\0') {
            EXPECT_NO_THROW(read(piece, room));
        } else {
            // A plain string has to equal the whole message, so a missing or surplus "used by"
            // fails too.
            EXPECT_THAT([&] { read(piece, room); }, ThrowsMessage<DataError>(message));
        }
    }
}

// Gems and level start at values other than zero, so a field that was left out can be told from
// one that was reset.
struct Record {
    int gems = 5;
    float cash = 0;
    std::vector<int> claimed;
    int level = 1;
    float timer = 0;

    void Fields(auto& field) {
        field("gems", gems);
        field("cash", cash);
        field("claimed", claimed);
        field("level", level, Range<int>{1, 5});
        field("timer", timer, Range<float>{0, 60});
    }
};

TEST(Fields, RecordsAreLenientAndAssetsStrict) {
    Record record;
    // A text that is no record of this kind, or that holds a value of another kind than the game writes, is damaged
    // as a whole, and leaves the record as it was.
    for (const std::string& text :
         {std::string("[1"), std::string(100'000, '[') + std::string(100'000, ']'), std::string("{}"),
          std::string(R"({"extra": 1})"), std::string(R"({"gems": "many"})"),
          std::string(R"({"gems": 3, "claimed": [1, null]})"), std::string(R"({"gems": 3, "claimed": {"1": 1}})")}) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(FromJson(text, record));
        // In the last two texts gems is a valid 3 and only claimed is damaged, so a reader that
        // filled the record field by field would leave 3 here. The deeply nested brackets must be
        // refused without exhausting the stack.
        EXPECT_EQ(record.gems, 5);
    }
    // Values of the right kind that do not fit are held to what they can be; a field left out keeps its value.
    ASSERT_TRUE(FromJson(R"({"cash": 1e300, "claimed": [1, 3e12], "extra": 1})", record));
    // 1e300 becomes the largest float and 3e12 the largest int. The unknown "extra" is ignored
    // because known fields stand beside it.
    EXPECT_EQ(ToJson(record), R"({"gems":5,"cash":3.4028235e+38,"claimed":[1,2147483647],"level":1,"timer":0})");

    EXPECT_THAT([] { Data::Parse(R"({"gem": 1})", "a.json").As<Record>(); },
                ThrowsMessage<DataError>("a.json:1: gem: there is no such field"));
}

TEST(Fields, ARecordIsHeldToTheRangesOfItsNumbersAndAnAssetMustKeepToThem) {
    Record record;
    ASSERT_TRUE(FromJson(R"({"level": 1e308, "timer": 3.4e38})", record));
    // 1e308 does not fit an int at all, so it must be clamped before it is converted.
    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(record.timer, 60);
    ASSERT_TRUE(FromJson(R"({"level": -2147483648, "timer": -3})", record));
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.timer, 0);

    // Both ends belong to the range.
    EXPECT_EQ(Data::Parse(R"({"level": 5, "timer": 60})", "a.json").As<Record>().level, 5);
    EXPECT_THAT([] { Data::Parse(R"({"level": 6})", "a.json").As<Record>(); },
                ThrowsMessage<DataError>("a.json:1: level: expected a number from 1 to 5"));
}

}  // namespace
}  // namespace velliora
