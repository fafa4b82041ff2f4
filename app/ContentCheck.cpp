/*
 * Boots the real game without waiting on the clock, then walks its resources and catalogues and
 * gathers a list of problems, each with a file, a key and a text. Two sources feed that list: the
 * checks' own findings through Add, and the warnings the game logs meanwhile, which a log sink
 * collects and TakeLog drains into Add after each step. The checks read the managers that the boot
 * fills, so Run stops early if the boot fails. The template and scene check also gathers string
 * ids in m_stringUses, which the string check resolves at the end, so it has to run later.
 */
#include "app/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "ai/AIParametersManager.h"
#include "ai/OpponentIdentity.h"
#include "boot/GameComponents.h"
#include "boot/Loader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"
#include "foundation/Config.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "foundation/StringManager.h"
#include "foundation/Utils.h"
#include "match/Item.h"
#include "match/content/BoosterManager.h"
#include "match/content/EmoteManager.h"
#include "match/content/ItemManager.h"
#include "match/content/ItemValidator.h"
#include "match/content/LevelValidator.h"
#include "match/content/StageManager.h"
#include "profile/Reward.h"
#include "progression/AvatarManager.h"
#include "progression/BonusFtueManager.h"
#include "progression/DailyTasksManager.h"
#include "progression/RewardManager.h"
#include "progression/StoreCatalogue.h"
#include "progression/TrophyProgressManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "ui/widgets/LocalizedLabel.h"

namespace Tessavale {

using Corvane::Json;
using Corvane::JsonView;

// The key is left out when empty, as it is for log lines. Add compares these texts to find
// duplicates, so a change of wording here also changes what counts as the same problem.
std::string ContentProblem::Line() const {
    std::string line = file + ": ";
    if (!key.empty()) line += key + ": ";
    return line + what;
}

namespace {

// The boot is stepped at a fixed 60 frames per second of game time, so the 60-second limit comes
// to about 3600 steps however fast the machine is.
constexpr double FRAME_TIME = 1.0 / 60.0;
constexpr double MAX_BOOT_SECONDS = 60.0;

// ---- the log capture --------------------------------------------------------------------------------------

}  // namespace

// Every warning and error the game logs while it is alive.
class ContentCheck::LogLines {
public:
    // The sink holds this object's address, which is why copying is deleted and the destructor
    // must remove the sink. The line arrives as a view and is stored as an owned string.
    LogLines() {
        m_sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::WARNING) m_lines.emplace_back(line);
        });
    }
    ~LogLines() { Engine::Log::RemoveSink(m_sink); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // The lines logged since the last call.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    Engine::Log::SinkId m_sink;
    std::vector<std::string> m_lines;
};

namespace {

// The top folders of the resources ("JSON", "Prefabs", "Textures", ...): a text that starts with one of
// them and a "/" is a resource path.
const std::set<std::string>& TopFolders() {
    // The set is cached and read again only when the resource folder's path changes. A top folder
    // created later under the same path is not noticed.
    static std::set<std::string> folders;
    static std::string of;
    if (of != Engine::ResourceFiles::folder()) {
        of = Engine::ResourceFiles::folder();
        folders.clear();
        // With the error code an unreadable folder yields an empty set instead of an exception;
        // then no text counts as a resource path.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(of, error))
            if (entry.is_directory()) folders.insert(entry.path().filename().string());
    }
    return folders;
}

bool LooksLikeResourcePath(std::string_view text) {
    const std::size_t slash = text.find('/');
    // Needs something on both sides of the first slash, so "/Items" and "Audio/" are no paths. The
    // part before it must then match a top folder exactly, which keeps texts like "and/or" from
    // being taken for paths.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= text.size()) return false;
    return TopFolders().contains(std::string(text.substr(0, slash)));
}

// The resource a log line names in quotes ('JSON/Items.json'), else `fallback`.
std::string FileNamedIn(std::string_view line, const std::string& fallback) {
    std::size_t at = 0;
    // Takes the quotes in pairs and steps past each closing one. In "'Title' in 'JSON/Items.json'"
    // the first pair has no slash and is passed over, and the second is returned.
    while ((at = line.find('\'', at)) != std::string_view::npos) {
        const std::size_t end = line.find('\'', at + 1);
        if (end == std::string_view::npos) break;
        const std::string_view quoted = line.substr(at + 1, end - at - 1);
        if (LooksLikeResourcePath(quoted)) return std::string(quoted);
        at = end + 1;
    }
    return fallback;
}

// Every resource file under `top` ("Prefabs") with the extension `extension`, as the game names it
// (relative, without the extension), sorted.
std::vector<std::string> FilesUnder(const std::string& top, const std::string& extension) {
    std::vector<std::string> files;
    const std::filesystem::path root = Engine::ResourceFiles::folder();
    std::error_code error;
    // A missing folder sets the error and gives an empty list. The increment with an error code
    // ends the walk on a failure rather than throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root / top, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != extension) continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), root).replace_extension();
        files.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting keeps the report the same from one machine to the
    // next.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Quoted(std::string_view text) {
    return "'" + Engine::Log::Printable(text) + "'";
}

// Builds one step of a key, and calls nest: Index(Index("chest", 0), 2) gives "chest[0][2]".
std::string Index(std::string_view base, std::size_t i) {
    return std::string(base) + "[" + std::to_string(i) + "]";
}

// Compares without regard to case. The casts matter because std::tolower is undefined for negative
// char values. Texts of different lengths are never equal.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Goes by the boosters the catalogue holds, so a type that exists in the enum but has no
// properties is unknown. Without a manager the answer is false, and references are then reported
// rather than passed over.
bool BoosterKnown(std::string_view id) {
    const Corvane::BoosterManager* boosters = Corvane::BoosterManager::instance.get();
    if (!boosters) return false;
    for (const Corvane::BoosterProperties& booster : boosters->properties())
        if (SameLetters(id, Corvane::JSONUtils::EnumToKey(booster.type))) return true;
    return false;
}

// Rarities have no catalogue of their own, so the accepted ids are the keys of the three enum
// values listed here. A new rarity has to be added to this list.
bool RarityKnown(std::string_view id) {
    for (Corvane::BoosterRarity rarity :
         {Corvane::BoosterRarity::BRONZE, Corvane::BoosterRarity::SILVER, Corvane::BoosterRarity::GOLD})
        if (SameLetters(id, Corvane::JSONUtils::EnumToKey(rarity))) return true;
    return false;
}

bool EmoteKnown(std::string_view id) {
    const Corvane::EmoteManager* emotes = Corvane::EmoteManager::instance.get();
    return emotes && emotes->GetProperties(id);
}

bool AvatarKnown(std::string_view id) {
    const Corvane::AvatarManager* avatars = Corvane::AvatarManager::instance.get();
    return avatars && avatars->GetProperties(id);
}

bool StageKnown(std::string_view id) {
    const Corvane::StageManager* stages = Corvane::StageManager::instance.get();
    return stages && stages->GetProperties(id);
}

// The path of a node inside the tree it was built in ("Popup/Body/Title").
std::string NodePath(const Engine::Node& node) {
    // Climbs to the root and puts each parent's name in front, so the node must still be attached
    // to its tree when this is called.
    std::string path = node.name();
    for (const Engine::Node* up = node.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

const char* const CONFIG_FILE = "JSON/Config/BaseConfig.json";
// Besides naming the boot scene, this marks a logged line whose real file is not yet known; Add
// looks for it when the same line turns up again.
const char* const BOOT_FILE = "Scenes/Boot";

}  // namespace

// ---- running ----------------------------------------------------------------------------------------------

void ContentCheck::Add(std::string file, std::string key, std::string what) {
    ContentProblem problem{std::move(file), std::move(key), std::move(what)};
    const std::string line = problem.Line();
    // Compares with all earlier problems before adding. For example, a warning kept under
    // Scenes/Boot that returns while Prefabs/Popup.json is being built has its file replaced in
    // place, so it is listed once and at its old position. Key and text must both be equal for
    // that.
    for (ContentProblem& known : m_problems) {
        if (known.Line() == line) return;
        // A line the boot logged without naming its file, met again where the file is known.
        if (known.file == BOOT_FILE && known.key == problem.key && known.what == problem.what) {
            known.file = problem.file;
            return;
        }
    }
    m_problems.push_back(std::move(problem));
}

void ContentCheck::TakeLog(const std::string& file, bool always) {
    // m_log is set only while Run is working, so outside it this does nothing.
    if (!m_log) return;
    // With `always` the caller's file stands even if the line quotes another resource. Otherwise a
    // quoted path wins and `file` is the fallback.
    for (const std::string& line : m_log->Take()) Add(always ? file : FileNamedIn(line, file), "", line);
}

std::vector<ContentProblem> ContentCheck::Run() {
    LogLines log;
    // m_log points at a local, so both ways out of Run clear it before `log` is destroyed.
    m_log = &log;
    Boot();
    TakeLog(BOOT_FILE);
    // Boot has already added the reason, so what was found so far is returned and the checks,
    // which need the filled managers, are skipped.
    if (!m_booted) {
        m_log = nullptr;
        return m_problems;
    }

    // Each check is paired with the file its log lines go to when they name none. CheckStrings
    // must stay after CheckTemplatesAndScenes, or the label ids would not yet have been collected.
    const std::pair<void (ContentCheck::*)(), const char*> checks[] = {
        {&ContentCheck::CheckResourcePaths, "JSON"},
        {&ContentCheck::CheckTemplatesAndScenes, "Prefabs"},
        {&ContentCheck::CheckItemsAndBoards, Corvane::StageManager::PATH},
        {&ContentCheck::CheckRewards, Corvane::RewardManager::PATH},
        {&ContentCheck::CheckNamedIds, CONFIG_FILE},
        {&ContentCheck::CheckStrings, Corvane::StringManager::PATH},
    };
    for (const auto& [check, fallback] : checks) {
        (this->*check)();
        // Draining after each check keeps its log lines from being put down to the next one.
        TakeLog(fallback);
    }
    m_log = nullptr;
    return m_problems;
}

// ---- the boot ---------------------------------------------------------------------------------------------

// The game's own start: the boot scene, the configuration, the profile, the main scene and every manager
// with its catalogue, up to the first screen.
void ContentCheck::Boot() {
    Corvane::RegisterGameComponents();
    if (!Engine::SceneManager::LoadScene("Boot")) {
        Add("Scenes/Boot", "", "the boot scene does not load; nothing else can be checked");
        return;
    }
    // Dereferenced without a test: the caller must have a Runtime current before it calls Run.
    Engine::Runtime& runtime = *Engine::Runtime::Current();
    const auto maxFrames = static_cast<int>(MAX_BOOT_SECONDS / FRAME_TIME);
    // A Loader still present in the scenes means the boot is going on; its disappearance is the
    // sign that the first screen has been reached.
    auto loaderRunning = [] { return Engine::SceneManager::FindComponentOfType<Corvane::Loader>(true) != nullptr; };
    for (int frame = 0; frame < maxFrames && loaderRunning(); ++frame) runtime.Step(FRAME_TIME);
    // The loop ends either when the loader is gone or when the frames run out, so the condition is
    // asked once more to tell the two apart.
    if (loaderRunning()) {
        Add("Scenes/Boot", "", "the boot did not reach its first screen within 60 s of game time");
        return;
    }
    m_booted = true;
}

// ---- resource paths ---------------------------------------------------------------------------------------

// Every text in every JSON resource that is a resource path must lead to a resource: templates, textures,
// materials, animators, scenes, string files, and sound clips (which are known by the audio registry).
void ContentCheck::CheckResourcePaths() {
    std::vector<std::string> files;
    for (const std::string& top : TopFolders())
        for (std::string& file : FilesUnder(top, ".json")) files.push_back(std::move(file));
    // Each folder's list is sorted already, but the set of top folders and the files are joined
    // here, and one sort over full paths fixes the order of the report.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        const std::optional<std::string> text = Engine::ResourceFiles::LoadText(file);
        if (!text) continue;
        // The false argument turns exceptions off; broken JSON comes back as a discarded value, is
        // reported, and the other files are still read.
        const Json document = Json::parse(*text, nullptr, false);
        if (document.is_discarded()) {
            Add(file + ".json", "", "is not JSON");
            continue;
        }
        // A std::function, because the lambda has to call itself. It carries the key down with it:
        // for {"stages": [{"icon": "Textures/A"}]} the text is reached with the key
        // "stages[0].icon".
        std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& key) {
            if (node.is_object()) {
                for (const auto& [name, value] : node.items()) {
                    if (name.starts_with("#") || name.starts_with("//")) continue;  // comments
                    walk(value, key.empty() ? name : key + "." + name);
                }
            } else if (node.is_array()) {
                for (std::size_t i = 0; i < node.size(); ++i) walk(node[i], Index(key, i));
            } else if (node.is_string()) {
                const std::string& path = node.get_ref<const std::string&>();
                if (!LooksLikeResourcePath(path)) return;
                // An audio path passes if the clip registry knows it or a file exists. Other paths
                // must also satisfy IsSafe, which is asked before the file is looked up.
                const bool found = path.starts_with("Audio/")
                                       ? Engine::AudioClip::Find(path) || Engine::ResourceFiles::Exists(path)
                                       : Engine::ResourceFiles::IsSafe(path) && Engine::ResourceFiles::Exists(path);
                if (!found) Add(file + ".json", key, "names " + Quoted(path) + ", which does not exist");
            }
        };
        // The empty key makes the first level start without a dot.
        walk(document, "");
    }
}

// ---- templates and scenes ---------------------------------------------------------------------------------

// Each template and each scene's nodes are built as the game builds them, but left dormant (nothing
// wakes), so every unknown component, unreadable field or missing inner template is logged against its
// file; the string ids of their localised labels are kept for the string check.
void ContentCheck::CheckTemplatesAndScenes() {
    // Copies what the string check needs out of the labels, because each built tree is destroyed
    // right after this call and the label pointers die with it.
    auto keepLabels = [this](Engine::Node& root, const std::string& file) {
        std::vector<Corvane::LocalizedLabel*> labels;
        root.GetComponentsInChildren(labels, true);
        for (const Corvane::LocalizedLabel* label : labels)
            if (!label->stringID().empty())
                m_stringUses.push_back({label->stringID(), file, NodePath(label->node()) + ".stringID"});
    };
    for (const std::string& path : FilesUnder("Prefabs", ".json")) {
        const nlohmann::ordered_json* json = Engine::Resources::LoadTemplate(path);
        // Comes before the null test so that a load failure's log lines are recorded against this
        // template; nothing else reports that case here.
        TakeLog(path + ".json", true);
        if (!json) continue;
        if (std::unique_ptr<Engine::Node> root = Engine::TemplateBuilder::Build(*json, path))
            keepLabels(*root, path + ".json");
        // A second drain separates the build's messages from the next template's. `always` is set
        // because a line may quote an inner template, while the place to mend is the one that
        // names it.
        TakeLog(path + ".json", true);
    }
    for (const std::string& path : FilesUnder("Scenes", ".json")) {
        const std::optional<std::string> text = Engine::Resources::LoadText(path);
        const nlohmann::ordered_json document =
            text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
        // Covers two cases with one message: without a text the document is null, and with broken
        // JSON it is discarded, and neither is an object.
        if (!document.is_object()) {
            Add(path + ".json", "", "is not a scene (a JSON object with a node list)");
            continue;
        }
        const auto nodes = document.find("nodes");
        if (nodes == document.end() || !nodes->is_array()) {
            Add(path + ".json", "nodes", "the scene has no node list");
            continue;
        }
        // Every entry of the node list is built as a tree of its own and released before the next,
        // so label paths start at that entry and not at the scene.
        for (const auto& node : *nodes)
            if (std::unique_ptr<Engine::Node> root = Engine::TemplateBuilder::Build(node, path))
                keepLabels(*root, path + ".json");
        TakeLog(path + ".json", true);
    }
}

// ---- strings ----------------------------------------------------------------------------------------------

// Every language has every id that another language has, and every id the content names.
void ContentCheck::CheckStrings() {
    const Corvane::StringManager* strings = Corvane::StringManager::instance.get();
    if (!strings || strings->languages().empty()) {
        Add(Corvane::StringManager::PATH, "languages", "no language could be loaded");
        return;
    }
    // The ids of one language with the file each came from, which the language data used here is
    // not asked for; the files are therefore read again below.
    struct Table {
        std::vector<std::string> paths;
        std::map<std::string, std::string> fileOf;  // id -> the file that holds it
    };
    std::map<std::string, Table> tables;
    for (const auto& [id, language] : strings->languages()) {
        Table& table = tables[id];
        table.paths = language.paths;
        for (const std::string& path : language.paths) {
            const Json file = Corvane::JSONUtils::TryLoadResource(path);
            if (!file.is_object()) continue;  // logged by the string manager
            // emplace keeps the first entry, so an id found in two files of a language is credited
            // to the earlier path.
            for (const auto& [key, value] : file.items()) table.fileOf.emplace(key, path);
        }
    }
    // The file of `language` that should hold an id that `other` keeps in `otherFile`: the one of the same
    // name, else its first.
    auto counterpart = [&](const Table& table, const std::string& otherFile) {
        // Compares file names without folders: an id kept in "en/Menu.json" is looked for in the
        // other language's file called "Menu.json". A language without any path is reported under
        // the string manager's own file.
        const std::string name = std::filesystem::path(otherFile).filename().string();
        for (const std::string& path : table.paths)
            if (std::filesystem::path(path).filename().string() == name) return path;
        return table.paths.empty() ? std::string(Corvane::StringManager::PATH) : table.paths.front();
    };
    // Goes through ordered pairs of languages. Since the text names the language that has the id,
    // an id missing from one of three languages is reported twice, once for each of the two that
    // hold it.
    for (const auto& [language, table] : tables)
        for (const auto& [otherLanguage, other] : tables) {
            if (otherLanguage == language) continue;
            for (const auto& [id, otherFile] : other.fileOf)
                if (!table.fileOf.contains(id))
                    Add(counterpart(table, otherFile), id,
                        "language '" + language + "' has no text for this id ('" + otherLanguage + "' has it in " +
                            otherFile + ")");
        }

    // Ids that content and the game name.
    if (const Corvane::BoosterManager* boosters = Corvane::BoosterManager::instance.get())
        for (std::size_t i = 0; i < boosters->properties().size(); ++i)
            m_stringUses.push_back(
                {boosters->properties()[i].name, Corvane::BoosterManager::PATH, Index("boosters", i) + ".name"});
    // An empty file marks an id that the game's code names rather than a content file; the key
    // then holds a phrase for the message instead of a JSON key.
    for (const auto& [name, notification] : Corvane::LocalNotificationsManager::NOTIFICATION_PROPERTIES()) {
        m_stringUses.push_back({notification.titleStringID, "", "the notification '" + name + "'"});
        m_stringUses.push_back({notification.bodyStringID, "", "the notification '" + name + "'"});
    }
    m_stringUses.push_back({Corvane::OpponentIdentity::TRAINER_NAME, "", "the opponent of the first match"});
    m_stringUses.push_back({Corvane::OpponentIdentity::FRIEND_NAME, "", "the opponent of the second match"});

    for (const StringUse& use : m_stringUses) {
        // An empty id names no string, so it is not looked up.
        if (use.id.empty()) continue;
        for (const auto& [language, table] : tables) {
            if (table.fileOf.contains(use.id)) continue;
            // With no content file to point at, the problem is placed in the language's first
            // string file under the missing id. Otherwise it is placed where the id is used.
            // Either way each language that lacks it gives a problem of its own.
            if (use.file.empty())
                Add(table.paths.empty() ? std::string(Corvane::StringManager::PATH) : table.paths.front(), use.id,
                    "language '" + language + "' has no text for this id, which " + use.key + " shows");
            else
                Add(use.file, use.key,
                    "names the string " + Quoted(use.id) + ", which language '" + language + "' lacks");
        }
    }
}

// ---- items and boards -------------------------------------------------------------------------------------

// Each item record is sound, and each board template can be filled: every entry names a kind of the
// catalogue or a tag that some kind carries, and an empty entry has normal kinds to choose from.
void ContentCheck::CheckItemsAndBoards() {
    const Corvane::ItemManager* items = Corvane::ItemManager::instance.get();
    // Without items the boards cannot be judged, so one problem is reported here in place of one
    // for every board entry.
    if (!items || items->properties().empty()) {
        Add(Corvane::ItemManager::PATH, "items", "the catalogue holds no item");
        return;
    }
    for (const Corvane::ItemProperties* item : items->properties()) {
        Corvane::ValidationIssues issues;
        Corvane::ItemValidator::Validate(item, &issues, false);
        for (const auto& issue : issues) {
            // A path that leads nowhere is reported with the path itself by the resource-path check.
            if (issue->description.ends_with("file not found")) continue;
            Add(Corvane::ItemManager::PATH, "items[id=" + item->id + "]", issue->description);
        }
    }
    const Corvane::StageManager* stages = Corvane::StageManager::instance.get();
    if (!stages || stages->properties().empty()) {
        Add(Corvane::StageManager::PATH, "stages", "the catalogue holds no stage");
        return;
    }
    // Asked once for the whole catalogue, since the answer is the same for every empty board
    // entry.
    const bool normalKinds = items->GetPropertiesByType(Corvane::ItemType::NORMAL) != nullptr;
    for (const Corvane::StageProperties& stage : stages->properties()) {
        const std::string at = "stages[id=" + stage.id + "]";
        // Both lists get the same checks; the name beside each goes into the key, as in
        // "stages[id=forest].randomLevels[2]".
        const std::pair<const char*, const std::vector<Corvane::LevelProperties>*> lists[] = {
            {"levels", &stage.levels}, {"randomLevels", &stage.randomLevels}};
        for (const auto& [listName, list] : lists)
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Corvane::LevelProperties& level = (*list)[i];
                const std::string key = at + "." + Index(listName, i);
                Corvane::ValidationIssues issues;
                Corvane::LevelValidator::Validate(stage.id, static_cast<int>(i), &level, &issues, false,
                                                  Corvane::ValidationIssue::Severity::ERROR);
                for (const auto& issue : issues)
                    Add(Corvane::StageManager::PATH, key,
                        "the board cannot be filled from its pool: " + issue->description);
                // A level without an item list has no entries to look at; the validator has
                // already seen the level as a whole.
                if (!level.items) continue;
                for (std::size_t k = 0; k < level.items->size(); ++k) {
                    const std::string& entry = (*level.items)[k];
                    // Three kinds of entry are told apart: an empty one needs a normal kind, one
                    // starting with TAG_PREFIX is left to the validator above, and any other is an
                    // item id that must not be special. The empty test has to precede front(),
                    // which is undefined on an empty string.
                    if (entry.empty() && !normalKinds)
                        Add(Corvane::StageManager::PATH, Index(key + ".items", k),
                            "an empty entry needs a normal item kind, and the catalogue has none");
                    else if (!entry.empty() && entry.front() != Corvane::Item::TAG_PREFIX &&
                             items->IsSpecialItem(entry))
                        Add(Corvane::StageManager::PATH, Index(key + ".items", k),
                            "names the special item " + Quoted(entry) + "; a board is filled with normal kinds");
                }
            }
    }
}

// ---- rewards ----------------------------------------------------------------------------------------------

// Each reward the catalogue can pay names what the other catalogues hold, and each reward id that the
// trophy road, the daily tasks and the seven-day bonus draw is in the catalogue.
void ContentCheck::CheckRewards() {
    const std::string file = Corvane::RewardManager::PATH;
    // Reads the JSON itself rather than asking the manager, so that a problem can be given its
    // exact slot and position.
    const Json document = Corvane::JSONUtils::TryLoadResource(file);
    if (!document.is_object()) {
        Add(file, "", "the reward catalogue is missing or not a JSON object");
        return;
    }
    using Type = Corvane::Reward::Type;
    for (const auto& [id, slots] : document.items()) {
        if (id.starts_with("#") || id.starts_with("//")) continue;
        if (!slots.is_array()) {
            Add(file, id, "a reward is a list of slots");
            continue;
        }
        for (std::size_t s = 0; s < slots.size(); ++s) {
            // The nesting is reward id, then slots, then the weighted choices of a slot. An empty
            // slot is refused as well, having nothing to choose from.
            if (!slots[s].is_array() || slots[s].empty()) {
                Add(file, Index(id, s), "a slot is a non-empty list of weighted rewards");
                continue;
            }
            for (std::size_t a = 0; a < slots[s].size(); ++a) {
                const std::string key = Index(Index(id, s), a);
                const JsonView node(slots[s][a]);
                if (!node.IsObject()) {
                    Add(file, key, "a reward is an object");
                    continue;
                }
                // Built by the game's own Reward constructor, so the type and id tested below are
                // the ones the game would see.
                const Corvane::Reward reward(node);
                const std::string typeText = node["type"].Text();
                // NONE can be what the text says or what an unknown text turned into. Only the
                // text tells them apart, so it is normalised and compared with "none".
                if (reward.type() == Type::NONE && Corvane::Utils::NormalizedString(typeText) != "none") {
                    Add(file, key + ".type", Quoted(typeText) + " is no reward type");
                    continue;
                }
                // Starts as true so that types without an id to look up, which reach the default
                // case, pass. A new type that names a catalogue entry needs its own case, or its
                // ids go unchecked.
                bool known = true;
                const char* catalogue = "";
                switch (reward.type()) {
                    case Type::BOOSTER:
                        known = BoosterKnown(reward.id());
                        catalogue = Corvane::BoosterManager::PATH;
                        break;
                    case Type::BOOSTER_RARITY:
                        known = RarityKnown(reward.id());
                        catalogue = "the booster rarities (bronze, silver, gold)";
                        break;
                    case Type::EMOTE:
                        known = EmoteKnown(reward.id());
                        catalogue = Corvane::EmoteManager::PATH;
                        break;
                    case Type::AVATAR:
                        known = AvatarKnown(reward.id());
                        catalogue = Corvane::AvatarManager::PATH;
                        break;
                    case Type::STAGE:
                        known = StageKnown(reward.id());
                        catalogue = Corvane::StageManager::PATH;
                        break;
                    default:
                        break;
                }
                if (!known)
                    Add(file, key + ".id",
                        "the reward id " + Quoted(reward.id()) + " is in no catalogue (" + catalogue + ")");
            }
        }
    }

    // Looks in the raw document. `from` and `key` say who asks for the reward, since that is where
    // a wrong id would stand.
    auto needed = [&](const std::string& id, const std::string& from, const std::string& key) {
        if (!document.contains(id))
            Add(from, key, "names the reward " + Quoted(id) + ", which " + file + " does not hold");
    };
    if (const Corvane::TrophyProgressManager* road = Corvane::TrophyProgressManager::instance.get())
        for (std::size_t i = 0; i < road->tiers().size(); ++i)
            needed(road->tiers()[i].reward, Corvane::TrophyProgressManager::PATH, Index("tiers", i) + ".reward");
    // The ids count from 1, so the bound is included: with three targets they are dailyTasksTier1
    // to dailyTasksTier3. These names are built in code, so the problem is placed in the reward
    // catalogue, where the entry is missing.
    for (std::size_t tier = 1; tier <= Corvane::DailyTasksManager::TARGETS.size(); ++tier)
        needed("dailyTasksTier" + std::to_string(tier), file, "(the daily tasks)");
    for (int day = 1; day <= Corvane::BonusFtueManager::MAX_DAYS; ++day)
        needed("bonusFtue" + std::to_string(day), file, "(the seven-day bonus)");
}

// ---- ids named across catalogues --------------------------------------------------------------------------

void ContentCheck::CheckNamedIds() {
    Corvane::Config& config = Corvane::Config::instance();
    // The new player's start.
    if (const std::string stage = config.GetValue("profile.initialStage", ""); !stage.empty() && !StageKnown(stage))
        Add(CONFIG_FILE, "profile.initialStage",
            "names the stage " + Quoted(stage) + ", which " + Corvane::StageManager::PATH + " does not hold");
    // An unset avatar reads as "" and is passed over, as the stage is above; only a name that was
    // given has to exist.
    if (const std::string avatar = config.GetValue("profile.initialAvatar", "");
        !avatar.empty() && !AvatarKnown(avatar))
        Add(CONFIG_FILE, "profile.initialAvatar",
            "names the avatar " + Quoted(avatar) + ", which " + Corvane::AvatarManager::PATH + " does not hold");
    if (const auto emotes = config.GetArray<std::string>("profile.initialEmotes"))
        for (std::size_t i = 0; i < emotes->size(); ++i)
            if (!EmoteKnown((*emotes)[i]))
                Add(CONFIG_FILE, Index("profile.initialEmotes", i),
                    "names the emote " + Quoted((*emotes)[i]) + ", which " + Corvane::EmoteManager::PATH +
                        " does not hold");

    // The scripted opponents of the first matches wear catalogue avatars.
    for (const char* avatar : {Corvane::OpponentIdentity::TRAINER_AVATAR, Corvane::OpponentIdentity::FRIEND_AVATAR})
        if (!AvatarKnown(avatar))
            Add(Corvane::AvatarManager::PATH, avatar, "the scripted opponent's avatar is missing from the catalogue");

    // The AI's chatter sends catalogue emotes.
    if (const Corvane::AIParametersManager* ai = Corvane::AIParametersManager::instance.get()) {
        for (const auto& [trigger, properties] : ai->emotesTriggers()) {
            const std::string key = "emotes.triggers[trigger=" + Corvane::JSONUtils::EnumToKey(trigger) + "]";
            // A trigger keeps its positive and negative replies in separate lists, and both are
            // checked; the list's name becomes part of the key.
            const std::pair<const char*, const std::vector<Corvane::AIEmoteResponse>*> lists[] = {
                {"positive", &properties.positive}, {"negative", &properties.negative}};
            for (const auto& [name, list] : lists)
                for (std::size_t i = 0; i < list->size(); ++i)
                    if (!EmoteKnown((*list)[i].emote))
                        Add(Corvane::AIParametersManager::PATH, Index(key + "." + name, i) + ".emote",
                            "names the emote " + Quoted((*list)[i].emote) + ", which " + Corvane::EmoteManager::PATH +
                                " does not hold");
        }
        if (ai->parameters().empty()) Add(Corvane::AIParametersManager::PATH, "parameters", "holds no tuning row");
    }

    // The store pays what its purchase handler knows: coins and the removal of adverts.
    const Json store = Corvane::JSONUtils::TryLoadResource(Corvane::StoreCatalogue::PATH);
    const JsonView products = JsonView(store)["products"];
    if (!products.IsArray()) {
        Add(Corvane::StoreCatalogue::PATH, "products", "the store has no product list");
        return;
    }
    for (std::size_t p = 0; p < products.Count(); ++p) {
        const JsonView payouts = products[p]["payouts"];
        const std::string at = "products[id=" + products[p]["id"].Text() + "].payouts";
        // A missing list and an empty one are treated alike, and the remaining products are still
        // checked.
        if (!payouts.IsArray() || payouts.Count() == 0) {
            Add(Corvane::StoreCatalogue::PATH, at, "the product pays nothing");
            continue;
        }
        for (std::size_t i = 0; i < payouts.Count(); ++i) {
            const Sdk::PayoutType type = Corvane::StoreCatalogue::ParsePayoutType(payouts[i]["type"].Text());
            const std::string subType = payouts[i]["subType"].Text();
            // Type and subtype must fit together, so currency with "removeAds" is refused. The
            // subtype is compared exactly: "Coins" does not count as "coins". A new kind of payout
            // has to be added here too, or its products are reported.
            const bool paid = (type == Sdk::PayoutType::CURRENCY && subType == "coins") ||
                              (type == Sdk::PayoutType::ITEM && subType == "removeAds");
            if (!paid)
                Add(Corvane::StoreCatalogue::PATH, Index(at, i),
                    "pays " + Quoted(payouts[i]["type"].Text() + "/" + subType) +
                        ", which the store does not grant (currency/coins and item/removeAds)");
        }
    }
}

}  // namespace Tessavale
