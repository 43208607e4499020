import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, Editor } = await import("tldraw");
const { addSlide, ensureFirstSlide, readSlides, renumberSlides, reorderSlides, slideOfShape } = await import("../slideShapes");

type Editor = InstanceType<typeof Editor>;

function openEmpty(): Editor {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils });
  return new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
}

// What the room does with two clients' changes: each client's records end up in the other's store.
function exchange(a: Editor, b: Editor) {
  const shapes = (editor: Editor) => editor.store.allRecords().filter((record) => record.typeName === "shape");
  const fromA = shapes(a);
  const fromB = shapes(b);
  a.store.mergeRemoteChanges(() => a.store.put(fromB));
  b.store.mergeRemoteChanges(() => b.store.put(fromA));
}

function withSlides(names: string[]): Editor {
  const editor = openEmpty();
  ensureFirstSlide(editor);
  for (let i = 1; i < names.length; i++) addSlide(editor);
  const slides = readSlides(editor);
  editor.updateShapes(slides.map((slide, i) => ({ id: slide.id as never, type: "frame", props: { name: names[i] } })));
  return editor;
}

const summary = (editor: Editor) => readSlides(editor).map(({ id, x, name }) => ({ id, x, name }));

describe("the first slide of an empty document", () => {
  it("is made once when two clients open the document at the same time", () => {
    const first = openEmpty();
    const second = openEmpty();
    expect(ensureFirstSlide(first)).toBe(ensureFirstSlide(second));
    exchange(first, second);
    for (const editor of [first, second]) {
      expect(readSlides(editor)).toEqual([{ id: "shape:slide-1", x: 0, y: 0, w: 1920, h: 1080, name: "Slide 1" }]);
    }
  });

  it("is not made again by a client that opens after another made it", () => {
    const first = openEmpty();
    const second = openEmpty();
    ensureFirstSlide(first);
    exchange(first, second);
    expect(ensureFirstSlide(second)).toBe("shape:slide-1");
    expect(readSlides(second)).toHaveLength(1);
  });

  it("is left out of the undo history", () => {
    const editor = openEmpty();
    ensureFirstSlide(editor);
    editor.undo();
    expect(readSlides(editor)).toHaveLength(1);
  });
});

describe("adding and reordering slides", () => {
  it("adds each slide right of the last, named by its place", () => {
    const editor = withSlides(["Slide 1"]);
    addSlide(editor);
    addSlide(editor);
    expect(summary(editor).map(({ x, name }) => ({ x, name }))).toEqual([
      { x: 0, name: "Slide 1" },
      { x: 2120, name: "Slide 2" },
      { x: 4240, name: "Slide 3" },
    ]);
  });

  it("moves slide 1 to the end in one undoable step", () => {
    const editor = withSlides(["Slide 1", "Opening", "Slide 3"]);
    const [a, b, c] = readSlides(editor).map((slide) => slide.id);
    expect(reorderSlides(editor, 0, 2)).toBe(true);
    expect(summary(editor)).toEqual([
      { id: b, x: 0, name: "Opening" },
      { id: c, x: 2120, name: "Slide 2" },
      { id: a, x: 4240, name: "Slide 3" },
    ]);
    editor.undo();
    expect(summary(editor).map((slide) => slide.id)).toEqual([a, b, c]);
    expect(summary(editor)[2]?.name).toBe("Slide 3");
  });

  it("does nothing on a read-only canvas", () => {
    const editor = withSlides(["Slide 1", "Slide 2"]);
    const before = summary(editor);
    editor.updateInstanceState({ isReadonly: true });
    expect(reorderSlides(editor, 0, 1)).toBe(false);
    expect(summary(editor)).toEqual(before);
  });

  it("renumbers default names after a deletion without an undo step of its own", () => {
    const editor = withSlides(["Slide 1", "Slide 2", "Slide 3"]);
    const [, second] = readSlides(editor);
    editor.markHistoryStoppingPoint("delete");
    editor.deleteShapes([second!.id as never]);
    renumberSlides(editor);
    expect(summary(editor).map((slide) => slide.name)).toEqual(["Slide 1", "Slide 2"]);
    editor.undo();
    expect(readSlides(editor)).toHaveLength(3);
  });
});

describe("slideOfShape", () => {
  it("finds the slide through nested frames, and none for shapes outside slides or for a slide itself", () => {
    const editor = withSlides(["Slide 1"]);
    const [slide] = readSlides(editor);
    const group = createShapeId("inner-frame");
    const note = createShapeId("note");
    const loose = createShapeId("loose");
    editor.createShape({ id: group, type: "frame", parentId: slide!.id as never, x: 10, y: 10, props: { w: 300, h: 200 } });
    editor.createShape({ id: note, type: "geo", parentId: group, x: 5, y: 5, props: { w: 50, h: 50 } });
    editor.createShape({ id: loose, type: "geo", x: -900, y: -900, props: { w: 50, h: 50 } });
    expect([
      slideOfShape(editor, note),
      slideOfShape(editor, group),
      slideOfShape(editor, loose),
      slideOfShape(editor, slide!.id as never),
    ]).toEqual([slide!.id, slide!.id, null, null]);
  });
});
