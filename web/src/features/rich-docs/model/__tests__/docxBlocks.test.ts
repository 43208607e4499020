import { describe, expect, it } from "vitest";

import { htmlBodyToBlocks } from "../docxBlocks";

const blocksOf = (html: string) => htmlBodyToBlocks(new DOMParser().parseFromString(html, "text/html").body);

describe("htmlBodyToBlocks", () => {
  it.each([
    ["<h1>Act One</h1>", [{ type: "heading", props: { level: 1 }, content: ["Act One"] }]],
    ["<h5>Deep</h5>", [{ type: "heading", props: { level: 3 }, content: ["Deep"] }]],
    [
      "<p></p><p>Hi <strong>there</strong></p>",
      [{ type: "paragraph", content: ["Hi ", { type: "text", text: "there", styles: { bold: true } }] }],
    ],
    ["<pre>let x</pre>", [{ type: "paragraph", content: [{ type: "text", text: "let x", styles: { code: true } }] }]],
    ["<hr>", [{ type: "paragraph", content: [] }]],
    ['<img src="data:image/png;base64,AA==">', [{ type: "image", props: { url: "data:image/png;base64,AA==" } }]],
    [
      '<p>Shot <a href="https://x.test"><img src="data:image/png;base64,AA=="></a></p>',
      [
        { type: "paragraph", content: ["Shot "] },
        { type: "image", props: { url: "data:image/png;base64,AA==" } },
      ],
    ],
    ['<p><a href="https://x.test">link</a> kept</p>', [{ type: "paragraph", content: ["link", " kept"] }]],
    ["<p>one<br>two</p>", [{ type: "paragraph", content: ["one", "\n", "two"] }]],
  ])("converts %s", (html, expected) => {
    expect(blocksOf(html)).toEqual(expected);
  });

  it("nests lists inside their items", () => {
    expect(blocksOf("<ul><li>Beat<ol><li>First</li><li>Second</li></ol></li><li>Next</li></ul>")).toEqual([
      {
        type: "bulletListItem",
        content: ["Beat"],
        children: [
          { type: "numberedListItem", content: ["First"], children: [] },
          { type: "numberedListItem", content: ["Second"], children: [] },
        ],
      },
      { type: "bulletListItem", content: ["Next"], children: [] },
    ]);
  });

  it("italicises plain quote text and keeps styled runs as they are", () => {
    expect(blocksOf("<blockquote><p>Said <strong>loud</strong></p></blockquote>")).toEqual([
      {
        type: "paragraph",
        content: [
          { type: "text", text: "Said ", styles: { italic: true } },
          { type: "text", text: "loud", styles: { bold: true } },
        ],
      },
    ]);
  });

  it("reads a table's rows from its body and head and drops empty ones", () => {
    expect(
      blocksOf("<table><thead><tr><th>Role</th></tr></thead><tbody><tr></tr><tr><td>Grip</td></tr></tbody></table><table></table>"),
    ).toEqual([{ type: "table", content: { type: "tableContent", rows: [{ cells: [["Role"]] }, { cells: [["Grip"]] }] } }]);
  });
});
