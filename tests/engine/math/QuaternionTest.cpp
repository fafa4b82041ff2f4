/*
 * Checks rotation and matrix conventions through their effect on vectors, since two quaternions
 * with opposite signs describe the same rotation. The quaternion tests first pin down the order
 * and direction of Euler turns, and the tests after them build their inputs with Euler. Angle
 * serves as the common yardstick: it gives the difference between two rotations in degrees, which
 * is compared with a small tolerance. The matrix tests then tie TRS back to the quaternion results
 * and check where the projections send corners of the view volume. The tests share no state, so
 * they can run in any order.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The tolerance is absolute and applies to each component on its own, so callers pass a wider one
// where larger numbers or longer chains of arithmetic add more rounding.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    // Single axes, with the direction of a positive turn.
    ExpectNear(Vector3::right, Quaternion::Euler(0, 90, 0) * Vector3::forward);
    ExpectNear(Vector3::down, Quaternion::Euler(90, 0, 0) * Vector3::forward);
    ExpectNear(Vector3::up, Quaternion::Euler(0, 0, 90) * Vector3::right);
    // Two axes: only the Z, X, Y order sends these where they go.
    ExpectNear(Vector3::down, Quaternion::Euler(90, 90, 0) * Vector3::forward);   // X first, then Y
    // Z takes right to up, then X takes up to forward. With X first, right would stay where it is
    // and Z would leave it at up, so this case tells the two orders apart.
    ExpectNear(Vector3::forward, Quaternion::Euler(90, 0, 90) * Vector3::right);  // Z first, then X
    ExpectNear(Vector3::back, Quaternion::Euler(0, 90, 90) * Vector3::down);      // Z first, then Y

    // Angles outside one turn are included: 400 must act as 40 and -725 as -5.
    const struct {
        float x, y, z;
    } cases[] = {{30, 40, 50}, {-130, 0, -180}, {10, 200, 300}, {89, -45, 12}, {400, -725, 33}};
    for (const auto& c : cases) {
        // A product applies its right-hand factor first, so Z, then X, then Y is written as Y * X
        // * Z.
        const Quaternion composed = Quaternion::AngleAxis(c.y, Vector3::up) *
                                    Quaternion::AngleAxis(c.x, Vector3::right) *
                                    Quaternion::AngleAxis(c.z, Vector3::forward);
        EXPECT_LT(Quaternion::Angle(composed, Quaternion::Euler(c.x, c.y, c.z)), 1e-3f)
            << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // The canonical X lies within 90 degrees of level, so it reads 0 to 90 or 270 to 360. A triple
    // beyond that is replaced by (180 - x, y + 180, z + 180): for (-130, 0, -180) this gives (310,
    // 180, 0).
    const struct {
        Vector3 in;
        Vector3 out;  // the canonical angles eulerAngles should give back
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
        {{-130, 0, -180}, {310, 180, 0}},  // x beyond 90 comes back as the equivalent triple
        {{-30, -40, -50}, {330, 320, 310}},
        {{350, 359, 1}, {350, 359, 1}},
        {{80, 200, 300}, {80, 200, 300}},
        {{0, 720, 0}, {0, 0, 0}},
        {{275, 10, 345}, {275, 10, 345}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        // The upper bound is strict because adding 360 to a tiny negative float rounds to exactly
        // 360, which has to be reported as 0.
        for (float angle : {e.x, e.y, e.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(e)), 1e-3f) << c.in.x << "," << c.in.y << "," << c.in.z;
        // This comparison does not wrap around: 359.999 against an expected 0 would fail, although
        // the rotation is nearly the same.
        ExpectNear(c.out, e, 2e-3f);
    }
}

// With X at 90 or -90 the Y and Z turns share one axis, so only their combination can be
// recovered. For (90, 30, 20) it is 30 - 20 = 10 degrees about Y, and for (-90, 30, 20) it is 30 +
// 20 = 50. The test therefore checks that Z is zero and that the rotation as a whole survives.
TEST(Quaternion, EulerAnglesAtGimbalLockGiveTheWholeTurnToY) {
    for (float x : {90.0f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(x, 30, 20);
        const Vector3 e = q.eulerAngles();
        EXPECT_NEAR(x > 0 ? 90.0f : 270.0f, e.x, 1e-2f);
        EXPECT_NEAR(0.0f, e.z, 1e-3f);
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(e)), 1e-2f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheViewAndKeepsUpUp) {
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward) == Quaternion::identity);

    const Vector3 view(1, -2, 3);
    const Quaternion q = Quaternion::LookRotation(view);
    ExpectNear(view.normalized(), q * Vector3::forward);
    const Vector3 up = q * Vector3::up;
    EXPECT_NEAR(0.0f, Vector3::Dot(up, view), 1e-5f);                         // perpendicular to the view
    EXPECT_NEAR(0.0f, Vector3::Dot(q * Vector3::right, Vector3::up), 1e-5f);  // no roll: right stays level
    // The two checks above would also pass for an upside-down frame; this one rules it out.
    EXPECT_GT(up.y, 0.0f);

    // A custom up, and the degenerate cases.
    const Quaternion sideways = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    ExpectNear(Vector3::right, sideways * Vector3::up);
    // A zero view has no direction to follow, so the result falls back to no rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    // With the view parallel to up, their cross product is zero and the roll is undetermined, so
    // just the forward direction is checked.
    ExpectNear(Vector3::up, Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward);
}

TEST(Quaternion, SlerpRunsFromOneEndToTheOtherAlongTheShortArc) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(100, -40, 60);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.0f) == a);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 1.0f) == b);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 3.0f) == b);  // t is clamped
    const float whole = Quaternion::Angle(a, b);
    const Quaternion mid = Quaternion::Slerp(a, b, 0.25f);
    // The angle covered is proportional to t: a quarter of the way in t is a quarter of the whole
    // angle, not merely a point somewhere on the arc.
    EXPECT_NEAR(whole * 0.25f, Quaternion::Angle(a, mid), 1e-2f);
    EXPECT_NEAR(whole * 0.75f, Quaternion::Angle(mid, b), 1e-2f);

    // -b is the same rotation: the interpolation must not take the long way round.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    EXPECT_NEAR(whole * 0.5f, Quaternion::Angle(a, Quaternion::Slerp(a, negated, 0.5f)), 1e-2f);
    // Halfway, a straight blend and the arc point the same way by symmetry, so Lerp can share
    // Slerp's expectation here. At other values of t the two differ.
    EXPECT_NEAR(whole * 0.5f, Quaternion::Angle(a, Quaternion::Lerp(a, negated, 0.5f)), 1.0f);
}

TEST(Quaternion, FromToRotationAndRotateTowards) {
    // The last two pairs are opposite directions, whose cross product is zero, so a perpendicular
    // axis has to be chosen. The final target has length 2 to show that length plays no part.
    const Vector3 cases[][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {-3, 0, 1}}, {{0, 0, 1}, {0, 0, -1}}, {{0, 1, 0}, {0, -2, 0}}};
    for (const auto& c : cases) {
        ExpectNear(c[1].normalized(), Quaternion::FromToRotation(c[0], c[1]) * c[0].normalized());
    }

    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(30.0f, Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 500.0f) == to);  // never past the target
}

TEST(Quaternion, InverseUndoesAndAngleMeasures) {
    const Quaternion q = Quaternion::Euler(33, -71, 140);
    EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::identity);
    ExpectNear(Vector3(1, 2, 3), Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), 1e-4f);
    // The axis (1, 1, 0) has length 1.414, so 45 degrees comes out only if AngleAxis normalises
    // it.
    EXPECT_NEAR(45.0f, Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(45, Vector3(1, 1, 0))), 1e-3f);
    EXPECT_NEAR(0.0f, Quaternion::Angle(q, q), 1e-3f);

    float angle = 0.0f;
    Vector3 axis;
    // The axis (0, 3, 4) has length 5 and comes back as the unit vector (0, 0.6, 0.8).
    Quaternion::AngleAxis(70, Vector3(0, 3, 4)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(70.0f, angle, 1e-3f);
    ExpectNear(Vector3(0, 0.6f, 0.8f), axis);
}

TEST(Matrix4x4, TrsMatchesScaleRotateMoveAndInverts) {
    const Vector3 position(1, -2, 3);
    const Quaternion rotation = Quaternion::Euler(20, 30, 40);
    const Vector3 scale(2, 0.5f, 3);
    const Engine::Matrix4x4 m = Engine::Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p(0.3f, 4, -1);

    // Scale comes first, then rotation, then translation: p becomes (0.6, 2, -3) before it is
    // rotated and moved.
    ExpectNear(position + rotation * Vector3::Scale(p, scale), m.MultiplyPoint3x4(p), 1e-4f);
    ExpectNear(position + rotation * Vector3::Scale(p, scale), m.MultiplyPoint(p), 1e-4f);
    // A direction has no place, so the translation must be left out.
    ExpectNear(rotation * Vector3::Scale(p, scale), m.MultiplyVector(p), 1e-4f);
    ExpectNear(p, m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), 1e-4f);
    EXPECT_TRUE(m * m.inverse() == Engine::Matrix4x4::identity);
    // Rotation and translation leave volume unchanged, so the determinant is the product of the
    // scales, here 3.
    EXPECT_NEAR(2.0f * 0.5f * 3.0f, m.determinant(), 1e-4f);
    ExpectNear(position, m.GetPosition());
    ExpectNear(scale, m.lossyScale(), 1e-5f);
    EXPECT_LT(Quaternion::Angle(rotation, m.rotation()), 1e-2f);
    // Flattening Y to zero loses information that no inverse can restore; the zero matrix is the
    // answer for that case.
    EXPECT_TRUE(Engine::Matrix4x4::Scale(Vector3(1, 0, 1)).inverse() == Engine::Matrix4x4::zero);  // singular
}

// The view looks along negative z, while the near and far planes are given as positive distances.
// The near plane must land at z = -1 and the far plane at z = 1.
TEST(Matrix4x4, ProjectionsMapTheViewVolumeOntoClipSpace) {
    const Engine::Matrix4x4 perspective = Engine::Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    // With a 90 degree vertical field, the top edge at distance d is at y = d; the right edge at x = 2d.
    ExpectNear(Vector3(1, 1, -1), perspective.MultiplyPoint(Vector3(2, 1, -1)), 1e-5f);
    // MultiplyPoint divides by w, which grows with distance: at distance 100 the half width is 200
    // and the half height 100, so this far corner shrinks to (-1, -1).
    ExpectNear(Vector3(-1, -1, 1), perspective.MultiplyPoint(Vector3(-200, -100, -100)), 1e-4f);

    const Engine::Matrix4x4 ortho = Engine::Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10.0f);
    ExpectNear(Vector3(1, 1, -1), ortho.MultiplyPoint(Vector3(4, 3, -0.5f)));
    ExpectNear(Vector3(-1, -1, 1), ortho.MultiplyPoint(Vector3(-4, -3, -10)));
}

}  // namespace
