import { describe, expect, it } from "vitest";
import { failureStatus } from "../lazyWithRetry";

const chunkError = new TypeError("Failed to fetch dynamically imported module: http://x/assets/Page-1.js");
const moduleScriptError = new TypeError("Importing a module script failed.");
const renderError = new Error("Cannot read properties of undefined");

describe("failureStatus", () => {
  it.each([
    ["a plain error", renderError, false, true, true, "error"],
    ["a module failure after asking for the update", moduleScriptError, true, false, true, "stale"],
    ["a module failure while unreachable", chunkError, false, false, true, "offline"],
    ["a module failure while reachable, first time", chunkError, false, true, true, "reloading"],
    ["a module failure while reachable, guard standing", chunkError, false, true, false, "stale"],
    ["an aborted load while reachable", { name: "AbortError" }, false, true, true, "reloading"],
    ["a network failure message while unreachable", new Error("Network request failed"), false, false, true, "offline"],
  ])("%s -> %s", async (_name, error, intent, reachable, reloads, expected) => {
    await expect(
      failureStatus(
        error,
        intent,
        async () => reachable,
        () => reloads,
      ),
    ).resolves.toBe(expected);
  });
});
