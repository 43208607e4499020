import type { TLCommentThread } from "tldraw";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { commentSchemaRecords, createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, Editor, toRichText } =
  await import("tldraw");
const records = await import("../commentRecords");
const { anchorForDrop, pinPoint } = await import("../pinPlacement");

type Editor = InstanceType<typeof Editor>;

function editorWithBox() {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils, records: commentSchemaRecords });
  const editor = new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
  const box = createShapeId("box");
  editor.createShape({ id: box, type: "geo", x: 100, y: 100, props: { w: 200, h: 100 } });
  return { editor, box };
}

// Comment records sit outside the kit's record union; the test reads their fields as plain data.
const all = (editor: Editor, typeName: string) =>
  editor.store.allRecords().filter((record) => record.typeName === (typeName as never)) as unknown as Array<Record<string, unknown>>;

const threadOf = (editor: Editor, id: string) => editor.store.get(id as never) as unknown as TLCommentThread;

describe("comment records on a real editor", () => {
  it("a thread started on a shape follows it, and keeps its last place when the shape is deleted", () => {
    const { editor, box } = editorWithBox();
    const anchor = anchorForDrop(editor, { x: 150, y: 125 });
    expect(anchor).toEqual({ type: "shape", shapeId: box, x: 0.25, y: 0.25, isPrecise: true });
    const { thread } = records.startThread(editor, "ignore", {
      pageId: editor.getCurrentPageId(),
      anchor,
      authorId: "u1",
      body: toRichText("Light this"),
    });
    expect(pinPoint(editor, thread)).toEqual({ x: 150, y: 125 });
    editor.updateShape({ id: box, type: "geo", x: 300, props: { w: 400 } });
    expect(pinPoint(editor, thread)).toEqual({ x: 400, y: 125 });
    editor.deleteShape(box);
    expect(pinPoint(editor, thread)).toEqual({ x: 400, y: 125 });
  });

  it("a drop on the empty page anchors to the point", () => {
    const { editor } = editorWithBox();
    expect(anchorForDrop(editor, { x: 900, y: 900 })).toEqual({ type: "point", x: 900, y: 900 });
  });

  it("comment writes stay out of undo, and deleting the first comment deletes its thread", () => {
    const { editor } = editorWithBox();
    editor.markHistoryStoppingPoint("before");
    const pageId = editor.getCurrentPageId();
    const { thread, comment } = records.startThread(editor, "ignore", {
      pageId,
      anchor: { type: "point", x: 1, y: 2 },
      authorId: "u1",
      body: toRichText("First"),
    });
    const reply = records.replyTo(editor, "ignore", thread, "u2", toRichText("Second"));
    records.setResolved(editor, "ignore", thread, "u2");
    editor.undo();
    expect(all(editor, "comment")).toHaveLength(2);
    expect(threadOf(editor, thread.id).resolved?.by).toBe("u2");

    records.deleteComment(editor, reply, false, threadOf(editor, thread.id));
    expect(all(editor, "comment").find((c) => c.id === reply.id)).toMatchObject({ isDeleted: true });
    records.deleteComment(editor, comment, true, threadOf(editor, thread.id));
    expect(threadOf(editor, thread.id).isDeleted).toBe(true);
  });

  it("a reaction is given once per person and emoji and taken back by giving it again", () => {
    const { editor } = editorWithBox();
    const { comment } = records.startThread(editor, "ignore", {
      pageId: editor.getCurrentPageId(),
      anchor: { type: "point", x: 0, y: 0 },
      authorId: "u1",
      body: toRichText("React"),
    });
    records.toggleReaction(editor, "ignore", comment, "u2", "👍");
    records.toggleReaction(editor, "ignore", comment, "u2", "🎉");
    records.toggleReaction(editor, "ignore", comment, "u3", "👍");
    expect(all(editor, "comment-reaction")).toHaveLength(3);
    records.toggleReaction(editor, "ignore", comment, "u2", "👍");
    expect(
      all(editor, "comment-reaction")
        .map((r) => [r.userId, r.emoji].join(" "))
        .sort(),
    ).toEqual(["u2 🎉", "u3 👍"]);
  });
});
