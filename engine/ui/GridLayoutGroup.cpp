/*
 * Turns a child count and a constraint into columns and rows, reports the size they need, and
 * places each child in its cell. The size getters work from the child count, while SetLayout
 * counts again against the actual rectangle and trims the grid to the cells in use. In flexible
 * mode the height depends on the current width, so the width has to be set before the height is
 * asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// These three tables list names in the order of their enumerators; keep both in step. The corner
// order also carries the arithmetic in SetLayout.
const char* const CORNERS[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
const char* const AXES[] = {"Horizontal", "Vertical"};
const char* const CONSTRAINTS[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};

// Rounds up, so a part-filled row still counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

int GridLayoutGroup::ColumnsThatFit() const {
    float step = m_cellSize.x + m_spacing.x;
    if (step <= 0) return INT_MAX;
    // A row of k cells has k - 1 gaps, so one spacing is added to the room before dividing. Width
    // 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3; the small extra keeps
    // rounding from making that 2.
    float room = Size(0) - Padding(0) + m_spacing.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

// A flexible grid can shrink to a single column.
float GridLayoutGroup::minWidth() const {
    int n = rectChildCount();
    int columns = m_constraint == Constraint::FIXED_COLUMN_COUNT ? m_constraintCount
                  : m_constraint == Constraint::FIXED_ROW_COUNT  ? CeilDiv(n, m_constraintCount)
                                                                 : 1;
    return Padding(0) + (m_cellSize.x + m_spacing.x) * columns - m_spacing.x;
}

// A flexible grid prefers a near-square shape: 10 children give a root of about 3.16, hence 4
// columns.
float GridLayoutGroup::preferredWidth() const {
    int n = rectChildCount();
    int columns = m_constraint == Constraint::FIXED_COLUMN_COUNT ? m_constraintCount
                  : m_constraint == Constraint::FIXED_ROW_COUNT
                      ? CeilDiv(n, m_constraintCount)
                      : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return Padding(0) + (m_cellSize.x + m_spacing.x) * columns - m_spacing.x;
}

float GridLayoutGroup::minHeight() const {
    int n = rectChildCount();
    int rows = m_constraint == Constraint::FIXED_COLUMN_COUNT ? CeilDiv(n, m_constraintCount)
               : m_constraint == Constraint::FIXED_ROW_COUNT  ? m_constraintCount
                                                              : CeilDiv(n, ColumnsThatFit());
    return Padding(1) + (m_cellSize.y + m_spacing.y) * rows - m_spacing.y;
}

// The row count is already settled by the constraint or the width, so there is no larger height to
// prefer.
float GridLayoutGroup::preferredHeight() const {
    return minHeight();
}

void GridLayoutGroup::SetLayout() {
    RectChildren children(*this);
    int n = static_cast<int>(children.size());
    if (n == 0) return;

    int countX = 1, countY = 1;
    if (m_constraint == Constraint::FIXED_COLUMN_COUNT) {
        countX = m_constraintCount;
        if (n > countX) countY = CeilDiv(n, countX);
    } else if (m_constraint == Constraint::FIXED_ROW_COUNT) {
        countY = m_constraintCount;
        if (n > countY) countX = CeilDiv(n, countY);
    } else {
        countX = ColumnsThatFit();
        float stepY = m_cellSize.y + m_spacing.y;
        countY = stepY <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((Size(1) - Padding(1) + m_spacing.y + 0.001f) / stepY)));
    }
    // The remainder by 2 tells right from left and the half tells lower from upper: LOWER_LEFT is
    // 2, giving 0 and 1.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (m_startAxis == Axis::HORIZONTAL) {
        perMainAxis = countX;
        // Trims to the cells in use, so alignment works on the real block: 2 children where 5
        // columns fit count as 2 columns wide.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }
    Vector2 required{actualX * m_cellSize.x + (actualX - 1) * m_spacing.x,
                     actualY * m_cellSize.y + (actualY - 1) * m_spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (m_startAxis == Axis::HORIZONTAL) {
            // With 3 per row, child 4 lands in column 1 of row 1, both counted from 0.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the trimmed grid, so with 3 columns in use the first child goes to column
        // 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (m_cellSize.x + m_spacing.x) * x, m_cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (m_cellSize.y + m_spacing.y) * y, m_cellSize.y);
    }
}

void GridLayoutGroup::LoadFields(const Fields& fields) {
    LayoutGroup::LoadFields(fields);
    fields.Read("cellSize", m_cellSize);
    fields.Read("spacing", m_spacing);
    fields.ReadEnum("startCorner", m_startCorner, CORNERS);
    fields.ReadEnum("startAxis", m_startAxis, AXES);
    fields.ReadEnum("constraint", m_constraint, CONSTRAINTS);
    // Read into a local so that the setter can raise it to at least 1; the count is used as a
    // divisor in SetLayout.
    int count = m_constraintCount;
    fields.Read("constraintCount", count);
    SetConstraintCount(count);
}

}  // namespace Engine
