#pragma once
// The persistent key-value preference store: "prefs.json" in the data folder.
//
// It belongs to the runtime, which opens it on its data folder and closes it when it ends; closing forgets
// every value (and any unsaved change), so the next runtime starts from the file. The file is read on first
// use. Set*, DeleteKey and DeleteAll change memory only; Save writes the file atomically (the runtime saves
// on quit). Without an open data folder the store lives in memory and Save fails with a warning.
//
// Each key holds one int, float or string. A Get of another type than the one stored gives the default.
#include <string>

namespace Engine {

class Preferences {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    static void Open(const std::string& dataFolder);
    static void Close();
    static bool isOpen();
    static std::string filePath();  // "" when not open

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file when something changed since the last load or save. False (with a warning) when
    // the write failed; the changes stay in memory for the next Save.
    static bool Save();
};

}  // namespace Engine
