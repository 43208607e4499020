import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, defaultTools, Editor } = await import("tldraw");
const { BINDING_UTILS, SHAPE_UTILS } = await import("../diagramUtils");
const { addLabel, addScenery } = await import("../addPlanItems");
const { installFloorOrdering } = await import("../floorOrdering");

type Editor = InstanceType<typeof Editor>;

function diagramEditor(): Editor {
  const own = new Set(SHAPE_UTILS.map((util) => util.type));
  const shapeUtils = [...defaultShapeUtils.filter((util) => !own.has(util.type)), ...SHAPE_UTILS];
  const bindingUtils = [...defaultBindingUtils, ...BINDING_UTILS];
  const store = createTLStore({ shapeUtils, bindingUtils });
  const editor = new Editor({ store, shapeUtils, bindingUtils, tools: defaultTools, getContainer: () => document.body });
  editor.zoomToBounds({ x: -500, y: -300, w: 1000, h: 600 }, { immediate: true });
  return editor;
}

const only = (editor: Editor) =>
  editor.getShape(editor.getSelectedShapeIds()[0]!) as unknown as {
    id: string;
    type: string;
    x: number;
    y: number;
    props: Record<string, unknown>;
  };

describe("adding scenery and labels", () => {
  it("adds a standing person at its real size, centred on the view and selected", () => {
    const editor = diagramEditor();
    const centre = editor.getViewportPageBounds().center;
    addScenery(editor, "person-standing");
    const person = only(editor);
    expect(person.type).toBe("dg-scenery");
    expect(person.props.w).toBe(41);
    expect(person.props.h as number).toBeCloseTo(24.575, 3);
    expect(person.x + 41 / 2).toBeCloseTo(centre.x, 6);
    expect(person.y + (person.props.h as number) / 2).toBeCloseTo(centre.y, 6);
    editor.undo();
    expect(editor.getCurrentPageShapes()).toHaveLength(0);
  });

  it("adds a 240 × 42 label of the chosen tone, and keeps its props within their limits", () => {
    const editor = diagramEditor();
    addLabel(editor, "warning");
    const label = only(editor);
    expect(label.props).toEqual({ tone: "warning", text: "Label", w: 240, h: 42 });
    expect(editor.getShapePageBounds(label.id as never)?.w).toBe(240);
    editor.updateShape({ id: label.id, type: "dg-label", props: { w: 50, h: 1000 } } as never);
    expect(only(editor).props).toMatchObject({ w: 144, h: 168 });
  });

  it.each([
    ["an unknown kind", { kind: "sofa", w: 10, h: 10 }],
    ["no width", { kind: "chair", w: 0, h: 10 }],
    ["a negative height", { kind: "chair", w: 10, h: -1 }],
  ])("refuses a scenery record with %s", (_, props) => {
    const editor = diagramEditor();
    expect(() => editor.createShape({ id: createShapeId(), type: "dg-scenery", props } as never)).toThrow();
    expect(editor.getCurrentPageShapes()).toHaveLength(0);
  });

  it("keeps a carpet beneath the shapes added before it", () => {
    const editor = diagramEditor();
    const detach = installFloorOrdering(editor);
    addScenery(editor, "chair");
    const chair = only(editor).id;
    addScenery(editor, "carpet");
    const carpet = only(editor).id;
    expect(editor.getCurrentPageShapesSorted().map((s) => s.id)).toEqual([carpet, chair]);
    detach();
  });
});

// "resize_bounds" is how the kit resizes a shape that is selected alone.
describe("resizing a label", () => {
  const newLabel = () => {
    const editor = diagramEditor();
    addLabel(editor, "info");
    const id = editor.getSelectedShapeIds()[0]!;
    return { editor, id, bounds: () => editor.getShapePageBounds(id)! };
  };

  it("scales the whole label by a corner, keeping the wrap width and the opposite corner", () => {
    const { editor, id, bounds } = newLabel();
    const before = bounds();
    editor.resizeShape(
      id,
      { x: 1.5, y: 2 },
      { dragHandle: "bottom_right", mode: "resize_bounds", scaleOrigin: { x: before.minX, y: before.minY } },
    );
    expect(only(editor).props).toMatchObject({ w: 240, h: 84 });
    expect(bounds()).toMatchObject({ x: before.x, y: before.y, w: 480, h: 84 });
  });

  it("rewraps by the right edge, never narrower than the minimum, keeping the left edge", () => {
    const { editor, id, bounds } = newLabel();
    const before = bounds();
    editor.resizeShape(
      id,
      { x: 100 / 240, y: 1 },
      { dragHandle: "right", mode: "resize_bounds", scaleOrigin: { x: before.minX, y: before.minY } },
    );
    expect(only(editor).props).toMatchObject({ w: 144, h: 42 });
    expect(bounds().x).toBeCloseTo(before.x, 6);
  });
});
