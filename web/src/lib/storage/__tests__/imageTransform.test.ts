import { describe, expect, it } from "vitest";

import { avatarRenderWidth, imageTransformOf, transformedImageUrl, type ImageTransform } from "../imageTransform";

const BASE = "https://backend.test/storage/v1";
const PUBLIC = `${BASE}/object/public/avatars/u1/face.png`;

describe("transformedImageUrl", () => {
  it.each<[string, string, ImageTransform | undefined, string]>([
    ["a preset width", PUBLIC, { width: "thumb" }, `${BASE}/render/image/public/avatars/u1/face.png?width=160&quality=80&resize=contain`],
    [
      "clamped and rounded sizes and quality",
      PUBLIC,
      { width: 9000, height: 0.2, quality: 5, resize: "cover" },
      `${BASE}/render/image/public/avatars/u1/face.png?width=2500&height=1&quality=20&resize=cover`,
    ],
    [
      "a quality alone",
      `${PUBLIC}?v=2`,
      { quality: 140 },
      `${BASE}/render/image/public/avatars/u1/face.png?v=2&quality=100&resize=contain`,
    ],
    ["nothing asked", PUBLIC, { resize: "cover" }, PUBLIC],
    ["the full preset", PUBLIC, { width: "full" }, PUBLIC],
    ["no options", PUBLIC, undefined, PUBLIC],
    ["an upper-case GIF with a query", `${BASE}/object/public/a/loop.GIF?t=1`, { width: 320 }, `${BASE}/object/public/a/loop.GIF?t=1`],
    ["a GIF with a fragment", `${BASE}/object/public/a/loop.gif#x`, { width: 320 }, `${BASE}/object/public/a/loop.gif#x`],
    ["a signed URL", `${BASE}/object/sign/a/b.png?token=t`, { width: 320 }, `${BASE}/object/sign/a/b.png?token=t`],
    ["a text that is no URL", "avatars/u1/face.png", { width: 320 }, "avatars/u1/face.png"],
  ])("%s", (_case, source, render, expected) => {
    expect(transformedImageUrl(source, render)).toBe(expected);
  });

  it("asks for a transform only when a width, height or quality is named", () => {
    expect(imageTransformOf({ width: "micro" })).toEqual({ width: 96, quality: 80, resize: "contain" });
    expect(imageTransformOf({ resize: "fill" })).toBeNull();
  });

  it.each([
    [28, 160],
    [48, 160],
    [49, 256],
  ])("requests a %d px avatar at %d px", (size, width) => {
    expect(avatarRenderWidth(size)).toBe(width);
  });
});
