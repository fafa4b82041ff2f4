/*
 * Checks the translation between engine or game values and their JSON forms, mostly by encoding a
 * value, decoding fixed text, or doing both in turn. Three kinds of failure are kept apart: a
 * missing node or wrong part count gives the caller's fallback, a bad part in a float list raises
 * DataError, and timestamps and time spans read non-numeric text as zero. Further tests feed
 * malformed nodes to the decoders and load JSON files through a temporary resource folder.
 */
#include "foundation/JSONUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/ResourceFiles.h"
#include "foundation/types/BoosterType.h"
#include "foundation/types/LevelResult.h"
#include "foundation/types/ProgressGate.h"
#include "foundation/types/SkillSegment.h"
#include "tests/support/TempFolder.h"

using Corvane::DataError;
using Corvane::Decimal;
using Corvane::Json;
using Corvane::JSONUtils;
using Engine::DateTime;

namespace Corvane {

// Members whose names do not survive the trip through lower-camel keys.
enum class KeyShapes { LIGHTNING_STORM = 0, GROUP_1 = 1, LEVEL_10 = 2, X2 = 3, X = 4 };

// A specialisation has to stand in the template's own namespace, hence the reopened Corvane. X
// serves as the fallback in the round trips below, so it is not one of the members tried there.
template <>
struct EnumMembers<KeyShapes> {
    static constexpr EnumMember list[] = {
        CORVANE_ENUM_MEMBER(KeyShapes, LIGHTNING_STORM),
        CORVANE_ENUM_MEMBER(KeyShapes, GROUP_1),
        CORVANE_ENUM_MEMBER(KeyShapes, LEVEL_10),
        CORVANE_ENUM_MEMBER(KeyShapes, X2),
        CORVANE_ENUM_MEMBER(KeyShapes, X),
    };
};

}  // namespace Corvane

using Corvane::KeyShapes;

TEST(JSONUtils, FloatListsAreRoundedToTenThousandthsAndWrittenInvariantly) {
    // Rounding to four places turns -2.00004 into -2 and a third into 0.3333, and trailing zeros
    // are not written.
    EXPECT_EQ(JSONUtils::EncodeVector3({1.5f, -2.00004f, 1.0f / 3.0f}), Json("1.5,-2,0.3333"));
    EXPECT_EQ(JSONUtils::EncodeVector2({0.00005f, 123.45678f}), Json("0,123.4568"));  // 0.5 steps go to the even 0
    // 0.00015 is one and a half steps and goes to the even 2. A small negative number that rounds
    // to zero is written without its minus sign.
    EXPECT_EQ(JSONUtils::EncodeVector2({0.00015f, -0.00004f}), Json("0.0002,0"));
    EXPECT_EQ(JSONUtils::EncodeRect({1, 2, 30.25f, 40}), Json("1,2,30.25,40"));
    EXPECT_EQ(JSONUtils::EncodeColor({1, 0.5f, 0, 1}), Json("1,0.5,0,1"));
    EXPECT_EQ(JSONUtils::EncodeColor32(Engine::Color32(255, 0, 7, 128)), Json("255,0,7,128"));
    // Large values keep seven significant digits and switch to an exponent.
    EXPECT_EQ(JSONUtils::EncodeVector2({12345678.0f, 0}), Json("1.234568E+07,0"));
}

TEST(JSONUtils, FloatListsDecodeExactCountsAndRaiseOnNonNumbers) {
    EXPECT_EQ(JSONUtils::DecodeVector2(Json("1.5,2"), {}), Engine::Vector2(1.5f, 2.0f));
    EXPECT_EQ(JSONUtils::DecodeVector2(Json(" 1.5 , -2e1 "), {}), Engine::Vector2(1.5f, -20.0f));
    // The part count is checked first: three parts for a pair give the fallback, not an error.
    EXPECT_EQ(JSONUtils::DecodeVector2(Json("1,2,3"), {7, 7}), Engine::Vector2(7, 7));
    EXPECT_EQ(JSONUtils::DecodeVector3(Json("1,2,3"), {}), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(JSONUtils::DecodeRect(Json("1,2,3,4"), {}), Engine::Rect(1, 2, 3, 4));

    // Alpha may be left out and is then fully opaque. Two parts are too few, so the last check
    // finds the blue of the fallback.
    const Engine::Color red = JSONUtils::DecodeColor(Json("1,0,0"), {});
    EXPECT_EQ(red.r, 1.0f);
    EXPECT_EQ(red.a, 1.0f);
    EXPECT_EQ(JSONUtils::DecodeColor(Json("1,0"), Engine::Color(0, 0, 1, 1)).b, 1.0f);

    EXPECT_THROW(JSONUtils::DecodeVector2(Json("a,2"), {}), DataError);
    // The empty middle still counts as a part, so the count is right and the error comes from
    // parsing it.
    EXPECT_THROW(JSONUtils::DecodeVector3(Json("1,,3"), {}), DataError);
    EXPECT_THROW(JSONUtils::DecodeRect(Json("1,2,3,0x4"), {}), DataError);
    EXPECT_THROW(JSONUtils::DecodeColor(Json("1,0,red"), {}), DataError);
    EXPECT_THROW(JSONUtils::DecodeQuaternion(Json("90,x,0")), DataError);
}

TEST(JSONUtils, Color32ReadsHtmlAndByteLists) {
    // Eight hex digits end with alpha, and 80 in hex is 128. The short form doubles each digit, so
    // f00 means ff0000, and a missing alpha becomes 255.
    EXPECT_EQ(JSONUtils::DecodeColor32(Json("#FF000080"), {}), Engine::Color32(255, 0, 0, 128));
    EXPECT_EQ(JSONUtils::DecodeColor32(Json("#f00"), {}), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(JSONUtils::DecodeColor32(Json("10,20,30"), {}), Engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(JSONUtils::DecodeColor32(Json("10,20,30,40"), {}), Engine::Color32(10, 20, 30, 40));
    const Engine::Color32 fallback(1, 2, 3, 4);
    // Unlike DecodeColor(), this decoder answers bad parts with the fallback as well. The list
    // covers a non-hex digit, five hex digits, 256 as one above a byte, and wrong part counts.
    for (const char* bad : {"#GG000080", "#12345", "10,20,256", "10,20", "1,2,3,4,5", "a,b,c", ""}) {
        EXPECT_EQ(JSONUtils::DecodeColor32(Json(bad), fallback), fallback) << bad;
    }
}

TEST(JSONUtils, RotationsTravelAsEulerAnglesInDegrees) {
    EXPECT_EQ(JSONUtils::EncodeQuaternion(Engine::Quaternion::identity), Json("0,0,0"));
    // Angles are written from 0 up to 360 degrees, so -90 becomes 270.
    EXPECT_EQ(JSONUtils::EncodeQuaternion(Engine::Quaternion::Euler(0, -90, 0)), Json("0,270,0"));
    const Engine::Quaternion q = Engine::Quaternion::Euler(30, 45, 60);
    const Engine::Quaternion back = JSONUtils::DecodeQuaternion(JSONUtils::EncodeQuaternion(q));
    // Compared by the angle between the two rotations, because the written angles are rounded and
    // the components need not match exactly.
    EXPECT_LT(Engine::Quaternion::Angle(q, back), 0.01f);
    EXPECT_EQ(JSONUtils::DecodeQuaternion(Json()), Engine::Quaternion::identity);
    // A wrong number of angles gives no rotation at all, just like a missing node.
    EXPECT_EQ(JSONUtils::DecodeQuaternion(Json("1,2")), Engine::Quaternion::identity);
}

TEST(JSONUtils, DatesUseFourteenDigitsAndReadShorterFormsWithSeparatorsRemoved) {
    const DateTime date(2024, 3, 9, 7, 5, 2);
    EXPECT_EQ(JSONUtils::EncodeDate(date), Json("20240309070502"));
    // The year is padded to four digits; without that the text would be too short to read back.
    EXPECT_EQ(JSONUtils::EncodeDate(DateTime::MinValue), Json("00010101000000"));
    // The fallback is a different date on purpose, so the result shows that the smallest date was
    // really read.
    EXPECT_EQ(JSONUtils::DecodeDate(JSONUtils::EncodeDate(DateTime::MinValue), date), DateTime::MinValue);

    const DateTime fallback(1999, 1, 1);
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Separators are removed first, then the number of digits decides: 14 for a full date and
    // time, 12 without seconds, 8 for the day alone. "2024-03-0" leaves seven digits and gives the
    // fallback, as do digits that form no real date.
    const Case cases[] = {
        {"20240309070502", date},
        {" 2024-03-09 07:05:02 ", date},
        {"2024/03/09_07\\05\\02", date},
        {"202403090705", DateTime(2024, 3, 9, 7, 5, 0)},
        {"2024-03-09", DateTime(2024, 3, 9)},
        {"2024-03-0", fallback},         // seven digits
        {"20241309", fallback},          // month 13
        {"20240230", fallback},          // 30 February
        {"202403092400", fallback},      // hour 24
        {"2024-03-09T07:05", fallback},  // a letter
        {"", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(JSONUtils::DecodeDate(Json(c.text), fallback), c.expected) << c.text;
    EXPECT_EQ(JSONUtils::DecodeDate(Json(), fallback), fallback);
    EXPECT_EQ(JSONUtils::DecodeDate(Json(20240309), fallback), DateTime(2024, 3, 9));  // a number's text
    // The text carries no time zone, so the kind stays unspecified and the caller has to know
    // which clock was meant.
    EXPECT_EQ(JSONUtils::DecodeDate(Json("20240309"), fallback).Kind(), Engine::DateTimeKind::UNSPECIFIED);
}

TEST(JSONUtils, TimestampsAndSpansCountSecondsToTheMillisecond) {
    const DateTime utc(2020, 1, 2, 3, 4, 5, 600, Engine::DateTimeKind::UTC);
    // 2 January 2020 begins at second 1577923200; 3:04:05 adds 11045, and the 600 milliseconds
    // become the fraction.
    EXPECT_DOUBLE_EQ(JSONUtils::EncodeTimestamp(utc).get<double>(), 1577934245.6);
    EXPECT_EQ(JSONUtils::DecodeTimestamp(Json(1577934245.6004)), utc);
    EXPECT_EQ(JSONUtils::DecodeTimestamp(Json(0)).Kind(), Engine::DateTimeKind::UTC);
    // Non-numeric text does not give the fallback here, whereas a missing node or a number outside
    // the range of dates does.
    EXPECT_EQ(JSONUtils::DecodeTimestamp(Json("soon"), utc), JSONUtils::EPOCH);  // text that is no number is 0
    EXPECT_EQ(JSONUtils::DecodeTimestamp(Json(), utc), utc);
    EXPECT_EQ(JSONUtils::DecodeTimestamp(Json(1e300), utc), utc);

    EXPECT_DOUBLE_EQ(JSONUtils::EncodeTimeSpan(Engine::TimeSpan::FromSeconds(90.25)).get<double>(), 90.25);
    // Rounded to whole milliseconds: 1.0004 seconds are 1000.4 milliseconds and become 1000.
    EXPECT_EQ(JSONUtils::DecodeTimeSpan(Json(1.0004)), Engine::TimeSpan::FromMilliseconds(1000));
    // The fallback of 5 ticks shows the difference: text that is no number gives zero, and only
    // the missing node gives the fallback.
    EXPECT_EQ(JSONUtils::DecodeTimeSpan(Json("x"), Engine::TimeSpan(5)), Engine::TimeSpan::Zero);
    EXPECT_EQ(JSONUtils::DecodeTimeSpan(Json(), Engine::TimeSpan(5)), Engine::TimeSpan(5));
}

TEST(JSONUtils, AStoredTimestampReadsBackToTheMillisecond) {
    // A fraction such as .001 has no exact double at this size, so cutting off the product with
    // 1000 could lose a millisecond. The date before the epoch checks that negative values round
    // properly too.
    const DateTime dates[] = {
        DateTime(2020, 1, 2, 3, 4, 5, 1, Engine::DateTimeKind::UTC),
        DateTime(2020, 1, 2, 3, 4, 5, 999, Engine::DateTimeKind::UTC),
        DateTime(2031, 7, 19, 23, 59, 59, 7, Engine::DateTimeKind::UTC),
        DateTime(1969, 12, 31, 23, 59, 59, 1, Engine::DateTimeKind::UTC),  // before the epoch
    };
    for (const DateTime& date : dates) {
        // Goes through real JSON text, not just the node, so the number's written digits take part
        // in the round trip.
        const std::string stored = JSONUtils::EncodeTimestamp(date).dump();
        const DateTime read = JSONUtils::DecodeTimestamp(Json::parse(stored));
        EXPECT_EQ(read, date) << stored;
        EXPECT_EQ(read.Millisecond(), date.Millisecond()) << stored;
    }
    // A stored number between two milliseconds reads as the nearer one.
    const struct {
        // 245.9996 carries into the next second. -0.9994 is 999.4 milliseconds before the epoch,
        // rounds to 999, and so lands on 23:59:59.001 of the day before.
        double seconds;
        DateTime expected;
    } numbers[] = {
        {1577934245.5996, DateTime(2020, 1, 2, 3, 4, 5, 600, Engine::DateTimeKind::UTC)},
        {1577934245.9996, DateTime(2020, 1, 2, 3, 4, 6, 0, Engine::DateTimeKind::UTC)},
        {-0.9994, DateTime(1969, 12, 31, 23, 59, 59, 1, Engine::DateTimeKind::UTC)},
    };
    for (const auto& n : numbers) EXPECT_EQ(JSONUtils::DecodeTimestamp(Json(n.seconds)), n.expected) << n.seconds;
}

TEST(JSONUtils, DecimalsKeepTheirScaleUpToFourPlaces) {
    auto d = [](const char* text) { return Decimal::Parse(text).value(); };
    // A tie at the fifth place goes to the even digit: 0.12345 gives 0.1234, but 0.12355 gives
    // 0.1236.
    EXPECT_EQ(JSONUtils::EncodeDecimal(d("0.12345")), Json("0.1234"));
    EXPECT_EQ(JSONUtils::EncodeDecimal(d("0.12355")), Json("0.1236"));
    // Written as text, not as a JSON number, which could not keep the trailing zero.
    EXPECT_EQ(JSONUtils::EncodeDecimal(d("1.50")), Json("1.50"));
    EXPECT_EQ(JSONUtils::EncodeDecimal(Decimal(3)), Json("3"));
    EXPECT_EQ(JSONUtils::DecodeDecimal(Json(" 1,234.50 "), {}).ToString(), "1234.50");
    EXPECT_EQ(JSONUtils::DecodeDecimal(Json(4.99), {}).ToString(), "4.99");
    // Text that is no number gives the fallback here, where timestamps and time spans would read
    // zero.
    EXPECT_EQ(JSONUtils::DecodeDecimal(Json("cheap"), d("9.99")).ToString(), "9.99");
    EXPECT_EQ(JSONUtils::DecodeDecimal(Json(), d("9.99")).ToString(), "9.99");
}

TEST(JSONUtils, EnumerationsUseLowerCamelKeysThatReadBack) {
    EXPECT_EQ(JSONUtils::EnumToKey(Corvane::BoosterType::LIGHTNING_STORM), "lightningStorm");
    EXPECT_EQ(JSONUtils::EnumToKey(Corvane::BoosterType::FAN), "fan");
    EXPECT_EQ(JSONUtils::EnumToKey(Corvane::SkillSegment::GROUP_1), "group1");
    EXPECT_EQ(JSONUtils::EnumToKey(Corvane::ProgressGate::MATCH_START_UI), "matchStartUi");
    EXPECT_EQ(JSONUtils::EnumToKey(Corvane::LevelResult::OPPONENT_DISCONNECTED), "opponentDisconnected");
    // A name of one letter keeps its upper case.
    EXPECT_EQ(JSONUtils::EnumToKey(KeyShapes::X), "X");
    // A value without a listed member is written as its number.
    EXPECT_EQ(JSONUtils::EnumToKey(static_cast<KeyShapes>(7)), "7");

    using Corvane::BoosterType;
    // Three spellings are read: the camel-case key, the lower-case name with underscores, and the
    // number of a member.
    EXPECT_EQ(JSONUtils::StringToEnum<BoosterType>("lightningStorm"), BoosterType::LIGHTNING_STORM);
    EXPECT_EQ(JSONUtils::StringToEnum<BoosterType>("lightning_storm"), BoosterType::LIGHTNING_STORM);
    EXPECT_EQ(JSONUtils::StringToEnum<BoosterType>("3"), BoosterType::MAGIC_TIME);
    EXPECT_EQ(JSONUtils::StringToEnum<Corvane::SkillSegment>("group1"), Corvane::SkillSegment::GROUP_1);
    // The exact upper-case name is refused too, and "lightningstorm" lacks the capital that marks
    // where the second word begins. Numbers count only if a member has them.
    for (const char* refused : {"LIGHTNING_STORM", "lightningstorm", "Lightning Storm", "9", "", "-1"}) {
        EXPECT_THROW(JSONUtils::StringToEnum<BoosterType>(refused), DataError) << refused;
    }
    EXPECT_THROW(JSONUtils::StringToEnum<Corvane::SkillSegment>("group10"), DataError);

    // Members made of letter words and one-digit words come back; LEVEL_10 and X2 do not.
    const std::pair<KeyShapes, bool> trips[] = {{KeyShapes::LIGHTNING_STORM, true},
                                                {KeyShapes::GROUP_1, true},
                                                {KeyShapes::LEVEL_10, false},
                                                {KeyShapes::X2, false}};
    for (const auto& [member, returns] : trips) {
        const auto decoded = JSONUtils::DecodeEnum(JSONUtils::EncodeEnum(member), KeyShapes::X);
        // The fallback differs from each member tried, so getting the member back proves that its
        // key was read, while X shows that the key was refused without an error.
        EXPECT_EQ(decoded == member, returns) << JSONUtils::EnumToKey(member);
        if (!returns) {
            EXPECT_EQ(decoded, KeyShapes::X);
        }
    }
    EXPECT_EQ(JSONUtils::DecodeEnum(Json(), BoosterType::FAN), BoosterType::FAN);
    // Without a fallback, unreadable text gives the member with value 0.
    EXPECT_EQ(JSONUtils::DecodeEnum<BoosterType>(Json("yes")), BoosterType::LIGHTNING_STORM);  // the zero member
}

TEST(JSONUtils, EveryDecoderSurvivesBadNodes) {
    // Mixes wrong JSON types, empty parts, numbers out of range and bytes that are not valid
    // UTF-8.
    const Json badNodes[] = {
        Json(),
        Json(""),
        Json(" "),
        Json("nonsense"),
        Json(","),
        Json(",,,"),
        Json(true),
        Json(-1e300),
        Json::array({1, 2}),
        Json::object({{"a", 1}}),
        Json("1e99,1,1"),
        Json("#"),
        Json("\xff\xfe"),
        Json("99999999999999999999999999999999"),
        Json("1,2,3,4,5,6,7,8"),
    };
    const Engine::Vector3 v3(1, 2, 3);
    for (const Json& node : badNodes) {
        // A plain dump() throws on the invalid UTF-8 bytes, so the text for the failure message
        // replaces them.
        const std::string shown = node.dump(-1, ' ', false, Json::error_handler_t::replace);
        // The decoders that never fail.
        EXPECT_NO_THROW(JSONUtils::DecodeDate(node, DateTime::MaxValue)) << shown;
        EXPECT_NO_THROW(JSONUtils::DecodeTimestamp(node)) << shown;
        EXPECT_NO_THROW(JSONUtils::DecodeTimeSpan(node)) << shown;
        EXPECT_NO_THROW(JSONUtils::DecodeDecimal(node, Decimal(1))) << shown;
        EXPECT_NO_THROW(JSONUtils::DecodeColor32(node)) << shown;
        EXPECT_NO_THROW(JSONUtils::DecodeEnum(node, Corvane::BoosterType::FAN)) << shown;
        // The float-list decoders: the default, or a DataError for a part that is not a number.
        const std::vector<std::function<void()>> raising = {
            [&] { JSONUtils::DecodeVector2(node); },    [&] { JSONUtils::DecodeVector3(node, v3); },
            [&] { JSONUtils::DecodeRect(node); },       [&] { JSONUtils::DecodeColor(node); },
            [&] { JSONUtils::DecodeQuaternion(node); },
        };
        for (const auto& decode : raising) {
            // Returning normally and raising DataError are both accepted; anything else means that
            // an error from a lower layer got through.
            try {
                decode();
            } catch (const DataError&) {
            } catch (...) {
                ADD_FAILURE() << "unexpected error for " << shown;
            }
        }
    }
    // Even three proper numbers give the fallback when they come as a JSON array, because the
    // decoder expects comma-separated text.
    EXPECT_EQ(JSONUtils::DecodeVector3(Json::array({1, 2, 3}), v3), v3);  // an array is no text
}

TEST(JSONUtils, LoadResourceParsesShippedTextAndGivesNullForMissingOnes) {
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path("JSON"));
    std::ofstream(folder.Path("JSON/Good.json")) << R"({"b": 1, "a": [true]})";
    std::ofstream(folder.Path("JSON/Bad.json")) << R"({"b": )";
    // Redirects resource loading for the whole process, so the files written above are found by
    // their relative names.
    Engine::ResourceFiles::SetFolder(folder.path());

    const Json good = JSONUtils::LoadResource("JSON/Good.json");
    EXPECT_EQ(good.dump(), R"({"b":1,"a":[true]})");  // document order kept
    // Everything up to and including the Resources folder is ignored, so a full path finds the
    // same file as the relative one.
    EXPECT_EQ(JSONUtils::LoadResource("/data/app/Resources/JSON/Good.json"), good);
    EXPECT_EQ(JSONUtils::LoadResource("JSON/Good"), good);  // no extension: the whole name
    EXPECT_TRUE(JSONUtils::LoadResource("JSON/Missing.json").is_null());
    // A path that climbs out with two dots gives null, like a missing file.
    EXPECT_TRUE(JSONUtils::LoadResource("../JSON/Good.json").is_null());
    EXPECT_TRUE(JSONUtils::LoadResource("").is_null());
    // A file that exists but does not parse raises an error, which lets a caller tell damaged
    // content from an absent file.
    EXPECT_THROW(JSONUtils::LoadResource("JSON/Bad.json"), DataError);
    // Undoes the redirection before the temporary folder goes away, so that later tests do not
    // look there.
    Engine::ResourceFiles::Reset();
}
