#pragma once
// What a node asks of the layout: minimum, preferred and flexible sizes per axis. Images and texts
// report their content's size, layout groups the size of their children, and a LayoutElement overrides
// any of them. A value below 0 means "no opinion" (used for flexible sizes and by LayoutElement).
namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
};

}  // namespace Engine
