import { describe, expect, it } from "vitest";

import { exportFileName, projectPdfFileName } from "../exportFileName";

describe("exportFileName", () => {
  it.each([
    ["Été 2026 / Paris", "shotlist", "pdf", "Été-2026-Paris-shotlist.pdf"],
    ["///", "shotlist", "pdf", "export-shotlist.pdf"],
    ["  --Night  Ferry--  ", "gear", "pdf", "Night-Ferry-gear.pdf"],
    ["東京 夜景", "script", "fdx", "東京-夜景-script.fdx"],
    ['Act 1: "Pilot"?', "script", "pdf", "Act-1-Pilot-script.pdf"],
  ])("%j as %s.%s is %j", (name, kind, extension, expected) => {
    expect(exportFileName(name, kind, extension)).toBe(expected);
  });
});

describe("projectPdfFileName", () => {
  it.each<[string, Record<string, unknown>, string | undefined, string | undefined]>([
    ["shotlist", { project: { name: "Été 2026 / Paris" } }, undefined, "Été-2026-Paris-shotlist.pdf"],
    ["storyboard", { project: { title: "Harbour" } }, undefined, "Harbour-storyboards.pdf"],
    ["peoplelist", { project: { name: "Harbour" } }, "cast-and-crew", "Harbour-cast-and-crew.pdf"],
    ["moodboard", { project: { name: "Harbour" } }, undefined, "Harbour-moodboard.pdf"],
    ["blocknote-document", { project: { name: "Harbour" } }, undefined, "Harbour-document.pdf"],
    ["shotlist", { project: { name: "" } }, undefined, undefined],
    ["shotlist", { project: null }, undefined, undefined],
    ["shotlist", {}, undefined, undefined],
  ])("%s of %j (label %j) is %j", (templateType, data, label, expected) => {
    expect(projectPdfFileName(templateType, data, label)).toBe(expected);
  });
});
