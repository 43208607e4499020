import { describe, expect, it } from "vitest";

import { stripHtmlToText, stripTags } from "../htmlText";

describe("text out of markup", () => {
  it.each([
    ["", ""],
    ["no markup&nbsp;here", "no markup here"],
    ["a&NBSP;b&#160;c&#xA0;d\u00a0e", "a b c d e"],
    ["<p>INT. HOUSE</p> <p>He waits.</p>", "INT. HOUSE\nHe waits."],
    ["<div>ANN</div><div class='x'>Hi.</div>", "ANN\nHi."],
    ["one<br>two<BR/>three<br class='x' />four", "one\ntwo\nthree\nfour"],
    ["Salt &amp; <b>pepper</b>", "Salt & pepper"],
  ])("%j reads %j", (text, expected) => {
    expect(stripHtmlToText(text)).toBe(expected);
  });

  it("never runs what the markup holds", () => {
    const before = document.body.innerHTML;
    expect(stripTags('<img src="x" onerror="window.ran = true">kept<script>window.ran = true</script>')).toBe("keptwindow.ran = true");
    expect((window as { ran?: boolean }).ran).toBeUndefined();
    expect(document.body.innerHTML).toBe(before);
    expect(stripTags("a < b")).toBe("a < b");
  });
});
