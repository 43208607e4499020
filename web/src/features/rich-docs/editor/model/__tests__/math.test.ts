import { describe, expect, it } from "vitest";

import { renderLatex } from "../math";

describe("renderLatex", () => {
  it("typesets display math", () => {
    expect(renderLatex("E = mc^2")).toContain('class="katex-display"');
  });

  it.each([
    ["a link", "\\href{javascript:alert(1)}{x}", "href="],
    ["an address", "\\url{https://attacker.test}", "<a "],
    ["a picture", "\\includegraphics{https://attacker.test/p.png}", "<img"],
    ["raw HTML", "\\htmlClass{x}{y}", 'class="x"'],
  ])("does not trust %s", (_, latex, forbidden) => {
    expect(renderLatex(latex)).not.toContain(forbidden);
  });

  it("stops runaway macros and sizes instead of hanging", () => {
    expect(renderLatex("\\def\\a{\\a\\a}\\a")).toContain("katex-error");
    expect(renderLatex("\\rule{100000em}{1em}")).toContain("border-right-width:20em");
  });
});
