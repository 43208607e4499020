import { describe, expect, it } from "vitest";

import { safeInAppLink } from "../safeInAppLink";

describe("safeInAppLink", () => {
  it.each([
    ["/project/p1", "/project/p1"],
    ["  /project/p1/script?scene=4#top ", "/project/p1/script?scene=4#top"],
    ["/invite/abc_DEF-123", "/invite/abc_DEF-123"],
    ["/project", "/project"],
    ["/project?tab=team", "/project?tab=team"],
    ["/project/p1?next=../x", "/project/p1?next=../x"],
  ])("%s -> %s", (link, expected) => {
    expect(safeInAppLink(link)).toBe(expected);
  });

  it.each([
    ["two leading slashes", "//evil.example/project"],
    ["an absolute URL", "https://evil.example/project"],
    ["a parent segment", "/project/../settings"],
    ["a percent-encoded parent segment", "/project/%2e%2E/settings"],
    ["an encoded slash", "/project/a%2Fb"],
    ["an encoded backslash", "/project/a%5Cb"],
    ["a broken escape", "/project/%E0%A4%A"],
    ["a current-directory segment", "/project/./x"],
    ["a control character inside", "/project/p\u00071"],
    ["another area", "/settings"],
    ["a prefix that only looks alike", "/projects/p1"],
    ["nothing", "   "],
    ["no text", null],
  ])("refuses %s", (_label, link) => {
    expect(safeInAppLink(link)).toBeNull();
  });
});
