#pragma once
// An axis-aligned 2D rectangle: position (its minimum corner) and size. UI layout and screen areas.
#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    // The rectangle spanning the given edges.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x < x + width ? x : x + width; }
    constexpr float xMax() const { return x > x + width ? x : x + width; }
    constexpr float yMin() const { return y < y + height ? y : y + height; }
    constexpr float yMax() const { return y > y + height ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value);
    void SetXMax(float value);
    void SetYMin(float value);
    void SetYMax(float value);
    void SetPosition(const Vector2& value);
    void SetSize(const Vector2& value);
    // Moves the rectangle so its centre is at value, keeping its size.
    void SetCenter(const Vector2& value);

    // True when the point lies inside: the minimum edges belong to the rectangle, the maximum edges do not, so
    // rectangles that tile a plane claim each point once. Negative sizes are read as their mirrored rectangle.
    bool Contains(const Vector2& point) const;
    // True when the two rectangles share some area (touching edges do not overlap).
    bool Overlaps(const Rect& other) const;

    // The point at normalised coordinates (0..1 on each axis, clamped) inside the rectangle, and back.
    Vector2 NormalizedToPoint(const Vector2& normalized) const;
    Vector2 PointToNormalized(const Vector2& point) const;

    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Engine
