import { describe, expect, it } from "vitest";

import { parseStorageRef, storagePathInBucket } from "../storageRef";

describe("storage references", () => {
  it.each([
    ["supabase://reelmark-assets/project/p/a%20b.png", { bucket: "reelmark-assets", path: "project/p/a b.png" }],
    ["SUPABASE://b/x", { bucket: "b", path: "x" }],
    ["https://api.example/storage/v1/object/sign/b/x/y.png?token=abc", { bucket: "b", path: "x/y.png" }],
    ["http://h/storage/v1/render/image/public/covers/a.jpg?width=5", { bucket: "covers", path: "a.jpg" }],
    ["https://h/storage/v1/object/authenticated/b/%C3%A9.pdf", { bucket: "b", path: "é.pdf" }],
    ["supabase://b/", null],
    ["supabase:///x", null],
    ["https://h/storage/v1/object/public//x", null],
    ["https://example.com/picture.png", null],
    ["project/p/x.png", null],
  ])("parses %s", (reference, expected) => {
    expect(parseStorageRef(reference)).toEqual(expected);
  });

  it.each([
    ["reelmark-assets", "supabase://reelmark-assets/a/b.png", "a/b.png"],
    ["reelmark-assets", "supabase://markup-pages/a/b.png", null],
    ["markup-pages", "/project/p/x.png", "project/p/x.png"],
    ["markup-pages", "///project/p/x.png", null],
    ["b", "mailto:someone@example.com", null],
    ["b", "//cdn.example/x.png", null],
    ["b", "https://example.com/x.png", null],
    ["b", "/", null],
  ])("in bucket %s, %s names %s", (bucket, reference, expected) => {
    expect(storagePathInBucket(bucket, reference)).toBe(expected);
  });
});
