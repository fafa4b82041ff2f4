#pragma once
// Functions the whole game shares.
//
// Sections: scene search and binding; identifier case and loose keywords; numbers; random picks, shuffles and
// combinations (all draw from the engine's global generator, so they interleave with every other user of it); curves;
// platform; component copies.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Animator;
class Graphic;
class RectTransform;
}  // namespace Engine

namespace Corvane {

// A component type that can be copied into another of its kind: it declares
// `void CopyFieldsFrom(const T& other)`, copying the editor-set values that make up its state. There is no
// reflection to find the fields, so a type opts in by writing that member.
template <class T>
concept FieldCopyable = std::is_base_of_v<Engine::Component, T> && requires(T& target, const T& source) {
    target.CopyFieldsFrom(source);
};

class Utils {
public:
    // --- Scene search and binding --------------------------------------------------------------------
    // Names match exactly and case-sensitively, or with `ignoreCase` also when their invariant lower-case
    // forms are equal. Search order: the node itself, then each child in sibling order followed by its own
    // descendants, inactive ones included. A name with "/" is a path whose first segment may lie at any
    // depth and whose further segments follow parent to child.

    static Engine::Transform* FindTransform(Engine::Transform* root, std::string_view name, bool ignoreCase = false);
    // Under each root of the active scene, in order.
    static Engine::Transform* FindTransform(std::string_view name, bool ignoreCase = false);
    static Engine::Node* FindObject(Engine::Node* root, std::string_view name, bool ignoreCase = false);
    static Engine::Node* FindObject(std::string_view name, bool ignoreCase = false);

    // Bind a reference to the part named `name` under `parent` (scene-wide without one). Transform and
    // node references become empty when nothing is found; a component reference stays as it was.
    // `nullWarning` is kept for the callers' sake and changes nothing.
    static void BindTransform(Engine::Ref<Engine::Transform>& trans, std::string_view name,
                              Engine::Transform* parent = nullptr, bool nullWarning = true);
    static void BindObject(Engine::Ref<Engine::Node>& obj, std::string_view name, Engine::Node* parent = nullptr,
                           bool nullWarning = true);
    template <class T>
    static void BindComponent(Engine::Ref<T>& component, std::string_view name, Engine::Node* parent = nullptr,
                              bool nullWarning = true) {
        (void)nullWarning;
        Engine::Node* found = parent ? FindObject(parent, name) : FindObject(name);
        if (found) component = found->GetComponent<T>();
    }

    static void SetLayer(Engine::Node* root, int layer);
    static void SetLayer(Engine::Node* root, std::string_view layerName);
    // Every node at or below `root` whose name matches, in search order.
    static std::vector<Engine::Node*> FindObjects(Engine::Node* root, std::string_view name, bool ignoreCase = false);
    // `currentRoot` when its name equals `name` exactly and it is not `originalRoot`, else the first node at
    // or below it, other than `originalRoot`, whose name matches (with `ignoreCase`: by lower-case forms).
    static Engine::Transform* FindTransformIgnoreParent(Engine::Transform* originalRoot, Engine::Transform* currentRoot,
                                                        std::string_view name, bool ignoreCase = false);
    static std::string GetTransformPath(const Engine::Transform* transform);
    // The T components at or below `parent` (inactive ones only with `forceActive`) whose node has `tag`.
    // A missing parent or an empty tag is a caller's error: logged, and nothing found.
    template <class T>
    static std::vector<T*> FindComponentsInChildrenWithTag(Engine::Node* parent, std::string_view tag,
                                                           bool forceActive = false) {
        std::vector<T*> found;
        if (!ReportBadTagSearch(parent, tag)) return found;
        for (T* component : parent->GetComponentsInChildren<T>(forceActive))
            if (component->node().CompareTag(tag)) found.push_back(component);
        return found;
    }

    // --- Identifier case and loose keywords -----------------------------------------------------------

    // The display form of an identifier: words split where lower meets upper case ("lightningStorm"),
    // before the last capital of an acronym ("HTMLParser" -> "Html Parser") and between letters and digits
    // ("level2" -> "Level 2"), then each word capitalised: "level2boss" -> "Level 2Boss", "2nd" -> "2Nd".
    static std::string ToTitleCase(std::string_view str);
    // Lower-camel key: "lightning storm" -> "lightningStorm", "UserCancelled" -> "userCancelled",
    // "HTMLParser" -> "hTMLParser"; "_" is kept ("main_screen" -> "main_Screen"); a result shorter than two
    // characters comes back as it is (so one letter comes back in capitals).
    static std::string ToCamelCase(std::string_view str);
    // As ToCamelCase without lower-casing the first letter.
    static std::string ToPascalCase(std::string_view str);
    // "_" before every upper-case letter and every digit after the first character, then lower case:
    // "lightningStorm" -> "lightning_storm", "group1" -> "group_1".
    static std::string ToSnakeCase(std::string_view str);
    // As ToSnakeCase with "-".
    static std::string ToKebabCase(std::string_view str);
    // Loose-keyword form: lower case, without "_", "-", " " and "'", trimmed ("Non-Consumable" ->
    // "nonconsumable").
    static std::string NormalizedString(std::string_view s);
    // The first `length` characters and "…" when the text is longer, else the text itself.
    static std::string Truncate(std::string_view str, int length);
    // Six lower-case hexadecimal digits of red, green and blue; alpha is dropped.
    static std::string ColorToHex(const Engine::Color32& color);

    // --- Numbers ----------------------------------------------------------------------------------------

    // The nearest multiple of `interval`; an exact half goes to the even multiple (2.5 -> 2, 3.5 -> 4).
    static float RoundToNearest(float x, float interval);
    // Computed through floats as the float form, the product in integers (7, 3 -> 6; 25, 10 -> 20).
    // Results beyond the integer range saturate.
    static int RoundToNearest(int x, int interval);
    static double RoundToNearest(double x, double interval);

    // --- Random picks, shuffles, combinations -----------------------------------------------------------

    // The element at a uniform index; the value-initialised T (without drawing) for an empty input. Works
    // for vectors, arrays, lists of enumeration values and sets (the element at that position of the
    // set's order).
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandomElement(const R& input);

    // Weighted pick: r is drawn from [0, total weight] (both ends included) and the first element whose
    // running weight sum reaches r is taken; the first element when none does (negative or NaN weights).
    // A draw of exactly 0 picks the first element even when its weight is 0. The value-initialised T for
    // an empty input or an empty weight function.
    template <std::ranges::forward_range R, class Weight>
    static std::ranges::range_value_t<R> GetRandomElementByWeight(const R& input, Weight getWeight);

    // A uniform key or value of a map, in its order; the value-initialised key / value for an empty map.
    template <class Map>
    static typename Map::key_type GetRandomKey(const Map& input);
    template <class Map>
    static typename Map::mapped_type GetRandomValue(const Map& input);
    // The weighted pick above over a map from key to float weight, in its order, falling back to the
    // first key.
    template <class Map>
    static typename Map::key_type GetRandomKeyByWeight(const Map& input);

    // In-place Fisher-Yates from the end: for n = count down to 2, j from [0, n), swap n - 1 and j.
    template <class T>
    static void Shuffle(std::span<T> list);
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }

    // The combinations of `length` elements: length 1 gives every element; each longer combination
    // extends a shorter one, in order, by every element of the source, in source order, that compares
    // greater than its last element. From a sorted source without equal elements that is every subset once
    // in lexicographic order. Empty for a length below 1.
    template <std::ranges::forward_range R>
    static std::vector<std::vector<std::ranges::range_value_t<R>>> GetCombinations(const R& source, int length);

    // --- Curves ------------------------------------------------------------------------------------------

    // The point between p1 and p2 of the uniform Catmull-Rom spline; t clamped to 0..1.
    static Engine::Vector3 CatmullRom(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                      const Engine::Vector3& p3, float t);
    // t clamped to 0..1.
    static Engine::Vector3 QuadraticBezier(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                           const Engine::Vector3& p2, float t);
    static Engine::Vector3 CubicBezier(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                       const Engine::Vector3& p3, float t);
    // The quadratic curve from p0 to p2 that passes through p1 at parameter p1t; t not clamped.
    static Engine::Vector3 CurveThroughPoints(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                              const Engine::Vector3& p2, float t, float p1t = 0.5f);

    // --- Platform ------------------------------------------------------------------------------------------

    // 60 when the refresh rate (whole Hz) is a multiple of 60, else 90 when it is a multiple of 90, else 60.
    static int GetOptimizedTargetFrameRate(int refreshRateHz);
    // The same for the display the game runs on.
    static int GetOptimizedTargetFrameRate();
    // Opens "mailto:" + to + "?subject=" + subject (+ "&body=" + body when there is one) through
    // Application::OpenURL: the address (all but its "@"), the subject and the body escaped with the
    // engine's URL escaping and every "+" then written "%20". An empty address opens nothing.
    static void SendEmail(std::string_view to, std::string_view subject, std::string_view body = "");
    // Desktop file-manager helpers; they do nothing on the game's hosts.
    static void OpenFile(std::string_view path);
    static void OpenFolder(std::string_view path);
    // The operating system's API level: the static int field "SDK_INT" of "android.os.Build$VERSION"
    // through the native bridge; 0 when the bridge has no answer or fails.
    static int GetDeviceAndroidAPILevel();

    // --- UI ------------------------------------------------------------------------------------------------

    // The world-space rectangle between the top-left and bottom-right corners of a UI rectangle; the empty
    // rectangle for none.
    static Engine::Rect GetWorldSpaceRect(const Engine::RectTransform* rt);
    // A graphic's alpha, clamped to 0..1, keeping red, green and blue; nothing for a missing graphic.
    static void SetAlpha(Engine::Graphic* input, float alpha);
    // The same with an alpha out of 255.
    static void SetAlpha(Engine::Graphic* input, int alpha);

    // --- Animators ------------------------------------------------------------------------------------------

    // Clears every pending trigger of the animator's state machine; nothing for a missing animator.
    static void ResetAllTriggers(Engine::Animator* animator);
    // The length in seconds of the first clip of the animator's controller named exactly `animName`; 0 when
    // there is no animator, no controller or no such clip.
    static float GetAnimationDuration(const Engine::Animator* animator, std::string_view animName);

    // --- Component copies ----------------------------------------------------------------------------------

    // Copies `other` into `comp` through T's CopyFieldsFrom and gives `comp` as a T; nullptr (and no copy)
    // when either is missing or the two are not of exactly the same type. A copy that throws is logged
    // and stops there: the fields copied before it keep their new values.
    template <FieldCopyable T>
    static T* GetCopyOf(Engine::Component* comp, const T* other);
    // Adds a new T to `go` and copies `toAdd` into it; nullptr (and nothing added) for a missing node or
    // source. The new component has already woken when the copy is made, as any added component has. A
    // source of a type derived from T is not copied: the new T stays as made and nullptr is returned.
    template <FieldCopyable T>
    static T* AddComponent(Engine::Node* go, const T* toAdd);

private:
    static bool ReportBadTagSearch(const Engine::Node* parent, std::string_view tag);
    static void ReportFailedCopy(const Engine::Component& comp, const char* what);

    template <class F>
    struct IsStdFunction : std::false_type {};
    template <class Signature>
    struct IsStdFunction<std::function<Signature>> : std::true_type {};

    static int DrawIndex(std::size_t count) { return Engine::Random::Range(0, static_cast<int>(count)); }
};

// --- Template definitions ----------------------------------------------------------------------------------

template <std::ranges::forward_range R>
std::ranges::range_value_t<R> Utils::GetRandomElement(const R& input) {
    const auto count = static_cast<std::size_t>(std::ranges::distance(input));
    if (count == 0) return {};
    auto it = std::ranges::begin(input);
    std::advance(it, DrawIndex(count));
    return *it;
}

template <std::ranges::forward_range R, class Weight>
std::ranges::range_value_t<R> Utils::GetRandomElementByWeight(const R& input, Weight getWeight) {
    if constexpr (std::is_pointer_v<Weight> || IsStdFunction<Weight>::value) {
        if (!getWeight) return {};
    }
    if (std::ranges::empty(input)) return {};
    float total = 0.0f;
    for (const auto& element : input) total += static_cast<float>(getWeight(element));
    const float r = Engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (const auto& element : input) {
        running += static_cast<float>(getWeight(element));
        if (r <= running) return element;
    }
    return *std::ranges::begin(input);
}

template <class Map>
typename Map::key_type Utils::GetRandomKey(const Map& input) {
    if (input.empty()) return {};
    auto it = input.begin();
    std::advance(it, DrawIndex(input.size()));
    return it->first;
}

template <class Map>
typename Map::mapped_type Utils::GetRandomValue(const Map& input) {
    if (input.empty()) return {};
    auto it = input.begin();
    std::advance(it, DrawIndex(input.size()));
    return it->second;
}

template <class Map>
typename Map::key_type Utils::GetRandomKeyByWeight(const Map& input) {
    if (input.empty()) return {};
    float total = 0.0f;
    for (const auto& entry : input) total += static_cast<float>(entry.second);
    const float r = Engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (const auto& entry : input) {
        running += static_cast<float>(entry.second);
        if (r <= running) return entry.first;
    }
    return input.begin()->first;
}

template <class T>
void Utils::Shuffle(std::span<T> list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        const auto j = static_cast<std::size_t>(DrawIndex(n));
        using std::swap;
        swap(list[n - 1], list[j]);
    }
}

template <FieldCopyable T>
T* Utils::GetCopyOf(Engine::Component* comp, const T* other) {
    if (!comp || !other || typeid(*comp) != typeid(*other)) return nullptr;
    T* target = static_cast<T*>(comp);
    try {
        target->CopyFieldsFrom(*other);
    } catch (const std::exception& error) {
        ReportFailedCopy(*comp, error.what());
    }
    return target;
}

template <FieldCopyable T>
T* Utils::AddComponent(Engine::Node* go, const T* toAdd) {
    if (!go || !toAdd) return nullptr;
    return GetCopyOf(go->AddComponent<T>(), toAdd);
}

template <std::ranges::forward_range R>
std::vector<std::vector<std::ranges::range_value_t<R>>> Utils::GetCombinations(const R& source, int length) {
    using T = std::ranges::range_value_t<R>;
    std::vector<std::vector<T>> combinations;
    if (length < 1) return combinations;
    for (const auto& element : source) combinations.push_back({element});
    for (int k = 2; k <= length; ++k) {
        std::vector<std::vector<T>> longer;
        for (const auto& combination : combinations) {
            for (const auto& element : source) {
                if (combination.back() < element) {
                    longer.push_back(combination);
                    longer.back().push_back(element);
                }
            }
        }
        combinations = std::move(longer);
    }
    return combinations;
}

}  // namespace Corvane
