// @vitest-environment jsdom
import { describe, expect, it } from "vitest";

import { normaliseTableHtml } from "../pasteTables";

const cellOf = (html: string | null) => (html ? /<td>(.*?)<\/td>/s.exec(html)?.[1] : html);

describe("normaliseTableHtml", () => {
  it.each([
    ["paragraphs become lines", "<table><tr><td><p>a</p><p>b</p></td></tr></table>", "a<br>b"],
    ["list items become lines", "<table><tr><td><ul><li>one</li><li>two &amp; 3</li></ul></td></tr></table>", "one<br>two &amp; 3"],
    [
      "a link around paragraphs is copied per line",
      '<table><tr><td><a href="https://x.test"><p>a</p><p>b</p></a></td></tr></table>',
      '<a href="https://x.test">a</a><br><a href="https://x.test">b</a>',
    ],
    ["pre keeps its line breaks", "<table><tr><td><pre>x\ny</pre></td></tr></table>", "x<br>y"],
    ["a lone empty block keeps one empty line", "<table><tr><td><p></p></td></tr></table>", ""],
  ])("%s", (_, html, cell) => {
    expect(cellOf(normaliseTableHtml(html))).toBe(cell);
  });

  it("leaves tables of plain cells and pastes without tables alone", () => {
    expect(normaliseTableHtml("<table><tr><td>a <b>b</b></td></tr></table>")).toBeNull();
    expect(normaliseTableHtml("<p>no table</p>")).toBeNull();
  });
});
