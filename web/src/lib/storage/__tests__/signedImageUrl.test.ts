import { describe, expect, it, vi } from "vitest";

import { createSignedImageUrl } from "../signedImageUrl";

const storage = vi.hoisted(() => ({ createSignedUrl: vi.fn() }));
vi.mock("../../backend/supabase", () => ({ supabase: { storage: { from: () => storage } } }));

describe("createSignedImageUrl", () => {
  it("signs with the transform where one applies and without it for GIFs", async () => {
    storage.createSignedUrl.mockResolvedValue({ data: { signedUrl: "https://signed" }, error: null });
    expect(await createSignedImageUrl("avatars", "u1/face.png", 600, { width: "thumb" })).toBe("https://signed");
    expect(storage.createSignedUrl).toHaveBeenLastCalledWith("u1/face.png", 600, {
      transform: { width: 160, quality: 80, resize: "contain" },
    });
    await createSignedImageUrl("avatars", "u1/loop.GIF", 600, { width: "thumb" });
    expect(storage.createSignedUrl).toHaveBeenLastCalledWith("u1/loop.GIF", 600, undefined);
  });

  it("answers null when signing fails or throws", async () => {
    storage.createSignedUrl.mockResolvedValueOnce({ data: null, error: new Error("not found") });
    expect(await createSignedImageUrl("avatars", "u1/face.png", 600)).toBeNull();
    storage.createSignedUrl.mockRejectedValueOnce(new Error("offline"));
    expect(await createSignedImageUrl("avatars", "u1/face.png", 600)).toBeNull();
  });
});
