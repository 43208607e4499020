import { describe, expect, it } from "vitest";

import { insertPageKey, isKeepAlivePath, paneKeyOfPath, parseProjectDocPath, parseProjectPath, sameTabKey } from "../tabKeys";
import { clampSplitRatio } from "../splitRatio";

describe("tab keys", () => {
  it.each([
    ["/project/P", true],
    ["/project/P?x=1", true],
    ["/project/P/", true],
    ["/project/P/shotlist?view=cards#s1", true],
    ["/project/P/shares", true],
    ["/project/P/finance", false],
    ["/project/P/documents", true],
    ["/project/P/documents/D", false],
    ["/project/P/diagrams/D", false],
    ["/projects", false],
    ["/document/D", false],
  ])("%s is kept alive: %s", (path, expected) => {
    expect(isKeepAlivePath(path)).toBe(expected);
  });

  it.each([
    ["/project/P/documents/D", "doc:D"],
    ["/project/P/diagrams/D?x", "doc:D"],
    ["/project/P/gear", "gear"],
    ["/project/P/documents", "documents"],
    ["/project/P", "overview"],
    ["/project/P/shares", null],
    ["/project/P/finance", null],
  ])("the pane of %s is %s", (path, expected) => {
    expect(paneKeyOfPath(path)).toBe(expected);
  });

  it("parses project and document paths", () => {
    expect(parseProjectPath("/project/P#top")).toEqual({ projectId: "P", segment: "overview" });
    expect(parseProjectPath("/project/P/callsheets/C")).toEqual({ projectId: "P", segment: "callsheets" });
    expect(parseProjectDocPath("/project/P/documents/D?focusId=1")).toEqual({ projectId: "P", docId: "D" });
    expect(parseProjectPath("/document/D")).toBeNull();
  });

  it.each([
    [[], "gear", ["gear"]],
    [["overview", "gear"], "script", ["overview", "script", "gear"]],
    [["overview", "doc:D"], "script", ["overview", "script", "doc:D"]],
    [["overview", "doc:D", "script"], "shotlist", ["overview", "doc:D", "script", "shotlist"]],
    [["doc:D"], "gear", ["gear", "doc:D"]],
    [["gear", "overview"], "gear", ["gear", "overview"]],
  ])("insertPageKey(%j, %s)", (keys, key, expected) => {
    expect(insertPageKey(keys, key)).toEqual(expected);
  });

  it.each([
    ["gear", "gear", true],
    ["doc:D", "wsdoc:D", true],
    ["doc:D", "doc:E", false],
    ["overview", "doc:overview", false],
  ])("sameTabKey(%s, %s) is %s", (a, b, expected) => {
    expect(sameTabKey(a, b)).toBe(expected);
  });

  it.each([
    [0.95, 0.8],
    [0.1, 0.2],
    [0.33, 0.33],
    [Number.NaN, 0.5],
    ["abc", 0.5],
  ])("clampSplitRatio(%s) is %s", (value, expected) => {
    expect(clampSplitRatio(value)).toBe(expected);
  });
});
