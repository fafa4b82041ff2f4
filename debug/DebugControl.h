#pragma once
// The base of every row of a debug page. A row is a component that the code adds to an instance of its
// object template: the page creates it under its content with the row class's static Create and hands it
// callbacks. A row never holds the value it shows; it reads it through its getter and writes it through
// its setter, so it always shows the live state of the data behind it.
//
// Most rows have four end pieces, "BackgroundTopRound", "BackgroundTopFlat", "BackgroundBottomRound" and
// "BackgroundBottomFlat": a block of rows is drawn as one rounded card by giving its first row the rounded
// top and its last the rounded bottom.
//
// A template or a named child missing from the content is a warning and no row: Create returns null and
// leaves nothing behind under the parent.
//
// Sections: refresh · construction helpers · ends · unit steppers
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Corvane {

class DebugControl : public Engine::Component {
public:
    // ---- refresh
    // Re-reads the value through the getter and shows it. Nothing for rows that show no value.
    virtual void Refresh() {}

    // ---- construction helpers (for the rows' Create operations)
    // The template at `path` instantiated under `parent` with local scale 1 and local position 0, named
    // `name` (the template's own name when empty). Null, with a warning, when the template is missing.
    static Engine::Node* Instantiate(std::string_view path, Engine::Transform* parent, const std::string& name);
    // Adds the row component to a fresh instance and runs its Init; a failed Init (a missing child)
    // removes the instance again. The row, or null.
    template <class T, class InitFn>
    static T* Build(std::string_view path, Engine::Transform* parent, const std::string& name, InitFn&& init) {
        Engine::Node* node = Instantiate(path, parent, name);
        if (!node) return nullptr;
        T* control = node->AddComponent<T>();
        if (!init(*control)) {
            Discard(*node);
            return nullptr;
        }
        return control;
    }
    // Removes a half-made row at once, so the page's lists of rows never see it.
    static void Discard(Engine::Node& node);
    // A fresh copy, under `parent`, of the node named `childName` as the template at `path` describes it
    // (the choices of the toggle group and the radio buttons are stamped out of their template's first
    // choice this way). Null when the template or that node is missing.
    static Engine::Node* InstantiateTemplateChild(std::string_view path, std::string_view childName,
                                                  Engine::Transform* parent);

protected:
    // The node named `name` under `root` (itself included); null with a warning naming the row when
    // missing.
    static Engine::Node* RequireChild(Engine::Node& root, std::string_view name);
    // The T on the node named `name`; null with a warning when the node or the component is missing.
    template <class T>
    static T* RequireComponent(Engine::Node& root, std::string_view name) {
        Engine::Node* child = RequireChild(root, name);
        if (!child) return nullptr;
        T* component = child->GetComponent<T>();
        if (!component) ReportMissing(root, name, "its component");
        return component;
    }
    static void ReportMissing(const Engine::Node& root, std::string_view name, std::string_view what);

    // ---- ends
    struct Ends {
        Engine::Ref<Engine::Node> topRound, topFlat, bottomRound, bottomFlat;
        // False (with a warning) when one of the four is missing.
        bool Bind(Engine::Node& root);
        // The rounded top exactly when `isTop`, the flat top otherwise; the same for the bottom.
        void Apply(bool isTop, bool isBottom) const;
    };

    // ---- unit steppers
    // A text and a pair of step buttons for each of N units of a value (the date's year to minute, the
    // duration's days to minutes); defined in debug/DebugUnitSteppers.h.
    template <std::size_t N>
    struct UnitSteppers;
};

}  // namespace Corvane
