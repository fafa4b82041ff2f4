#pragma once
// The message popup behind every popup id without a class of its own ("mandatoryUpdate",
// "suggestedUpdate", "deleteAccountConnection", "rateUs", "userSupportFeedback"): a title, a body and up
// to three buttons whose texts come from the template unless the opener passes "title", "body",
// "confirm" or "cancel". The opener's parameters come back unchanged through the closed callback.
//
// Escape released acts as "CloseButton" when the template has a close button; otherwise Return released
// acts as "ConfirmButton". A template with neither a close nor a cancel button can be left only through
// its other buttons: the dimmer and Escape do nothing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class GenericPopup final : public Popup {
public:
    static constexpr const char* TITLE = "Title";
    static constexpr const char* TITLE_NO_BODY = "TitleNoBody";
    static constexpr const char* BODY = "Body";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* CANCEL_BUTTON = "CancelButton";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";

    // Fields: "animatingElement" (a child's name or path; the popup's own root without one).
    void LoadFields(const Engine::Fields& fields) override;

    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnBackKey() override;
    void OnButtonClicked(const std::string& name) override;
    Engine::Transform* animatingElement() const override;

    // The parameters of the last showing (handed back by every close).
    const Params& params() const { return m_params; }
    bool hasCloseButton() const { return static_cast<bool>(m_closeButton); }
    bool hasCancelButton() const { return static_cast<bool>(m_cancelButton); }

private:
    // What the template shows, taken once so that every showing starts from it.
    struct Look {
        std::string title, titleNoBody, body, confirm, cancel;
        bool titleShown = false, titleNoBodyShown = false, bodyShown = false, confirmShown = false, cancelShown = false;
    };
    void TakeTemplateLook();
    void RestoreTemplateLook();
    static void SetShown(Engine::Node* node, bool shown);
    static void SetText(Engine::Text* label, const std::string& value);
    template <class T>
    static Engine::Node* NodeOf(const Engine::Ref<T>& ref) {
        return ref ? &ref->node() : nullptr;
    }

    std::string m_animatingElementPath;
    Engine::Ref<Engine::Transform> m_animatingElement;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_titleNoBody;
    Engine::Ref<Engine::Text> m_body;
    Engine::Ref<Engine::Button> m_confirmButton;
    Engine::Ref<Engine::Button> m_cancelButton;
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::Text> m_confirmButtonText;
    Engine::Ref<Engine::Text> m_cancelButtonText;
    Params m_params;
    Look m_look;
};

}  // namespace Corvane
