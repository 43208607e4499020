import type { Editor } from "tldraw";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId } = await import("tldraw");
const { headlessCanvasEditor: newEditor } = await import("../../__tests__/headlessCanvasEditor");
const { applyDeckToCanvas, isDeckApplied, slidesOnPage } = await import("../applyDeckToCanvas");
const { deckShapeId } = await import("../../../model/pptx/deckRecords");
const { deckSlideId } = await import("../../../model/slides/slideFrames");

const deckFrameId = (position: number) => deckSlideId(position) as import("tldraw").TLShapeId;
type Deck = import("../../../model/pptx/deckModel").DeckDescriptor;

const rect = (x: number) => ({
  kind: "geo" as const,
  x,
  y: 10,
  w: 100,
  h: 50,
  geo: "rectangle" as const,
  color: "blue" as const,
  fill: "fill" as const,
});
const DECK: Deck = {
  v: 2,
  totalShapes: 3,
  slides: [
    { index: 0, background: "black", shapes: [rect(10), rect(200)] },
    { index: 2, shapes: [{ kind: "line", x: 0, y: 0, dx: 300, dy: 0, color: "grey" }] },
  ],
};

const apply = (editor: Editor, deck: Deck = DECK) => applyDeckToCanvas(editor, deck, () => undefined);
const slideNames = (editor: Editor) => slidesOnPage(editor).map((slide) => [slide.id, (slide.props as { name: string }).name, slide.x]);

describe("applyDeckToCanvas", () => {
  it("lays out every slide with its background beneath its shapes, reporting progress", async () => {
    const editor = newEditor();
    const progress: [number, number][] = [];
    const result = await applyDeckToCanvas(editor, DECK, (done, total) => progress.push([done, total]));
    expect(result).toEqual({ firstSlideId: deckFrameId(0), created: 3, expected: 3, downgraded: 0, aborted: false });
    expect(progress).toEqual([
      [2, 3],
      [3, 3],
    ]);
    expect(slideNames(editor)).toEqual([
      [deckFrameId(0), "Slide 1", 0],
      [deckFrameId(1), "Slide 2", 2120],
    ]);
    const children = editor.getSortedChildIdsForParent(deckFrameId(0)).map((id) => editor.getShape(id)!);
    expect(children.map((shape) => shape.meta.importBackground ?? false)).toEqual([true, false, false]);
    expect(isDeckApplied(editor)).toBe(true);
    expect(editor.getSelectedShapeIds()).toEqual([]);
  });

  it("keeps a slide someone made and lays the deck out beside it", async () => {
    const editor = newEditor();
    const mine = createShapeId("mine");
    editor.createShape({ id: mine, type: "frame", x: 0, y: 0, props: { w: 1920, h: 1080, name: "Slide 1" }, meta: { isSlide: true } });
    await apply(editor);
    expect(slideNames(editor)).toEqual([
      [mine, "Slide 1", 0],
      [deckFrameId(0), "Slide 1", 2120],
      [deckFrameId(1), "Slide 2", 4240],
    ]);
  });

  it("lays a deck out once when two clients lay it out at the same moment", async () => {
    const first = newEditor();
    const second = newEditor();
    await Promise.all([apply(first), apply(second)]);
    // What the room does with both clients' changes: records of one id replace each other.
    first.store.mergeRemoteChanges(() => first.store.put(second.store.allRecords().filter((record) => record.typeName === "shape")));
    expect(slidesOnPage(first)).toHaveLength(2);
    expect(first.getCurrentPageShapes()).toHaveLength(2 + 1 + 3);
  });

  it("finishes a layout cut short without touching what is already there", async () => {
    const editor = newEditor();
    await apply(editor);
    editor.updateShape({ id: deckShapeId(0, 0), type: "geo", x: 999 });
    editor.deleteShape(deckFrameId(1));
    const again = await apply(editor);
    expect(again).toMatchObject({ created: 3, downgraded: 0 });
    expect(editor.getShape(deckShapeId(0, 0))!.x).toBe(999);
    expect(slidesOnPage(editor)).toHaveLength(2);
    expect(editor.getCurrentPageShapes()).toHaveLength(6);
  });

  it("lays the deck out on a canvas that is read-only for the user", async () => {
    const editor = newEditor();
    editor.updateInstanceState({ isReadonly: true });
    await apply(editor);
    expect(slidesOnPage(editor)).toHaveLength(2);
    expect(editor.getIsReadonly()).toBe(true);
  });

  it("turns a shape the canvas refuses into a placeholder and counts it", async () => {
    const editor = newEditor();
    const broken = { ...rect(10), geo: "hexagram" } as unknown as ReturnType<typeof rect>;
    const result = await apply(editor, { v: 2, totalShapes: 2, slides: [{ index: 0, shapes: [broken, rect(300)] }] });
    expect(result).toMatchObject({ created: 1, downgraded: 1, expected: 2 });
    expect(editor.getShape(deckShapeId(0, 0))).toMatchObject({
      x: 10,
      y: 10,
      props: { w: 200, h: 80, dash: "dashed" },
      meta: { importPlaceholder: true },
    });
    expect(editor.getShape(deckShapeId(0, 1))).toMatchObject({ x: 300, props: { geo: "rectangle" } });
  });

  it("stops when the editor goes away, leaving the rest for the next open", async () => {
    const editor = newEditor();
    const result = await applyDeckToCanvas(editor, DECK, () => editor.dispose());
    expect(result.aborted).toBe(true);
  });
});
