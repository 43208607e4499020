import { describe, expect, it } from "vitest";

import { describeToolCall, formatToolName, unknownOutcomeNotice } from "../toolCalls";

describe("describeToolCall", () => {
  it.each([
    [{ status: "intent", outcome: "ok", document_id: "d-1" }, "Attempted, outcome unknown", "unknown", true],
    [{ status: "committed", outcome: "error", document_id: "d-1" }, "Applied, result not delivered", "unknown", true],
    [{ status: "committed", outcome: "error", document_id: null }, "Failed", "failed", false],
    [{ status: "committed", outcome: "ok", document_id: null }, "Applied", "success", false],
    [{ status: "committed", outcome: "refused_rls", document_id: null }, "Refused, no permission", "refused", false],
    [{ status: "committed", outcome: "not_found", document_id: null }, "Refused, nothing to change", "refused", false],
    [{ status: "committed", outcome: "invalid_arguments", document_id: null }, "Refused, invalid request", "refused", false],
    [{ status: "committed", outcome: "rate_limited", document_id: null }, "Refused, too many requests", "refused", false],
    [{ status: "committed", outcome: "timeout", document_id: null }, "Outcome not recognised", "unknown", false],
    [{ status: "committed", outcome: "toString", document_id: null }, "Outcome not recognised", "unknown", false],
    [{ status: "committed", outcome: null, document_id: null }, "Outcome not recognised", "unknown", false],
  ])("%o reads %s", (call, headline, tone, hasDetail) => {
    const reading = describeToolCall(call);
    expect([reading.headline, reading.tone, reading.detail !== null]).toEqual([headline, tone, hasDetail]);
  });
});

describe("formatToolName", () => {
  it.each([
    ["reelmark.shots.update_shot", "Shots update shot"],
    ["reelmark.board..add__sticky_", "Board add sticky"],
    ["create_document", "Create document"],
    ["reelmark.", "reelmark."],
    ["._.", "._."],
  ])("%s reads %s", (name, expected) => {
    expect(formatToolName(name)).toBe(expected);
  });
});

describe("unknownOutcomeNotice", () => {
  it.each([
    [[{ status: "committed" }], null],
    [[{ status: "intent" }, { status: "committed" }], "1 change was attempted and its outcome is unknown"],
    [[{ status: "intent" }, { status: "intent" }, { status: "intent" }], "3 changes were attempted and their outcomes are unknown"],
  ])("%o gives %s", (calls, expected) => {
    expect(unknownOutcomeNotice(calls)).toBe(expected);
  });
});
