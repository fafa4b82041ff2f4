#pragma once
// The navigation tests' game: the shipped resources (configuration, sounds, the UI roots and overlays)
// seen through a folder of links in which each test writes its own screen and popup registries, the
// audio and haptics services, the screen and popup roots with their managers, and the overlays, all
// started as the main scene starts them. Screens and popups of the tests record what happens to them in
// one journal.
//
// Sections: journal · recording screen and popup · resource folder · fixture
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Config.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/StringManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/UiDriver.h"
#include "ui/PresentationComponents.h"
#include "ui/navigation/BusyOverlay.h"
#include "ui/navigation/ConnectionErrorOverlay.h"
#include "ui/navigation/Fader.h"
#include "ui/navigation/NavigationComponents.h"
#include "ui/navigation/PopupManager.h"
#include "ui/navigation/ScreenManager.h"
#include "ui/presentation/HapticsManager.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/widgets/WidgetComponents.h"

namespace NavigationTests {

// ---- journal --------------------------------------------------------------------------------------------

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A parameter dictionary as text for the journal: "none", or "{key=value,...}" for bool, int and text values.
inline std::string Describe(const Corvane::Params& param) {
    if (!param) return "none";
    std::string out = "{";
    for (const auto& [key, value] : *param.dictionary()) {
        if (out.size() > 1) out += ",";
        out += key + "=";
        if (const bool* b = std::any_cast<bool>(&value))
            out += *b ? "true" : "false";
        else if (const int* i = std::any_cast<int>(&value))
            out += std::to_string(*i);
        else if (const std::string* s = std::any_cast<std::string>(&value))
            out += *s;
        else
            out += "?";
    }
    return out + "}";
}

// ---- recording screen and popup -------------------------------------------------------------------------

// With `leaveTo` set, "PlayButton" leaves for that screen the way the game's screens do: queue it, fade
// the cover out, and call Next once the fade is over.
class RecordingScreen : public Corvane::Screen {
public:
    bool allowBack = true;
    std::string leaveTo;
    float fadeDuration = 0.25f;
    void OnInit() override { Write("OnInit"); }
    void OnShow(const Corvane::Params& param) override {
        Write(std::string("OnShow ") + Describe(param) + (node().activeSelf() ? " active" : " inactive"));
    }
    void OnHide() override { Write("OnHide"); }
    void OnButtonClicked(const std::string& name) override {
        Write("Button " + name);
        if (name != "PlayButton" || leaveTo.empty() || m_leaving || !IsInputEnabled()) return;
        Corvane::ScreenManager::instance->PushNextScreen(leaveTo, true);
        Corvane::Fader::instance->FadeOut(fadeDuration);
        m_leaving = true;
    }
    bool OnBackNavigation() override { return allowBack; }

protected:
    // Only once made: instantiating under the container enables the template before the manager names it.
    void OnEnable() override {
        if (initialized()) Write("OnEnable");
    }
    void Update() override {
        if (!m_leaving || Corvane::Fader::instance->animating()) return;
        m_leaving = false;
        Write("Next");
        Corvane::ScreenManager::instance->Next();
    }

private:
    bool m_leaving = false;

    void Write(const std::string& what) { Journal().push_back(node().name() + " " + what); }
};

// Closes on "CloseButton" and "CancelButton" (cancelled) and on "ConfirmButton" with {"choice": "yes"}. The
// back key follows `backRule`: none by default, as the popup base has it.
class RecordingPopup : public Corvane::Popup {
public:
    enum class BackRule { IGNORE, CLOSE, BACK, CLOSE_ON_RELEASE };
    BackRule backRule = BackRule::IGNORE;
    int updates = 0;
    void OnInit() override { Write("OnInit"); }
    void OnShow(const Corvane::Params& param) override {
        Write("OnShow " + Describe(param) + (node().activeSelf() ? " active" : " inactive"));
    }
    void OnHide() override { Write("OnHide"); }
    void OnUpdate() override { ++updates; }
    void OnBackKey() override {
        switch (backRule) {
            case BackRule::IGNORE:
                break;
            case BackRule::CLOSE:
                PressOnBackKeyDown();
                break;
            case BackRule::BACK:
                PressOnBackKeyDown("BackButton");
                break;
            case BackRule::CLOSE_ON_RELEASE:
                PressOnBackKeyUp();
                break;
        }
    }
    void OnButtonClicked(const std::string& name) override {
        Write("Button " + name);
        if (name == "CloseButton" || name == "CancelButton") Close(true);
        if (name == "BackButton") Close(false);
        if (name == "ConfirmButton") Close(false, "choice", "yes");
    }

private:
    void Write(const std::string& what) { Journal().push_back(node().name() + " " + what); }
};

// ---- resource folder --------------------------------------------------------------------------------------

// The shipped resources through links, with JSON/UI, Animators and Prefabs/NavTest of the test's own.
class ResourceFolder {
public:
    ResourceFolder() {
        namespace fs = std::filesystem;
        Engine::ResourceFiles::Reset();
        const fs::path shipped = Engine::ResourceFiles::folder();
        const fs::path root = m_folder.path();
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (name == "JSON" || name == "Prefabs") continue;
            fs::create_directory_symlink(entry.path(), root / name);
        }
        for (const char* dir : {"JSON", "Prefabs"}) {
            fs::create_directories(root / dir);
            for (const auto& entry : fs::directory_iterator(shipped / dir)) {
                const std::string name = entry.path().filename().string();
                if (name == "UI" && std::string(dir) == "JSON") continue;
                fs::create_directory_symlink(entry.path(), root / dir / name);
            }
        }
        fs::create_directories(root / "JSON" / "UI");
        fs::create_directory_symlink(fs::path(TESSAVALE_TEST_RESOURCES) / "Prefabs" / "NavTest",
                                     root / "Prefabs" / "NavTest");
    }
    const std::string& path() const { return m_folder.path(); }
    // Writes a resource file ("JSON/UI/Screens.json"). A folder on the way that is still a link to the
    // shipped resources becomes a folder of its own (of links to what it held) first, so a test never
    // writes into the shipped folder that other tests read at the same time.
    void Write(const std::string& relative, const std::string& text) const {
        namespace fs = std::filesystem;
        const fs::path file = fs::path(m_folder.path()) / relative;
        fs::path folder = m_folder.path();
        for (const fs::path& part : fs::path(relative).parent_path()) {
            folder /= part;
            if (!fs::is_symlink(folder)) continue;
            const fs::path shared = fs::read_symlink(folder);
            fs::remove(folder);
            fs::create_directory(folder);
            for (const auto& entry : fs::directory_iterator(shared))
                fs::create_symlink(entry.path(), folder / entry.path().filename());
        }
        fs::create_directories(file.parent_path());
        if (fs::is_symlink(file)) fs::remove(file);
        std::ofstream(file) << text;
    }

private:
    TestSupport::TempFolder m_folder;
};

// ---- fixture ----------------------------------------------------------------------------------------------

inline const char* const DEFAULT_SCREENS = R"({
  "screens": {
    "splash": {"prefab": "Prefabs/UI/Screens/Splash", "create": "show", "destroy": "hide"},
    "main": {"prefab": "Prefabs/NavTest/Screen"},
    "preMatch": {"prefab": "Prefabs/NavTest/Screen", "create": "show", "destroy": "hide"},
    "match": {"prefab": "Prefabs/NavTest/Screen", "create": "Show"},
    "postMatch": {"prefab": "Prefabs/NavTest/Screen", "create": " on_show ", "destroy": "On-Hide"},
    "broken": {"prefab": "Prefabs/NavTest/BrokenScreen", "create": "show"}
  }
})";

inline const char* const DEFAULT_POPUPS = R"({
  "popups": {
    "a": {"prefab": "Prefabs/NavTest/Popup"},
    "b": {"prefab": "Prefabs/NavTest/Popup", "create": "show", "destroy": "hide"},
    "c": {"prefab": "Prefabs/NavTest/Popup", "create": "show"},
    "notAPopup": {"prefab": "Prefabs/NavTest/NoComponentPopup", "create": "show"},
    "missing": {"prefab": "Prefabs/NavTest/NoSuchPopup", "create": "show"}
  }
})";

class NavigationTest : public TestSupport::RuntimeTest {
protected:
    Engine::RuntimeOptions Options() override {
        Corvane::RegisterPresentationComponents();
        Corvane::RegisterNavigationComponents();
        Corvane::RegisterWidgetComponents();
        Engine::ComponentRegistry::Register<RecordingScreen>("RecordingScreen");
        Engine::ComponentRegistry::Register<RecordingPopup>("RecordingPopup");
        m_resources = std::make_unique<ResourceFolder>();
        m_resources->Write("JSON/UI/Screens.json", DEFAULT_SCREENS);
        m_resources->Write("JSON/UI/Popups.json", DEFAULT_POPUPS);
        Engine::RuntimeOptions options;
        options.resourcesFolder = m_resources->path();
        options.application.displayWidth = 1080;
        options.application.displayHeight = 1920;
        return options;
    }

    void SetUp() override {
        RuntimeTest::SetUp();
        Journal().clear();
        ASSERT_TRUE(Corvane::Config::instance().Load());
        Engine::Node* audio = Engine::Node::Create("Audio");
        music = Engine::Node::Create("MusicManager", audio)->AddComponent<Corvane::MusicManager>();
        sounds = Engine::Node::Create("SoundEffectManager", audio)->AddComponent<Corvane::SoundEffectManager>();
        haptics = Engine::Node::Create("HapticsManager", audio)->AddComponent<Corvane::HapticsManager>();
        music->Init();
        sounds->Init();
        haptics->Init();
        Engine::Node::Create("ConnectivityManager")->AddComponent<Corvane::ConnectivityManager>();
        Engine::Node::Create("StringManager")->AddComponent<Corvane::StringManager>()->Init();
        TestSupport::UiDriver::SetScreenProvider([] {
            return Corvane::ScreenManager::instance ? Corvane::ScreenManager::instance->currentScreenName()
                                                    : std::string();
        });
    }

    void TearDown() override {
        RuntimeTest::TearDown();
        m_resources.reset();
    }

    ResourceFolder& resources() { return *m_resources; }

    // The screen and popup roots with their managers started, and the overlays, as the main scene has them.
    void StartNavigation() {
        Engine::Node* screensRoot = Engine::Resources::Instantiate("Prefabs/UI/Screens/ScreenRoot");
        ASSERT_NE(screensRoot, nullptr);
        screens = screensRoot->AddComponent<Corvane::ScreenManager>();
        Engine::Node* popupsRoot = Engine::Resources::Instantiate("Prefabs/UI/Popups/PopupRoot");
        ASSERT_NE(popupsRoot, nullptr);
        popups = popupsRoot->AddComponent<Corvane::PopupManager>();
        for (const char* overlay : {"Fader", "BusyOverlay", "ConnectionErrorOverlay"})
            ASSERT_NE(Engine::Resources::Instantiate(std::string("Prefabs/UI/Overlays/") + overlay), nullptr);
        screens->Init();
        popups->Init();
        Step();
    }

    RecordingScreen* ScreenOf(const char* id) const { return dynamic_cast<RecordingScreen*>(screens->GetScreen(id)); }
    RecordingPopup* PopupOf(const char* id) const { return dynamic_cast<RecordingPopup*>(popups->GetPopup(id)); }

    // The clips of the sound voices that started on this very frame (their play position still 0).
    std::vector<std::string> SoundsJustStarted() const {
        std::vector<std::string> started;
        for (int i = 0; i < sounds->poolSize(); ++i) {
            Engine::AudioSource* source = sounds->GetPooled(i)->source();
            if (source && source->isPlaying() && source->time() == 0.0f && source->clip())
                started.push_back(source->clip()->name());
        }
        return started;
    }

    static std::vector<std::string> TakeJournal() {
        std::vector<std::string> lines = std::move(Journal());
        Journal().clear();
        return lines;
    }
    // The journal's lines about one screen or popup ("main OnShow ..." for "main").
    static std::vector<std::string> JournalOf(const std::string& name) {
        std::vector<std::string> lines;
        for (const std::string& line : Journal())
            if (line.rfind(name + " ", 0) == 0) lines.push_back(line);
        return lines;
    }

    Corvane::MusicManager* music = nullptr;
    Corvane::SoundEffectManager* sounds = nullptr;
    Corvane::HapticsManager* haptics = nullptr;
    Corvane::ScreenManager* screens = nullptr;
    Corvane::PopupManager* popups = nullptr;

private:
    std::unique_ptr<ResourceFolder> m_resources;
};

inline const std::string APPEAR_CLIP = "Audio/Sounds/Interface/popupAppear";
inline const std::string DISAPPEAR_CLIP = "Audio/Sounds/Interface/popupDisappear";

}  // namespace NavigationTests
