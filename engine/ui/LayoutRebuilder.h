#pragma once
// Runs the layout of a subtree: content size fitters first (innermost first: a fitted size depends only
// on content), then the layout groups from the top down, each placing its children before they place
// theirs. Code that needs positions at once calls ForceRebuildLayoutImmediate.
//
// The canvas pass lays out only what changed. Whatever changes a size the layout reads (a rectangle's
// size, anchors or pivot, a text, a sprite, a layout group's, fitter's or layout element's settings, one
// of them turning on or off) marks its node; the mark climbs to the topmost layout group above the node
// (the layout root) and queues it for the next pass. A node that moves only marks the group that places
// it. Children coming, going, moving or turning on or off relayout every canvas at the next pass.
namespace Engine {

class Node;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RunLayout(Node& root);

    // Queues the layout root of a node whose size, or whose content's size, changed.
    static void MarkLayoutForRebuild(Node& node);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Queues the layout that places a node that only moved (its parent's group, if it has one).
    static void MarkPlacementForRebuild(Node& node);
};

}  // namespace Engine
