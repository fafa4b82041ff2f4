/*
 * Gathers stateless helpers, many of which put a null or missing-data check in front of engine and
 * service calls. Views can hand over the raw result of a Ref: a null node, label, image or
 * animator makes the call do nothing or yield false or an empty string. Texts and sounds go
 * through services that may not be running, and fall back to the id, an argument or an empty
 * handle.
 */
#include "hud/HudUtils.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/StringManager.h"
#include "profile/Profile.h"
#include "ui/presentation/SoundEffectManager.h"

namespace Corvane {

// SmoothDamp reads and rewrites velocity, so two displayed values must not share one variable.
float Hud::Smooth(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Engine::Mathf::SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(),
                                     deltaTime);
}

bool Hud::Ended(const Engine::Animator* animator, std::string_view stateName) {
    if (!animator || !animator->runtimeAnimatorController()) return false;
    const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Stops a finished earlier state from counting as the end of the one waited for.
    if (!stateName.empty() && !info.IsName(stateName)) return false;
    return info.normalizedTime >= 1.0f;
}

std::string Hud::StateName(const Engine::Animator* animator) {
    if (!animator || !animator->runtimeAnimatorController()) return {};
    return animator->GetCurrentAnimatorStateInfo(0).name;
}

void Hud::PlayFromStart(Engine::Animator* animator, std::string_view stateName) {
    if (animator && animator->HasState(0, stateName)) animator->Play(stateName, 0, 0.0f);
}

void Hud::SetOnlyTrigger(Engine::Animator* animator, std::string_view trigger) {
    if (!animator) return;
    // Has to come first; after SetTrigger it would clear the new trigger as well.
    animator->ResetAllTriggers();
    animator->SetTrigger(trigger);
}

SoundEffect::Handle Hud::PlaySound(std::string_view id, bool loop) {
    if (SoundEffectManager* sounds = SoundEffectManager::instance.get()) return sounds->Play(id, loop);
    return {};
}

float Hud::EffectsVolume() {
    return Profile::instance().settings().audio().effectsVolume();
}

std::string Hud::Text(std::string_view id) {
    if (const StringManager* strings = StringManager::instance.get())
        if (auto text = strings->GetString(id)) return *text;
    return std::string(id);
}

std::string Hud::Text(std::string_view id, std::initializer_list<FormatArg> args) {
    if (const StringManager* strings = StringManager::instance.get())
        if (auto text = strings->FormatString(id, args)) return *text;
    // Falls back to the first argument alone, not the id: arguments 3 and 5 give "3".
    return TextFormat::Format("{0}", std::span<const FormatArg>(args.begin(), args.size()));
}

std::string Hud::N0(long long value) {
    return TextFormat::Format("{0:N0}", {FormatArg(value)});
}

void Hud::SetPlainText(Engine::Text* label, std::string_view value) {
    if (!label) return;
    // Escaping for a label that doesn't parse markup would show the escape characters themselves.
    label->SetText(label->supportRichText() ? Engine::RichText::Escape(value) : std::string(value));
}

void Hud::SetTexture(Engine::RawImage* image, std::string_view path) {
    if (!image) return;
    image->SetTexture(path.empty() ? nullptr : Engine::Texture::Load(path));
}

std::string Hud::AvatarImage(std::string_view avatarId) {
    const AvatarRecord* record = AvatarCatalogueProvider::Find(avatarId);
    return record ? record->image : std::string();
}

Engine::Color32 Hud::Tint(const Engine::Color32& inactive, const Engine::Color32& active, float t) {
    // Keeps each channel between its two ends, so the cast back to 8 bits stays in range. From 10
    // to 21 at 0.5 gives 15.5, stored as 15.
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * t);
    };
    return {channel(inactive.r, active.r), channel(inactive.g, active.g), channel(inactive.b, active.b),
            channel(inactive.a, active.a)};
}

void Hud::SetActive(Engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace Corvane
