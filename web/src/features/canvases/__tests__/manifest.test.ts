import { describe, expect, it, vi } from "vitest";

import { CANVAS_TOOL_OVERRIDES } from "../components/canvasKitSettings";
import { BRUSH_KEYS } from "../components/toolbar/CanvasKeyboardShortcuts";
import { BRUSH_SUB_TOOLS } from "../components/toolbar/BrushIsland";
import { canvasesManifest } from "../manifest";

// The canvas kit reads the browser's CSS support when it loads; the test document has none.
vi.hoisted(() => {
  Object.assign(globalThis, { CSS: { supports: () => false, escape: (text: string) => text } });
});

// The shortcuts dialog lists the canvas's letter keys from the manifest; each must name what the
// key really does on the canvas.
const listed = new Map((canvasesManifest.shortcuts ?? []).map((entry) => [entry.key.toLowerCase(), entry.label]));

describe("the canvas keys in the shortcuts dialog", () => {
  it("name the program's own tools by their keys", () => {
    const tools = CANVAS_TOOL_OVERRIDES.tools?.({ getIsReadonly: () => false } as never, {} as never, {} as never) ?? {};
    const own = Object.values(tools).filter((tool) => tool.kbd);
    expect(own.length).toBeGreaterThan(0);
    for (const tool of own) expect([tool.kbd, listed.get(tool.kbd!)]).toEqual([tool.kbd, tool.label]);
  });

  it("name every brush by the key that picks it", () => {
    for (const brush of BRUSH_SUB_TOOLS) {
      const key = brush.kbd.toLowerCase();
      expect([key, BRUSH_KEYS[key], listed.get(key)]).toEqual([key, brush.id, brush.label]);
    }
  });
});
