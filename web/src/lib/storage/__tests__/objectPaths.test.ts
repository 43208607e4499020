import { describe, expect, it } from "vitest";

import { documentThumbnailPath, documentUploadPath, extensionForMime, fileExtension } from "../objectPaths";

const stamp = { ms: 1700000000000, uuid: "u-1" };

describe("object paths", () => {
  it.each([
    [{ projectId: "p1" }, "Call sheet (v2).pdf", "project/p1/documents/d1/uploads/1700000000000-u-1-Call_sheet__v2_.pdf"],
    [{ userId: "me" }, "scène.png", "workspace/me/documents/d1/uploads/1700000000000-u-1-sc_ne.png"],
  ])("uploads of %o for %s", (owner, name, expected) => {
    expect(documentUploadPath(owner, "d1", name, stamp)).toBe(expected);
  });

  it.each([
    [{ projectId: "p1" }, "project/p1/documents/d1/uploads/thumb-1700000000000-u-1.png"],
    [{ userId: "me" }, "workspace/me/documents/d1/thumb-1700000000000-u-1.png"],
  ])("thumbnails of %o", (owner, expected) => {
    expect(documentThumbnailPath(owner, "d1", "png", stamp)).toBe(expected);
  });

  it.each([
    ["image/jpeg", "jpg"],
    ["image/svg+xml", "svg"],
    ["IMAGE/PNG; charset=x", "png"],
    ["audio/mpeg", "mp3"],
    ["audio/x-m4a", "m4a"],
    ["video/x-ms-wmv", "xmswmv"],
    ["application/pdf", "bin"],
    ["image/+", "bin"],
  ])("extension for %s is %s", (mime, expected) => {
    expect(extensionForMime(mime)).toBe(expected);
  });

  it.each([
    ["A.PNG", ".png"],
    ["archive.tar.gz", ".gz"],
    ["README", ""],
  ])("extension of %s", (name, expected) => {
    expect(fileExtension(name)).toBe(expected);
  });
});
