import { describe, expect, it } from "vitest";

import { anyColumnContains, containsPattern } from "../searchPattern";

describe("containsPattern", () => {
  it.each([
    ["reel", "%reel%"],
    ["50%", "%50\\%%"],
    ["a_b", "%a\\_b%"],
    ["back\\slash", "%back\\\\slash%"],
    ["st*r", "%st\\*r%"],
    ["*", "%\\*%"],
  ])("keeps %s literal", (text, pattern) => {
    expect(containsPattern(text)).toBe(pattern);
  });
});

describe("anyColumnContains", () => {
  it("quotes the pattern so commas, brackets and quotes stay inside the value", () => {
    expect(anyColumnContains(["slug", "label"], 'a,b)"c')).toBe('slug.ilike."%a,b)\\"c%",label.ilike."%a,b)\\"c%"');
  });

  it("doubles the backslashes of escaped wildcards for the quoting", () => {
    expect(anyColumnContains(["slug"], "5%")).toBe('slug.ilike."%5\\\\%%"');
    expect(anyColumnContains(["label"], "*")).toBe('label.ilike."%\\\\*%"');
  });
});
