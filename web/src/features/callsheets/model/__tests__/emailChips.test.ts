import { describe, expect, it } from "vitest";

import { addPastedAddresses, addTypedAddress, isValidEmail } from "../emailChips";

describe("isValidEmail", () => {
  it.each([
    ["gaffer@example.com", true],
    ["a.b@mail.example.org", true],
    ["no-at-sign", false],
    ["two@@example.com", false],
    ["a@b@example.com", false],
    ["space @example.com", false],
    ["@example.com", false],
    ["dolly@localhost", false],
    ["dolly@.com", false],
    ["dolly@example.", false],
  ])("%s → %s", (text, valid) => {
    expect(isValidEmail(text)).toBe(valid);
  });
});

describe("addTypedAddress", () => {
  it.each([
    ["blank text is ignored", ["a@x.io"], "   ", { kind: "ignored" }],
    ["a word without an at sign is reported and kept", [], "Gaffer", { kind: "invalid", text: "gaffer" }],
    [
      "a valid address is trimmed and lower-cased",
      ["a@x.io"],
      "  Grip@Example.COM ",
      { kind: "added", chips: ["a@x.io", "grip@example.com"] },
    ],
    ["an address already present is not added twice", ["a@x.io"], "A@X.io", { kind: "added", chips: ["a@x.io"] }],
  ])("%s", (_, chips, typed, expected) => {
    expect(addTypedAddress(chips, typed)).toEqual(expected);
  });
});

describe("addPastedAddresses", () => {
  it("splits at semicolons, commas and line breaks, lower-cases, and drops invalid and repeated pieces silently", () => {
    const pasted = "gaffer@example.com; GRIP@Example.com,gaffer\ngaffer@example.com";
    expect(addPastedAddresses([], pasted)).toEqual(["gaffer@example.com", "grip@example.com"]);
  });

  it("keeps the chips already there and splits at tabs", () => {
    expect(addPastedAddresses(["a@x.io"], "b@x.io\ta@x.io\r\n c@x.io ")).toEqual(["a@x.io", "b@x.io", "c@x.io"]);
  });
});
