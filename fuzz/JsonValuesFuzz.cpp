// Feeds arbitrary bytes to the JSON reader, the lenient view and every value decoder, and checks that
// what the decoders accept survives its own encoding. Any crash, sanitizer report or broken round trip is a
// finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Base32.h"
#include "foundation/Decimal.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/NumberText.h"
#include "foundation/TextFormat.h"
#include "foundation/Utils.h"
#include "foundation/types/BoosterType.h"
#include "foundation/types/LevelResult.h"
#include "foundation/types/SkillSegment.h"
#include "foundation/types/UpdateAction.h"

using namespace Corvane;

namespace {

// Aborts instead of throwing, so no handler around a call, such as the one in MayRaise, can hide a
// broken invariant.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken invariant: %s\n", what);
        std::abort();
    }
}

// Swallows DataError alone, the decoders' way of refusing input. An exception of another type
// passes through and ends the run as a finding.
template <class F>
void MayRaise(F decode) {
    try {
        decode();
    } catch (const DataError&) {
    }
}

template <class E>
void EnumRoundTrip(JsonView node) {
    // The default is the last listed member, so unless that member is 0, falling back can be told
    // apart from a zero-initialised result. The member list must not be empty, since back() is
    // called on it.
    const E fallback = MembersOf<E>().back().value == 0 ? E{} : static_cast<E>(MembersOf<E>().back().value);
    const E decoded = JSONUtils::DecodeEnum(node, fallback);
    Check(IsEnumMember(decoded) || decoded == fallback, "enum decodes to a member or the default");
    const Json key = JSONUtils::EncodeEnum(decoded);
    (void)JSONUtils::DecodeEnum(JsonView(key), fallback);
}

// Walk passes objects and arrays here as well as scalars, so each decoder also meets nodes of the
// wrong kind. Decoders get the node itself, while the parsers and text helpers get its text.
void Leaf(JsonView node) {
    const std::string text = node.Text();
    (void)node.AsInt();
    (void)node.AsInt64();
    (void)node.AsFloat();
    (void)node.AsBool();

    const Engine::DateTime date = JSONUtils::DecodeDate(node, Engine::DateTime::MaxValue);
    // MaxValue doubles as the mark of a failed decode, so a node that really holds that date skips
    // the round trip too.
    if (date != Engine::DateTime::MaxValue) {
        Check(JSONUtils::DecodeDate(JsonView(JSONUtils::EncodeDate(date))) == date, "date round trip");
    }
    (void)JSONUtils::DecodeTimestamp(node);
    (void)JSONUtils::DecodeTimeSpan(node);

    if (auto parsed = Decimal::Parse(text)) {
        // Two optionals are compared, so printed text that no longer parses fails the check just
        // as a changed value does.
        Check(Decimal::Parse(parsed->ToString()) == parsed, "decimal text round trip");
        // If the decoder refused text that the parser accepts, it would give -1 and fail the next
        // check: "12.5" would compare -1 with 12.5. Only a text worth -1 could not show the
        // difference.
        const Decimal decoded = JSONUtils::DecodeDecimal(node, Decimal(-1));
        Check(decoded == *parsed, "decimal decoder agrees with the parser");
        const Json encoded = JSONUtils::EncodeDecimal(decoded);
        // The expected value is rounded to four places because finer digits need not survive
        // encoding: 1.23456 has to come back as Round(4) of it, not as 1.23456.
        Check(JSONUtils::DecodeDecimal(JsonView(encoded), Decimal(-1)) == decoded.Round(4), "decimal round trip");
        // Overflow is a legitimate result for huge operands, so it is caught here. Division by
        // zero is avoided by the test below instead of being caught.
        try {
            (void)(*parsed * *parsed);
            (void)(*parsed + Decimal(1));
            if (!parsed->IsZero()) (void)(Decimal(1) / *parsed);
        } catch (const std::overflow_error&) {
        }
    }

    // Each shape has its own wrapper, so a node refused as one shape is still tried as the next.
    MayRaise([&] { (void)JSONUtils::EncodeVector2(JSONUtils::DecodeVector2(node)); });
    MayRaise([&] {
        const Json encoded = JSONUtils::EncodeVector3(JSONUtils::DecodeVector3(node));
        (void)JSONUtils::DecodeVector3(JsonView(encoded));  // what we write always reads back
    });
    MayRaise([&] { (void)JSONUtils::EncodeQuaternion(JSONUtils::DecodeQuaternion(node)); });
    MayRaise([&] { (void)JSONUtils::EncodeRect(JSONUtils::DecodeRect(node)); });
    MayRaise([&] { (void)JSONUtils::EncodeColor(JSONUtils::DecodeColor(node)); });
    (void)JSONUtils::EncodeColor32(JSONUtils::DecodeColor32(node));

    EnumRoundTrip<BoosterType>(node);
    EnumRoundTrip<LevelResult>(node);
    EnumRoundTrip<SkillSegment>(node);
    (void)ParseUpdateAction(text);

    (void)Utils::ToTitleCase(text);
    (void)Utils::ToCamelCase(text);
    (void)Utils::ToSnakeCase(text);
    (void)Utils::NormalizedString(text);
    (void)Utils::Truncate(text, 5);
    (void)NumberText::ParseDouble(text);
    (void)NumberText::ParseInt32(text);
    (void)TextFormat::TryFormat(text, {1, -2.5, "three", Decimal(4), 5.5f});

    if (Base32::IsValid(text)) {
        Check(Base32::IsValid(Base32::Normalized(text)), "normalised code is valid");
        // Text that passes IsValid may still yield no bytes, in which case there is nothing to
        // compare.
        if (auto bytes = Base32::ToBytes(text)) {
            // A failed second read is replaced by an empty vector, so it shows up as a mismatch
            // with the original bytes. An original that is empty is exempt, as the two cases would
            // look alike.
            Check(Base32::ToBytes(Base32::FromBytes(*bytes)).value_or(std::vector<std::uint8_t>{}) == *bytes ||
                      bytes->empty(),
                  "byte code round trip");
        }
    }
}

void Walk(const Json& root) {
    // An explicit stack: documents may nest deeper than the call stack would like.
    std::vector<JsonView> pending{JsonView(root)};
    std::size_t visited = 0;
    // The cap bounds the time spent on one very large document. Nodes still pending after 20000
    // visits are dropped unchecked.
    while (!pending.empty() && visited < 20000) {
        // The view is copied out before the pop, because pushing children below may reallocate the
        // vector and would leave a reference dangling.
        const JsonView node = pending.back();
        pending.pop_back();
        ++visited;
        Leaf(node);
        (void)node.Count();
        for (JsonView element : node.Elements()) pending.push_back(element);
        for (auto member : node.Members()) {
            (void)node.Has(member.key);
            (void)node[member.key];
            pending.push_back(member.value);
        }
        (void)node["missing"].AsInt();
        (void)node[std::size_t{3}].Text();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view borrows the fuzzer's buffer, which has no terminating zero, so the length must
    // travel with it.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The raw bytes as a leaf, as a configuration or profile value might hold them.
    Leaf(JsonView(Json(std::string(text))));
    std::string error;
    // Input that is not a document has already been tried as a leaf above, so a failed parse
    // simply ends the run.
    if (auto document = JsonView::Parse(text, &error)) {
        Walk(*document);
        (void)document->dump();
    }
    return 0;
}
