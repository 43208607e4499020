import { describe, expect, it } from "vitest";

import { brandLogoPath, isSvgFile, logoExtension } from "../logoFile";

describe("logo files", () => {
  it.each([
    [{ name: "logo.png", type: "image/png" }, "png"],
    [{ name: "Logo.JPEG", type: "image/jpeg" }, "jpeg"],
    [{ name: "logo.jpg", type: "image/jpg" }, "jpg"],
    [{ name: "logo.webp", type: "" }, "webp"],
    [{ name: "photo", type: "image/png" }, "png"],
    [{ name: "logo.png", type: "image/jpeg" }, "jpg"],
    [{ name: "logo.html", type: "image/png" }, "png"],
    [{ name: "x.png/../../evil", type: "image/gif" }, "gif"],
    [{ name: "logo.png?.php", type: "image/webp" }, "webp"],
    [{ name: "logo.png", type: "text/html" }, null],
    [{ name: "logo.exe", type: "" }, null],
    [{ name: "logo.svg", type: "image/svg+xml" }, null],
  ])("%j is stored as %j", (file, expected) => {
    expect(logoExtension(file)).toBe(expected);
  });

  it.each([
    [{ name: "mark.svg", type: "image/svg+xml" }, true],
    [{ name: "mark.SVG", type: "" }, true],
    [{ name: "mark", type: "IMAGE/SVG+XML" }, true],
    [{ name: "mark.png", type: "image/png" }, false],
  ])("%j is SVG: %s", (file, expected) => {
    expect(isSvgFile(file)).toBe(expected);
  });

  it("names the object after the user and the upload time", () => {
    expect(brandLogoPath("u1", 1700000000000, "png")).toBe("u1/1700000000000.png");
  });
});
