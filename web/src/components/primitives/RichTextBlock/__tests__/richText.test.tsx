import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { RichTextBlock } from "../RichTextBlock";
import { normalizeRichText } from "../richTextSchema";

describe("stored rich text", () => {
  it.each([
    ["<p>Hello <strong>there</strong></p>", "<p>Hello <strong>there</strong></p>"],
    ['<p style="text-align: center">Mid</p>', '<p style="text-align: center;">Mid</p>'],
    ['<p><span style="color: rgb(1, 2, 3)">Tint</span></p>', '<p><span style="color: rgb(1, 2, 3);">Tint</span></p>'],
    ["<h2>Title</h2><ul><li><p>one</p></li></ul>", "<h2>Title</h2><ul><li><p>one</p></li></ul>"],
    ["<p>a<script>alert(1)</script>b</p>", "<p>ab</p>"],
    ['<p onclick="alert(1)">click</p>', "<p>click</p>"],
    ['<p>x<img src="x" onerror="alert(1)">y</p>', "<p>xy</p>"],
    ['<p><a href="javascript:alert(1)">link</a></p>', "<p>link</p>"],
    ['<iframe src="https://example.com"></iframe><p>after</p>', "<p>after</p>"],
    ['<p style="background: url(javascript:alert(1))">bg</p>', "<p>bg</p>"],
    ["plain text", "<p>plain text</p>"],
  ])("%s is kept as %s", (stored, kept) => {
    expect(normalizeRichText(stored)).toBe(kept);
  });

  it("draws stored markup through the schema, never as it is", () => {
    const { container } = render(
      <RichTextBlock
        content={'<p>Safe<img src="x" onerror="window.__hit = 1"><script>window.__hit = 2</script><a href="javascript:void 0">x</a></p>'}
        onChange={() => undefined}
        editable={false}
      />,
    );
    expect(container.querySelector("img, script, a, [onerror]")).toBeNull();
    expect(container.textContent).toBe("Safex");
  });
});
