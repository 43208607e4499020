import type { Editor } from "tldraw";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { ShadowRenderer } from "../../gpu/createShadowRenderer";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const made = vi.hoisted(() => ({ lost: [] as (() => void)[], available: true, count: 0 }));

vi.mock("../../gpu/createShadowRenderer", () => ({
  createShadowRenderer: (_document: Document, onContextLost: () => void): ShadowRenderer | null => {
    made.count += 1;
    if (!made.available) return null;
    made.lost.push(onContextLost);
    return { restingInputsReady: true, canUseZoomInputs: () => false, prepareZoomInputs: () => {}, paint: () => true, dispose: vi.fn() };
  },
}));

const { disposeGpuShadows, dropGpuShadows, ensureGpuShadows, gpuShadows, gpuShadowsDroppedAt } = await import("../gpuShadows");

const editorOf = () => ({ getContainer: () => ({ ownerDocument: document }) }) as unknown as Editor;

beforeEach(() => {
  made.lost = [];
  made.available = true;
  made.count = 0;
});

describe("gpuShadows", () => {
  it("makes one renderer, and after a failure a new one only once the plan or camera changed", () => {
    const editor = editorOf();
    let key = "plan 1";
    ensureGpuShadows(editor, () => key);
    ensureGpuShadows(editor, () => key);
    expect(made.count).toBe(1);
    const first = gpuShadows(editor)!;
    dropGpuShadows(editor, key);
    expect(first.renderer.dispose).toHaveBeenCalled();
    expect(gpuShadows(editor)).toBeNull();
    ensureGpuShadows(editor, () => key);
    expect(made.count).toBe(1);
    key = "plan 2";
    ensureGpuShadows(editor, () => key);
    expect(made.count).toBe(2);
    expect(gpuShadows(editor)).not.toBeNull();
    expect(gpuShadowsDroppedAt(editor)).toBeNull();
  });

  it("drops the renderer at the plan of the moment its context is lost", () => {
    const editor = editorOf();
    let key = "before";
    ensureGpuShadows(editor, () => key);
    key = "when lost";
    made.lost[0]!();
    expect(gpuShadows(editor)).toBeNull();
    expect(gpuShadowsDroppedAt(editor)).toBe("when lost");
  });

  it("tries again after a change when no renderer could be made, and forgets everything when disposed", () => {
    const editor = editorOf();
    made.available = false;
    ensureGpuShadows(editor, () => "plan");
    ensureGpuShadows(editor, () => "plan");
    expect(made.count).toBe(1);
    expect(gpuShadowsDroppedAt(editor)).toBe("plan");
    made.available = true;
    ensureGpuShadows(editor, () => "moved");
    expect(gpuShadows(editor)).not.toBeNull();
    disposeGpuShadows(editor);
    expect(gpuShadows(editor)).toBeNull();
    expect(gpuShadowsDroppedAt(editor)).toBeNull();
  });
});
