import { describe, expect, it } from "vitest";

import { describeUpdateCheckError, describeUpdateInstallError, errorText, shorten } from "../updateErrors";
import { PRODUCT_WEBSITE } from "../updateSettings";

describe("describeUpdateCheckError", () => {
  it.each([
    [
      "cannot fetch https://x/latest.json: the server answered 404",
      `No update manifest was found on the release server. If this keeps happening, download the latest build from ${PRODUCT_WEBSITE}.`,
    ],
    ["Could not resolve host (DNS)", "Could not reach the update server. Check your connection and try again."],
    ["cannot fetch https://x: Failed to connect to x port 443", "Could not reach the update server. Check your connection and try again."],
    ["HTTP status 503", "The update server is temporarily unavailable. Please try again later."],
    ["Bad Gateway", "The update server is temporarily unavailable. Please try again later."],
    ["the manifest's signature is not valid", "The update could not be verified. Please contact support."],
    ["error 5030", "Could not check for updates. error 5030"],
    ["manifest has no version", "Could not check for updates. manifest has no version"],
  ])("%s", (text, message) => {
    expect(describeUpdateCheckError(text)).toBe(message);
  });

  it("shortens a long text to 240 characters ending in an ellipsis", () => {
    const message = describeUpdateCheckError("x".repeat(300));
    expect(message).toBe(`Could not check for updates. ${"x".repeat(239)}…`);
  });
});

describe("describeUpdateInstallError", () => {
  it.each([
    [
      "minisign verification failed",
      `The update's signature could not be verified, so it was not installed. Download the latest version from ${PRODUCT_WEBSITE}.`,
    ],
    [
      "Operation timed out after 30000 ms",
      "Could not download the update. Check your connection and try again. (Operation timed out after 30000 ms)",
    ],
    [
      "cannot install the update: permission denied",
      `The update could not be installed. cannot install the update: permission denied If this keeps happening, download the latest build from ${PRODUCT_WEBSITE}.`,
    ],
  ])("%s", (text, message) => {
    expect(describeUpdateInstallError(text)).toBe(message);
  });

  it("keeps 120 characters of a connection error", () => {
    const text = `connection reset ${"y".repeat(200)}`;
    expect(describeUpdateInstallError(text)).toBe(
      `Could not download the update. Check your connection and try again. (${text.slice(0, 119)}…)`,
    );
  });
});

describe("errorText", () => {
  const cyclic: Record<string, unknown> = {};
  cyclic.self = cyclic;
  it.each<[unknown, string]>([
    [new Error("boom"), "boom"],
    ["plain", "plain"],
    [{ code: 7 }, '{"code":7}'],
    [undefined, "undefined"],
    [cyclic, "[object Object]"],
  ])("%s", (error, text) => {
    expect(errorText(error)).toBe(text);
  });
});

it.each([
  ["short", 10, "short"],
  ["exactly10!", 10, "exactly10!"],
  ["eleven char", 10, "eleven ch…"],
])("shorten(%s, %i)", (text, limit, shortened) => {
  expect(shorten(text, limit)).toBe(shortened);
});
