import { afterEach, describe, expect, it, vi } from "vitest";
import {
  chunkUrlFromError,
  isBackendUnavailableError,
  isChunkLoadError,
  isNetworkFailureMessage,
  isNetworkLikeError,
} from "../networkErrors";

afterEach(() => vi.unstubAllGlobals());

describe("isNetworkFailureMessage", () => {
  it.each([
    ["TypeError: Failed to fetch", true],
    ["Load failed", true],
    ["NetworkError when attempting to fetch resource.", true],
    ["signal is aborted without reason", true],
    ["Failed to fetch persisted state: quota exceeded", false],
    ["Failed to persist state:   Network request failed", true],
    ["duplicate key value violates unique constraint", false],
  ])("%s -> %s", (text, expected) => {
    expect(isNetworkFailureMessage(text)).toBe(expected);
  });
});

describe("error classifiers", () => {
  it.each([
    [new TypeError("Failed to fetch"), true, true],
    [{ name: "AbortError" }, true, true],
    [new Error("Failed to fetch dynamically imported module: http://x/assets/a.js"), true, true],
    [new Error("Importing a module script failed."), false, true],
    [Object.assign(new Error("chunk 7"), { name: "ChunkLoadError" }), false, true],
    [new Error("permission denied for table projects"), false, false],
    ["Network request failed", true, true],
  ])("%o network %s chunk %s", (error, network, chunk) => {
    expect(isNetworkLikeError(error)).toBe(network);
    expect(isChunkLoadError(error)).toBe(chunk);
  });

  it("treats every error as network-like while the browser reports offline", () => {
    vi.stubGlobal("navigator", { onLine: false });
    expect(isNetworkLikeError(new Error("permission denied"))).toBe(true);
  });

  it.each([
    ["Failed to fetch dynamically imported module: https://app.example/assets/Page-1a.js", "https://app.example/assets/Page-1a.js"],
    ["error loading 'http://localhost:17421/assets/x.js')", "http://localhost:17421/assets/x.js"],
    ["no address here", null],
  ])("finds the module address in %s", (message, expected) => {
    expect(chunkUrlFromError(new Error(message))).toBe(expected);
  });
});

describe("isBackendUnavailableError", () => {
  const answered = (status: number) => new Error("could not connect to the database", { cause: { status } });
  it.each([
    ["a 503 answer", answered(503), true],
    ["a gateway's 502", answered(502), true],
    ["a gateway's 504", answered(504), true],
    ["a refusal (403)", answered(403), false],
    ["a server fault (500)", answered(500), false],
    ["a 503 two causes down", new Error("Failed to persist state: x", { cause: answered(503) }), true],
    ["an error without a status", new Error("Failed to persist state: x"), false],
    ["a text", "503", false],
  ])("%s -> %s", (_what, error, expected) => {
    expect(isBackendUnavailableError(error)).toBe(expected);
  });
});
