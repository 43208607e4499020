// Canvases: the whiteboard's tool keys.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import type { ShortcutEntry } from "@/lib/shortcuts/shortcutEntry";

function tool(key: string, label: string, action: string): ShortcutEntry {
  return { key, label, action, scope: "whiteboard", displayOnly: true };
}

export const canvasesManifest: FeatureManifest = {
  id: "canvases",
  shortcuts: [
    tool("V", "Select tool", "wb-select"),
    tool("H", "Hand tool", "wb-hand"),
    tool("P", "Pencil", "wb-pencil"),
    tool("B", "Brush", "wb-brush"),
    tool("M", "Highlighter", "wb-highlighter"),
    tool("E", "Eraser", "wb-eraser"),
    tool("T", "Text", "wb-text"),
    tool("A", "Arrow", "wb-arrow"),
    tool("R", "Rectangle", "wb-rect"),
    tool("O", "Ellipse", "wb-ellipse"),
    tool("C", "Shot card", "wb-shot-card"),
    tool("S", "Shape", "wb-shape"),
    tool("N", "Note", "wb-note"),
    tool("F", "Toggle objects drawer", "wb-objects"),
  ],
};
