import { describe, expect, it } from "vitest";

import type { DocumentBlock } from "../documentContent";
import { blocksHtml, storagePathsOf, type SerialiserContext } from "../htmlSerializer";

const context: SerialiserContext = {
  signedUrls: new Map([["org/documents/doc-1/a.png", "https://backend.test/sign/a.png?token=t"]]),
  publicImageUrls: new Set(["https://images.example.com/ok.png"]),
  renderLatex: (latex) => {
    if (latex === "\\fail") throw new Error("broken");
    return `<span class="katex">${latex}</span>`;
  },
};

const text = (value: string, styles: Record<string, unknown> = {}) => ({ type: "text", text: value, styles });
const p = (...content: unknown[]): DocumentBlock => ({ type: "paragraph", props: {}, content: content as DocumentBlock["content"] });

describe("blocksHtml", () => {
  it.each<[string, DocumentBlock[], string]>([
    ["an empty paragraph holds a no-break space", [p()], "<p>&nbsp;</p>"],
    ["text is escaped", [p(text(`<b>"x" & 'y'</b>`))], "<p>&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;</p>"],
    [
      "styles nest code innermost",
      [p(text("x", { bold: true, code: true, strike: true }))],
      "<p><s><strong><code>x</code></strong></s></p>",
    ],
    ["an rgb colour is kept", [p(text("x", { textColor: "rgb(12, 34, 56)" }))], '<p><span style="color:rgb(12, 34, 56)">x</span></p>'],
    ["a colour with markup is dropped", [p(text("x", { textColor: 'red" onload="x' }))], "<p>x</p>"],
    [
      "an http link is kept",
      [p({ type: "link", href: "https://a.test/?q=1&r=2", content: [text("a")] })],
      '<p><a href="https://a.test/?q=1&amp;r=2">a</a></p>',
    ],
    ["a javascript link loses its address", [p({ type: "link", href: "javascript:alert(1)", content: [text("a")] })], "<p>a</p>"],
    [
      "a javascript link hidden by white space too",
      [p({ type: "link", href: " java\tscript:alert(1)", content: [text("a")] })],
      "<p>a</p>",
    ],
    [
      "dot points prefix each line",
      [p(text("one\ntwo", { bulletedLines: true }))],
      '<p><span class="rk-bulleted-line">•\u00a0</span>one<br><span class="rk-bulleted-line">•\u00a0</span>two</p>',
    ],
    [
      "a dot-pointed line cut into styled runs has one bullet",
      [
        p(
          text("cold ", { bulletedLines: true }),
          text("open\nwide", { bulletedLines: true, bold: true }),
          text("\n "),
          text("shot", { bulletedLines: true }),
        ),
      ],
      '<p><span class="rk-bulleted-line">•\u00a0</span>cold <strong>open<br><span class="rk-bulleted-line">•\u00a0</span>wide</strong><br> <span class="rk-bulleted-line">•\u00a0</span>shot</p>',
    ],
    ["a formula shows its error before its result", [p({ type: "tableFormula", props: { result: "3", error: "#REF!" } })], "<p>#REF!</p>"],
    ["a heading of level 5 stays an h5", [{ type: "heading", props: { level: 5 }, content: [text("H")] }], "<h5>H</h5>"],
    ["an invalid level is 1", [{ type: "heading", props: { level: 9.5 }, content: [text("H")] }], "<h1>H</h1>"],
    [
      "a private-network image is unavailable",
      [{ type: "image", props: { url: "http://10.0.0.1/a.png" } }],
      '<figure class="rk-image"><div class="rk-image__missing">Image unavailable</div></figure>',
    ],
    [
      "a data image is kept",
      [{ type: "image", props: { url: "data:image/png;base64,AAAA" } }],
      '<figure class="rk-image"><img src="data:image/png;base64,AAAA" alt=""></figure>',
    ],
    [
      "a guarded external image is kept",
      [{ type: "image", props: { url: "https://images.example.com/ok.png" } }],
      '<figure class="rk-image"><img src="https://images.example.com/ok.png" alt=""></figure>',
    ],
    [
      "a stored image is signed and sized",
      [{ type: "reelmark-image", props: { storagePath: "org/documents/doc-1/a.png", alt: "A", widthPct: 10 } }],
      '<figure class="rk-image"><img src="https://backend.test/sign/a.png?token=t" alt="A" style="width:20%"></figure>',
    ],
    [
      "an unsigned stored image is pending",
      [{ type: "reelmark-image", props: { storagePath: "x/y.png" } }],
      '<figure class="rk-image"><div class="rk-image__missing">Image upload pending</div></figure>',
    ],
    ["math is typeset", [{ type: "math", props: { latex: "x^2" } }], '<div class="rk-math"><span class="katex">x^2</span></div>'],
    [
      "math that fails is shown as text",
      [{ type: "math", props: { latex: "\\fail" } }],
      '<div class="rk-math"><span style="font-family:monospace">\\fail</span></div>',
    ],
    [
      "an unknown callout variant is info",
      [{ type: "callout", props: { variant: "x" }, content: [text("c")] }],
      '<div class="rk-callout rk-callout--info"><span class="rk-callout__icon">i</span><div class="rk-callout__content">c</div></div>',
    ],
    ["an empty embed gives nothing", [{ type: "embed", props: { url: "" } }], ""],
    [
      "an unknown block is an empty marked paragraph",
      [{ id: "b1", type: "mystery" }],
      '<p data-block-id="b1" data-unknown-type="mystery"></p>',
    ],
  ])("%s", (_, blocks, html) => {
    expect(blocksHtml(blocks, context)).toBe(html);
  });

  it("groups consecutive list items and nests the children of other blocks", () => {
    const html = blocksHtml(
      [
        { type: "bulletListItem", content: [text("a")], children: [] },
        { type: "checkListItem", props: { checked: true }, content: [text("b")], children: [] },
        { type: "numberedListItem", content: [text("c")], children: [] },
        { ...p(text("parent")), children: [{ type: "checkListItem", props: { checked: false }, content: [text("d")] }] },
        { type: "toggleListItem", content: [text("t")], children: [p(text("note"))] },
      ],
      context,
    );
    expect(html).toBe(
      '<ul><li>a</li><li class="rk-checklist__item"><span class="rk-checklist__mark">☑</span><span>b</span></li></ul>' +
        "<ol><li>c</li></ol>" +
        '<p>parent</p><div class="rk-nested"><ul class="rk-checklist"><li class="rk-checklist__item"><span class="rk-checklist__mark">☐</span><span>d</span></li></ul></div>' +
        '<div class="rk-toggle"><div><span class="rk-toggle__chevron">▸</span>t</div><p>note</p></div>',
    );
  });

  it("writes header cells, spans and checked cell colours", () => {
    const table: DocumentBlock = {
      type: "table",
      content: {
        type: "tableContent",
        headerRows: 1,
        rows: [
          { cells: [{ type: "tableCell", props: { colspan: 2, backgroundColor: "#ff0000", textColor: "url(x)" }, content: [text("H")] }] },
          { cells: [[text("1")], [text("2")]] },
        ],
      },
    };
    expect(blocksHtml([table], context)).toBe(
      '<table><tbody><tr><th colspan="2" style="background:#ff0000">H</th></tr><tr><td>1</td><td>2</td></tr></tbody></table>',
    );
  });
});

describe("storagePathsOf", () => {
  it("lists stored images and scheme-less file addresses, nested ones included", () => {
    const blocks: DocumentBlock[] = [
      { type: "reelmark-image", props: { storagePath: "a/b.png" } },
      { type: "file", props: { url: "https://x.test/f.pdf" }, children: [{ type: "video", props: { url: "c/d.mp4" } }] },
    ];
    expect(storagePathsOf(blocks)).toEqual(["a/b.png", "c/d.mp4"]);
  });
});
