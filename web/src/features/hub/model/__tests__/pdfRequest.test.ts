import { describe, expect, it } from "vitest";

import { toBrandData } from "../brandData";
import { buildPdfRequestBody, exportAssetCount, pdfDownloadName, type GeneratePdfArgs } from "../pdfRequest";

const shotlist: GeneratePdfArgs = {
  templateType: "shotlist",
  data: { project: { name: "Harbour" }, shots: [1, 2] },
  orientation: "landscape",
};

describe("buildPdfRequestBody", () => {
  it("adds the brand and the browser's time zone and names no project as null", () => {
    const brandData = toBrandData({
      name: "Lumen",
      logo_url: "l.png",
      primary_color: "#112233",
      font_family: null,
      is_branding_active: true,
    });
    expect(buildPdfRequestBody({ ...shotlist, brandData, pageSize: "a4" }, "Europe/Paris")).toEqual({
      templateType: "shotlist",
      data: {
        project: { name: "Harbour" },
        shots: [1, 2],
        companyBranding: { name: "Lumen", logo_url: "l.png", primary_color: "#112233", font_family: null, custom_branding: true },
        exportTimeZone: "Europe/Paris",
      },
      orientation: "landscape",
      pageSize: "a4",
      projectId: null,
    });
  });

  it("keeps the caller's time zone and leaves out what is absent", () => {
    const body = buildPdfRequestBody({ ...shotlist, data: { exportTimeZone: "Asia/Tokyo" }, projectId: "p1" }, "Europe/Paris");
    expect(body).toEqual({ templateType: "shotlist", data: { exportTimeZone: "Asia/Tokyo" }, orientation: "landscape", projectId: "p1" });
    expect(buildPdfRequestBody(shotlist, undefined).data).not.toHaveProperty("exportTimeZone");
    expect(buildPdfRequestBody(shotlist, undefined).data).not.toHaveProperty("companyBranding");
  });
});

describe("pdfDownloadName", () => {
  it.each<[Partial<GeneratePdfArgs>, string]>([
    [{}, "Harbour-shotlist.pdf"],
    [{ data: {}, filename: "mine.pdf" }, "mine.pdf"],
    [{ filename: "mine.pdf" }, "Harbour-shotlist.pdf"],
    [{ filename: "Reelmark_Harbour_People_2026-01-05.pdf", exactFileName: true }, "Reelmark_Harbour_People_2026-01-05.pdf"],
    [{ exactFileName: true }, "Harbour-shotlist.pdf"],
    [{ data: {} }, "shotlist-export-1700000000000.pdf"],
    [{ filename: "Act 1 Pilot.pdf", exactFileName: true }, "Act 1 Pilot.pdf"],
  ])("%j is saved as %s", (overrides, expected) => {
    expect(pdfDownloadName({ ...shotlist, ...overrides }, 1_700_000_000_000)).toBe(expected);
  });
});

describe("exportAssetCount", () => {
  it.each<[string, Record<string, unknown>, number | undefined]>([
    ["shotlist", { shots: [1, 2, 3] }, 3],
    ["peoplelist", { cast: [1], crew: [1, 2] }, 3],
    ["peoplelist", { cast: [1], crew: "none" }, 1],
    ["schedule", { days: "none" }, undefined],
    ["script", { lines: [1] }, undefined],
    ["constructor", { shots: [1] }, undefined],
  ])("%s of %j counts %j", (templateType, data, expected) => {
    expect(exportAssetCount(templateType, data)).toBe(expected);
  });
});

describe("toBrandData", () => {
  it("is absent without a brand and switched off for a brand that does not apply", () => {
    expect(toBrandData(null)).toBeUndefined();
    expect(toBrandData({ name: "Lumen", is_branding_active: false })).toEqual({
      name: "Lumen",
      logo_url: null,
      primary_color: null,
      font_family: null,
      custom_branding: false,
    });
  });
});
