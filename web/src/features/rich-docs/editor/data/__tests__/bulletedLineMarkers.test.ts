import { Schema, type Node as ProseMirrorNode } from "@tiptap/pm/model";
import { describe, expect, it } from "vitest";

import { bulletedLineStarts } from "../bulletedLineMarkers";

const schema = new Schema({
  nodes: {
    doc: { content: "paragraph+" },
    paragraph: { content: "inline*", group: "block" },
    text: { group: "inline" },
    hardBreak: { inline: true, group: "inline" },
  },
  marks: { bulletedLines: {}, bold: {} },
});

const dot = schema.marks.bulletedLines!.create();
const bold = schema.marks.bold!.create();
const t = (text: string, ...marks: (typeof dot)[]) => schema.text(text, marks);
const br = () => schema.nodes.hardBreak!.create();
const doc = (...paragraphs: ProseMirrorNode[][]) =>
  schema.nodes.doc!.create(
    null,
    paragraphs.map((inline) => schema.nodes.paragraph!.create(null, inline)),
  );

/** The text each marked line begins with, to read the positions back. */
const linesAt = (node: ProseMirrorNode) => bulletedLineStarts(node).map((position) => node.nodeAt(position)?.text);

describe("bulletedLineStarts", () => {
  it.each([
    ["one styled run over two lines", doc([t("one", dot), br(), t("two", dot)]), ["one", "two"]],
    ["a line cut into a plain and a bold run", doc([t("ab ", dot), t("cd", dot, bold), br(), t("ef", dot)]), ["ab ", "ef"]],
    ["a line whose first text is unstyled", doc([t("plain "), t("dot", dot), br(), t("yes", dot)]), ["yes"]],
    ["empty and blank lines", doc([t("x", dot), br(), br(), t("  ", dot), br(), t("y", dot)]), ["x", "y"]],
    ["separate paragraphs", doc([t("p1", dot)], [t("p2")], [t("p3", dot)]), ["p1", "p3"]],
    ["no styled text", doc([t("nothing")]), []],
  ])("%s", (_, node, expected) => {
    expect(linesAt(node)).toEqual(expected);
  });
});
