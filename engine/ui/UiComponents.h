#pragma once
// Registers the UI component types under the names scene and template files use: "RectTransform",
// "Canvas", "CanvasScaler", "CanvasGroup", "CanvasRenderer", "Image", "RawImage", "Text", "Button",
// "Toggle", "ToggleGroup", "Slider", "InputField", "ScrollRect", "RectMask2D", "Mask",
// "VerticalLayoutGroup", "HorizontalLayoutGroup", "GridLayoutGroup", "LayoutElement",
// "ContentSizeFitter". Each header documents its fields. A "RectTransform" entry on a node that has one
// already (a template's override) edits that one.
namespace Engine {

void RegisterUiComponents();

}  // namespace Engine
