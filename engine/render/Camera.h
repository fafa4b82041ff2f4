#pragma once
// A camera: where the player looks from and how the world maps onto the screen. Headless, nothing is drawn;
// the projections are what picking, screen placement of HUD elements and visibility tests need.
//
// Conventions: the camera looks along its node's forward (+z). Screen points are pixels from the bottom-left
// corner of the display (Application::displayWidth/Height), viewport points run 0..1 over the camera's rect,
// and the z of a screen or viewport point is the depth: the distance in front of the camera along its forward.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace Engine {

class Camera final : public Component {
public:
    // The first enabled camera whose node is tagged "MainCamera", in the order they were enabled; null for none.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // ---- projection settings
    float fieldOfView() const { return m_fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float value) { m_near = value; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float value) { m_far = value; }
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { m_orthographic = value; }
    float orthographicSize() const { return m_orthographicSize; }  // half the view height in world units
    void SetOrthographicSize(float value) { m_orthographicSize = value; }
    float depth() const { return m_depth; }
    void SetDepth(float value) { m_depth = value; }
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }

    // The normalised viewport rect on the display (0,0,1,1 fills it) and the same in pixels.
    Rect rect() const { return m_rect; }
    void SetRect(const Rect& value) { m_rect = value; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect, unless set explicitly (ResetAspect goes back to that).
    float aspect() const;
    void SetAspect(float value) { m_aspectOverride = value; }
    void ResetAspect() { m_aspectOverride = 0.0f; }

    // ---- matrices (view space is right-handed and looks down -z, as the projection expects)
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // ---- conversions
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the screen point (z ignored): from the camera's position outwards when
    // perspective, along the forward when orthographic.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Fields: fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth, cullingMask,
    // rect [x, y, width, height].
    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A view-space point (camera looking down -z) for a viewport point at the given depth.
    Vector3 ViewportToView(const Vector3& viewport) const;

    static inline std::vector<Camera*> s_enabled;

    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    float m_aspectOverride = 0.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
