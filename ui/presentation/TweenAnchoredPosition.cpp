/*
 * Slides a UI rectangle by easing x and y separately with the same progress. Every access goes
 * through Rect, which finds the rectangle on first use and may give null, in which case saving,
 * restoring and animating do nothing.
 */
#include "ui/presentation/TweenAnchoredPosition.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"

namespace Corvane {

Engine::RectTransform* TweenAnchoredPosition::Rect() {
    if (!m_looked) {
        // Marked before the search, so a failed search is not repeated each frame.
        m_looked = true;
        m_rectTransform = GetComponent<Engine::RectTransform>();
    }
    return m_rectTransform.get();
}

void TweenAnchoredPosition::CacheOriginalValue() {
    if (auto* rect = Rect()) {
        const Engine::Vector2 position = rect->anchoredPosition();
        m_originalPosition = {position.x, position.y, 0.0f};
    }
}

void TweenAnchoredPosition::RestoreOriginalValue() {
    if (auto* rect = Rect()) rect->SetAnchoredPosition({m_originalPosition.x, m_originalPosition.y});
}

void TweenAnchoredPosition::Animate(float t) {
    if (auto* rect = Rect()) rect->SetAnchoredPosition({Ease(from.x, to.x, t), Ease(from.y, to.y, t)});
}

void TweenAnchoredPosition::LoadFields(const Engine::Fields& fields) {
    Tweener::LoadFields(fields);
    // Two numbers are as good as three: only x and y are used.
    for (const char* key : {"from", "to"}) {
        Engine::Vector3& out = key[0] == 'f' ? from : to;
        const auto* found = fields.Find(key);
        // Exactly two numbers take this path: [10, 20] becomes (10, 20, 0). Reading into `xy`
        // first leaves `out` alone when the read fails.
        if (found && found->is_array() && found->size() == 2) {
            Engine::Vector2 xy;
            if (fields.Read(key, xy)) out = {xy.x, xy.y, 0.0f};
        } else {
            fields.Read(key, out);
        }
    }
}

}  // namespace Corvane
