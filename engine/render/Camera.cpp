/*
 * Maps points between world, view, viewport and screen space for one camera, and keeps the shared
 * list of enabled cameras. World to screen runs through view space and the viewport, and screen to
 * world takes the same steps backwards, with the depth carried along in z. Matrices, pixel rect
 * and aspect are worked out afresh on each call from the node's transform, the display size and
 * the settings, so there is no cache to refresh after a change.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace Engine {

Camera* Camera::main() {
    for (Camera* camera : s_enabled)
        if (camera->node().CompareTag("MainCamera")) return camera;
    return nullptr;
}

// Returns a copy of the list, so a caller may enable or disable cameras while looping over it.
std::vector<Camera*> Camera::allCameras() {
    return s_enabled;
}

void Camera::OnEnable() {
    s_enabled.push_back(this);
}

void Camera::OnDisable() {
    s_enabled.erase(std::remove(s_enabled.begin(), s_enabled.end(), this), s_enabled.end());
}

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of half the angle above zero and finite; the conversions
    // multiply or divide by it.
    m_fieldOfView = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

// On a 1920 x 1080 display a rect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Application::displayWidth());
    const float h = static_cast<float>(Application::displayHeight());
    return {m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // Zero means no override, and a negative value passed to SetAspect counts as none too.
    if (m_aspectOverride > 0.0f) return m_aspectOverride;
    const Rect r = pixelRect();
    // A rect without height falls back to 1 instead of dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The scale passed to TRS is one, so the node's own scale does not stretch the view.
Matrix4x4 Camera::cameraToWorldMatrix() const {
    // The camera's node looks along +z; view space looks along -z, hence the flip of z.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse of cameraToWorldMatrix: the order of the factors is swapped, and the z flip is
    // its own inverse. Change both methods together.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (m_orthographic)
        return Matrix4x4::Ortho(-m_orthographicSize * a, m_orthographicSize * a, -m_orthographicSize,
                                m_orthographicSize, m_near, m_far);
    return Matrix4x4::Perspective(m_fieldOfView, a, m_near, m_far);
}

// Gives the same x and y as the projection matrix would, but keeps the plain depth in z. With a 90
// degree field of view and depth 10 the half height is 10, so a view y of 5 becomes 0.5 and then
// 0.75 in the viewport. Clip planes are not applied, and a negative z marks a point behind the
// camera.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const float depth = -view.z;
    const float a = aspect();
    float halfHeight = m_orthographicSize;
    if (!m_orthographic) {
        // Points on the camera's plane have no projection; nudge them so the result stays finite.
        const float d = std::fabs(depth) < 1e-7f ? (depth < 0.0f ? -1e-7f : 1e-7f) : depth;
        // Uses the signed depth, so in perspective the x and y of points behind the camera come
        // out mirrored.
        halfHeight = d * std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
    }
    const float ndcX = view.x / (halfHeight * a);
    const float ndcY = view.y / halfHeight;
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, depth};
}

// Undoes WorldToViewportPoint: y 0.75 at depth 10 with 90 degrees gives 0.5 * 10 = 5. In
// perspective a depth of 0 collapses every viewport point onto the camera's position.
Vector3 Camera::ViewportToView(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float halfHeight =
        m_orthographic ? m_orthographicSize : viewport.z * std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {ndcX * halfHeight * aspect(), ndcY * halfHeight, -viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToView(viewport));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    if (m_orthographic) return Ray(origin, transform().forward());
    // In perspective the line from the camera's position to the near-plane point is the viewing
    // direction; it needs a near distance other than zero, or both points coincide.
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::LoadFields(const Fields& fields) {
    float fov = m_fieldOfView;
    // Goes through the setter so the loaded angle is clamped as well.
    if (fields.Read("fieldOfView", fov)) SetFieldOfView(fov);
    fields.Read("nearClipPlane", m_near);
    fields.Read("farClipPlane", m_far);
    fields.Read("orthographic", m_orthographic);
    fields.Read("orthographicSize", m_orthographicSize);
    fields.Read("depth", m_depth);
    fields.Read("cullingMask", m_cullingMask);
    fields.Read("rect", m_rect);
    // Checked once both planes are read, since either may come from the file or from the default.
    // A far plane of 0.2 alone fails against the default near of 0.3, and then both are replaced.
    if (m_near <= 0.0f || m_far <= m_near) {
        Log::Warning("camera '" + node().name() + "' has clip planes that do not make a view; using 0.3 .. 1000");
        m_near = 0.3f;
        m_far = 1000.0f;
    }
}

}  // namespace Engine
