/*
 * Collects stateless helpers for recasing identifiers, rounding, curves, mail links, finding nodes
 * by name and small UI tasks. The title, camel and pascal conversions mark word breaks first,
 * lower the whole text and then let CapitaliseWords raise the word starts; snake and kebab case
 * stop after lowering. In the scene search the node versions wrap the transform versions, and the
 * versions without a root try each root of the active scene. A missing root, scene or match gives
 * null there, so callers must test the result.
 */
#include "foundation/Utils.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextCase.h"
#include "engine/platform/UrlEscape.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/types/Keyword.h"
#include "sdk/nativebridge/NativeBridge.h"

namespace Corvane {

namespace {

bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return IsAsciiLower(c) || IsAsciiUpper(c);
}

// How word capitalisation sees a character. Outside ASCII, white space, the general punctuation and the
// Latin-1 signs end words and everything else counts as a letter: identifiers are ASCII, and this keeps
// accented and non-Latin words whole.
enum class CharClass { LETTER, NEUTRAL, SEPARATOR };

// The order of the tests matters: the typographic apostrophe lies inside the punctuation range
// below and must be caught before it.
CharClass Classify(char32_t c) {
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        if (IsAsciiLetter(a)) return CharClass::LETTER;
        if (IsAsciiDigit(a) || a == '\'') return CharClass::NEUTRAL;  // digits and apostrophes keep a word going
        return CharClass::SEPARATOR;
    }
    if (c == 0x2019) return CharClass::NEUTRAL;  // typographic apostrophe
    if (Keyword::IsWhiteSpace(c)) return CharClass::SEPARATOR;
    // The three exceptions are letters among the Latin-1 signs (the ordinal indicators and the
    // micro sign), while the multiplication and division signs sit among the accented letters and
    // are added by hand.
    if ((c >= 0xA1 && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xBA) || c == 0xD7 || c == 0xF7) {
        return CharClass::SEPARATOR;
    }
    if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
        (c >= 0xFF01 && c <= 0xFF0F) || c == Engine::Utf8::REPLACEMENT) {
        return CharClass::SEPARATOR;
    }
    return CharClass::LETTER;
}

// A word starts at a letter met while no word is in progress; it is capitalised, the rest is copied.
// Digits and apostrophes neither start nor end a word, every other non-letter ends it.
std::string CapitaliseWords(std::string_view lowered) {
    // The text must already be lower case, since letters inside a word are copied as they are.
    // "don't" gives "Don't"; in "2nd" the digit starts no word, so the "n" does and the result is
    // "2Nd".
    std::string result;
    result.reserve(lowered.size());
    bool inWord = false;
    for (std::size_t pos = 0; pos < lowered.size();) {
        const std::size_t start = pos;
        char32_t c = 0;
        // Next moves pos past one code point and is what advances the loop.
        Engine::Utf8::Next(lowered, pos, c);
        const std::string_view encoded = lowered.substr(start, pos - start);
        switch (Classify(c)) {
            case CharClass::LETTER:
                if (!inWord) {
                    if (c < 0x80) {
                        const char a = static_cast<char>(c);
                        result += IsAsciiLower(a) ? static_cast<char>(a - 'a' + 'A') : a;
                    } else {
                        result += Engine::TextCase::ToUpperInvariant(encoded);
                    }
                    inWord = true;
                } else {
                    result += encoded;
                }
                break;
            case CharClass::NEUTRAL:
                result += encoded;
                break;
            case CharClass::SEPARATOR:
                result += encoded;
                inWord = false;
                break;
        }
    }
    return result;
}

// A word character of the camel-case split: letter, digit or "_".
bool IsWordCharBefore(std::string_view text, std::size_t index) {
    // `index` is the byte just before the candidate position; step back to the start of its code point.
    std::size_t start = index;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t pos = start;
    char32_t c = 0;
    Engine::Utf8::Next(text, pos, c);
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        return IsAsciiLetter(a) || IsAsciiDigit(a) || a == '_';
    }
    return Classify(c) == CharClass::LETTER;
}

// The spaces remember the word starts that lowering would wipe out: "playerName" becomes "player
// Name", "player name", "Player Name" and then "PlayerName", or "playerName" with lowerFirst. Only
// spaces are removed at the end, so an underscore stays in the result.
std::string CamelOrPascal(std::string_view str, bool lowerFirst) {
    std::string spaced;
    spaced.reserve(str.size() + 8);
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (i > 0 && IsAsciiUpper(str[i]) && IsWordCharBefore(str, i - 1)) spaced += ' ';
        spaced += str[i];
    }
    const std::string titled = CapitaliseWords(Engine::TextCase::ToLowerInvariant(spaced));
    std::string joined;
    joined.reserve(titled.size());
    for (char c : titled) {
        if (c != ' ') joined += c;
    }
    // A result of a single character keeps its capital even with lowerFirst: "x" gives "X".
    if (!lowerFirst || Engine::Utf8::CodePointLength(joined) < 2) return joined;
    std::size_t pos = 0;
    char32_t first = 0;
    Engine::Utf8::Next(joined, pos, first);
    // Cutting at pos keeps a first letter of several bytes whole.
    return Engine::TextCase::ToLowerInvariant(std::string_view(joined).substr(0, pos)) + joined.substr(pos);
}

// Each capital and each digit after the first byte gets its own separator, with no regard to its
// neighbour: "playerName2" gives "player_name_2", but "HP10" gives "h_p_1_0".
std::string Separated(std::string_view str, char separator) {
    std::string marked;
    marked.reserve(str.size() + 8);
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (i > 0 && (IsAsciiUpper(str[i]) || IsAsciiDigit(str[i]))) marked += separator;
        marked += str[i];
    }
    return Engine::TextCase::ToLowerInvariant(marked);
}

}  // namespace

std::string Utils::ToTitleCase(std::string_view str) {
    std::string spaced;
    spaced.reserve(str.size() + 8);
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (i > 0) {
            const char prev = str[i - 1], cur = str[i];
            const char next = i + 1 < str.size() ? str[i + 1] : '\0';
            // The four cases split before a capital after a lower-case letter, before the last
            // capital of a run that starts a word, before a capitalised word after a digit, and
            // before a digit after a letter. "matchXPBonus2" becomes "match XP Bonus 2" and
            // finally "Match Xp Bonus 2", while "3D" stays together because no lower-case letter
            // follows.
            const bool split = (IsAsciiLower(prev) && IsAsciiUpper(cur)) ||
                               (IsAsciiUpper(prev) && IsAsciiUpper(cur) && IsAsciiLower(next)) ||
                               (IsAsciiDigit(prev) && IsAsciiUpper(cur) && IsAsciiLower(next)) ||
                               (IsAsciiLetter(prev) && IsAsciiDigit(cur));
            if (split) spaced += ' ';
        }
        spaced += str[i];
    }
    return CapitaliseWords(Engine::TextCase::ToLowerInvariant(spaced));
}

std::string Utils::ToCamelCase(std::string_view str) {
    return CamelOrPascal(str, true);
}

std::string Utils::ToPascalCase(std::string_view str) {
    return CamelOrPascal(str, false);
}

std::string Utils::ToSnakeCase(std::string_view str) {
    return Separated(str, '_');
}

std::string Utils::ToKebabCase(std::string_view str) {
    return Separated(str, '-');
}

std::string Utils::NormalizedString(std::string_view s) {
    return Keyword::Normalized(s);
}

std::string Utils::Truncate(std::string_view str, int length) {
    if (length < 0) length = 0;
    std::size_t pos = 0;
    // Length counts code points, so the cut never falls inside a multi-byte character.
    for (int i = 0; i < length && pos < str.size(); ++i) {
        char32_t c = 0;
        Engine::Utf8::Next(str, pos, c);
    }
    // A text that fits exactly is returned whole. Otherwise the ellipsis comes on top of the
    // length: "Hello" cut to 3 gives "Hel…", four characters.
    if (pos >= str.size()) return std::string(str);
    return std::string(str.substr(0, pos)) + "\u2026";
}

std::string Utils::ColorToHex(const Engine::Color32& color) {
    // Room for six hex digits and the terminator; alpha is not written.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", color.r, color.g, color.b);
    return buffer;
}

float Utils::RoundToNearest(float x, float interval) {
    const float q = x / interval;
    // With the default rounding mode nearbyint sends an exact half to the even multiple: for an
    // interval of 10, 25 gives 20 and 35 gives 40.
    return std::nearbyint(q) * interval;
}

int Utils::RoundToNearest(int x, int interval) {
    const float q = std::nearbyint(static_cast<float>(x) / static_cast<float>(interval));
    std::int64_t steps = 0;
    // Casting a NaN or an out-of-range float to an integer is undefined, so those cases are
    // settled before the cast. An interval of 0 makes q infinite or NaN; whichever step count is
    // chosen, the product below is then 0.
    if (std::isnan(q)) {
        steps = 0;
    } else if (q >= 2147483648.0f) {
        steps = std::numeric_limits<std::int32_t>::max();
    } else if (q <= -2147483648.0f) {
        steps = std::numeric_limits<std::int32_t>::min();
    } else {
        steps = static_cast<std::int64_t>(q);
    }
    // The product of two 32-bit values fits in 64 bits, so it can be computed exactly and then
    // clamped to the range of int.
    const std::int64_t result = steps * interval;
    if (result > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (result < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(result);
}

double Utils::RoundToNearest(double x, double interval) {
    return std::nearbyint(x / interval) * interval;
}

Engine::Vector3 Utils::CatmullRom(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                  const Engine::Vector3& p3, float t) {
    // The curve runs from p1 at 0 to p2 at 1; p0 and p3 only shape the direction at the two ends.
    // Clamping keeps it from running past them.
    t = Engine::Mathf::Clamp01(t);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Engine::Vector3 Utils::QuadraticBezier(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                       float t) {
    // The curve starts at p0 and ends at p2; p1 pulls it without, in general, lying on it.
    // CurveThroughPoints is the variant that passes through its middle point.
    t = Engine::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Engine::Vector3 Utils::CubicBezier(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                   const Engine::Vector3& p3, float t) {
    t = Engine::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Engine::Vector3 Utils::CurveThroughPoints(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                          const Engine::Vector3& p2, float t, float p1t) {
    // Solves the quadratic Bezier equation for the control point that puts the curve on p1 at t =
    // p1t. For p1t = 0.5 that is 2 * p1 - (p0 + p2) / 2. p1t must lie strictly between 0 and 1,
    // since either end makes the divisor zero. Here t is not clamped, so values outside 0 to 1
    // extend the curve.
    const float v = 1.0f - p1t;
    const Engine::Vector3 control = (p1 - v * v * p0 - p1t * p1t * p2) / (2.0f * v * p1t);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * control + t * t * p2;
}

int Utils::GetOptimizedTargetFrameRate(int refreshRateHz) {
    // The order decides for rates divisible by both: 180 gives 60. 120 also gives 60, 90 gives 90,
    // and a rate that fits neither, such as 144, falls back to 60.
    if (refreshRateHz % 60 == 0) return 60;
    if (refreshRateHz % 90 == 0) return 90;
    return 60;
}

int Utils::GetOptimizedTargetFrameRate() {
    return GetOptimizedTargetFrameRate(Engine::Application::refreshRate());
}

void Utils::SendEmail(std::string_view to, std::string_view subject, std::string_view body) {
    // An address made only of blanks names nobody: nothing opens.
    if (to.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    auto escape = [](std::string_view text) {
        std::string escaped = Engine::UrlEscape::Escape(text);
        std::string out;
        out.reserve(escaped.size() + 8);
        for (char c : escaped) {
            // A mail link takes "+" literally, so a space has to be written as "%20".
            if (c == '+') {
                out += "%20";
            } else {
                out += c;
            }
        }
        return out;
    };
    // The recipient is escaped as well, keeping only its "@" as it is, so that a "?", "&" or "%" in the
    // address can never start or change a header of the link.
    std::string recipient;
    std::size_t start = 0;
    // Each pass escapes the piece before an "@" and adds the "@" bare. The piece after the last
    // one, or the whole text when there is none, is escaped after the loop.
    for (std::size_t at = to.find('@'); at != std::string_view::npos; at = to.find('@', start)) {
        recipient += escape(to.substr(start, at - start)) + "@";
        start = at + 1;
    }
    recipient += escape(to.substr(start));
    std::string url = "mailto:" + recipient + "?subject=" + escape(subject);
    if (!body.empty()) url += "&body=" + escape(body);
    Engine::Application::OpenURL(url);
}

void Utils::OpenFile(std::string_view) {}

void Utils::OpenFolder(std::string_view) {}

int Utils::GetDeviceAndroidAPILevel() {
    try {
        // The "$" is Java's notation for a nested class. 0 stands for an unknown level, whether
        // the field has no value or the bridge throws.
        return Sdk::NativeBridge::Current().GetStaticIntField("android.os.Build$VERSION", "SDK_INT").value_or(0);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("GetDeviceAndroidAPILevel: the native bridge failed: ") + error.what());
    } catch (...) {
        Engine::Log::Warning("GetDeviceAndroidAPILevel: the native bridge failed");
    }
    return 0;
}

// --- Scene search and binding ------------------------------------------------------------------------

Engine::Transform* Utils::FindTransform(Engine::Transform* root, std::string_view name, bool ignoreCase) {
    if (!root || name.empty()) return nullptr;
    Engine::Node* found = root->node().FindInSubtree(name, ignoreCase);
    return found ? &found->transform() : nullptr;
}

Engine::Transform* Utils::FindTransform(std::string_view name, bool ignoreCase) {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    // Roots are tried in the scene's order and the first one with a match ends the search.
    for (Engine::Node* root : scene->roots())
        if (Engine::Transform* found = FindTransform(&root->transform(), name, ignoreCase)) return found;
    return nullptr;
}

Engine::Node* Utils::FindObject(Engine::Node* root, std::string_view name, bool ignoreCase) {
    Engine::Transform* found = FindTransform(root ? &root->transform() : nullptr, name, ignoreCase);
    return found ? &found->node() : nullptr;
}

Engine::Node* Utils::FindObject(std::string_view name, bool ignoreCase) {
    Engine::Transform* found = FindTransform(name, ignoreCase);
    return found ? &found->node() : nullptr;
}

void Utils::BindTransform(Engine::Ref<Engine::Transform>& trans, std::string_view name, Engine::Transform* parent,
                          bool nullWarning) {
    (void)nullWarning;
    // The reference is overwritten even when nothing is found, so an earlier binding is lost. A
    // null parent widens the search to the active scene, whereas FindTransform with a null root
    // finds nothing.
    trans = parent ? FindTransform(parent, name) : FindTransform(name);
}

void Utils::BindObject(Engine::Ref<Engine::Node>& obj, std::string_view name, Engine::Node* parent, bool nullWarning) {
    (void)nullWarning;
    obj = parent ? FindObject(parent, name) : FindObject(name);
}

void Utils::SetLayer(Engine::Node* root, int layer) {
    if (!root) return;
    root->ForEachInSubtree([layer](Engine::Node& node) {
        node.SetLayer(layer);
        // True keeps the walk going to the remaining nodes.
        return true;
    });
}

void Utils::SetLayer(Engine::Node* root, std::string_view layerName) {
    if (!root || layerName.empty()) return;
    int layer = Engine::LayerMask::NameToLayer(layerName);
    // A negative index means the name is unknown; the nodes then keep their layers.
    if (layer < 0) {
        Engine::Log::Warning("SetLayer: no layer is named '" + std::string(layerName) + "'");
        return;
    }
    SetLayer(root, layer);
}

// Collects every match in walk order, not just the first, and returns an empty list for a null
// root. The pointers refer to nodes of the scene and give the caller no ownership.
std::vector<Engine::Node*> Utils::FindObjects(Engine::Node* root, std::string_view name, bool ignoreCase) {
    std::vector<Engine::Node*> found;
    if (!root) return found;
    root->ForEachInSubtree([&](Engine::Node& node) {
        if (node.name() == name ||
            (ignoreCase && Engine::TextCase::ToLowerInvariant(node.name()) == Engine::TextCase::ToLowerInvariant(name)))
            found.push_back(&node);
        return true;
    });
    return found;
}

Engine::Transform* Utils::FindTransformIgnoreParent(Engine::Transform* originalRoot, Engine::Transform* currentRoot,
                                                    std::string_view name, bool ignoreCase) {
    if (!currentRoot) return nullptr;
    // The starting node is compared first, and always with exact case, even when ignoreCase is
    // set.
    if (currentRoot != originalRoot && currentRoot->node().name() == name) return currentRoot;
    std::string lowered = ignoreCase ? Engine::TextCase::ToLowerInvariant(name) : std::string();
    Engine::Transform* found = nullptr;
    currentRoot->node().ForEachInSubtree([&](Engine::Node& node) {
        // Only originalRoot itself is passed over; returning true lets the walk continue to the
        // nodes below it.
        if (&node.transform() == originalRoot) return true;
        bool match = ignoreCase ? Engine::TextCase::ToLowerInvariant(node.name()) == lowered : node.name() == name;
        if (match) found = &node.transform();
        // Becomes false at the first match, which ends the walk.
        return found == nullptr;
    });
    return found;
}

std::string Utils::GetTransformPath(const Engine::Transform* transform) {
    return transform ? transform->node().Path() : std::string();
}

void Utils::ReportFailedCopy(const Engine::Component& comp, const char* what) {
    Engine::Log::Warning("GetCopyOf: copying into " + comp.node().Path() + " failed: " + what);
}

// Despite the name, true means that the arguments are usable and the search can go ahead; false
// means that an error was logged.
bool Utils::ReportBadTagSearch(const Engine::Node* parent, std::string_view tag) {
    if (!parent) {
        Engine::Log::Error("FindComponentsInChildrenWithTag: no parent was given");
        return false;
    }
    if (tag.empty()) {
        Engine::Log::Error("FindComponentsInChildrenWithTag: the tag is empty");
        return false;
    }
    return true;
}

// --- UI ----------------------------------------------------------------------------------------------------

Engine::Rect Utils::GetWorldSpaceRect(const Engine::RectTransform* rt) {
    return rt ? rt->GetWorldRect() : Engine::Rect();
}

void Utils::SetAlpha(Engine::Graphic* input, float alpha) {
    if (input) input->SetAlpha(alpha);
}

void Utils::SetAlpha(Engine::Graphic* input, int alpha) {
    // Maps 0 to 255 onto 0 to 1. The argument's type picks the overload, so an int 1 is almost
    // transparent while 1.0f is fully opaque.
    SetAlpha(input, static_cast<float>(alpha) / 255.0f);
}

void Utils::ResetAllTriggers(Engine::Animator* animator) {
    if (animator) animator->ResetAllTriggers();
}

float Utils::GetAnimationDuration(const Engine::Animator* animator, std::string_view animName) {
    // Without an animator or a controller the duration is 0, so a caller that waits for it does
    // not wait at all.
    if (!animator || !animator->runtimeAnimatorController()) return 0.0f;
    return animator->runtimeAnimatorController()->ClipLength(animName);
}

}  // namespace Corvane
