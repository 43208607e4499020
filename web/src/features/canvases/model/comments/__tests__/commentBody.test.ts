import { describe, expect, it } from "vitest";

import { commentBodyLines, commentBodyMentions, commentBodyText, composeCommentBody, mentionQueryAt } from "../commentBody";

const ann = { id: "u-ann", name: "Ann Lee" };
const an = { id: "u-an", name: "Ann" };

describe("composeCommentBody", () => {
  it.each([
    ["plain text", "Move the key light", [], [[{ type: "text", text: "Move the key light" }]]],
    [
      "a mention inside a line",
      "Ask @Ann Lee today",
      [ann],
      [
        [
          { type: "text", text: "Ask " },
          { type: "mention", attrs: { id: "u-ann", label: "Ann Lee" } },
          { type: "text", text: " today" },
        ],
      ],
    ],
    [
      "the longer of two names that start alike wins",
      "@Ann Lee",
      [an, ann],
      [[{ type: "mention", attrs: { id: "u-ann", label: "Ann Lee" } }]],
    ],
    ["a picked mention erased from the text is dropped", "No one", [ann], [[{ type: "text", text: "No one" }]]],
    [
      "lines and empty lines are paragraphs, ends trimmed",
      "  one\n\ntwo  ",
      [],
      [[{ type: "text", text: "one" }], undefined, [{ type: "text", text: "two" }]],
    ],
  ])("%s", (_what, text, mentions, paragraphs) => {
    expect(composeCommentBody(text, mentions)).toEqual({
      type: "doc",
      content: paragraphs.map((content) => (content ? { type: "paragraph", content } : { type: "paragraph" })),
    });
  });

  it("reads back as the text typed and the people mentioned", () => {
    const body = composeCommentBody("Ask @Ann Lee\nand @Ann", [an, ann]);
    expect(commentBodyText(body)).toBe("Ask @Ann Lee\nand @Ann");
    expect(commentBodyMentions(body)).toEqual([ann, an]);
  });
});

describe("commentBodyLines", () => {
  it("reads nested and unknown nodes for their text and ignores what has none", () => {
    const body = {
      type: "doc",
      content: [
        { type: "paragraph", content: [{ type: "text", text: "a", marks: [{ type: "bold" }] }, { type: "hardBreak" }, { type: "image" }] },
        { type: "bulletList", content: [{ type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "b" }] }] }] },
        { type: "paragraph", content: [{ type: "mention", attrs: { id: "u1" } }] },
        "junk",
      ],
    };
    expect(commentBodyLines(body)).toEqual([
      [
        { kind: "text", text: "a" },
        { kind: "text", text: "\n" },
      ],
      [{ kind: "text", text: "b" }],
      [{ kind: "mention", id: "u1", label: "u1" }],
      [],
    ]);
  });
});

describe("mentionQueryAt", () => {
  it.each([
    ["@", 1, { start: 0, query: "" }],
    ["Hi @an", 6, { start: 3, query: "an" }],
    ["Hi @an more", 6, { start: 3, query: "an" }],
    ["mail@host", 9, null],
    ["Hi @ann lee", 11, null],
    ["plain", 5, null],
  ])("%j with the caret at %i", (text, caret, expected) => {
    expect(mentionQueryAt(text, caret)).toEqual(expected);
  });
});
