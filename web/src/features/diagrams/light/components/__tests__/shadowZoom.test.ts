import { atom, type Editor } from "tldraw";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { shadowZoomInProgress, watchShadowZoom } = await import("../shadowZoom");

beforeEach(() => vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "performance"] }));
afterEach(() => vi.useRealTimers());

// An editor that has only a zoom level, and no GPU renderer: its resting inputs count as ready.
function zoomingEditor() {
  const zoom = atom("zoom", 1);
  return { editor: { getZoomLevel: () => zoom.get() } as unknown as Editor, zoom };
}

describe("watchShadowZoom", () => {
  it("is in progress from the moment the zoom changes until it has rested for 120 ms", () => {
    const { editor, zoom } = zoomingEditor();
    const stop = watchShadowZoom(editor);
    expect(shadowZoomInProgress(editor)).toBe(false);
    zoom.set(1.5);
    expect(shadowZoomInProgress(editor)).toBe(true);
    vi.advanceTimersByTime(100);
    zoom.set(2);
    vi.advanceTimersByTime(119);
    expect(shadowZoomInProgress(editor)).toBe(true);
    vi.advanceTimersByTime(1);
    expect(shadowZoomInProgress(editor)).toBe(false);
    stop();
  });

  it("stops following the zoom once stopped", () => {
    const { editor, zoom } = zoomingEditor();
    const stop = watchShadowZoom(editor);
    zoom.set(2);
    stop();
    expect(shadowZoomInProgress(editor)).toBe(false);
    zoom.set(3);
    expect(shadowZoomInProgress(editor)).toBe(false);
    expect(vi.getTimerCount()).toBe(0);
  });
});
