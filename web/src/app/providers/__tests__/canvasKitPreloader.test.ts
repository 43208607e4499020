import { describe, expect, it } from "vitest";

import { preloadsCanvasKit } from "../CanvasKitPreloader";

describe("preloadsCanvasKit", () => {
  it.each([
    ["/project/p1/documents", true],
    ["/share/doc/t1/canvas", true],
    ["/share/script/t1", false],
    ["/live/t1", false],
    ["/l/slug", false],
    ["/", true],
  ])("%s -> %s", (pathname, expected) => expect(preloadsCanvasKit(pathname)).toBe(expected));
});
