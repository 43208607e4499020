import type { Editor } from "tldraw";
import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { Box } = await import("tldraw");
const { headlessCanvasEditor } = await import("../../__tests__/headlessCanvasEditor");
const { addSlide, ensureFirstSlide, readSlides } = await import("../slideShapes");
const { useCurrentSlide } = await import("../useCurrentSlide");

function twoSlides() {
  const editor = headlessCanvasEditor();
  editor.updateViewportScreenBounds(new Box(0, 0, 1000, 600));
  ensureFirstSlide(editor);
  addSlide(editor);
  const [first, second] = readSlides(editor);
  if (!first || !second) throw new Error("the editor should hold two slides");
  return { editor, first, second };
}

const middleOf = (slide: { x: number; y: number; w: number; h: number }, dx = 0) => ({
  x: slide.x + slide.w / 2 + dx,
  y: slide.y + slide.h / 2,
});

// The camera comes to rest once the kit's ticks have outlasted its moving time-out.
const settle = (editor: Editor) => act(() => void editor.emit("tick", 10_000));

describe("the current slide while editing", () => {
  it("follows the camera once it comes to rest", () => {
    const { editor, second } = twoSlides();
    const { result } = renderHook(() => useCurrentSlide(editor, false));
    act(() => void editor.centerOnPoint(middleOf(second)));
    settle(editor);
    expect(result.current[0]).toBe(second.id);
  });

  it("keeps a slide picked while the camera is still on its way there", () => {
    const { editor, first, second } = twoSlides();
    const { result } = renderHook(() => useCurrentSlide(editor, false));
    act(() => void editor.centerOnPoint(middleOf(second)));
    settle(editor);

    act(() => result.current[1](first.id));
    // The zoom to the picked slide starts from the slide in view: its first frames still have the
    // other slide under the middle of the view.
    act(() => void editor.centerOnPoint(middleOf(second, -200)));
    expect(result.current[0]).toBe(first.id);

    act(() => void editor.centerOnPoint(middleOf(first)));
    settle(editor);
    expect(result.current[0]).toBe(first.id);
  });
});
