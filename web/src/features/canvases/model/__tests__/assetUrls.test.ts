import { describe, expect, it } from "vitest";

import { chooseImageSource, isCanvasMediaCorsUrl, toSyncWorkerAssetUrl } from "../assetUrls";
import { roomAddress } from "../roomAddress";

const hosts = { base: "https://sync.reelmark.app", deploymentHost: { prefix: "sync-", suffix: ".reelmark.dev" } };

describe("toSyncWorkerAssetUrl", () => {
  it.each([
    ["", ""],
    ["https://old.example.com/assets/a.png", "https://old.example.com/assets/a.png"],
    ["https://sync-pr12.reelmark.dev/assets/whiteboard/p/d/a.png?v=2#x", "https://sync.reelmark.app/assets/whiteboard/p/d/a.png"],
    ["http://localhost:54330/assets/k.webp", "https://sync.reelmark.app/assets/k.webp"],
    ["http://127.0.0.1:9/elsewhere/k.webp", "http://127.0.0.1:9/elsewhere/k.webp"],
    ["https://sync.reelmark.app/assets/", "https://sync.reelmark.app/assets/"],
    ["blob:https://app/1", "blob:https://app/1"],
    ["not a url", "not a url"],
  ])("%s -> %s", (url, expected) => expect(toSyncWorkerAssetUrl(url, hosts)).toBe(expected));
});

describe("chooseImageSource", () => {
  const image = { src: "full", w: 4000, h: 3000, previewSrc: "preview", previewMaxEdge: 640 };
  it.each([
    [700 / 4000, "preview"],
    [800 / 4000, "full"],
  ])("at screen scale %f picks %s", (screenScale, expected) => expect(chooseImageSource({ ...image, screenScale })).toBe(expected));
  it("uses the full source without a preview", () => expect(chooseImageSource({ src: "full", w: 10, h: 10 })).toBe("full"));
});

describe("isCanvasMediaCorsUrl", () => {
  it.each([
    ["", false],
    ["blob:https://app/1", false],
    ["data:image/png;base64,AA", false],
    ["https://sync.reelmark.app/assets/v.mp4", true],
    ["https://api.reelmark.app/storage/v1/object/sign/b/v.mp4", true],
    ["https://cdn.example.com/v.mp4", false],
  ])("%s -> %s", (url, expected) =>
    expect(isCanvasMediaCorsUrl(url, hosts, "api.reelmark.app", "https://app.reelmark.app/")).toBe(expected),
  );
});

describe("roomAddress", () => {
  it.each([
    ["a signed-in user carries the token", null, "tok en", "wss://sync.reelmark.app/rooms/doc-1?token=tok%20en"],
    [
      "a guest carries the share pair and no token",
      { shareToken: "s/1", guestCookieId: "g 2" },
      "tok",
      "wss://sync.reelmark.app/rooms/doc-1?share=s%2F1&guest=g%202",
    ],
    ["no session and no guest use the bare address", null, null, "wss://sync.reelmark.app/rooms/doc-1"],
  ])("%s", (_case, guest, token, expected) => expect(roomAddress(hosts.base, "doc-1", guest, token)).toBe(expected));
});
