import { describe, expect, it } from "vitest";

import { answerPeekText, parseInline, parseMiniMarkup } from "../miniMarkup";

describe("links in answers", () => {
  it.each([
    [
      "[help](https://help.reelmark.app/projects#invite)",
      [{ kind: "link", label: "help", href: "https://help.reelmark.app/projects#invite" }],
    ],
    ["[plain](http://example.com)", [{ kind: "link", label: "plain", href: "http://example.com/" }]],
    // A URL ends at its first closing parenthesis; what follows stays text.
    ["[run me](javascript:alert(1))", [{ kind: "text", text: "run me)" }]],
    ["[run me](JavaScript:void%20document.cookie)", [{ kind: "text", text: "run me" }]],
    ["[data](data:text/html,<script>alert(1)</script>)", [{ kind: "text", text: "data</script>)" }]],
    ["[file](file:///etc/passwd)", [{ kind: "text", text: "file" }]],
    ["[mail](mailto:someone@example.com)", [{ kind: "text", text: "mail" }]],
    ["[relative](/settings)", [{ kind: "text", text: "relative" }]],
    ["[protocol-relative](//evil.example/x)", [{ kind: "text", text: "protocol-relative" }]],
    ["[spaced](https://a.example/x y)", [{ kind: "text", text: "[spaced](https://a.example/x y)" }]],
  ])("%s", (line, expected) => {
    expect(parseInline(line)).toEqual(expected);
  });
});

describe("markup that looks like HTML stays text", () => {
  it.each([
    ["<img src=x onerror=alert(1)>", [{ kind: "text", text: "<img src=x onerror=alert(1)>" }]],
    ["**<script>alert(1)</script>**", [{ kind: "bold", text: "<script>alert(1)</script>" }]],
    ['[<b onclick="x">label</b>](https://a.example)', [{ kind: "link", label: '<b onclick="x">label</b>', href: "https://a.example/" }]],
    ["a ** b", [{ kind: "text", text: "a ** b" }]],
    [
      "before **bold** after",
      [
        { kind: "text", text: "before " },
        { kind: "bold", text: "bold" },
        { kind: "text", text: " after" },
      ],
    ],
  ])("%s", (line, expected) => {
    expect(parseInline(line)).toEqual(expected);
  });
});

it("groups numbered lines and bullets into lists and the rest into paragraphs", () => {
  const text = "Here is how:\n\n1. Open **Share**\n2. Enter an address\n- a bullet\n-not a bullet\n\n   \nDone.";
  expect(parseMiniMarkup(text)).toEqual([
    { kind: "paragraph", content: [{ kind: "text", text: "Here is how:" }] },
    {
      kind: "ordered",
      items: [
        [
          { kind: "text", text: "Open " },
          { kind: "bold", text: "Share" },
        ],
        [{ kind: "text", text: "Enter an address" }],
      ],
    },
    { kind: "bullets", items: [[{ kind: "text", text: "a bullet" }]] },
    { kind: "paragraph", content: [{ kind: "text", text: "-not a bullet" }] },
    { kind: "paragraph", content: [{ kind: "text", text: "Done." }] },
  ]);
});

it("reduces an answer to a plain peek", () => {
  expect(answerPeekText("  **Inviting**  \t collaborators \n\n\n\n[Read more](https://help.reelmark.app/x)  ")).toBe(
    "Inviting collaborators\n\nRead more",
  );
});
