import { describe, expect, it } from "vitest";

import { parseNativeCommand, type NativeCommandEvent } from "../nativeCommands";

describe("native host commands", () => {
  it.each<[NativeCommandEvent, unknown, unknown]>([
    ["reelmark:navigate", { path: "/settings" }, { kind: "navigate", path: "/settings" }],
    ["reelmark:navigate", { path: "https://example.com/" }, null],
    ["reelmark:navigate", { path: "settings" }, null],
    ["reelmark:navigate", { path: 7 }, null],
    ["reelmark:navigate", null, null],
    ["reelmark:theme", { scheme: "dark" }, { kind: "theme", scheme: "dark", variant: null }],
    ["reelmark:theme", { scheme: "dark", variant: "warm" }, { kind: "theme", scheme: "dark", variant: "warm" }],
    ["reelmark:theme", { variant: "cold" }, { kind: "theme", scheme: null, variant: "cold" }],
    ["reelmark:theme", { scheme: "sepia", variant: "hot" }, null],
    ["reelmark:open-search", undefined, { kind: "open-search" }],
    ["reelmark:open-chat", undefined, { kind: "open-chat" }],
    ["reelmark:logout", undefined, { kind: "logout" }],
    ["reelmark:create", { kind: "project" }, { kind: "create", target: { kind: "project" } }],
    ["reelmark:create", { kind: "document", docType: "beatboard" }, { kind: "create", target: { kind: "document", docType: "beatboard" } }],
    ["reelmark:create", { kind: "document", docType: "markup" }, null],
    ["reelmark:create", { kind: "folder" }, null],
    ["reelmark:rename", undefined, { kind: "rename" }],
    ["reelmark:project-settings", undefined, { kind: "project-settings" }],
    ["reelmark:search", { requestId: 3, query: "in:gear ge" }, { kind: "search", requestId: 3, query: "in:gear ge", projectId: null }],
    ["reelmark:search", { requestId: 4, query: "x", projectId: "p1" }, { kind: "search", requestId: 4, query: "x", projectId: "p1" }],
    ["reelmark:search", { requestId: "4", query: "x" }, null],
    ["reelmark:search", { requestId: 4 }, null],
  ])("%s with %j", (event, detail, expected) => {
    expect(parseNativeCommand(event, detail)).toEqual(expected);
  });
});
