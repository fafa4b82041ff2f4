#pragma once
// Small helpers the match HUD's views share: the critically damped smoothing of displayed values, waiting
// for an animation to play to its end, sounds by id, localised texts and pictures by resource path.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "foundation/TextFormat.h"
#include "ui/presentation/SoundEffect.h"

namespace Engine {
class Animator;
class Node;
class RawImage;
class Text;
}  // namespace Engine

namespace Corvane {

class Hud {
public:
    // Moves a displayed value towards its target with critically damped smoothing of smoothing time T, no
    // speed limit, keeping its velocity between frames.
    static float Smooth(float current, float target, float& velocity, float smoothTime, float deltaTime);

    // The current state of the animator's first layer has played to its end (normalised time at least 1),
    // and, with a name, is that state. False without an animator.
    static bool Ended(const Engine::Animator* animator, std::string_view stateName = {});
    // The animator's current state name on its first layer ("" without one).
    static std::string StateName(const Engine::Animator* animator);
    // Plays the state from its start (when the animator has it).
    static void PlayFromStart(Engine::Animator* animator, std::string_view stateName);
    // Clears every pending trigger, then sets this one: the only trigger pending.
    static void SetOnlyTrigger(Engine::Animator* animator, std::string_view trigger);

    // A one-shot or looping sound effect by id (an empty handle while no sound service runs).
    static SoundEffect::Handle PlaySound(std::string_view id, bool loop = false);
    // The player's sound-effect volume from the profile.
    static float EffectsVolume();

    // The localised text of the id, the id itself when the tables lack it.
    static std::string Text(std::string_view id);
    static std::string Text(std::string_view id, std::initializer_list<FormatArg> args);
    // A whole number with grouped thousands, no decimals ("1,234").
    static std::string N0(long long value);

    // Writes a text the player or the opponent chose (a nickname) so that it shows exactly as typed: a label
    // that reads markup gets it escaped, so "<color=red>" is seen rather than applied.
    static void SetPlainText(Engine::Text* label, std::string_view value);
    // Puts the picture at the resource path on the image; a path that loads nothing leaves it empty.
    static void SetTexture(Engine::RawImage* image, std::string_view path);
    // The picture path of an avatar id from the avatar catalogue; "" when the id is unknown.
    static std::string AvatarImage(std::string_view avatarId);

    // INACTIVE + (ACTIVE - INACTIVE) x t per 8-bit channel, truncated, t clamped to 0..1.
    static Engine::Color32 Tint(const Engine::Color32& inactive, const Engine::Color32& active, float t);

    // Shows or hides a node when there is one.
    static void SetActive(Engine::Node* node, bool active);
};

}  // namespace Corvane
