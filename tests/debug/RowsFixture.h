#pragma once
// A debug page built by the test, shown on its own in "debugEntry" with the lock open, and helpers to
// type into the rows' fields as a player would.
#include <functional>
#include <memory>
#include <string>

#include "debug/Cheats.h"
#include "debug/DebugPopupBase.h"
#include "engine/core/Node.h"
#include "engine/ui/InputField.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/UiDriver.h"

namespace DebugTest {

class BuiltPage final : public Corvane::DebugPopupBase {
public:
    using Build = std::function<void(Engine::Transform*)>;
    explicit BuiltPage(Build build) : m_build(std::move(build)) {}
    std::string title() const override { return "Rows"; }
    void CreateControls(Engine::Transform* parent) override { m_build(parent); }

private:
    Build m_build;
};

class RowsFixture : public DebugFixture {
protected:
    // Boots, opens the lock and shows a page of the rows `build` makes; false when that did not work.
    bool ShowRows(BuiltPage::Build build) {
        if (!BootQuietly()) return false;
        Corvane::Cheats::SetUnlocked(true);
        m_page = std::make_shared<BuiltPage>(std::move(build));
        Open("debugEntry", Corvane::Params::Of("content", Corvane::DebugPopupBase::Content(m_page)));
        return CurrentPopup() == "debugEntry";
    }
    BuiltPage& page() { return *m_page; }
    // Empties the field, types `text` and submits it, as a player who clears the field first.
    static bool Enter(const std::string& path, const std::string& text) {
        Engine::Node* node = TestSupport::UiDriver::Find(path);
        if (!node || !node->GetComponent<Engine::InputField>()) {
            ADD_FAILURE() << "no field " << path;
            return false;
        }
        node->GetComponent<Engine::InputField>()->SetTextWithoutNotify("");
        return TestSupport::UiDriver::Type(path, text) && TestSupport::UiDriver::Submit(path);
    }
    static std::string FieldText(const std::string& path) { return TestSupport::UiDriver::TextOf(path); }

private:
    std::shared_ptr<BuiltPage> m_page;
};

}  // namespace DebugTest
