#pragma once
// The stand-in's view components: the main one becomes ready as LocalSupportDesk scripts it, the UI one
// opens a view by activating its canvas until the player closes it (Close).
#include "engine/core/Ref.h"
#include "sdk/supportdesk/SupportDeskMain.h"
#include "sdk/supportdesk/SupportDeskUI.h"

namespace Sdk {

class LocalSupportDeskMain final : public SupportDeskMain {
public:
    bool IsInitialized() const override { return m_initialized; }
    SupportProvider* provider() override;
    SupportRequestStore* requestStore() override;
    std::string userName() const override;
    std::string userEmail() const override;
    bool IsAnonymous() const override;

protected:
    void Awake() override;

private:
    bool m_initialized = false;
};

class LocalSupportDeskUI final : public SupportDeskUI {
public:
    void OpenSupport(const std::string& text) override;
    void OpenCreateRequest(const std::string& text) override;
    void OpenHelpCenter() override;
    bool supportCanvasActive() const override { return m_canvasActive; }
    void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) override;

    // The player leaves the view.
    void Close() { m_canvasActive = false; }

private:
    bool m_canvasActive = false;
};

}  // namespace Sdk
