#pragma once
// A check box: a click flips it. In a ToggleGroup turning one on turns the others off; a group that does
// not allow switching off keeps its toggle on when it is clicked again. The check graphic shows while
// it is on. onValueChanged tells each change of the value; SetIsOnWithoutNotify changes it silently.
//
// File fields ("Toggle"): those of every selectable, plus "isOn", "graphic" (node path of the check
// graphic), "group" (node path of the ToggleGroup).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

    void LoadFields(const Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheck();
    void Resolve() const;

    bool m_isOn = false;
    mutable Ref<ToggleGroup> m_group;
    mutable Ref<Graphic> m_graphic;
    std::string m_groupPath;
    std::string m_graphicPath;
    mutable bool m_resolved = false;
};

}  // namespace Engine
