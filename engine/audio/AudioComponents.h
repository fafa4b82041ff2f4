#pragma once
// Registers "AudioSource" and "AudioListener" for scene and template files. Called once at start-up (and by
// tests).
namespace Engine {

void RegisterAudioComponents();

}  // namespace Engine
