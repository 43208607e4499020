import { describe, expect, it } from "vitest";

import { AdminActionError, adminActionRetry, readableMessage } from "../adminActionError";

describe("readableMessage", () => {
  it.each([
    ["", "Something went wrong. Please try again."],
    ["null", "Something went wrong. Please try again."],
    ["undefined", "Something went wrong. Please try again."],
    ["[object Object]", "Something went wrong. Please try again."],
    [undefined, "Something went wrong. Please try again."],
    ["[object Big Thing]", "[object Big Thing]"],
    ["days must be between 1 and 366", "days must be between 1 and 366"],
  ])("reads %j as %j", (message, expected) => {
    expect(readableMessage(message)).toBe(expected);
  });
});

describe("adminActionRetry", () => {
  it.each([
    [new AdminActionError("no", 401), 0, false],
    [new AdminActionError("no", 403), 0, false],
    [new AdminActionError("boom", 500), 0, true],
    [new AdminActionError("boom", 500), 1, true],
    [new AdminActionError("boom", 500), 2, false],
    [new AdminActionError("body error", null), 1, true],
    [new Error("network"), 2, false],
  ])("%o after %i failures retries: %s", (error, failures, expected) => {
    expect(adminActionRetry(failures, error)).toBe(expected);
  });
});
