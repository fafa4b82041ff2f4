#pragma once
// The tutorial manager and sequence base on a runtime of their own, with resources the test writes: the
// shipped animator of the visuals, a list "JSON/Tutorials.json" and templates of a probe sequence whose
// hooks log what the base calls and whose trigger is a test event. A sequence template is a full-screen
// background, the two spotlight containers and the steps given (an empty step is one without visuals).
//
//     Write(List({Entry("first", "Probe/Steps")}));
//     WriteProbe("Probe/Steps", {0, 1, 2});     // Step00 empty, Step01 one text box, Step02 a box and a hand
//     ASSERT_TRUE(StartManager());
//     ProbeSequence::OnTrigger.Raise("first");
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Config.h"
#include "foundation/ConnectivityManager.h"
#include "hud/HudComponents.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialSequence.h"
#include "tutorials/TutorialsComponents.h"

namespace TutorialsTest {

// A sequence for the tests: its trigger is OnTrigger with its id, it taps through every step, and it logs
// the base's calls of its hooks.
class ProbeSequence final : public Corvane::TutorialSequence {
public:
    enum class Step : int { INITIAL = 0, FIRST_LOOK = 1, SECOND_LOOK = 2, THIRD_LOOK = 3 };

    static inline Engine::Event<const std::string&> OnTrigger;

    std::vector<std::string> calls;
    std::vector<std::string> refuses;  // buttons refused while active
    bool failInit = false;

    bool Init(const Corvane::TutorialSequenceProperties& properties) override {
        if (failInit) throw std::runtime_error("the probe was told to fail");
        return TutorialSequence::Init(properties);
    }
    bool IsButtonAllowed(std::string_view name) const override {
        for (const std::string& refused : refuses)
            if (refused == name) return false;
        return true;
    }
    using TutorialSequence::OnBackgroundClicked;

    void LoadFields(const Engine::Fields& fields) override {
        fields.Read("failInit", failInit);
        if (const auto* list = fields.Find("refuses"); list && list->is_array())
            for (const auto& name : *list) refuses.push_back(name.get<std::string>());
    }

protected:
    void StartListening() override {
        calls.push_back("listen");
        m_trigger = OnTrigger.Subscribe(this, [this](const std::string& which) {
            if (which == id()) Activate(DEFAULT_DELAY);
        });
    }
    void StopListening() override {
        calls.push_back("stop listening");
        m_trigger.Reset();
    }
    void OnActivated() override { calls.push_back("activated"); }
    void OnCompleted() override { calls.push_back("completed"); }
    void OnStepShown() override;
    void OnStepHidden() override { calls.push_back("hidden " + std::to_string(m_currentStep)); }
    void OnTapToContinue() override {
        calls.push_back("tap " + std::to_string(m_currentStep));
        NextStep(DEFAULT_DELAY);
    }

private:
    Engine::Subscription m_trigger;
};

}  // namespace TutorialsTest

template <>
struct Corvane::EnumMembers<TutorialsTest::ProbeSequence::Step> {
    using Step = TutorialsTest::ProbeSequence::Step;
    static constexpr EnumMember list[] = {CORVANE_ENUM_MEMBER(Step, INITIAL), CORVANE_ENUM_MEMBER(Step, FIRST_LOOK),
                                          CORVANE_ENUM_MEMBER(Step, SECOND_LOOK),
                                          CORVANE_ENUM_MEMBER(Step, THIRD_LOOK)};
};

namespace TutorialsTest {

inline void ProbeSequence::OnStepShown() {
    ReportStep<Step>();
    calls.push_back("shown " + std::to_string(m_currentStep));
}

class SequenceFixture : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Engine::RuntimeOptions options;
        options.resourcesFolder = m_resources.path();
        return options;
    }
    void SetUp() override {
        RuntimeTest::SetUp();
        Corvane::RegisterHudComponents();
        Corvane::RegisterTutorialsComponents();
        Engine::ComponentRegistry::Register<ProbeSequence>("ProbeSequence");
        const char* shipped = std::getenv("TESSAVALE_RESOURCES");
        ASSERT_NE(shipped, nullptr) << "the tests run with TESSAVALE_RESOURCES set";
        std::ifstream in(std::filesystem::path(shipped) / "Animators/Tutorials/Visual.json");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty());
        Write("Animators/Tutorials/Visual.json", text.str());
        Write("JSON/Config/BaseConfig.json", "{}");
        Write("JSON/Config/AndroidConfig.json", "{}");
        ASSERT_TRUE(Corvane::Config::instance().Load());
    }

    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = std::filesystem::path(m_resources.path()) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Entry(const std::string& id, const std::string& prefab, const std::string& type = "main") {
        return R"({"id": ")" + id + R"(", "type": ")" + type + R"(", "name": "Probe )" + id +
               R"(", "prefab": "Prefabs/)" + prefab + R"("})";
    }
    void WriteList(const std::vector<std::string>& entries) const {
        std::string list = R"({"sequences": [)";
        for (std::size_t i = 0; i < entries.size(); ++i) list += (i ? ", " : "") + entries[i];
        Write("JSON/Tutorials.json", list + "]}");
    }
    // A probe template under Prefabs/<name>: one step per element of `visuals`, with that many text boxes
    // (0 for an empty step). `probe` adds fields of the probe component ("refuses", "failInit").
    void WriteProbe(const std::string& name, const std::vector<int>& visuals, const std::string& probe = "",
                    bool withBackground = true) const {
        const std::string stretch =
            R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
        std::string children;
        if (withBackground)
            children +=
                R"({"name": "Background", "components": [)" + stretch +
                R"(, {"type": "Image", "color": [0, 0, 0, 0.6]}, {"type": "CanvasGroup"}, {"type": "TutorialBackground"}]}, )";
        children += R"({"name": "Spotlight", "components": [)" + stretch + "]}, ";
        for (std::size_t i = 0; i < visuals.size(); ++i) {
            std::string boxes;
            for (int v = 0; v < visuals[i]; ++v)
                boxes +=
                    std::string(v ? ", " : "") + R"({"name": "TextBox)" + std::to_string(v) +
                    R"(", "components": [{"type": "RectTransform", "sizeDelta": [600, 200]}, {"type": "CanvasGroup"}, {"type": "AnimatedGroupAlpha"}, {"type": "Animator", "controller": "Tutorials/Visual", "updateMode": "UNSCALED_TIME"}, {"type": "TutorialVisual", "visualType": "TEXT_BOX"}]})";
            char step[32];
            std::snprintf(step, sizeof(step), "Step%02zu", i);
            children += R"({"name": ")" + std::string(step) + R"(", "components": [)" + stretch +
                        R"(, {"type": "TutorialStep"}], "children": [)" + boxes + "]}, ";
        }
        children += R"({"name": "SpotlightFront", "components": [)" + stretch + "]}";
        Write("Prefabs/" + name + ".json", R"({"name": ")" + name + R"(", "components": [)" + stretch +
                                               R"(, {"type": "ProbeSequence")" + (probe.empty() ? "" : ", " + probe) +
                                               R"(}], "children": [)" + children + "]}");
    }

    // Puts the manager on a full-screen canvas, wakes it and starts it, as the scene and the manager start
    // would; false when it did not come up.
    bool StartManager() {
        Engine::Node* root = Engine::Node::Create("Tutorials");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        m_connectivity = Engine::Node::Create("Connectivity")->AddComponent<Corvane::ConnectivityManager>();
        m_manager = root->AddComponent<Corvane::TutorialManager>();
        m_manager->Init();
        return Corvane::TutorialManager::instance.get() == m_manager;
    }
    Corvane::TutorialManager& manager() { return *m_manager; }
    Corvane::ConnectivityManager& connectivity() { return *m_connectivity; }
    ProbeSequence* Probe(const std::string& id) const {
        return dynamic_cast<ProbeSequence*>(m_manager->GetSequence(id));
    }
    static Corvane::ProfileTutorials& completed() { return Corvane::Profile::instance().tutorials(); }

private:
    TestSupport::TempFolder m_resources;
    Corvane::TutorialManager* m_manager = nullptr;
    Corvane::ConnectivityManager* m_connectivity = nullptr;
};

}  // namespace TutorialsTest
