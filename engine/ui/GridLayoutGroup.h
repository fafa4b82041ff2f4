#pragma once
// A grid of equal cells filled row by row (or column by column) from a start corner. The number of
// columns (or rows) is fixed by the constraint count, or as many as fit the width (height).
//
// File fields (besides the layout group's): "cellSize" [w, h], "spacing" [x, y], "startCorner"
// ("UpperLeft", "UpperRight", "LowerLeft", "LowerRight"), "startAxis" ("Horizontal", "Vertical"),
// "constraint" ("Flexible", "FixedColumnCount", "FixedRowCount"), "constraintCount".
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT };
    enum class Axis { HORIZONTAL, VERTICAL };
    enum class Constraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { Change(m_cellSize, size); }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Change(m_spacing, spacing); }
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { Change(m_startCorner, corner); }
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis) { Change(m_startAxis, axis); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { Change(m_constraint, constraint); }
    int constraintCount() const { return m_constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { Change(m_constraintCount, count < 1 ? 1 : count); }

    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;

    void SetLayout() override;
    void LoadFields(const Fields& fields) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if constexpr (std::is_same_v<T, Vector2>) {
            if (field.Equals(value)) return;  // exactly: == lets rounding noise pass
        } else if (field == value) {
            return;
        }
        field = value;
        SetDirty();
    }
    int ColumnsThatFit() const;

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    Corner m_startCorner = Corner::UPPER_LEFT;
    Axis m_startAxis = Axis::HORIZONTAL;
    Constraint m_constraint = Constraint::FLEXIBLE;
    int m_constraintCount = 2;
};

}  // namespace Engine
