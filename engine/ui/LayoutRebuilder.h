#pragma once
// Runs the layout of a subtree: content size fitters first (innermost first: a fitted size depends only
// on content), then the layout groups from the top down, each placing its children before they place
// theirs. The canvas pass runs it for every canvas each frame; code that needs positions at once calls
// ForceRebuildLayoutImmediate.
namespace Engine {

class Node;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RunLayout(Node& root);
};

}  // namespace Engine
