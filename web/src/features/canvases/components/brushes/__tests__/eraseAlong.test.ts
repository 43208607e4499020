import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { b64Vecs, createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, Editor } = await import("tldraw");
const { eraseAlong } = await import("../VectorEraserTool");
const { inputPointsOf } = await import("../inkStrokes");

type Editor = InstanceType<typeof Editor>;

function editorWithStroke(shape: { rotation?: number; isLocked?: boolean; type?: "draw" | "highlight"; inLockedFrame?: boolean }) {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils });
  const editor = new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
  const id = createShapeId("ink");
  const points = Array.from({ length: 41 }, (_, i) => ({ x: i * 5, y: 0, z: 0.5 }));
  editor.createShape({
    id,
    type: shape.type ?? "draw",
    x: 100,
    y: 100,
    rotation: shape.rotation ?? 0,
    opacity: 0.6,
    meta: { feather: 3 },
    props: { segments: [{ type: "free", path: b64Vecs.encodePoints(points) }], isComplete: true },
  });
  if (shape.inLockedFrame) {
    const frame = createShapeId("frame");
    editor.createShape({ id: frame, type: "frame", x: 0, y: 0, props: { w: 400, h: 300 } });
    editor.reparentShapes([id], frame);
    editor.updateShape({ id: frame, type: "frame", isLocked: true });
    expect(editor.getShape(id)?.parentId).toBe(frame);
  }
  if (shape.isLocked) editor.updateShape({ id, type: shape.type ?? "draw", isLocked: true });
  return { editor, id };
}

const inks = (editor: Editor) => editor.getCurrentPageShapes().filter((s) => s.type === "draw" || s.type === "highlight");

describe("eraseAlong", () => {
  it.each(["draw", "highlight"] as const)("splits a %s stroke crossed in its middle into two that keep its look", (type) => {
    const { editor, id } = editorWithStroke({ type });
    eraseAlong(editor, { x: 200, y: 50 }, { x: 200, y: 150 });
    const pieces = inks(editor);
    expect(pieces).toHaveLength(2);
    for (const piece of pieces) {
      expect(piece).toMatchObject({ type, opacity: 0.6, meta: { feather: 3 }, rotation: 0 });
      const xs = inputPointsOf(piece as never).map((p) => p.x + piece.x);
      expect(xs.every((x) => Math.abs(x - 200) > 10)).toBe(true);
    }
    expect(pieces.map((p) => p.id)).toContain(id);
  });

  it("places the pieces of a rotated stroke where the stroke was", () => {
    const { editor } = editorWithStroke({ rotation: Math.PI / 2 });
    // Rotated a quarter turn, the stroke runs down from (100, 100) to (100, 300).
    eraseAlong(editor, { x: 50, y: 200 }, { x: 150, y: 200 });
    const pieces = inks(editor);
    expect(pieces).toHaveLength(2);
    const starts = pieces.map((p) => Math.round(p.y)).sort((a, b) => a - b);
    expect(starts[0]).toBe(100);
    expect(starts[1]).toBeGreaterThan(200);
    for (const piece of pieces) expect(piece.x).toBeCloseTo(100);
  });

  it.each([
    ["locked ink", { isLocked: true }],
    ["ink inside a locked frame", { inLockedFrame: true }],
  ])("never erases %s", (_name, setup) => {
    const { editor } = editorWithStroke(setup);
    const before = inks(editor);
    eraseAlong(editor, { x: 200, y: 50 }, { x: 200, y: 150 });
    expect(inks(editor)).toEqual(before);
  });

  it("changes nothing on a read-only canvas", () => {
    const { editor } = editorWithStroke({});
    const before = inks(editor);
    editor.updateInstanceState({ isReadonly: true });
    eraseAlong(editor, { x: 200, y: 50 }, { x: 200, y: 150 });
    expect(inks(editor)).toEqual(before);
  });

  it("deletes a stroke swept from end to end, in one undoable change", () => {
    const { editor } = editorWithStroke({});
    editor.markHistoryStoppingPoint("ink-erase");
    eraseAlong(editor, { x: 90, y: 100 }, { x: 310, y: 100 });
    expect(inks(editor)).toHaveLength(0);
    editor.undo();
    expect(inks(editor)).toHaveLength(1);
  });
});
